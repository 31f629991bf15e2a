/*
 * Creates the status bar's labels from a table and keeps them in a hash, through which later reads
 * and writes find them by key. The labels belong to the bar as their parent, so this object must
 * not be used once the bar is gone.
 */
#include "apps/designer/shell/status_panels.h"

namespace kor::designer {
namespace {

struct PanelSpec {
  const char* key;
  const char* text;
  const char* tip;
  int minimumWidth;
};

// The order here is the order on the bar, and the first row is treated differently from the rest.
// Keys are matched exactly, case included.
constexpr PanelSpec kPanels[] = {
    {"status", "Status: Idle", "Program Status", 220},
    {"Unit", "", "Measurement Display Units", 70},
    {"3D2D", "3D", "Design Mode", 36},
    {"Wide", "", "Measurement", 120},
    {"FromTail", "From Tail", "Distance from tail", 150},
    {"QVol", "", "Board Volume", 170},
    {"Length", "", "Length Over Rocker", 130},
    {"Time", "", "", 64},
};

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar) {
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  for (const PanelSpec& spec : kPanels) {
    auto* label = new QLabel(QString::fromLatin1(spec.text), bar);
    label->setObjectName(QStringLiteral("StatusPanel_") + spec.key);
    label->setToolTip(QString::fromLatin1(spec.tip));
    label->setMinimumWidth(spec.minimumWidth);
    label->setProperty("statusPanel", true);
    // The hash is still empty for the first row, which makes that label the one that stretches.
    // The others are permanent widgets, which sit at the right and are not covered by temporary
    // messages.
    const bool first = m_panels.isEmpty();
    if (first) {
      bar->addWidget(label, 1);
    } else {
      bar->addPermanentWidget(label);
    }
    m_panels.insert(QString::fromLatin1(spec.key), label);
  }
}

void StatusPanels::setText(const QString& key, const QString& text) {
  // An unknown key yields a null pointer, so the call does nothing; the readers return an empty
  // string instead.
  if (QLabel* label = m_panels.value(key)) label->setText(text);
}

QString StatusPanels::text(const QString& key) const {
  const QLabel* label = m_panels.value(key);
  return label ? label->text() : QString();
}

void StatusPanels::setToolTip(const QString& key, const QString& tip) {
  if (QLabel* label = m_panels.value(key)) label->setToolTip(tip);
}

QString StatusPanels::toolTip(const QString& key) const {
  const QLabel* label = m_panels.value(key);
  return label ? label->toolTip() : QString();
}

}  // namespace kor::designer

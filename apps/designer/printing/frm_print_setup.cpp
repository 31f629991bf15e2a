/*
 * Edits the printer settings of the printout sections in one dialog, with one tab for a section.
 * The constructor loads a copy of the sections' settings into m_setups, builds and wires the
 * widgets, and then shows tab 0. From there a change in a widget goes at once into the copy of the
 * shown tab, so switching tabs loses nothing. showKind fills the widgets from a copy while
 * m_filling is raised, which keeps the change handlers from writing back. The store is written
 * only by accept.
 */
#include "apps/designer/printing/frm_print_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace kor::designer {
namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Matched to kPrintoutSections by position alone: tab i edits m_setups[i], so both lists must keep
// the same order.
constexpr const char* kTabCaptions[] = {
    "Full Size Templates", "Rail Templates", "1/3 Size templates", "Full Details",
    "Order/Summary",       "3D Views",       "Shape Analysis"};

}  // namespace

Frm_PrintSetup::Frm_PrintSetup(settings::SettingsStore& store, qt::Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_store(store), m_prompter(prompter) {
  setObjectName("Frm_PrintSetup");
  setWindowTitle("K.O.R. Printout Setup");
  for (std::string_view section : printing::kPrintoutSections) {
    m_setups.push_back(printing::loadPrinterSetup(store, section));
  }

  m_tabs = new QTabBar(this);
  m_tabs->setObjectName("TabStrip");
  m_tabs->setExpanding(false);
  for (const char* caption : kTabCaptions) m_tabs->addTab(caption);

  m_printers = new QListWidget(this);
  m_printers->setObjectName("PrinterList");
  m_printers->addItems(QPrinterInfo::availablePrinterNames());
  auto* printerBox = new QGroupBox("Printer", this);
  (new QVBoxLayout(printerBox))->addWidget(m_printers);

  m_portrait = new QRadioButton("P&ortrait", this);
  m_landscape = new QRadioButton("L&andscape", this);
  auto* orientation = new QGroupBox("Orientation", this);
  auto* orientationLayout = new QVBoxLayout(orientation);
  orientationLayout->addWidget(m_portrait);
  orientationLayout->addWidget(m_landscape);

  m_paperSize = new QComboBox(this);
  m_paperSize->setObjectName("PaperSize");
  // The code travels as item data, so the handlers and findData work with codes and not with row
  // numbers.
  for (const auto& size : printing::paperSizes()) {
    m_paperSize->addItem(toQString(size.text), size.code);
  }
  m_paperSource = new QComboBox(this);
  m_paperSource->setObjectName("PaperSource");
  for (const auto& source : printing::paperSources()) {
    m_paperSource->addItem(toQString(source.text), source.code);
  }
  m_quality = new QComboBox(this);
  m_quality->setObjectName("Quality");
  // The row order carries meaning: row i stands for quality -(i + 1), from -1 for draft to -4 for
  // high.
  m_quality->addItems(
      {"Draft resolution", "Low resolution", "Medium resolution", "High resolution"});
  m_showDialog = new QCheckBox("Always show print dialog before printing", this);
  m_showDialog->setObjectName("ShowDialog");
  m_colour = new QCheckBox("Print in Colour if available", this);
  m_colour->setObjectName("Colour");

  auto* paper = new QFormLayout;
  paper->addRow("Paper size:", m_paperSize);
  paper->addRow("Paper source:", m_paperSource);
  paper->addRow("Print quality:", m_quality);
  paper->addRow(m_showDialog);
  paper->addRow(m_colour);

  auto* middle = new QHBoxLayout;
  middle->addWidget(printerBox, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(orientation);
  right->addLayout(paper);
  middle->addLayout(right, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(middle);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected only now because a QTabBar makes its first tab current as it is added, and showKind
  // touches widgets created after the tabs. That is also why tab 0 has to be shown by hand at the
  // end.
  connect(m_tabs, &QTabBar::currentChanged, this, &Frm_PrintSetup::showKind);
  connect(m_printers, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    if (!m_filling) shown().deviceName = name.toStdString();
  });
  // Both buttons sit in one group box and exclude each other, so choosing landscape arrives here
  // as portrait going off.
  connect(m_portrait, &QRadioButton::toggled, this, [this](bool on) {
    if (!m_filling) shown().orientation = on ? printing::kPortrait : printing::kLandscape;
  });
  connect(m_paperSize, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!m_filling) shown().paperSize = m_paperSize->currentData().toInt();
  });
  connect(m_paperSource, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!m_filling) shown().paperSource = m_paperSource->currentData().toInt();
  });
  connect(m_quality, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!m_filling) shown().quality = -(i + 1);
  });
  connect(m_showDialog, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_filling) shown().showDialog = on;
  });
  connect(m_colour, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_filling) shown().colour = on ? printing::kColour : printing::kMonochrome;
  });
  showKind(0);
}

// Moves the form to another section. m_shown has to change before shown() is called; an index
// outside m_setups, such as the -1 of a tab bar without a current tab, changes nothing.
void Frm_PrintSetup::showKind(int index) {
  if (index < 0 || index >= static_cast<int>(m_setups.size())) return;
  m_shown = index;
  const printing::PrinterSetup& setup = shown();
  m_filling = true;
  const auto found =
      m_printers->findItems(QString::fromStdString(setup.deviceName), Qt::MatchExactly);
  // A stored printer that is not in the list selects no row. Its name stays in the settings,
  // because m_filling blocks the handler, until the user picks another printer.
  m_printers->setCurrentItem(setup.deviceName.empty() || found.isEmpty() ? nullptr : found.front());
  if (m_printers->currentItem() == nullptr) m_printers->clearSelection();
  (setup.orientation == printing::kLandscape ? m_landscape : m_portrait)->setChecked(true);
  // findData gives -1 for a code that is not in the list; the box then shows no choice and the
  // stored code is kept.
  m_paperSize->setCurrentIndex(m_paperSize->findData(setup.paperSize));
  m_paperSource->setCurrentIndex(m_paperSource->findData(setup.paperSource));
  // The reverse of the handler's sum: quality -3 gives 3 - 1 = row 2.
  m_quality->setCurrentIndex(-setup.quality - 1);
  m_showDialog->setChecked(setup.showDialog);
  // Only the printouts of the Templates menu ever ask with the print dialog.
  m_showDialog->setEnabled(printing::readsShowDialog(setup.section));
  m_colour->setChecked(setup.colour == printing::kColour);
  m_filling = false;
}

// Saves the sections in order and stops at the first failure with the dialog still open. Sections
// saved before it stay saved, and pressing OK again writes them all once more.
void Frm_PrintSetup::accept() {
  for (const auto& setup : m_setups) {
    if (const Status saved = printing::savePrinterSetup(m_store, setup); !saved) {
      m_prompter.message("K.O.R. Printout Setup", QString::fromStdString(saved.error().message),
                         QMessageBox::Ok, qt::Icon::Exclamation);
      return;
    }
  }
  QDialog::accept();
}

}  // namespace kor::designer

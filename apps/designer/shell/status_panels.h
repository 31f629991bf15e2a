#pragma once
// StatusPanels: the keyed panels of the main window's status bar StatusBar1:
// "status", "Unit", "3D2D", "Wide", "FromTail", "QVol", "Length" and "Time",
// in that order, each with its tool tip.

#include <QHash>
#include <QLabel>
#include <QStatusBar>
#include <QString>

namespace kor::designer {

class StatusPanels {
 public:
  explicit StatusPanels(QStatusBar* bar);

  void setText(const QString& key, const QString& text);
  QString text(const QString& key) const;
  void setToolTip(const QString& key, const QString& tip);
  QString toolTip(const QString& key) const;
  QLabel* panel(const QString& key) const { return m_panels.value(key); }

 private:
  QHash<QString, QLabel*> m_panels;
};

}  // namespace kor::designer

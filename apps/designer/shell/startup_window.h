#pragma once
// The start-up window: a borderless window on top of all others, centred on
// the screen, showing the program's picture and, below it, the shop's logo
// ("Logo.bmp") stretched to its area when the file exists. It hides itself
// as soon as any modal box opens, so no box is ever covered by it.

#include <QString>
#include <QWidget>

namespace kor::designer {

class StartupWindow : public QWidget {
  Q_OBJECT
 public:
  // logoPath: the logo file; nothing is shown for it when empty or missing.
  explicit StartupWindow(const QString& logoPath, QWidget* parent = nullptr);

  bool showsLogo() const { return m_showsLogo; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_showsLogo = false;
};

}  // namespace kor::designer

/*
 * Builds the splash window once, in the constructor: the picture, then the logo if it can be read.
 * An event filter on the whole application then watches for modal windows.
 */
#include "apps/designer/shell/startup_window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "apps/common/image_file.h"
#include "apps/designer/shell/designer_icons.h"

namespace kor::designer {

StartupWindow::StartupWindow(const QString& logoPath, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Frm_Startup");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const QPixmap picture = startupPicture();
  auto* pictureLabel = new QLabel(this);
  pictureLabel->setPixmap(picture);
  layout->addWidget(pictureLabel);
  if (!logoPath.isEmpty()) {
    const QImage logo = qt::readImageFile(logoPath.toStdString());
    if (!logo.isNull()) {
      auto* logoLabel = new QLabel(this);
      logoLabel->setObjectName("Logo");
      // The logo area is as wide as the picture and a quarter as high: 400 pixels wide gives 400
      // by 100.
      logoLabel->setFixedSize(picture.width(), picture.width() / 4);
      logoLabel->setScaledContents(true);
      logoLabel->setPixmap(QPixmap::fromImage(logo));
      layout->addWidget(logoLabel);
      m_showsLogo = true;
    }
  }
  // The layout must settle the size first, since the centring below uses rect().
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
  qApp->installEventFilter(this);
}

bool StartupWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees events of every object in the application, so isWidgetType() must come before
  // the cast.
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
    const auto* widget = static_cast<const QWidget*>(watched);
    if (widget->isWindow() && widget->isModal()) hide();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kor::designer

// The start-up picture stays on top of everything, so it must go away the
// moment a box opens: otherwise it covers the box's buttons and the program
// looks hung.

#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "apps/designer/shell/startup_window.h"

using kor::designer::StartupWindow;

class StartupWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void aModalBoxHidesTheStartupPicture() {
    StartupWindow startup({});
    startup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&startup));

    QWidget tool;
    tool.show();
    QVERIFY(startup.isVisible());

    bool hiddenWhileBoxOpen = false;
    QMessageBox box(QMessageBox::Warning, "Warning", "A message", QMessageBox::Ok);
    QTimer::singleShot(100, &box, [&] {
      hiddenWhileBoxOpen = !startup.isVisible();
      box.accept();
    });
    box.exec();
    QVERIFY(hiddenWhileBoxOpen);
  }
};

QTEST_MAIN(StartupWindowTest)
#include "startup_window_test.moc"

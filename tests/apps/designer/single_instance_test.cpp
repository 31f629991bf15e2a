// One designer at a time: a second instance finds the first and hands its
// board path over.

#include <QSignalSpy>
#include <QtTest>

#include "apps/designer/shell/single_instance.h"

using kor::designer::SingleInstance;

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void aSecondInstanceHandsItsBoardToTheFirst() {
    // The process id keeps test runs going on at the same time from sharing a lock.
    const QString name = QString("kor98-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    QVERIFY(first.acquire());
    QSignalSpy requested(&first, &SingleInstance::boardRequested);

    SingleInstance second(name);
    QVERIFY(!second.acquire());
    QVERIFY(second.handOff("/boards/My Gun.KV5"));
    // Both instances live in this process, so the check has to keep the event loop running until
    // the first one receives the path.
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested[0][0].toString(), QString("/boards/My Gun.KV5"));
  }

  void theLockIsFreeAgainOnceTheFirstEnds() {
    const QString name = QString("kor98-test-again-%1").arg(QCoreApplication::applicationPid());
    {
      // The inner scope destroys this instance before the next one tries, and that alone must
      // release the lock.
      SingleInstance first(name);
      QVERIFY(first.acquire());
    }
    SingleInstance next(name);
    QVERIFY(next.acquire());
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

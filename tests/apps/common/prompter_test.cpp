/*
 * Checks the two prompters: the scripted one hands out queued answers and records each question,
 * and the real one shows a message box whose line breaks are normalised. The real box blocks its
 * caller, so a timer started beforehand reads and closes it.
 */
#include "apps/common/prompter.h"

#include <QtTest>

using kor::qt::Icon;
using kor::qt::ScriptedPrompter;

class PrompterTest : public QObject {
  Q_OBJECT
 private slots:
  void scriptedAnswersInOrderThenCancels() {
    ScriptedPrompter prompter;
    // One answer for two questions: the second finds the queue empty and gets Cancel.
    prompter.messageAnswers = {QMessageBox::Yes};
    QCOMPARE(
        prompter.message("Save Changes", "Save?",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Icon::Question),
        QMessageBox::Yes);
    QCOMPARE(
        prompter.message("Save Changes", "Save?",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Icon::Question),
        QMessageBox::Cancel);
    QCOMPARE(prompter.asked.size(), 2u);
    QCOMPARE(prompter.asked[0].title, QString("Save Changes"));
    QVERIFY(!prompter.input("t", "p", "x").has_value());
  }

  // The system's line ends ("\n\r") show as one break in the real box, and
  // a blank line the text means stays.
  void theRealBoxShowsOneBreakALine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed and return") << "Width=1cm\n\rThickness=2cm"
                                          << "Width=1cm\nThickness=2cm";
    // Pairs must be matched from the left: joining each "\r\n" first would split "\n\r\n\r" into
    // three breaks instead of two.
    QTest::newRow("a blank line") << "are:\n\r\n\rWidth"
                                  << "are:\n\nWidth";
    QTest::newRow("return and line feed") << "a\r\nb\r\n\r\nc"
                                          << "a\nb\n\nc";
    QTest::newRow("lone breaks") << "a\nb\rc\n"
                                 << "a\nb\nc\n";
  }
  void theRealBoxShowsOneBreakALine() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    kor::qt::DialogPrompter prompter;
    QString seen;
    QTimer answer;
    // Fires inside the modal loop that message() runs, and again every 10 ms until the box is up;
    // without accept() the call would not return.
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen = box->text();
        box->accept();
      }
    });
    answer.start(10);
    prompter.message("Dimension Scan", text, QMessageBox::Ok, Icon::Information);
    QCOMPARE(seen, shown);
  }
};

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"

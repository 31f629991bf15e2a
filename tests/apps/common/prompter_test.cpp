#include "apps/common/prompter.h"

#include <QtTest>

using kor::qt::Icon;
using kor::qt::ScriptedPrompter;

class PrompterTest : public QObject {
  Q_OBJECT
 private slots:
  void scriptedAnswersInOrderThenCancels() {
    ScriptedPrompter prompter;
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
};

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"

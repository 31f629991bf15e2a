// The comments window: the overall figures follow the sliders, and OK
// stores the comment and ratings in the board.

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QtTest>

#include "apps/designer/comments/frm_comments.h"
#include "apps/designer/shell/main_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Frm_Comments;

class CommentsTest : public QObject {
  Q_OBJECT

 private slots:
  void overallFiguresFollowTheSliders() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    Frm_Comments form(mf);
    for (int k = 0; k < 9; ++k) form.slider(k)->setValue(k == 0 ? 100 : 0);
    // With slider 0 alone at 100, the first figure equals the mean of the nine in whole numbers,
    // 100 / 9 = 11.
    const int expected[] = {11, 25, 50, 25};
    for (int k = 0; k < 4; ++k) QCOMPARE(form.overall(k)->value(), expected[k]);
  }

  void okStoresTheCommentAndRatings() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    Frm_Comments form(mf);
    // The blanks at both ends must be gone from the stored text.
    form.commentBox()->setPlainText("  Loose in the tail. ");
    form.slider(5)->setValue(70);
    form.accept();
    const kor::board::BoardRecord* board = mf.session().currentBoard();
    QVERIFY(board != nullptr);
    QCOMPARE(kor::board::getText(board->CommentText), std::string("Loose in the tail."));
    QCOMPARE(board->PerformanceRatings[5], 70);
    QVERIFY(mf.action("Comments")->isEnabled());
  }

  // The comment stops at the 255 characters the file keeps, typed or pasted,
  // and the counter says how many are used.
  void theCommentStopsAtWhatTheFileKeeps() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    Frm_Comments form(mf);
    form.show();
    QPlainTextEdit* box = form.commentBox();
    box->setFocus();
    QTest::keyClicks(box, "Fast");
    QCOMPARE(form.commentCounter()->text(), QString("4 of 255 characters"));
    QTest::keyClicks(box, QString(260, 'x'));
    QCOMPARE(box->toPlainText(), "Fast" + QString(251, 'x'));
    QCOMPARE(form.commentCounter()->text(), QString("255 of 255 characters"));
    // A paste in the middle is cut to the room left, the text after it kept.
    box->setPlainText("Loose tail, " + QString(200, 'y'));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(6);
    box->setTextCursor(cursor);
    box->insertPlainText(QString(100, 'z'));
    QCOMPARE(box->toPlainText(), "Loose " + QString(43, 'z') + "tail, " + QString(200, 'y'));
    form.accept();
    QCOMPARE(QString::fromStdString(kor::board::getText(mf.session().currentBoard()->CommentText)),
             box->toPlainText());
  }
};

QTEST_MAIN(CommentsTest)
#include "comments_test.moc"

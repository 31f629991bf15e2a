// The designer shell's plain rules: view height, enabled states, flexi-curve
// resets, file filters, tool-bar layouts and the command-line board path.

#include <QDir>
#include <QtTest>

#include "apps/designer/shell/designer_main.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/shell_rules.h"
#include "apps/designer/shell/toolbar_layout.h"

using namespace kor::designer;
using kor::board::BoardRecord;

namespace {

// Marks every flexi segment with -1 and gives each of the 32 points its own values. Knot i is (i,
// 1 + i) and handle i is (100 + i, 200 + i), so knot 3 is (3, 4) and handle 3 is (103, 203). No
// handle starts on a knot, so one found there later must have been put there by the code under
// test.
BoardRecord flexiBoard(kor::board::Integer hasWingers, kor::board::Integer wingerCount) {
  BoardRecord record;
  record.FlexiSegment.fill(-1);
  record.HasWingers = hasWingers;
  record.WingerCount = wingerCount;
  for (int i = 0; i < 32; ++i) {
    record.BezierKnot[static_cast<std::size_t>(i)] = {static_cast<float>(i), 1.0f + i};
    record.BezierHandle[static_cast<std::size_t>(i)] = {100.0f + i, 200.0f + i};
  }
  return record;
}

}  // namespace

// The slots call free functions with fixed inputs and compare what comes back, so no slot depends
// on another or on a window. The two slots with a _data partner run once per row of its table.
class ShellRulesTest : public QObject {
  Q_OBJECT
 private slots:
  // The product loses its fraction, then goes up to the next multiple of 30, never to the nearest:
  // 3001 becomes 3030 although 3000 is closer. Zero is already a multiple and stays 0.
  void viewHeightIsRaisedToAMultipleOf30() {
    QCOMPARE(standardViewHeight(6880), 3030);  // 0.436... x 6880 = 3001.15
    QCOMPARE(standardViewHeight(6877), 3000);  // exactly 3000 after the whole part
    QCOMPARE(standardViewHeight(0), 0);
  }

  // The first flag holds with nine boards open and drops at ten, while the other three need at
  // least one board. In the 3D and analysis modes only the third flag is left.
  void fileCommandsFollowBoardsAndMode() {
    QCOMPARE(fileCommandState(0, kPlanShape), (FileCommandState{true, false, false, false}));
    QCOMPARE(fileCommandState(9, kFoilShape), (FileCommandState{true, true, true, true}));
    QCOMPARE(fileCommandState(10, kPlanShape), (FileCommandState{false, true, true, true}));
    QCOMPARE(fileCommandState(3, kViewer3D), (FileCommandState{false, false, true, false}));
    QCOMPARE(fileCommandState(3, kShapeAnalysis), (FileCommandState{false, false, true, false}));
  }

  // Each row gives a segment index, a design mode, a winger count and the expected state. Segment
  // 2 needs a second winger, while segment 1 is satisfied with one.
  void segmentButtonsFollowModeFlexiAndWingers_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("wingerCount");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plan tail-mid in plan") << 3 << int(kPlanShape) << 2 << true;
    QTest::newRow("plan tail-mid in flat areas") << 3 << int(kPlanFlatAreas) << 2 << true;
    QTest::newRow("plan tail-mid in foil") << 3 << int(kFoilShape) << 2 << false;
    QTest::newRow("deck in deck only") << 8 << int(kDeckLineOnly) << 2 << true;
    QTest::newRow("rocker in deck only") << 12 << int(kDeckLineOnly) << 2 << false;
    QTest::newRow("rocker in rocker only") << 12 << int(kRockerLineOnly) << 2 << true;
    QTest::newRow("deck in expanded") << 6 << int(kExpandedFoil) << 2 << true;
    QTest::newRow("winger 2 with one winger") << 2 << int(kPlanShape) << 1 << false;
    QTest::newRow("winger 1 with one winger") << 1 << int(kPlanShape) << 1 << true;
    QTest::newRow("winger 2 with two wingers") << 2 << int(kPlanShape) << 2 << true;
    QTest::newRow("nothing in 3D") << 3 << int(kViewer3D) << 2 << false;
  }
  void segmentButtonsFollowModeFlexiAndWingers() {
    QFETCH(int, segment);
    QFETCH(int, mode);
    QFETCH(int, wingerCount);
    QFETCH(bool, enabled);
    const BoardRecord record = flexiBoard(-1, static_cast<kor::board::Integer>(wingerCount));
    QCOMPARE(segmentButtonEnabled(segment, mode, record), enabled);
    // The flag is cleared on a copy and for this segment only. A segment that isn't flexi must
    // stay disabled even in a mode that would otherwise enable it.
    BoardRecord notFlexi = record;
    notFlexi.FlexiSegment[static_cast<std::size_t>(segment)] = 0;
    QVERIFY(!segmentButtonEnabled(segment, mode, notFlexi));
  }

  // The last two columns are the indices of the handles that must move, or -1 and -1 where the
  // reset has to be refused.
  void resetPutsTheSegmentsHandlesOnItsKnots_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("hasWingers");
    QTest::addColumn<int>("wingerCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("stern-tail without wingers") << 0 << 0 << 0 << 0 << 5;
    QTest::newRow("stern to winger 1") << 0 << -1 << 1 << 0 << 1;
    QTest::newRow("winger 1 to tail") << 1 << -1 << 1 << 2 << 5;
    // A second winger shortens segment 1: it ends at point 3 here, but at point 5 when there is
    // one winger.
    QTest::newRow("two wingers") << 1 << -1 << 2 << 2 << 3;
    // Wingers switched on with a count of 0 match no layout, so nothing may move.
    QTest::newRow("undefined wingers") << 0 << -1 << 0 << -1 << -1;
    QTest::newRow("winger 1 segment without wingers") << 1 << 0 << 0 << -1 << -1;
    QTest::newRow("rocker nose-bow") << 15 << 0 << 0 << 30 << 31;
  }
  void resetPutsTheSegmentsHandlesOnItsKnots() {
    QFETCH(int, segment);
    QFETCH(int, hasWingers);
    QFETCH(int, wingerCount);
    QFETCH(int, first);
    QFETCH(int, second);
    BoardRecord record = flexiBoard(static_cast<kor::board::Integer>(hasWingers),
                                    static_cast<kor::board::Integer>(wingerCount));
    const BoardRecord before = record;
    const bool reset = resetFlexiSegment(record, segment);
    // The return value tells whether anything was reset, so rows with -1 expect false.
    QCOMPARE(reset, first >= 0);
    for (int i = 0; i < 32; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const bool moved = i == first || i == second;
      // This checks both directions: the two named handles sit on their old knots, and no other
      // handle does. With -1 for both, no index matches and all 32 handles must be unchanged.
      QCOMPARE(record.BezierHandle[k] == before.BezierKnot[k], moved);
      if (!moved) QVERIFY(record.BezierHandle[k] == before.BezierHandle[k]);
    }
  }

  void planLengthIsRecalculatedComingBackFromAnyFoilMode() {
    for (int previous = 0; previous < kDesignModeCount; ++previous) {
      // The comparison relies on the numeric order of the modes: each one from kPlanFlatAreas
      // upwards counts as a foil mode. A mode added to the enumeration falls under this test by
      // its position.
      const bool fromFoil = previous == kFoilShape || previous >= kPlanFlatAreas;
      QCOMPARE(recalculatesPlanLength(kPlanShape, previous, false, true), fromFoil);
      // Either flag alone can stop the recalculation: true in the third argument, or false in the
      // fourth.
      QVERIFY(!recalculatesPlanLength(kPlanShape, previous, true, true));
      QVERIFY(!recalculatesPlanLength(kPlanShape, previous, false, false));
      QVERIFY(!recalculatesPlanLength(kFoilShape, previous, false, true));
    }
    // The target need not be the plan shape; going from a foil mode to the 3D view recalculates
    // too.
    QVERIFY(recalculatesPlanLength(kViewer3D, kDeckLineOnly, false, true));
  }

  void userScaleEntries() {
    QCOMPARE(QString::fromStdString(userScaleEntryText(5)), QString("5ft or 152cm"));
    // Centimetres are rounded to the nearest whole number, not cut off: 8 x 30.48 = 243.84 gives
    // 244, while 13 x 30.48 = 396.24 gives 396.
    QCOMPARE(QString::fromStdString(userScaleEntryText(8)), QString("8ft or 244cm"));
    QCOMPARE(QString::fromStdString(userScaleEntryText(13)), QString("13ft or 396cm"));
  }

  void fileFiltersBecomeQtFilters() {
    // Qt separates filters with two semicolons. Each extension is listed in both cases so that
    // files match where names are case-sensitive.
    QCOMPARE(texts::qtFileFilter(texts::kLoadBoardFilter),
             QString("K.O.R. Ver.5. Files (*.KV5 *.kv5);;K.O.R. Ver.4. Files (*.KV4 *.kv4);;"
                     "K.O.R. Blanks (*.KVB *.kvb);;All Files (*)"));
    QCOMPARE(
        texts::qtFileFilter(texts::kSaveBoardAsFilter),
        QString("K.O.R. Ver4 Files (*.KV5 *.kv5);;K.O.R. Blanks (*.KVB *.kvb);;All Files (*)"));
  }

  void toolbarLayoutsKeepKnownButtonsOnce() {
    const std::vector<std::string> known = {"Open", "Close", "Save", "Calculate"};
    using Items = std::vector<std::string>;
    QCOMPARE(parseToolbarLayout("Save,|,Open", known), (Items{"Save", "|", "Open"}));
    // The leading and trailing separators go, the unknown Gone is dropped, the two separators in a
    // row become one, and the second Save is ignored.
    QCOMPARE(parseToolbarLayout("|,Save,Gone,|,|,Save,Open,|", known),
             (Items{"Save", "|", "Open"}));
    QCOMPARE(parseToolbarLayout("", known), Items{});
    // Once Gone is dropped the separator has no button beside it, so the layout comes out empty.
    QCOMPARE(parseToolbarLayout("Gone,|", known), Items{});
    QCOMPARE(formatToolbarLayout({"Open", "|", "Calculate"}), std::string("Open,|,Calculate"));
  }

  void commandLineBoardIsMadeAbsoluteAgainstTheStartFolder() {
    // The first argument is the program's own name and is skipped.
    QCOMPARE(commandLineBoard({"KOR98"}, "/home/shaper"), QString());
    QCOMPARE(commandLineBoard({"KOR98", "  "}, "/home/shaper"), QString());
    QCOMPARE(commandLineBoard({"KOR98", "boards/Gun.KV5"}, "/home/shaper"),
             QString("/home/shaper/boards/Gun.KV5"));
    // An unquoted path with a space arrives as two arguments, so the rest are joined with a space
    // again.
    QCOMPARE(commandLineBoard({"KOR98", "My", "Board.KV5"}, "/b"), QString("/b/My Board.KV5"));
    // The enclosing double quotes are removed but the apostrophe stays, and an absolute path
    // ignores the start folder.
    QCOMPARE(commandLineBoard({"KOR98", "\"/data/Fish 5'8.KVB\""}, "/b"),
             QString("/data/Fish 5'8.KVB"));
    QCOMPARE(commandLineBoard({"KOR98", "/abs/../x.KV5"}, "/b"), QString("/x.KV5"));
  }
};

QTEST_GUILESS_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"

/*
 * Checks how the texts in the measurement panels become a board again. A typical test fills the
 * panels with ShowBoardInPanels, edits some boxes and calls ReadPanelsIntoBoard, which returns the
 * new board, the texts it could not read and the failed check. Showing and reading must use the
 * same options, because units and reference points decide what a text means. The last tests use
 * ReadPanelsIntoCurrentBoard, which also updates the current board and falls back on the undo
 * history when a check fails.
 */
#include "core/designer/read_panels_into_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/designer/show_board_in_panels.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using testing::waveBoard;
using testing::waveBoardWithWingers;

// The two option sets differ in every field, so a test that runs both covers a mid shown from the
// middle and as a percentage, and an entry shown from the stern and from the bow.
constexpr PanelOptions kMetric{units::DisplayUnits::Metric, units::MidPointDisplay::RelativeToMid,
                               units::EntryPointDisplay::RelativeToStern, 0};
constexpr PanelOptions kImperial{units::DisplayUnits::Imperial, units::MidPointDisplay::Percent,
                                 units::EntryPointDisplay::RelativeToBow, 1};

// Edits a box through its reference, which marks it as typed. The function returns void because
// ASSERT_NE needs that, and the assertion leaves this helper alone: after a bad reference the test
// is marked as failed, but the caller runs on.
void type(PanelValues& values, BoxRef ref, const std::string& text) {
  PanelBox* box = findBox(values, ref);
  ASSERT_NE(box, nullptr);
  box->edit(text);
}

// --- Checks: typed values and the message shown -------------------------------

struct CheckCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold nothing
  // but letters, digits and underscores.
  const char* name;
  // Applied in order on top of the panels of an unchanged wave board, so a case lists just the
  // boxes that differ.
  std::vector<std::pair<BoxRef, const char*>> typed;
  // Empty when the board is expected to pass.
  std::optional<board::BoardCheck> expected;
};

// GoogleTest finds this overload by argument lookup and prints the name in a failure instead of
// the raw bytes of the case.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ReadPanelsCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReadPanelsCheckTest, ShowsTheLastFailingCheck) {
  const CheckCase& c = GetParam();
  const BoardRecord board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  for (const auto& [ref, text] : c.typed) type(values, ref, text);

  const ReadPanelsResult result = ReadPanelsIntoBoard(values, board, kMetric);
  // A text such as 0cm can be read; it is the value that is refused. Read errors and failed checks
  // are separate results, and these cases must give none of the former.
  EXPECT_TRUE(result.readErrors.empty());
  EXPECT_EQ(result.failedCheck, c.expected);
  if (c.expected) {
    ASSERT_TRUE(result.failure.has_value());
    // The middle part comes from checkMessage, so this shows how the warning is put together but
    // would not notice a changed wording. That is left to the test with the messages written out.
    EXPECT_EQ(result.failure->message, std::string(board::checkMessage(*c.expected)) +
                                           ". The board will be reset to the previous board!");
    EXPECT_EQ(result.failure->title, "Warning");
  } else {
    EXPECT_TRUE(result.ok());
  }
}

// The index counts stations from the stern, as in the board's arrays. In the plan 1 is the tail, 2
// the mid, 3 the nose and 4 the bow; the foil has one station more, with the entry at 3, the nose
// at 4 and the bow at 5.
constexpr BoxRef kPlanTail{Panel::PlanLengths, 1};
constexpr BoxRef kPlanMid{Panel::PlanLengths, 2};
constexpr BoxRef kTailWidth{Panel::Widths, 1};
constexpr BoxRef kFoilEntry{Panel::FoilLengths, 3};
constexpr BoxRef kFoilLength{Panel::FoilLengths, 5};
constexpr BoxRef kTailLift{Panel::Lifts, 1};
constexpr BoxRef kNoseThickness{Panel::Thickness, 4};
constexpr BoxRef kRoundness{Panel::PlanRound, 0};

// The metric options show the mid from the middle of the board. On this board of 239.7 cm, -100cm
// gives 119.85 - 100 = 19.85 cm from the stern, which is short of the tail at 30.48 cm, so the
// plan order fails. The 10 m limit covers widths as well as lengths: 1001cm is just past it.
INSTANTIATE_TEST_SUITE_P(
    Boards, ReadPanelsCheckTest,
    ::testing::Values(
        CheckCase{"TypedValuesThatFit", {{kTailWidth, "40cm"}, {kPlanMid, "-5cm"}}, std::nullopt},
        CheckCase{"MidBehindTail", {{kPlanMid, "-100cm"}}, board::BoardCheck::PlanOrder},
        CheckCase{"TailOnMid", {{kPlanTail, "118.3cm"}}, board::BoardCheck::PlanOrder},
        CheckCase{"TailWidthZero", {{kTailWidth, "0cm"}}, board::BoardCheck::PlanWidths},
        CheckCase{"EntryBehindMid", {{kFoilEntry, "100cm"}}, board::BoardCheck::FoilOrder},
        CheckCase{"NegativeTailLift", {{kTailLift, "-0.5cm"}}, board::BoardCheck::RockerLifts},
        CheckCase{"NegativeThickness", {{kNoseThickness, "-1cm"}}, board::BoardCheck::Thicknesses},
        CheckCase{"RoundnessZero", {{kRoundness, "0"}}, board::BoardCheck::TailRoundness},
        CheckCase{"RoundnessNegative", {{kRoundness, "-1.5"}}, board::BoardCheck::TailRoundness},
        CheckCase{"ElevenMetres", {{kFoilLength, "11m"}}, board::BoardCheck::LengthLimit},
        CheckCase{"WidthOverTenMetres", {{kTailWidth, "1001cm"}}, board::BoardCheck::LengthLimit},
        // Several failures: only the last check's message is shown.
        CheckCase{"OrderThenWidths",
                  {{kPlanMid, "-100cm"}, {kTailWidth, "0cm"}},
                  board::BoardCheck::PlanWidths},
        CheckCase{"WidthsThenThickness",
                  {{kTailWidth, "0cm"}, {kFoilEntry, "100cm"}, {kNoseThickness, "-1cm"}},
                  board::BoardCheck::Thicknesses}),
    [](const auto& p) { return std::string(p.param.name); });

// The full texts stand here as literals so that a change of wording in the check messages is
// caught.
TEST(ReadPanelsIntoBoardTest, OrderAndWidthMessagesReadAsTheSystemWordsThem) {
  EXPECT_EQ(board::resetWarning(board::BoardCheck::PlanOrder).message,
            "Some or all of your plan shape points are in the wrong order, the order of distance "
            "from the tail must be STERN<TAIL<MID<NOSE<BOW. The board will be reset to the "
            "previous board!");
  EXPECT_EQ(board::resetWarning(board::BoardCheck::PlanWidths).message,
            "Some or all of your plan shape widths are less than or equal to 0, the TAIL, MID and "
            "NOSE points must have a width greater than 0. The board will be reset to the "
            "previous board!");
}

// A value the geometry cannot use, held by the board itself (a damaged file or
// a drag), is refused even though no box was edited.
TEST(ReadPanelsIntoBoardTest, RefusesValuesThatAreNotNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Lambdas without captures convert to plain function pointers, so the three kinds of damage fit
  // in one vector. They reach a roundness, a thickness and an angle, and each is tried with NaN
  // and with infinity.
  for (auto damage : std::vector<void (*)(BoardRecord&, float)>{
           [](BoardRecord&b, float v) { b.TailRoundness = v; },
           [](BoardRecord&b, float v) { b.FoilThickness[2] = v; },
           [](BoardRecord&b, float v) { b.PlanAngle[3] = v; }}) {
    for (float bad : {nan, inf}) {
      BoardRecord board = waveBoard();
      // The damage comes before the panels are filled, so the boxes count as unedited. The bad
      // value then reaches the check from the board and not from a text.
      damage(board, bad);
      PanelValues values = ShowBoardInPanels(board, kMetric);
      const auto result = ReadPanelsIntoBoard(values, board, kMetric);
      EXPECT_EQ(result.failedCheck, board::BoardCheck::NotFinite) << bad;
    }
  }
}

// An angle the user does not set is the library's own business.
TEST(ReadPanelsIntoBoardTest, IgnoresAnglesThatAreNotTyped) {
  BoardRecord board = waveBoard();
  board.DeckAngle[1] = std::numeric_limits<float>::quiet_NaN();  // not variable
  PanelValues values = ShowBoardInPanels(board, kMetric);
  // PlanAngle[3] with the same value is refused in the test above, so the number check has to
  // choose its angles and cannot simply run over the whole arrays.
  EXPECT_TRUE(ReadPanelsIntoBoard(values, board, kMetric).ok());
}

// --- Reading -----------------------------------------------------------------

// Opening and recalculating must not change a board: every box shows a
// rounded value, and reading the rounded texts back would move it.
TEST(ReadPanelsIntoBoardTest, UntouchedBoardReadsBackBitIdentical) {
  for (const BoardRecord& board : {waveBoard(), waveBoardWithWingers(2)}) {
    // Inches and percentages round differently from centimetres, so both option sets are needed.
    // The comparison below is exact: an unedited box must give back the stored value, not its
    // text.
    for (const PanelOptions& options : {kMetric, kImperial}) {
      PanelValues values = ShowBoardInPanels(board, options);
      const auto result = ReadPanelsIntoBoard(values, board, options);
      ASSERT_TRUE(result.ok());
      EXPECT_TRUE(result.readErrors.empty());
      EXPECT_TRUE(result.board == board);

      // The history must agree. Once the initial board is set, adding the board that was read back
      // may not suggest a save, or a user would be asked to save a board that was merely opened.
      board::ListOfUndos history;
      history.SetInitialBoard(board);
      history.Addin(result.board);
      EXPECT_FALSE(history.SuggestSave(result.board));
    }
  }
}

// The same texts read as typed do move the board: that is what the flag saves.
TEST(ReadPanelsIntoBoardTest, RetypedRoundedTextsWouldMoveTheBoard) {
  const BoardRecord board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kImperial);
  PanelBox& mid = values.PlanLengths.Length[2];
  // The text stays the same, but edit marks the box as typed. The read then parses the rounded
  // percentage instead of keeping the stored value.
  mid.edit(mid.text);
  const auto result = ReadPanelsIntoBoard(values, board, kImperial);
  // The mid moves by less than 0.01 cm, yet that is enough to make the boards differ.
  EXPECT_NE(result.board.PlanPosition[2], board.PlanPosition[2]);
  EXPECT_NEAR(result.board.PlanPosition[2], board.PlanPosition[2], 0.01);
}

TEST(ReadPanelsIntoBoardTest, UnreadableBoxKeepsItsValueAndGivesTheMessage) {
  const BoardRecord board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  // The two bad texts fail in different ways: abc is no measurement and gives 'Type mismatch',
  // while 1e999 is a number too large to hold and gives 'Overflow'.
  values.Widths.PWidth[1].edit("abc");
  values.Thickness.thick[2].edit("7cm");
  values.DeckAngles.angle[2].edit("1e999");

  const auto result = ReadPanelsIntoBoard(values, board, kMetric);
  // Unreadable texts do not fail the read. The fields keep their old values, so the board still
  // passes its checks and the errors are reported beside it.
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.board.PlanWidth[1], board.PlanWidth[1]);
  EXPECT_EQ(result.board.DeckAngle[2], board.DeckAngle[2]);
  EXPECT_EQ(result.board.FoilThickness[2], 7.0f);  // the boxes after it are still read
  ASSERT_EQ(result.readErrors.size(), 2u);
  // The deck angles are read before the widths.
  EXPECT_EQ(result.readErrors[1].message,
            "There has been an error obtaining a value from one of the text boxes. Please check "
            "all measurements entered and remember to include either 'Ft' and 'In' or 'cm' or "
            "'in' or '%'. This error cannot be corrected, the error was 'Type mismatch'.");
  EXPECT_EQ(result.readErrors[0].message,
            "There has been an error getting the values you have input. This error cannot be "
            "corrected, the error was 'Overflow'.");
}

// A box that cannot be read shows its field's kept value again, in its own
// form, so that the next recalculation does not repeat the message.
TEST(ReadPanelsIntoBoardTest, UnreadableBoxShowsItsKeptValueAgain) {
  BoardRecord board3D = waveBoardWithWingers(2);
  // In 3D scale mode the foil length follows the plan length. Both are made equal and the knots
  // rebuilt beforehand, so that the read has nothing left to bring into line and the exact
  // comparison below can hold.
  board3D.ScaleMode3D = board::kTrue;
  board3D.FoilPosition[5] = board3D.PlanPosition[4];
  RebuildKnots(board3D, board3D.PlanPosition[3], board3D.PlanPosition[4], nullptr,
               units::DisplayUnits::Metric);
  const BoxRef boxes[] = {
      {Panel::PlanLengths, 4},  // the board length, also the foil length's box in 3D
      {Panel::PlanLengths, 2},  // the mid, as a percentage or from the middle
      {Panel::PlanLengths, 3},  // the nose, from the bow
      {Panel::FoilLengths, 3},  // the entry, from the stern or the bow
      {Panel::Widths, 1},      {Panel::Lifts, 4},   {Panel::Thickness, 0},
      {Panel::Wingers, 1},     {Panel::Wingers, 2},
  };
  for (const BoardRecord& board : {waveBoardWithWingers(2), board3D}) {
    for (const PanelOptions& options : {kMetric, kImperial}) {
      for (const BoxRef& ref : boxes) {
        // Adds the panel and box index to a failure, which would otherwise not show which turn of
        // the loops it came from.
        SCOPED_TRACE(::testing::Message() << static_cast<int>(ref.panel) << "/" << ref.index);
        PanelValues values = ShowBoardInPanels(board, options);
        // Copied before the bad text goes in, because the read rewrites the panels it is given.
        const PanelValues shown = values;
        type(values, ref, "abc");
        const auto result = ReadPanelsIntoBoard(values, board, options);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.readErrors.size(), 1u);
        EXPECT_TRUE(result.board == board);
        EXPECT_EQ(values, shown);
        // The first read has put the kept value's text back into the box, so a second read of the
        // same panels finds nothing to complain about.
        EXPECT_TRUE(ReadPanelsIntoBoard(values, board, options).readErrors.empty());
      }
    }
  }
}

TEST(ReadPanelsIntoBoardTest, TypedValuesEnterTheBoardInTheirUnits) {
  const BoardRecord board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kImperial);
  // The board is kept in centimetres: 21 1/2in is 21.5 x 2.54 = 54.61.
  values.Widths.PWidth[2].edit("21 1/2in");
  // A percentage is taken of the plan length, so 50% is PlanPosition[4] / 2.
  values.PlanLengths.Length[2].edit("50%");
  // Distances from the bow are subtracted from the length of their own curve: the foil length
  // here, the plan length for the nose below, where 1ft takes off 30.48 cm.
  values.FoilLengths.RLength[3].edit("70cm");  // the entry, shown from the bow
  values.PlanLengths.Length[3].edit("1ft");    // the nose, from the bow
  // The panel has its own numbering: its box 1 sets PlanAngle[3]. The text is in degrees and the
  // board holds radians, so -20 becomes about -0.349.
  values.PlanAngles.angle[1].edit("-20.000\u00B0");
  values.PlanRound.Round.edit("2.1");

  const auto result = ReadPanelsIntoBoard(values, board, kImperial);
  ASSERT_TRUE(result.ok()) << result.failure->message;
  const BoardRecord& b = result.board;
  EXPECT_FLOAT_EQ(b.PlanWidth[2], 21.5f * 2.54f);
  EXPECT_FLOAT_EQ(b.PlanPosition[2], board.PlanPosition[4] / 2);
  EXPECT_FLOAT_EQ(b.FoilPosition[3], board.FoilPosition[5] - 70);
  EXPECT_FLOAT_EQ(b.PlanPosition[3], board.PlanPosition[4] - 30.48f);
  EXPECT_FLOAT_EQ(b.PlanAngle[3], static_cast<float>(-20 * kRadiansPerDegree));
  EXPECT_FLOAT_EQ(b.TailRoundness, 2.1f);
  // The knots follow the typed stations.
  EXPECT_EQ(b.BezierKnot[7].Y, b.PlanWidth[2]);
  EXPECT_EQ(b.BezierKnot[8].X, b.PlanPosition[2]);
  // The entry is a single station but sits on two curves, so one typed position has to move the
  // deck knot 17 and the rocker knot 27 together.
  EXPECT_EQ(b.BezierKnot[17].X, b.FoilPosition[3]);
  EXPECT_EQ(b.BezierKnot[27].X, b.FoilPosition[3]);
  EXPECT_EQ(b.CalcMarker, 3);
}

// Lengthening the board: the bow handle goes with the bow, the stations shown
// from the bow or from the middle keep what they show.
TEST(ReadPanelsIntoBoardTest, LongerBoardMovesTheBowAndNoseHandles) {
  BoardRecord board = waveBoard();
  board.ScaleMode3D = board::kTrue;
  board.FoilPosition[5] = board.PlanPosition[4];
  PanelValues values = ShowBoardInPanels(board, kMetric);
  ASSERT_TRUE(values.PlanLengths.Length[4].enabled);
  values.PlanLengths.Length[4].edit("2.497m");  // 10 cm longer

  const auto result = ReadPanelsIntoBoard(values, board, kMetric);
  ASSERT_TRUE(result.ok());
  const BoardRecord& b = result.board;
  EXPECT_FLOAT_EQ(b.PlanPosition[4], 249.7f);
  EXPECT_EQ(b.FoilPosition[5], b.PlanPosition[4]);
  // The foil length box was not typed in. The read writes the new length into it, so the panels
  // agree with the board.
  EXPECT_EQ(values.FoilLengths.RLength[5].text, "2.497m");
  EXPECT_EQ(b.BezierKnot[11].X, b.PlanPosition[4]);
  EXPECT_FLOAT_EQ(b.BezierHandle[11].X, board.BezierHandle[11].X + 10);
  // The nose keeps its distance from the bow and gains the full 10 cm, and its handle goes with
  // it. The mid keeps its distance from the middle, which moves by 10 / 2 = 5 cm. The tail is
  // measured from the stern and stays.
  EXPECT_FLOAT_EQ(b.PlanPosition[3], board.PlanPosition[3] + 10);
  EXPECT_FLOAT_EQ(b.BezierHandle[10].X, board.BezierHandle[10].X + 10);
  EXPECT_FLOAT_EQ(b.PlanPosition[2], board.PlanPosition[2] + 5);  // shown relative to the middle
  EXPECT_EQ(b.PlanPosition[1], board.PlanPosition[1]);
  // The mid's handle is not carried along, although its station has moved by 5 cm.
  EXPECT_EQ(b.BezierHandle[8], board.BezierHandle[8]);
}

TEST(ReadPanelsIntoBoardTest, EmptyWingerPanelTakesTheDefaults) {
  BoardRecord board = waveBoardWithWingers(2);
  PanelValues values = ShowBoardInPanels(board, kMetric);
  // An empty winger box stands for a value to be filled in: the read replaces it with a default
  // taken from the tail.
  for (auto& box : values.Wingers.wing) box.edit("");

  const auto result = ReadPanelsIntoBoard(values, board, kMetric);
  ASSERT_TRUE(result.ok());
  const BoardRecord& b = result.board;
  const float tailX = board.PlanPosition[1];
  const float tailW = board.PlanWidth[1];
  // The defaults are 0.7 of the tail's position and width for winger 1 and 0.85 for winger 2. The
  // product is formed in double and narrowed once; working in float could differ in the last bit
  // and break the exact comparison.
  const board::CurvePoint winger1{static_cast<float>(0.7 * tailX), static_cast<float>(0.7 * tailW)};
  const board::CurvePoint winger2{static_cast<float>(0.85 * tailX),
                                  static_cast<float>(0.85 * tailW)};
  EXPECT_EQ(b.BezierKnot[1], winger1);
  EXPECT_EQ(b.BezierKnot[2], winger1);
  EXPECT_EQ(b.BezierKnot[3], winger2);
  EXPECT_EQ(b.BezierKnot[4], winger2);
  // The boxes come in pairs, width first and position second, whereas a knot holds the position in
  // X and the width in Y.
  EXPECT_EQ(values.Wingers.wing[0].text, "26.93cm");  // 0.7 x 38.47
  EXPECT_EQ(values.Wingers.wing[1].text, "21.34cm");  // 0.7 x 30.48
  EXPECT_EQ(values.Wingers.wing[3].text, "25.91cm");  // 0.85 x 30.48
  // The defaults were written by the read, so the box may not count as typed; otherwise the next
  // read would take the rounded text for the value.
  EXPECT_FALSE(values.Wingers.wing[1].edited);
}

TEST(ReadPanelsIntoBoardTest, EmptyWinger2PositionTakesOnlyItsDefault) {
  BoardRecord board = waveBoardWithWingers(2);
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.Wingers.wing[0].edit("32cm");
  // A position of 0 counts as not given. Winger 2 is then expected at 0.85 of the tail in both
  // width and position, while winger 1 keeps its position of 20 and takes the typed 32.
  values.Wingers.wing[3].edit("0");

  const auto result = ReadPanelsIntoBoard(values, board, kMetric);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.board.BezierKnot[1], (board::CurvePoint{20.0f, 32.0f}));
  EXPECT_EQ(result.board.BezierKnot[3],
            (board::CurvePoint{static_cast<float>(0.85 * board.PlanPosition[1]),
                               static_cast<float>(0.85 * board.PlanWidth[1])}));
}

TEST(ReadPanelsIntoBoardTest, NegativeWingerWidthIsRefused) {
  BoardRecord board = waveBoardWithWingers(2);
  PanelValues values = ShowBoardInPanels(board, kMetric);
  // This is winger 2's width. Unlike an empty box, a negative width is not replaced by a default
  // but goes on to the check and is refused.
  values.Wingers.wing[2].edit("-3cm");
  EXPECT_EQ(ReadPanelsIntoBoard(values, board, kMetric).failedCheck,
            board::BoardCheck::WingerWidths);
}

// --- The reset through the history ------------------------------------------

TEST(ReadPanelsIntoBoardTest, FailedCheckReturnsToTheOlderSnapshot) {
  const BoardRecord s0 = waveBoard();
  BoardRecord s1 = s0;
  s1.PlanWidth[2] = 52.0f;
  // Knots repeat the stations, so they have to be rebuilt after the width is changed by hand;
  // otherwise s1 would not be a consistent board.
  RebuildKnots(s1, s1.PlanPosition[3], s1.PlanPosition[4], nullptr, units::DisplayUnits::Metric);
  board::ListOfUndos history;
  history.Addin(s0);
  history.Addin(s1);

  BoardRecord current = s1;
  PanelValues values = ShowBoardInPanels(current, kMetric);
  values.Widths.PWidth[1].edit("0cm");
  // The panels show s1, but the refused read goes one step further back in the history, to s0.
  const auto result = ReadPanelsIntoCurrentBoard(values, current, history, kMetric);

  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->code, static_cast<int>(board::BoardCheck::PlanWidths));
  EXPECT_TRUE(current == s0);
  // The history now stands at its oldest board: nothing is left to undo, and s1 can be redone.
  EXPECT_EQ(result.undo, (board::UndoRedoState{false, true}));
  // The panels are filled again from s0, so neither the refused 0cm nor the 52 cm mid of s1 stays
  // on show.
  EXPECT_EQ(values, ShowBoardInPanels(s0, kMetric));
}

TEST(ReadPanelsIntoBoardTest, SuccessfulReadBecomesTheCurrentBoard) {
  BoardRecord current = waveBoard();
  board::ListOfUndos history;
  history.Addin(current);
  PanelValues values = ShowBoardInPanels(current, kMetric);
  values.Widths.PWidth[2].edit("55cm");
  const auto result = ReadPanelsIntoCurrentBoard(values, current, history, kMetric);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(current.PlanWidth[2], 55.0f);
  // An undo state comes with a reset. A successful read does not step through the history and
  // leaves it empty.
  EXPECT_FALSE(result.undo.has_value());
}

}  // namespace
}  // namespace kor::designer

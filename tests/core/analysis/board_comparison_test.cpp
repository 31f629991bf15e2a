// Two boards that differ in one known way: the comparison reports exactly
// that difference at the station it was made, nothing at the others, and the
// largest distance on the curve it changed, where it changed.
#include "core/analysis/board_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_boards.h"

namespace kor::analysis {
namespace {

// Falls back to the first figure after a non-fatal failure, because a reference must be returned.
// The comparison therefore needs at least one figure, and it must outlive the returned reference.
const ComparedFigure& figure(const BoardComparison& c, const std::string& key) {
  for (const ComparedFigure& f : c.figures) {
    if (f.key == key) return f;
  }
  ADD_FAILURE() << "no figure " << key;
  return c.figures.front();
}

const CurveDistance& distance(const BoardComparison& c, const std::string& key) {
  for (const CurveDistance& d : c.distances) {
    if (d.key == key) return d;
  }
  ADD_FAILURE() << "no distance " << key;
  return c.distances.front();
}

// rfind with start 0 can match only at the front, so this is a prefix test. "lift.nose" passes,
// while "nose1ft.rocker" does not: such derived figures may move along with a change at a nearby
// station.
bool isStationRow(const std::string& key) {
  return key.rfind("width.", 0) == 0 || key.rfind("thickness.", 0) == 0 ||
         key.rfind("lift.", 0) == 0;
}

TEST(BoardComparison, OneChangeShowsOnlyWhereItWasMade) {
  const struct {
    const char* name;
    std::function<void(board::BoardRecord&)> change;
    std::string stationKey;  // the one station row that changes
    double expected;         // by this much, cm
    std::string curve;       // the curve whose distance shows it
    double curveDistance;    // at least this much, cm
    std::vector<std::string> unchanged;
  } cases[] = {
      {"nose lift +5 mm",
       [](board::BoardRecord& r) { r.FoilLift[4] += 0.5f; },
       "lift.nose",
       0.5,
       "rocker",
       0.5,
       {"outline"}},
      {"mid width +1 cm",
       [](board::BoardRecord& r) { r.PlanWidth[2] += 1.0f; },
       "width.mid",
       1.0,
       "outline",
       0.5,
       {"rocker", "deck"}},
      {"mid thickness +4 mm",
       [](board::BoardRecord& r) { r.FoilThickness[2] += 0.4f; },
       "thickness.mid",
       0.4,
       "deck",
       0.4,
       {"outline", "rocker"}},
  };
  const board::BoardRecord original = kor::testing::shortboard();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that one case's change does not add to the next.
    board::BoardRecord changed = original;
    c.change(changed);
    const BoardComparison comparison = compareBoards(original, changed);
    for (const ComparedFigure& f : comparison.figures) {
      if (!isStationRow(f.key)) continue;
      const double expected = f.key == c.stationKey ? c.expected : 0.0;
      EXPECT_NEAR(f.difference(), expected, 1e-5) << f.key;
    }
    // A width change moves the outline by half on either side, so 1.0 cm more width is expected as
    // 0.5 cm here. This is a lower bound, since the curve may swing further between stations.
    EXPECT_GE(distance(comparison, c.curve).largest, c.curveDistance - 1e-4);
    for (const std::string& other : c.unchanged) {
      EXPECT_LT(distance(comparison, other).largest, 1e-4) << other;
    }
  }
}

TEST(BoardComparison, RaisedNoseIsFoundAtTheNose) {
  const board::BoardRecord original = kor::testing::shortboard();
  board::BoardRecord raised = original;
  raised.FoilLift[4] += 0.5f;
  const BoardComparison c = compareBoards(original, raised);
  const CurveDistance& rocker = distance(c, "rocker");
  // The stations on either side of the raised one, index 4, bracket the stretch in which the
  // largest rocker distance must lie.
  const double entry = original.FoilPosition[3], bow = original.FoilPosition[5];
  EXPECT_GT(rocker.position, entry);
  EXPECT_LE(rocker.position, bow);
  // The tolerance is wide because the one-foot mark need not sit on the raised station, so the
  // rise there may differ a little from 0.5 cm.
  EXPECT_NEAR(figure(c, "nose1ft.rocker").difference(), 0.5, 0.05);
  EXPECT_NEAR(figure(c, "tail1ft.rocker").difference(), 0.0, 1e-4);
  EXPECT_GT(figure(c, "volume").difference(), -0.5);
}

TEST(BoardComparison, ARailChangeShowsInItsSectionOnly) {
  const board::BoardRecord original = kor::testing::shortboard();
  board::BoardRecord changed = original;
  // The cap keeps the changed value below 1: a rail value of 0.8 goes to 0.95, not 1.0. The step
  // must still be large enough for the 0.05 distance expected below.
  changed.SectionRails[2].A[1] = std::min(0.95f, changed.SectionRails[2].A[1] + 0.2f);
  const BoardComparison c = compareBoards(original, changed);
  EXPECT_GT(distance(c, "section.2").largest, 0.05);
  EXPECT_TRUE(distance(c, "section.2").across.has_value());
  EXPECT_LT(distance(c, "section.0").largest, 1e-6);
  EXPECT_LT(distance(c, "outline").largest, 1e-6);
  EXPECT_LT(distance(c, "rocker").largest, 1e-6);
}

TEST(BoardComparison, ABoardMatchesItselfAtEveryAlignment) {
  const board::BoardRecord board = kor::testing::shortboard();
  for (const CompareAlign align : {CompareAlign::Tail, CompareAlign::Nose, CompareAlign::Widest}) {
    const BoardComparison c = compareBoards(board, board, align);
    EXPECT_DOUBLE_EQ(c.shift, 0.0);
    // Both sides come from the same record, so the figures must cancel exactly. The curve
    // distances below get a tiny tolerance instead.
    for (const ComparedFigure& f : c.figures) EXPECT_EQ(f.difference(), 0.0) << f.key;
    for (const CurveDistance& d : c.distances) EXPECT_LT(d.largest, 1e-9) << d.key;
  }
}

TEST(BoardComparison, NoseAlignmentLaysTheNosesOverEachOther) {
  const board::BoardRecord a = kor::testing::shortboard();
  board::BoardRecord longer = a;
  // The same board 10 cm longer at the tail: every foil station moves back.
  const float added = 10.0f;
  // Station 0 stays where it is, so the added length falls between stations 0 and 1 and the
  // spacing of the others is kept.
  for (int k = 1; k < 6; ++k) longer.FoilPosition[static_cast<std::size_t>(k)] += added;
  const BoardComparison atNose = compareBoards(a, longer, CompareAlign::Nose);
  const BoardComparison atTail = compareBoards(a, longer, CompareAlign::Tail);
  // With the noses together the shift equals the difference in length, 10 cm. With the tails
  // together it is zero, although the lengths differ just as much.
  EXPECT_NEAR(atNose.shift, added, 1e-4);
  EXPECT_DOUBLE_EQ(atTail.shift, 0.0);
  EXPECT_NEAR(figure(atNose, "length").difference(), added, 1e-4);
  EXPECT_EQ(alignFromName("widest"), CompareAlign::Widest);
  // An unknown name gives no value rather than falling back to a default alignment.
  EXPECT_EQ(alignFromName("middle"), std::nullopt);
}

}  // namespace
}  // namespace kor::analysis

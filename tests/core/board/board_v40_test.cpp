#include "core/board/board_v40.h"

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "core/board/board_file.h"
#include "tests/core/board/temp_folder.h"

namespace kor::board {
namespace {

namespace fs = std::filesystem;
using testing::readAll;
using testing::TempFolder;
using testing::writeAll;

// The angle of a slope, as a Single.
Single angleOf(double slope) { return static_cast<Single>(std::atan(slope)); }

// An old board with a value in every field the conversion reads. The entry
// station lies on curves whose values there are easy to work out by hand:
// rocker from (100, 0) flat to (200, 10) arriving with slope 0.2 gives 2.5 at
// 150; deck from (100, 7) flat to (200, 15) arriving with slope 0.08 gives 10.
BoardRecordV40 knownV40() {
  BoardRecordV40 old;
  std::copy(kSignatureV40.begin(), kSignatureV40.end(), old.VersionSignature.begin());
  setText(old.BoardName, "Old Gun");
  setText(old.DesignerName, std::string("R. Maker") + '\0');
  setText(old.CommentText, "Glassed 4+4");
  old.PlanAngle = {0.1f, 0.2f, 0.3f};
  old.TailRoundness = 1.5f;
  old.TailCurveFactor = 2.5f;
  old.TailCurveKind = 1;
  old.HasWingers = kTrue;
  old.WingerCount = 2;
  for (int i = 0; i < 10; ++i) {
    old.Knot[i] = {static_cast<Single>(10 * i + 1), static_cast<Single>(10 * i + 2)};
    old.Handle[i] = {static_cast<Single>(10 * i + 3), static_cast<Single>(10 * i + 4)};
  }
  old.NoseAngleVariable = 0;
  old.BowAngleVariable = kTrue;
  old.NoseCurveKind = 0;
  old.PlanWidth = {22, 40, 58, 33, 0};
  old.PlanPosition = {0, 35, 130, 215, 260};
  old.AngleVariable = {1, 0, kTrue, 0, kTrue, 0, 0, kTrue, 1};
  old.DeckSternCurveKind = 0;
  old.KickAngle = {0.3f, 0.05f, angleOf(0.2), 0.4f};
  old.DeckAngle = {0.1f, 0.02f, 0, angleOf(0.08), -0.3f};
  old.FoilThickness = {2, 5, 7, 5, 1.5f};
  old.FoilPosition = {7, 40, 100, 200, 260};
  old.FoilLift = {9, 2, 10, 20};
  old.VMaxAngle = 12;
  old.VStart = 50;
  old.VMaxPosition = 120;
  old.VEnd = 200;
  old.VSmoothing = -1;
  old.PerformanceRatings = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  old.ScaleMode3D = kTrue;
  old.AnglesConverted = kTrue;
  return old;
}

TEST(BoardV40FormTest, FieldsSitAtTheirOffsets) {
  const BoardRecordV40 old = knownV40();
  const V40Form bytes = encodeV40Form(old);
  EXPECT_EQ(std::string(bytes.begin() + 1380, bytes.begin() + 1398), kSignatureV40);
  EXPECT_TRUE(hasV40Signature(bytes));
  EXPECT_EQ(bytes[0], 'O');
  EXPECT_EQ(bytes[1104], 'G');
  EXPECT_EQ(bytes[1360], 1);  // PerformanceRatings[0]
  EXPECT_EQ(bytes[1376], 9);  // PerformanceRatings[8]
  EXPECT_EQ(bytes[1378], 0xFF);
  EXPECT_EQ(bytes[1400], 0xFF);
  EXPECT_EQ(bytes[996], 0xFF);  // VSmoothing -1
  EXPECT_EQ(decodeV40Form(bytes), old);
  EXPECT_FALSE(hasV40Signature(std::span(bytes).first(1397)));
}

TEST(ConvertV40Test, MovesEveryFieldToItsNewPlace) {
  const BoardRecordV40 old = knownV40();
  const BoardRecord r = ConvertV40(old);

  EXPECT_TRUE(hasCurrentSignature(r));
  EXPECT_EQ(getText(r.BoardName), "Old Gun");
  EXPECT_EQ(designerName(r), "R. Maker");
  EXPECT_EQ(getText(r.CommentText), "Glassed 4+4");
  EXPECT_EQ(r.AnglesConverted, kTrue);
  EXPECT_EQ(r.ScaleMode3D, kTrue);
  EXPECT_EQ(r.HasWingers, kTrue);
  EXPECT_EQ(r.WingerCount, 2);

  EXPECT_EQ(r.PlanAngle, (std::array<Single, 11>{0, 0.1f, 0, 0.2f, 0.3f}));
  EXPECT_EQ(r.PlanAngleVariable, (std::array<Integer, 5>{0, -1, -1, 0, -1}));
  EXPECT_EQ(r.FlexiSegment, (std::array<Integer, 16>{-1, 0, 0, 0, 0, 0, -1}));
  EXPECT_EQ(r.FoilAngleVariable,
            (std::array<Integer, 21>{-1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, -1}));
  EXPECT_EQ(r.TailRoundness, 1.5f);
  EXPECT_EQ(r.TailCurveFactor, 2.5f);
  EXPECT_EQ(r.VMaxAngle, 12);
  EXPECT_EQ(r.VStart, 50);
  EXPECT_EQ(r.VMaxPosition, 120);
  EXPECT_EQ(r.VEnd, 200);
  EXPECT_EQ(r.VSmoothing, -1);

  // The stern stays at 0 whatever the old stern position was (7 here).
  EXPECT_EQ(r.FoilPosition, (std::array<Single, 11>{0, 40, 100, 150, 200, 260}));
  EXPECT_EQ(r.KickAngle, (std::array<Single, 11>{0.3f, 0.05f, 0, 0, angleOf(0.2), 0.4f}));
  EXPECT_EQ(r.DeckAngle, (std::array<Single, 11>{0.1f, 0.02f, 0, 0, angleOf(0.08), -0.3f}));
  EXPECT_NEAR(r.FoilLift[3], 2.5f, 1e-4);
  EXPECT_NEAR(r.FoilThickness[3], 10 - 2.5f, 1e-4);
  for (const int i : {0, 1, 2, 4, 5}) {
    EXPECT_EQ(r.FoilLift[i], (std::array<Single, 6>{9, 2, 0, 0, 10, 20})[i]) << i;
    EXPECT_EQ(r.FoilThickness[i], (std::array<Single, 6>{2, 5, 7, 0, 5, 1.5f})[i]) << i;
  }
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(r.PlanPosition[k], old.PlanPosition[k]);
    EXPECT_EQ(r.PlanWidth[k], old.PlanWidth[k]);
  }
  EXPECT_EQ(r.PerformanceRatings, old.PerformanceRatings);
  EXPECT_EQ(r.SectionRails, zeroedRecord().SectionRails);
  EXPECT_EQ(r.Thrusters, ThrusterFitting{});
}

TEST(ConvertV40Test, RebuildsKnotsAndHandles) {
  const BoardRecordV40 old = knownV40();
  const BoardRecord r = ConvertV40(old);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(r.BezierKnot[i], old.Knot[i]) << i;
    EXPECT_EQ(r.BezierHandle[i], old.Handle[i]) << i;
  }
  EXPECT_EQ(r.BezierKnot[10], old.Knot[6]);
  EXPECT_EQ(r.BezierHandle[11], old.Handle[7]);
  EXPECT_EQ(r.BezierKnot[12], old.Knot[8]);
  EXPECT_EQ(r.BezierHandle[13], old.Handle[9]);

  // Plan tail-to-mid and mid-to-nose run between the stations.
  EXPECT_EQ(r.BezierKnot[6], (CurvePoint{35, 40}));
  EXPECT_EQ(r.BezierKnot[7], (CurvePoint{130, 58}));
  EXPECT_EQ(r.BezierHandle[8], (CurvePoint{130, 58}));
  EXPECT_EQ(r.BezierHandle[9], (CurvePoint{215, 33}));
  // Deck segment 8 (mid to entry) at lift + thickness; rocker segment 15 (nose to bow).
  EXPECT_EQ(r.BezierKnot[16], (CurvePoint{100, 7}));
  EXPECT_NEAR(r.BezierKnot[17].Y, 10, 1e-4);
  EXPECT_EQ(r.BezierKnot[22], (CurvePoint{0, 9}));
  EXPECT_EQ(r.BezierKnot[30], (CurvePoint{200, 10}));
  EXPECT_EQ(r.BezierHandle[31], (CurvePoint{260, 20}));
  for (int i = 32; i <= 40; ++i) {
    EXPECT_EQ(r.BezierKnot[i], CurvePoint{}) << i;
    EXPECT_EQ(r.BezierHandle[i], CurvePoint{}) << i;
  }
}

TEST(ConvertV40Test, NoseCurveKindMakesTheNoseAngleVariable) {
  BoardRecordV40 old = knownV40();
  old.NoseCurveKind = 1;
  old.TailCurveKind = 2;
  old.DeckSternCurveKind = 3;
  const BoardRecord r = ConvertV40(old);
  EXPECT_EQ(r.PlanAngleVariable[3], kTrue);
  EXPECT_EQ(r.FlexiSegment[5], 1);  // the curve kind as stored
  EXPECT_EQ(r.FlexiSegment[0], kFalse);
  EXPECT_EQ(r.FlexiSegment[6], kFalse);
}

// Entry station lift (EL) and deck height (EH) for the ways the old rocker and
// deck curves could run. Base stations: mid 100, nose 200, bow 300; lifts at
// nose 10, bow 30; thicknesses mid 7, nose 5, bow 1 (deck 7, 15, 31). The
// expected values are worked out by hand from the cubic through the points.
struct EntryCase {
  const char* name;
  Integer noseKickVariable;  // F[2]
  Integer bowKickVariable;   // F[3]
  Integer noseDeckVariable;  // F[7]
  Integer bowDeckVariable;   // F[8]
  Integer anglesConverted;
  Single mid, nose, bow;
  float lift, deckHeight;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

const EntryCase kEntryCases[] = {
    // Mid to nose alone, both ends clamped.
    {"NoseAnglesVariable", -1, 0, -1, 0, -1, 100, 200, 300, 2.5f, 10},
    {"RawFlagOne", 1, 0, 1, 0, -1, 100, 200, 300, 2.5f, 10},
    // Slopes in the old record: the same curves as angles would give.
    {"SlopesNotConverted", -1, 0, -1, 0, 0, 100, 200, 300, 2.5f, 10},
    // On through the bow, free at the bow.
    {"ThroughTheBowFree", 0, 0, 0, 0, -1, 100, 200, 300, 2.857143f, 9.285714f},
    // On through the bow, clamped at the bow (rocker slope 0.2, deck 0.1).
    {"ThroughTheBowClamped", 0, -1, 0, -1, -1, 100, 200, 300, 2.8125f, 9.0625f},
    {"MidAtNose", -1, 0, -1, 0, -1, 200, 200, 300, 0, 0},
    {"MidPastNose", -1, 0, 0, 0, -1, 250, 200, 300, 0, 0},
    {"BowNotPastEntry", 0, 0, 0, 0, -1, 100, 200, 150, 0, 0},
};

class EntryStationTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryStationTest, LiesOnTheOldCurves) {
  const EntryCase& c = GetParam();
  const bool slopes = c.anglesConverted == 0;
  const auto angle = [slopes](double slope) {
    return slopes ? static_cast<Single>(slope) : angleOf(slope);
  };
  BoardRecordV40 old;
  old.AnglesConverted = c.anglesConverted;
  old.FoilPosition = {5, 40, c.mid, c.nose, c.bow};
  old.FoilLift = {9, 2, 10, 30};
  old.FoilThickness = {2, 5, 7, 5, 1};
  old.AngleVariable = {0, 0, c.noseKickVariable, c.bowKickVariable, 0,
                       0, 0, c.noseDeckVariable, c.bowDeckVariable};
  old.KickAngle = {0, 0, angle(0.2), angle(0.2)};
  old.DeckAngle = {0, 0, 0, angle(0.08), angle(0.1)};

  const BoardRecord r = ConvertV40(old);
  EXPECT_EQ(r.FoilPosition[3], (c.mid + c.nose) / 2);
  EXPECT_NEAR(r.FoilLift[3], c.lift, 1e-4);
  EXPECT_NEAR(r.FoilThickness[3], c.deckHeight - c.lift, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryStationTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReadV40FileTest, LoadsConvertsAndSavesAsTheCurrentLayout) {
  TempFolder folder;
  const fs::path path = folder / "old.KV4";
  writeAll(path, encodeV40Form(knownV40()));
  ASSERT_EQ(fs::file_size(path), kV40FormSize);

  const auto read = ReadBoardFile(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_TRUE(read->fromV40);
  EXPECT_EQ(read->record.BezierKnot[6], (CurvePoint{35, 40}));
  EXPECT_EQ(read->record.BezierKnot[7], (CurvePoint{130, 58}));
  EXPECT_EQ(read->record.FoilPosition[0], 0);

  const auto loaded = LoadBoardFile(path);
  ASSERT_TRUE(loaded.ok());
  ASSERT_TRUE(WriteBoardFile(path, *loaded).ok());
  const auto bytes = readAll(path);
  ASSERT_EQ(bytes.size(), kFileFormSize);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 18), kSignatureV41);
  const auto again = ReadBoardFile(path);
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(again->fromV40);
  EXPECT_EQ(again->record, *loaded);
}

TEST(ReadV40FileTest, ConvertsTheSlopesWhereTheOldValuesMoved) {
  TempFolder folder;
  BoardRecordV40 old = knownV40();
  old.AnglesConverted = 0;
  old.PlanAngle = {0.1f, 0.2f, 0.3f};
  old.KickAngle = {0.3f, 0.05f, 0.2f, 0.4f};
  old.DeckAngle = {0.1f, 0.02f, 0.03f, 0.08f, -0.3f};
  writeAll(folder / "old.KV4", encodeV40Form(old));

  const auto loaded = LoadBoardFile(folder / "old.KV4");
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->AnglesConverted, kTrue);
  EXPECT_EQ(loaded->PlanAngle,
            (std::array<Single, 11>{0, angleOf(0.1f), 0, angleOf(0.2f), angleOf(0.3f)}));
  EXPECT_EQ(loaded->KickAngle, (std::array<Single, 11>{angleOf(0.3f), angleOf(0.05f), 0, 0,
                                                       angleOf(0.2f), angleOf(0.4f)}));
  EXPECT_EQ(loaded->DeckAngle,
            (std::array<Single, 11>{angleOf(0.1f), angleOf(0.02f), angleOf(0.03f), 0,
                                    angleOf(0.08f), angleOf(-0.3f)}));
}

}  // namespace
}  // namespace kor::board

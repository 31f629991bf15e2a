#pragma once
// The field table of BoardRecord: the 47 fields in form order with their byte
// offsets in the file form (packed, 1919 bytes) and the library form (natural
// alignment, 1924 bytes). The library form differs only by three zero gaps.

#include "core/board/board_record.h"
#include "core/board/record_codec.h"

namespace kor::board::codec {

template <class V, RecordOf<BoardRecord> R>
constexpr void visitBoardRecord(V& v, R& r) {
  v(r.VersionSignature, 0, 0);
  v(r.CalcMarker, 18, 18);
  v(r.BoardName, 20, 20);
  v(r.DesignerName, 50, 50);
  v(r.ScaleMode3D, 100, 100);
  v(r.AnglesConverted, 102, 102);
  v(r.PlanPosition, 104, 104);
  v(r.PlanWidth, 148, 148);
  v(r.PlanAngle, 192, 192);
  v(r.TailRoundness, 236, 236);
  v(r.TailCurveFactor, 240, 240);
  v(r.PlanAngleVariable, 244, 244);
  v(r.HasWingers, 254, 254);
  v(r.WingerCount, 256, 256);
  v(r.FoilAngleVariable, 258, 258);
  v(r.FlexiSegment, 300, 300);
  v(r.KickAngle, 332, 332);
  v(r.DeckAngle, 376, 376);
  v(r.FoilThickness, 420, 420);
  v(r.FoilPosition, 464, 464);
  v(r.FoilLift, 508, 508);
  v(r.BezierKnot, 552, 552);
  v(r.BezierHandle, 880, 880);
  v(r.SectionRails, 1208, 1208);
  v(r.VMaxAngle, 1368, 1368);
  v(r.VStart, 1372, 1372);
  v(r.VMaxPosition, 1376, 1376);
  v(r.VEnd, 1380, 1380);
  v(r.VSmoothing, 1384, 1384);
  v.libraryGap(2);
  v(r.CoreFoamDensity, 1386, 1388);
  v(r.StringerThickness, 1390, 1392);
  v(r.StringerDensity, 1394, 1396);
  v(r.DeckSandwichDensity, 1398, 1400);
  v(r.DeckSandwichThickness, 1402, 1404);
  v(r.BottomSandwichDensity, 1406, 1408);
  v(r.BottomSandwichThickness, 1410, 1412);
  v(r.ExtraWeight, 1414, 1416);
  v(r.DeckGlassWeight, 1418, 1420);
  v(r.BottomGlassWeight, 1422, 1424);
  v(r.Patches, 1426, 1428);
  v(r.Thrusters, 1522, 1524);
  v(r.FinBox, 1554, 1556);
  v(r.DeckBox, 1578, 1580);
  v(r.BackStrap, 1602, 1604);
  v.libraryGap(2);
  v(r.FrontStraps, 1620, 1624);
  v(r.CommentText, 1646, 1650);
  v.libraryGap(1);
  v(r.PerformanceRatings, 1901, 1906);
}

}  // namespace kor::board::codec

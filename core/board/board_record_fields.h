/*
 * Lists the record's fields once, so that different visitors can walk the same table. A visitor
 * gets each field with its name, file offset and library offset, and a separate call where the
 * library form has padding. The calls follow byte order, so adding or resizing a field shifts the
 * offsets of those after it.
 */
#pragma once
// The field table of BoardRecord: the 47 fields in form order with their byte
// offsets in the file form (packed, 1919 bytes) and the library form (natural
// alignment, 1924 bytes). The library form differs only by three zero gaps.

#include "core/board/board_record.h"
#include "core/board/record_codec.h"

namespace kor::board::codec {

template <class V, RecordOf<BoardRecord> R>
constexpr void visitBoardRecord(V& v, R& r) {
  v(r.VersionSignature, "VersionSignature", 0, 0);
  v(r.CalcMarker, "CalcMarker", 18, 18);
  v(r.BoardName, "BoardName", 20, 20);
  v(r.DesignerName, "DesignerName", 50, 50);
  v(r.ScaleMode3D, "ScaleMode3D", 100, 100);
  v(r.AnglesConverted, "AnglesConverted", 102, 102);
  v(r.PlanPosition, "PlanPosition", 104, 104);
  v(r.PlanWidth, "PlanWidth", 148, 148);
  v(r.PlanAngle, "PlanAngle", 192, 192);
  v(r.TailRoundness, "TailRoundness", 236, 236);
  v(r.TailCurveFactor, "TailCurveFactor", 240, 240);
  v(r.PlanAngleVariable, "PlanAngleVariable", 244, 244);
  v(r.HasWingers, "HasWingers", 254, 254);
  v(r.WingerCount, "WingerCount", 256, 256);
  v(r.FoilAngleVariable, "FoilAngleVariable", 258, 258);
  v(r.FlexiSegment, "FlexiSegment", 300, 300);
  v(r.KickAngle, "KickAngle", 332, 332);
  v(r.DeckAngle, "DeckAngle", 376, 376);
  v(r.FoilThickness, "FoilThickness", 420, 420);
  v(r.FoilPosition, "FoilPosition", 464, 464);
  v(r.FoilLift, "FoilLift", 508, 508);
  v(r.BezierKnot, "BezierKnot", 552, 552);
  v(r.BezierHandle, "BezierHandle", 880, 880);
  v(r.SectionRails, "SectionRails", 1208, 1208);
  v(r.VMaxAngle, "VMaxAngle", 1368, 1368);
  v(r.VStart, "VStart", 1372, 1372);
  v(r.VMaxPosition, "VMaxPosition", 1376, 1376);
  v(r.VEnd, "VEnd", 1380, 1380);
  v(r.VSmoothing, "VSmoothing", 1384, 1384);
  // VSmoothing ends at 1386 in both forms; the library form skips to 1388, the next multiple of 4,
  // for the Single that follows. From here the offsets differ by 2.
  v.libraryGap(2);
  v(r.CoreFoamDensity, "CoreFoamDensity", 1386, 1388);
  v(r.StringerThickness, "StringerThickness", 1390, 1392);
  v(r.StringerDensity, "StringerDensity", 1394, 1396);
  v(r.DeckSandwichDensity, "DeckSandwichDensity", 1398, 1400);
  v(r.DeckSandwichThickness, "DeckSandwichThickness", 1402, 1404);
  v(r.BottomSandwichDensity, "BottomSandwichDensity", 1406, 1408);
  v(r.BottomSandwichThickness, "BottomSandwichThickness", 1410, 1412);
  v(r.ExtraWeight, "ExtraWeight", 1414, 1416);
  v(r.DeckGlassWeight, "DeckGlassWeight", 1418, 1420);
  v(r.BottomGlassWeight, "BottomGlassWeight", 1422, 1424);
  v(r.Patches, "Patches", 1426, 1428);
  v(r.Thrusters, "Thrusters", 1522, 1524);
  v(r.FinBox, "FinBox", 1554, 1556);
  v(r.DeckBox, "DeckBox", 1578, 1580);
  v(r.BackStrap, "BackStrap", 1602, 1604);
  // BackStrap is 18 bytes, so it ends at 1622 in the library form; two more reach 1624 for the
  // Singles in FrontStraps. The difference grows to 4.
  v.libraryGap(2);
  v(r.FrontStraps, "FrontStraps", 1620, 1624);
  v(r.CommentText, "CommentText", 1646, 1650);
  // The 255-byte text ends at the odd library offset 1905; one byte brings the Integers to 1906.
  // The 18 bytes of ratings then end at 1919 in the file form and 1924 in the library form.
  v.libraryGap(1);
  v(r.PerformanceRatings, "PerformanceRatings", 1901, 1906);
}

}  // namespace kor::board::codec

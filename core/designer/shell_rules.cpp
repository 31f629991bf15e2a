/*
 * Computes the shell's states from plain arguments: mode numbers, a board count and a board
 * record. Nothing is stored between calls, so the caller asks again after a change. A segment's
 * button must pass the range, curve, mode and winger tests in turn, while a reset first gets the
 * segment's two points and then writes to the record. Only resetFlexiSegment changes what it is
 * given.
 */
#include "core/designer/shell_rules.h"

#include <cmath>

namespace kor::designer {

using board::BoardRecord;

int standardViewHeight(int windowHeightTwips) {
  // For example, 10000 twips give 4362, the remainder by 30 is 12, and adding 18 makes 4380. An
  // exact multiple is returned as it is, since the sum would otherwise add a needless 30.
  const int height = static_cast<int>(std::floor(windowHeightTwips * 0.4362139917695));
  const int rest = height % 30;
  return rest == 0 ? height : height + 30 - rest;
}

bool recalculatesPlanLength(int mode, int previousMode, bool scaleMode3D, bool fromButton) {
  const bool leavesFoil = showsFoilPanels(previousMode);
  const bool entersPlan = mode == kPlanShape || isWindowMode(mode);
  return entersPlan && leavesFoil && fromButton && !scaleMode3D;
}

namespace {

// The foil ranges have no upper bound and the plan range no lower one, so the caller checks the
// segment number first: -1 would pass as a plan segment. A mode not listed has no live segment
// buttons.
bool segmentInMode(int segment, int mode) {
  switch (mode) {
    case kPlanShape:
    case kPlanFlatAreas:
      return segment <= 5;
    case kFoilShape:
    case kFoilRailsV:
    case kExpandedFoil:
      return segment >= 6;
    case kDeckLineOnly:
      return segment >= 6 && segment <= 10;
    case kRockerLineOnly:
      return segment >= 11;
    default:
      return false;
  }
}

}  // namespace

bool segmentButtonEnabled(int segment, int mode, const BoardRecord& record) {
  if (segment < 0 || segment >= kSegmentCount) return false;
  if (!board::isFlexiSegment(record, segment)) return false;
  if (!segmentInMode(segment, mode)) return false;
  return board::segmentInUse(segment, board::wingersInUse(record));
}

std::optional<std::array<int, 2>> segmentResetPoints(int segment, const BoardRecord& record) {
  if (segment < 0 || segment >= kSegmentCount) return std::nullopt;
  if (segment == board::kSegSternTail || segment == board::kSegWinger1) {
    // Wingers that are on but neither one nor two leave the plan's first
    // segments undefined; without wingers there is no winger segment.
    const bool wingers = board::isSet(record.HasWingers);
    // The count matters only while wingers are on; with them off, a leftover count of 7 does not
    // stop the stern segment's reset.
    if (wingers && record.WingerCount != 1 && record.WingerCount != 2) return std::nullopt;
    if (segment == board::kSegWinger1 && !wingers) return std::nullopt;
  }
  return board::segmentPoints(segment, board::wingersInUse(record));
}

bool resetFlexiSegment(BoardRecord& record, int segment) {
  const auto points = segmentResetPoints(segment, record);
  if (!points) return false;
  for (int p : *points) {
    const auto i = static_cast<std::size_t>(p);
    // The knots stay put, so resetting twice gives the same result as once.
    record.BezierHandle[i] = record.BezierKnot[i];
  }
  return true;
}

FileCommandState fileCommandState(int boardCount, int mode) {
  FileCommandState state;
  const bool loaded = boardCount > 0;
  // At 10 boards open goes dead while close stays live. In a window mode only save can be live.
  state.open = boardCount < 10 && !isWindowMode(mode);
  state.close = loaded && !isWindowMode(mode);
  state.save = loaded;
  state.preservePicture = loaded && !isWindowMode(mode);
  return state;
}

std::string userScaleEntryText(int feet) {
  // Rounds to the nearest centimetre: 6 feet are 182.88, shown as 183.
  const auto cm = static_cast<long>(std::lround(userScaleLength(feet)));
  return std::to_string(feet) + "ft or " + std::to_string(cm) + "cm";
}

std::string_view captionText(std::string_view key) {
  struct Caption {
    std::string_view key;
    std::string_view text;
  };
  static constexpr Caption kCaptions[] = {{"Stern", "Stern"},      {"Winger1", "Winger 1"},
                                          {"Winger2", "Winger 2"}, {"Tail", "Tail"},
                                          {"Mid", "Mid"},          {"Entry", "Entry"},
                                          {"Nose", "Nose"},        {"Bow", "Bow"},
                                          {"Board", "Board"},      {"Main", "K.O.R. Designer '98'"},
                                          {"Cancel", "&Cancel"}};
  for (const Caption& caption : kCaptions) {
    // The match is exact, including case, and the returned view points at a literal, so it
    // outlives the call.
    if (caption.key == key) return caption.text;
  }
  return {};
}

}  // namespace kor::designer

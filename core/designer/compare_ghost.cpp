/*
 * Lays a second board's curves over the current board's and draws them as dashed lines with solid
 * station marks. Both records become BoardShapes, shiftOf turns the chosen alignment into a single
 * x offset, and that offset is subtracted from the ghost's own x wherever it is drawn or measured.
 * The design mode decides which curves take part and whether x means plan or foil positions; the
 * two must not be mixed within one call. Nothing is kept here between calls, and the canvas gets
 * its pen back after drawing.
 */
#include "core/designer/compare_ghost.h"

#include <algorithm>
#include <vector>

#include "core/designer/board_picture.h"
#include "core/designer/design_mode.h"
#include "core/shapelib/board_shape.h"

namespace kor::designer {
namespace {

using shapelib::BoardShape;

// Counts intervals, not points: the loops include both ends, so a curve has 401 points.
constexpr int kGhostSamples = 400;  // along the ghost's length
constexpr double kTickPixels = 6;   // half the length of a station mark

// The widest point in plan positions (the sheet gives it along the foil).
double widestPlanX(const BoardShape& shape) {
  // The width starts below zero so that the first sample replaces it even where the outline has no
  // width.
  double best = shape.planStart(), width = -1;
  for (int i = 0; i <= kGhostSamples; ++i) {
    const double x =
        shape.planStart() + (shape.planLength() - shape.planStart()) * i / kGhostSamples;
    // The strict comparison keeps the first of several equally wide samples. The answer is a
    // sample position, not an exact maximum: a plan from 0 to 300 cm is searched in steps of 0.75
    // cm.
    if (shape.planHalfWidth(x) > width) width = shape.planHalfWidth(x), best = x;
  }
  return best;
}

double widestFoilX(const BoardShape& shape) {
  double best = shape.stern(), width = -1;
  for (int i = 0; i <= kGhostSamples; ++i) {
    const double x = shape.stern() + (shape.foilLength() - shape.stern()) * i / kGhostSamples;
    if (shape.halfWidth(x) > width) width = shape.halfWidth(x), best = x;
  }
  return best;
}

// Gives the ghost's x minus the current board's x at the matching point. With noses aligned, a 280
// cm ghost on a 300 cm board gives -20, and the ghost's nose is drawn at 280 + 20 = 300.
double shiftOf(const BoardShape& current, const BoardShape& ghost, analysis::CompareAlign align,
               bool plan) {
  using analysis::CompareAlign;
  switch (align) {
    case CompareAlign::Nose:
      return plan ? ghost.planLength() - current.planLength()
                  : ghost.foilLength() - current.foilLength();
    case CompareAlign::Widest:
      return plan ? widestPlanX(ghost) - widestPlanX(current)
                  : widestFoilX(ghost) - widestFoilX(current);
    // Leaves the switch for the return below, which lines up the tail ends.
    case CompareAlign::Tail:
      break;
  }
  return plan ? ghost.planStart() - current.planStart() : ghost.stern() - current.stern();
}

// A curve of the ghost from `from` to `to` (its own x) drawn at x - shift.
template <class F>
void drawCurve(canvas::Canvas& canvas, double from, double to, double shift, const ViewScale& scale,
               F y) {
  std::vector<canvas::Point> line;
  line.reserve(kGhostSamples + 1);
  for (int i = 0; i <= kGhostSamples; ++i) {
    const double x = from + (to - from) * i / kGhostSamples;
    // Heights change sign on the way to the canvas; tick does the same, so the marks sit on the
    // curve.
    line.push_back({(x - shift) * scale.xScale, -y(x) * scale.yScale});
  }
  canvas.polyline(line);
}

void tick(canvas::Canvas& canvas, double x, double y, const ViewScale& scale) {
  const canvas::Point at{x * scale.xScale, -y * scale.yScale};
  // The half length is added after scaling, so a mark keeps its size at every zoom.
  canvas.line({at.x, at.y - kTickPixels}, {at.x, at.y + kTickPixels});
}

}  // namespace

std::string boardDisplayName(const board::BoardRecord& board, const std::string& fileName) {
  std::string name = board::getText(board.BoardName);
  // Only trailing spaces go. A name made of spaces alone counts as none, and the file name takes
  // its place.
  const auto end = name.find_last_not_of(' ');
  name = end == std::string::npos ? std::string() : name.substr(0, end + 1);
  return name.empty() ? fileName : name;
}

double ghostShift(const board::BoardRecord& current, const board::BoardRecord& ghost,
                  analysis::CompareAlign align, bool plan) {
  return shiftOf(BoardShape(current), BoardShape(ghost), align, plan);
}

std::optional<FitExtent> ghostExtent(const board::BoardRecord& current, const CompareGhost& ghost,
                                     int mode) {
  if (!ghost.board) return std::nullopt;
  const ModeCurves curves = modeCurves(mode);
  // The same test as in drawGhost; change both together, or the fit reserves room for a ghost that
  // isn't drawn.
  if (curves.expanded || (!curves.outline && !curves.rocker && !curves.deck)) return std::nullopt;
  const BoardShape now(current), other(*ghost.board);
  const double shift = shiftOf(now, other, ghost.align, curves.outline);
  FitExtent extent;
  const double from = curves.outline ? other.planStart() : other.stern();
  const double to = curves.outline ? other.planLength() : other.foilLength();
  extent.from = from - shift;
  extent.to = to - shift;
  for (int i = 0; i <= kGhostSamples; ++i) {
    const double x = from + (to - from) * i / kGhostSamples;
    // The outline counts both sides, hence the doubled half width. When deck and rocker are both
    // shown, the deck is the one measured.
    const double across = curves.outline ? 2 * other.planHalfWidth(x)
                          : curves.deck  ? other.deck(x)
                                         : other.rocker(x);
    extent.across = std::max(extent.across, across);
  }
  return extent;
}

void drawGhost(canvas::Canvas& canvas, const board::BoardRecord& current, const CompareGhost& ghost,
               int mode, const ViewScale& scale) {
  if (!ghost.board) return;
  const ModeCurves curves = modeCurves(mode);
  // The stretched foil view has a height scale of its own board's.
  if (curves.expanded || (!curves.outline && !curves.rocker && !curves.deck)) return;
  const BoardShape now(current), other(*ghost.board);
  // Saved after the early returns, so each path that changes the pen also reaches the line that
  // restores it.
  const canvas::Pen pen = canvas.pen();
  canvas.setPen({kGhostColour, 1.0, canvas::PenStyle::Dash});
  if (curves.outline) {
    const double shift = shiftOf(now, other, ghost.align, true);
    const auto half = [&other](double x) { return other.planHalfWidth(x); };
    drawCurve(canvas, other.planStart(), other.planLength(), shift, scale, half);
    drawCurve(canvas, other.planStart(), other.planLength(), shift, scale,
              [&half](double x) { return -half(x); });
    canvas.setPen({kGhostColour, 1.0, canvas::PenStyle::Solid});
    for (int k = 0; k < 5; ++k) {
      const double x = other.planStation(k);
      tick(canvas, x - shift, other.planHalfWidth(x), scale);
      tick(canvas, x - shift, -other.planHalfWidth(x), scale);
    }
  } else {
    const double shift = shiftOf(now, other, ghost.align, false);
    if (curves.rocker) {
      drawCurve(canvas, other.stern(), other.foilLength(), shift, scale,
                [&other](double x) { return other.rocker(x); });
    }
    if (curves.deck) {
      drawCurve(canvas, other.stern(), other.foilLength(), shift, scale,
                [&other](double x) { return other.deck(x); });
    }
    canvas.setPen({kGhostColour, 1.0, canvas::PenStyle::Solid});
    for (int k = 0; k < 6; ++k) {
      const double x = other.foilStation(k);
      if (curves.rocker) tick(canvas, x - shift, other.rocker(x), scale);
      if (curves.deck) tick(canvas, x - shift, other.deck(x), scale);
    }
  }
  canvas.setPen(pen);
}

}  // namespace kor::designer

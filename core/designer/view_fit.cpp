#include "core/designer/view_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/designer/design_mode.h"
#include "core/text/val.h"

namespace kor::designer {

namespace {

constexpr double kMargin = 5;
// Room kept across the view beyond the outline, for the markers and handles.
constexpr double kAcrossMargin = 8;

// The first argument completes "in trying to", so it has to begin with a plain verb.
std::string errorText(std::string_view what, std::string_view description) {
  return "The has been an error in trying to " + std::string(what) +
         ". This error cannot be corrected, you may wish to use UNDO to go back to a board that "
         "did not cause an error. The error was '" +
         std::string(description) + "'.";
}

// The horizontal scale: the length fills the width less both margins;
// nullopt for a length of 0.
std::optional<float> lengthScale(const ViewFrame& frame, double boardLength) {
  const double length = frame.userScaleOn ? frame.userScaleLength : boardLength;
  const double scale = (frame.width - 2 * kMargin) / length;
  if (length == 0 || !std::isfinite(scale)) return std::nullopt;
  return static_cast<float>(scale);
}

// The outline's full width: the widest of its stations.
double widestPlanWidth(const board::BoardRecord& board) {
  double widest = 0;
  for (int i = board::kPlanStern; i <= board::kPlanBow; ++i) {
    widest = std::max(widest, static_cast<double>(board.PlanWidth[i]));
  }
  return widest;
}

// The highest point of the foil above the zero line: the deck at its highest
// station.
double highestDeck(const board::BoardRecord& board) {
  double highest = 0;
  for (int i = board::kFoilStern; i <= board::kFoilBow; ++i) {
    highest = std::max(highest, static_cast<double>(board.FoilLift[i]) + board.FoilThickness[i]);
  }
  return highest;
}

// Auto scale shows the whole board: when its height across the view at the
// length's scale is more than room pixels, both scales shrink (the pixel
// aspect kept) until it fits. True when they did.
bool fitAcross(ViewScale& s, const ViewFrame& frame, double extent, double room) {
  if (frame.userScaleOn || extent <= 0 || room <= 0 || extent * s.yScale <= room) return false;
  s.yScale = static_cast<float>(room / extent);
  s.xScale = static_cast<float>(s.yScale / frame.pixelAspect);
  return true;
}

// The span along the view that auto scale fills: the board's own [0, length]
// joined with the other board's when there is one (a user scale shows its
// own length from the tail).
struct Span {
  double from = 0;
  double to = 0;
};

Span fitSpan(const ViewFrame& frame, double length, const std::optional<FitExtent>& also) {
  // A board of length 0 stays a fitting error, whatever it is compared with.
  if (frame.userScaleOn || !also || length == 0) return {0, length};
  return {std::min(0.0, also->from), std::max(length, also->to)};
}

// The tail end of the span 5 pixels in from the left edge.
float marginFor(const Span& span, float xScale) {
  return static_cast<float>(kMargin - span.from * xScale);
}

}  // namespace

std::string fitByWidthNote() {
  return "This board is too wide and short to fill the view's length on autoscale: it is shown "
         "whole at a smaller scale";
}

Error planFitError(std::string_view description) {
  return Error{errorText("set up the scales for the plan shape", description), "K.O.R. Error"};
}
Error foilFitError(std::string_view description) {
  return Error{errorText("set up the scales for the foil shape", description), "K.O.R. Error"};
}
Error planDrawError(std::string_view description, std::string_view stepName) {
  return Error{errorText("calculate the plan shape", description) + std::string(stepName),
               "K.O.R. Error"};
}
Error deckDrawError(std::string_view description) {
  return Error{errorText("calculate the deck shape", description), "K.O.R. Error"};
}

Result<ViewFit> fitPlanScales(const ViewScale& current, const ViewFrame& frame,
                              const board::BoardRecord& board,
                              const std::optional<FitExtent>& also) {
  ViewFit fit{current, frame.height, false};
  if (current.scaleLocked) return fit;
  fit.viewHeight = std::min(frame.height, frame.maxHeight);
  const double length = board.PlanPosition[board::kPlanBow];
  const Span span = fitSpan(frame, length, also);
  const auto x = lengthScale(frame, span.to - span.from);
  if (!x) return planFitError("Division by zero");
  ViewScale& s = fit.scale;
  s.originY = static_cast<float>(-(fit.viewHeight / 2));
  s.xScale = *x;
  s.yScale = static_cast<float>(s.xScale * frame.pixelAspect);
  // The markers and handles at the widest stations stay inside the view.
  const double own = widestPlanWidth(board);
  const double room = fit.viewHeight - 2 * kAcrossMargin;
  const double lengthYScale = s.yScale;
  // The note is about the current board: a wider compared board shrinks the
  // scale without it.
  fit.fitByWidth = fitAcross(s, frame, std::max(own, also ? also->across : 0.0), room) &&
                   own * lengthYScale > room;
  s.marginX = marginFor(span, s.xScale);
  return fit;
}

Result<ViewFit> fitFoilScales(const ViewScale& current, const ViewFrame& frame,
                              const board::BoardRecord& board, bool expanded,
                              const std::optional<FitExtent>& also) {
  ViewFit fit{current, frame.height, false};
  if (current.scaleLocked) return fit;
  fit.viewHeight = std::min(frame.height, frame.maxHeight);
  // The foil being edited may already be longer than the plan it will set.
  const double length =
      std::max(board.PlanPosition[board::kPlanBow], board.FoilPosition[board::kFoilBow]);
  const Span span = fitSpan(frame, length, also);
  const auto x = lengthScale(frame, span.to - span.from);
  if (!x) return foilFitError("Division by zero");
  ViewScale& s = fit.scale;
  // The zero line near the bottom; the whole-pixel product divided with its fraction.
  const double h = fit.viewHeight;
  s.originY = static_cast<float>(expanded ? -static_cast<double>(text::roundHalfEven(19 * h)) / 20
                                          : -static_cast<double>(text::roundHalfEven(6 * h)) / 7);
  s.xScale = *x;
  s.yScale = static_cast<float>(s.xScale * frame.pixelAspect);
  const double bowDeck =
      static_cast<double>(board.FoilLift[board::kFoilBow]) + board.FoilThickness[board::kFoilBow];
  if (expanded && bowDeck > 0) {
    s.yScale = static_cast<float>((-s.originY - 10) / bowDeck);
  } else if (!expanded) {
    const double highest = std::max(highestDeck(board), also ? also->across : 0.0);
    fitAcross(s, frame, highest, -s.originY - kAcrossMargin);
  }
  s.marginX = marginFor(span, s.xScale);
  return fit;
}

// A zoom derives both scales from the pixel aspect, which would discard the separate vertical
// stretch of the expanded view.
bool zoomAllowed(int designMode) {
  return isPlanDrawingMode(designMode) ||
         (isFoilDrawingMode(designMode) && designMode != kExpandedFoil);
}

std::optional<ViewScale> zoomToRectangle(const ViewScale& current, LogicalPoint anchor,
                                         LogicalPoint release, double viewWidth, double viewHeight,
                                         double pixelAspect) {
  if (std::fabs(release.x - anchor.x) < kMinZoomPixels ||
      std::fabs(release.y - anchor.y) < kMinZoomPixels)
    return std::nullopt;
  // The corners go back to board units, because the pixel values lose their meaning once the scale
  // changes.
  const LogicalPoint a{anchor.x / current.xScale, anchor.y / current.yScale};
  const LogicalPoint b{release.x / current.xScale, release.y / current.yScale};
  const double w = std::fabs(b.x - a.x);
  const double h = std::fabs(b.y - a.y);
  if (w == 0 || h == 0) return std::nullopt;

  ViewScale s = current;
  s.xScale = static_cast<float>((viewWidth - 2 * kMargin) / w);
  s.yScale = static_cast<float>(s.xScale * pixelAspect);
  // The width is tried first and the height takes over if the rectangle would not fit. In a 610 by
  // 410 view with aspect 1, a rectangle of 100 by 80 cm starts at scale 6, needs 480 of 400 pixels
  // and ends at 5.
  if (h * s.yScale > viewHeight - 2 * kMargin) {
    s.yScale = static_cast<float>((viewHeight - 2 * kMargin) / h);
    s.xScale = static_cast<float>(s.yScale / pixelAspect);
  }
  // The drag may run in any direction, so the sides are sorted here. Logical y grows downwards,
  // which makes the larger y the lower side.
  s.marginX = static_cast<float>(-std::min(a.x, b.x) * s.xScale);
  s.originY = static_cast<float>(std::max(a.y, b.y) * s.yScale - viewHeight);
  // Without the lock the next fit would replace the zoomed scales.
  s.scaleLocked = true;
  return s;
}

}  // namespace kor::designer

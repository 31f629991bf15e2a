#pragma once
// Sampling the board's lengthwise curves for drawing: polylines fine enough
// that the eye sees a curve at the drawing's scale (one point every one to
// two device pixels along the curve) and passing exactly through every
// station and joint, since the pieces are sampled one by one from their own
// ends.
//
// Samples go into buffers the caller keeps (drawBuffers() gives one per
// thread): once they have grown to a drawing's size, drawing again
// allocates nothing.

#include <span>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/shapelib/piecewise_curve.h"

namespace kor::shapelib {

// Spacing aimed at between samples, device pixels.
constexpr double kSampleSpacing = 1.5;
// No piece takes more samples than this, whatever the scale.
constexpr int kMaxSamplesPerPiece = 1 << 15;

struct DrawBuffers {
  std::vector<Point2> board;             // points in cm (x along the board, y up)
  std::vector<canvas::Point> device;     // the same in logical pixels
  std::vector<canvas::Point> secondary;  // a second line drawn alongside
};

// The calling thread's buffers.
DrawBuffers& drawBuffers();

// Logical pixel of a board point: x to the right, heights up (negative y).
inline canvas::Point toPixels(Point2 p, double xScale, double yScale) {
  return {p.x * xScale, -p.y * yScale};
}

// How many samples a piece of the curve takes at these scales.
int sampleCount(const CurveSegment& segment, double xScale, double yScale);

// Appends points of the curve's pieces first..last-1 (board units) to out:
// the first piece's start point, then for every piece its samples up to and
// including its end point. Power pieces are sampled densely where they are
// steep. y values below yFloor are raised to it.
void sampleCurve(const PiecewiseCurve& curve, std::size_t first, std::size_t last, double xScale,
                 double yScale, std::vector<Point2>& out, double yFloor = -1e300);

// Replaces every point by its logical pixel.
void mapToPixels(std::span<const Point2> points, double xScale, double yScale,
                 std::vector<canvas::Point>& out);

// Curvature comb of the pieces first..last-1: a tooth every few pixels along
// the curve's normal, pointing away from the centre of curvature, with its
// length analysisScale x 10 cm x curvature (1/cm) at the drawing's x scale
// (at 100 a radius of 10 m gives a 1 cm tooth), and a line through the tips.
// mirror draws the comb of the curve's mirror image (y -> -y) as well or
// instead: 0 only the curve, 1 only the mirror image, 2 both.
void drawCurvatureComb(canvas::Canvas& canvas, const PiecewiseCurve& curve, std::size_t first,
                       std::size_t last, double xScale, double yScale, double analysisScale,
                       int mirror, bool printer);

// The point marker: a filled circle in the point's colour.
void drawPointMarker(canvas::Canvas& canvas, canvas::Point at, canvas::Color color, bool printer);

}  // namespace kor::shapelib

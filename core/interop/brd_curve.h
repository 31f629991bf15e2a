#pragma once
// Evaluating the composite Bezier curves and the cross-sections of a .brd
// file the way a reader of the format does: a lengthwise curve as y at x, a
// section at any position interpolated knot by knot between its two interior
// neighbours and scaled to the outline's width and the deck − bottom thickness
// there.

#include <span>
#include <vector>

#include "core/interop/brd_document.h"

namespace kor::interop {

using shapelib::CubicBezier;

// Piece i of a curve (0 <= i < knots - 1).
CubicBezier brdPiece(const BrdCurve& curve, std::size_t i);

// y at x of a lengthwise curve: the first piece whose x range holds x (pieces
// that run straight up or down are passed over); outside the curve the end
// knot's height. 0 for a curve of no knots.
double brdValueAt(const BrdCurve& curve, double x);
// The extent of the curve: smallest and largest x, largest y (exact, over the
// pieces, not only the knots).
double brdMinX(const BrdCurve& curve);
double brdMaxX(const BrdCurve& curve);
double brdMaxY(const BrdCurve& curve);
// Length along the curve, cm.
double brdLength(const BrdCurve& curve);
// The curve's share of a closed outline's area, 1/2 ∮ (x dy - y dx): for a
// half section from the bottom centre round to the deck centre, its area.
double brdAreaTerm(const BrdCurve& curve);
// Points along the curve, `perPiece` to each piece, the knots included.
std::vector<Point2> brdPolyline(const BrdCurve& curve, int perPiece);

// The interior sections (end caps and sections of fewer than two knots left
// out), in increasing position.
std::vector<const BrdSection*> brdInteriorSections(const BrdDocument& document);

// The half section at x in the board's own frame (x from the stringer, y above
// the bottom at the stringer), as a reader builds it: interpolated between the
// two interior neighbours of x (the nearest one beyond the first or last),
// knot by knot when their knot counts agree (the nearer one otherwise), then
// scaled to the outline's half width and the thickness at x. Empty when the
// file has no interior section or the board has no width or thickness at x.
BrdCurve brdSectionAt(const BrdDocument& document, std::span<const BrdSection* const> interior,
                      double x);

}  // namespace kor::interop

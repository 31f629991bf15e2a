/*
 * Paints a small side-on-stringer picture of the board's tail half with its fittings, and over it
 * the dimension arrows for one tab and box number. drawFittingsDiagram clears the canvas and draws
 * the picture, so it has to run before drawFittingMarks, which only adds black lines. Both use
 * fixed pixel coordinates with y growing downwards, and many are measured up from the bottom edge
 * H. The marks repeat the positions of the painted fittings as plain numbers, so moving a fitting
 * means changing both functions.
 */
#include "core/designer/fittings_diagram.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kor::designer {
namespace {

using canvas::Canvas;
using canvas::Color;
using canvas::Point;

constexpr double H = kFittingsDiagramHeight;
constexpr double kStringer = H - 5;  // the centre line, with room for arrows below
constexpr Color kFoam{238, 234, 218};
constexpr Color kOutline{90, 90, 90};
constexpr Color kStrap{220, 0, 0};
constexpr Color kThruster{0, 0, 230};
constexpr Color kDeckBox{240, 220, 0};

void line(Canvas& c, double x1, double y1, double x2, double y2) { c.line({x1, y1}, {x2, y2}); }

// The outline's distance from the top edge at x: the half width grows from
// the stern (x = 3) towards the middle of the board at the right edge.
double outlineY(double x) {
  // t runs from 0 at the stern to 1 at the last pixel column, where x - 3 equals the width less 4.
  // The distance from the top therefore falls from 14 at x = 3 to 1 at the right edge, steeply at
  // first and flat at the end.
  const double t = (x - 3) / (kFittingsDiagramWidth - 4);
  return 1 + 13 * (1 - t) * (1 - t);
}

void fillBox(Canvas& c, Color colour, double x0, double y0, double x1, double y1) {
  c.setPen({colour, 1.0, canvas::PenStyle::Solid});
  // Both end rows are drawn: a box from kStringer - 2 to kStringer + 2 is five lines high.
  for (double y = y0; y <= y1; y += 1) line(c, x0, y, x1, y);
}

// A strip from `from` to `to`, `half` pixels to each side of that line.
void fillStrip(Canvas& c, Color colour, Point from, Point to, double half) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  // (px, py) is the unit vector across the strip, so from and to must be different points for the
  // division by length.
  const double px = -dy / length;
  const double py = dx / length;
  c.setPen({colour, 1.0, canvas::PenStyle::Solid});
  // Half-pixel steps keep a slanted strip free of gaps. With half = 2 this draws nine parallel
  // lines, from -2 to 2.
  for (double s = -half; s <= half; s += 0.5) {
    line(c, from.x + px * s, from.y + py * s, to.x + px * s, to.y + py * s);
  }
}

// A length arrow from x = p to x = p + q along the stringer, with a head at each end. For the back
// strap, 33 and 30 give ticks at 33 and 63, the ends of its outline.
void span(Canvas& c, double p, double q) {
  line(c, p, H, p, H - 30);
  line(c, p + q, H, p + q, H - 30);
  line(c, p, H - 5, p + q, H - 5);
  line(c, p, H - 5, p + 5, H - 10);
  line(c, p, H - 5, p + 5, H);
  line(c, p + q, H - 5, p + q - 5, H - 10);
  line(c, p + q, H - 5, p + q - 5, H);
}

// Two lines at r above and below a middle that lies q above the bottom edge, with arrows pointing
// at them from outside because the gap is too narrow to hold them. With q = 5 and r = 3 the lines
// are at H - 8 and H - 2, around the stringer at H - 5.
void width(Canvas& c, double p, double q, double r) {
  line(c, p, H - q + r, p + 30, H - q + r);
  line(c, p, H - q - r, p + 30, H - q - r);
  line(c, p + 20, H - q - 13, p + 20, H - q - r);
  line(c, p + 20, H - q + 13, p + 20, H - q + r);
  line(c, p + 17, H - q - 10, p + 20, H - q - r);
  line(c, p + 23, H - q - 10, p + 20, H - q - r);
  line(c, p + 17, H - q + 10, p + 20, H - q + r);
  line(c, p + 23, H - q + 10, p + 20, H - q + r);
}

// The arrow starts at the stern, x = 3, and has its head at p. q is only the height of the upright
// tick, not a distance along the board.
void fromTail(Canvas& c, double p, double q) {
  line(c, p, H, p, H - q);
  line(c, 3, H - 5, p, H - 5);
  line(c, p, H - 5, p - 5, H - 10);
  line(c, p, H - 5, p - 5, H);
}

// Marks the gap between the stringer and a line q above the bottom edge. With q = 21 the two lines
// are 16 pixels apart, since the stringer itself is at H - 5.
void fromStringer(Canvas& c, double p, double q) {
  line(c, p, H - q, p + 30, H - q);
  line(c, p, H - 5, p + 30, H - 5);
  line(c, p + 20, H - q - 13, p + 20, H - q);
  line(c, p + 17, H - q - 5, p + 20, H - q);
  line(c, p + 23, H - q - 5, p + 20, H - q);
  line(c, p + 20, H, p + 20, H - 5);
  line(c, p + 17, H, p + 20, H - 5);
  line(c, p + 23, H, p + 20, H - 5);
}

void lines(Canvas& c, std::initializer_list<std::array<double, 4>> segments) {
  for (const auto& s : segments) line(c, s[0], s[1], s[2], s[3]);
}

// In each group of three the first segment is the shaft and the next two are the head, all meeting
// at the tip. The tips are 20 across and 19 up from each other, close to the strap's own 19 by 18.
void frontStrapLength(Canvas& c) {
  lines(c, {{116, H - 10, 108, H - 2},
            {116, H - 10, 116, H - 6},
            {116, H - 10, 113, H - 10},
            {136, H - 29, 147, H - 39},
            {136, H - 29, 140, H - 29},
            {136, H - 29, 136, H - 32}});
}

void frontStrapWidth(Canvas& c) {
  lines(c, {{129, H - 16, 140, H - 6},
            {129, H - 16, 133, H - 15},
            {129, H - 16, 130, H - 12},
            {123, H - 22, 112, H - 34},
            {123, H - 22, 119, H - 22},
            {123, H - 22, 123, H - 26}});
}

// These heights count from the top edge, as the thruster strip's do, and the tips at x = 54 and 73
// are that strip's ends.
void thrusterLength(Canvas& c) {
  lines(c, {{26, 15, 54, 18},
            {54, 18, 51, 14},
            {54, 16, 50, 20},
            {73, 18, 101, 21},
            {73, 18, 76, 15},
            {73, 18, 76, 21}});
}

void thrusterWidth(Canvas& c) {
  lines(c, {{65, 21, 63, 43},
            {65, 21, 61, 25},
            {63, 21, 67, 25},
            {64, 17, 66, 0},
            {64, 17, 61, 13},
            {64, 17, 67, 13}});
}

}  // namespace

void drawFittingsDiagram(Canvas& c) {
  c.setRasterMode(canvas::RasterMode::CopyPen);
  c.setFill(true, canvas::colors::kWhite);
  c.clear(canvas::colors::kWhite);
  // The board's tail half, filled line by line, then its edge.
  c.setPen({kFoam, 1.0, canvas::PenStyle::Solid});
  for (int x = 3; x < kFittingsDiagramWidth; ++x) line(c, x, outlineY(x), x, kStringer);
  std::vector<Point> edge;
  // Starting on the stringer makes the first stretch of the polyline the upright stern edge.
  edge.push_back({3, kStringer});
  for (int x = 3; x < kFittingsDiagramWidth; x += 4)
    edge.push_back({static_cast<double>(x), outlineY(x)});
  // Steps of 4 need not land on the last column, so the edge's final point is added by itself.
  edge.push_back({kFittingsDiagramWidth - 1.0, outlineY(kFittingsDiagramWidth - 1)});
  c.setPen({kOutline, 1.0, canvas::PenStyle::Solid});
  c.polyline(edge);
  c.setPen({kOutline, 1.0, canvas::PenStyle::Dash});
  line(c, 3, kStringer, kFittingsDiagramWidth - 1, kStringer);

  fillBox(c, canvas::colors::kBlack, 18, kStringer - 2, 43, kStringer + 2);  // fin box
  // The back strap lies over the fin box, along the stringer: its outline.
  c.setPen({kStrap, 2.0, canvas::PenStyle::Solid});
  // The first corner is repeated at the end to close the rectangle.
  const Point strap[] = {{33, kStringer - 3},
                         {63, kStringer - 3},
                         {63, kStringer + 3},
                         {33, kStringer + 3},
                         {33, kStringer - 3}};
  c.polyline(strap);
  fillStrip(c, kThruster, {54, 19}, {73, 18.5}, 2);              // a thruster, toed in
  fillStrip(c, kStrap, {116.5, 30.5}, {135.5, 12.5}, 4);         // a front strap
  fillBox(c, kDeckBox, 161, kStringer - 2, 199, kStringer + 2);  // the deck box
  c.setPen({});
}

// Box numbers without a mark, such as 2 on the fin box tab, draw nothing.
void drawFittingMarks(Canvas& c, FittingsTab tab, int box) {
  c.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Solid});
  switch (tab) {
    case FittingsTab::BackStrap:
      if (box == 0) span(c, 33, 30);
      if (box == 1) width(c, 63, 5, 3);
      if (box == 2) fromTail(c, 33, 30);
      break;
    case FittingsTab::FrontStraps:
      if (box == 0) frontStrapLength(c);
      if (box == 1) frontStrapWidth(c);
      if (box == 2) fromStringer(c, 110, 8);
      if (box == 3) fromTail(c, 120, 33);
      break;
    case FittingsTab::FinBox:
      if (box == 0) span(c, 18, 25);
      if (box == 1) width(c, 32, 5, 2);
      if (box == 3) fromTail(c, 18, 30);
      break;
    case FittingsTab::Thrusters:
      if (box == 0) thrusterLength(c);
      if (box == 1) thrusterWidth(c);
      if (box == 3) fromTail(c, 54, 48);
      if (box == 4) fromStringer(c, 28, 21);
      break;
    case FittingsTab::DeckBox:
      if (box == 0) span(c, 161, 38);
      if (box == 1) width(c, 175, 5, 2);
      if (box == 3) fromTail(c, 161, 30);
      break;
    default:
      break;
  }
}

}  // namespace kor::designer

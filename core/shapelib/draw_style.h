#pragma once
// Colours and pens of the engine's drawings, and the guard that gives the
// caller's canvas state back after a drawing.
//
// Screen curves are one pixel wide in colour so that the outline, deck and
// rocker can be told apart where they meet; printer curves are black and
// thicker, since one printer pixel is a hair's width on paper. The pen style
// (solid, dashed, ...) is always the caller's: the design view steps it to
// tell successive versions of a curve apart. The raster mode is the
// caller's too, so any curve can be drawn in exclusive-or mode and erased by
// drawing it again.

#include <array>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"

namespace kor::shapelib {

// The point colours, indexed by plan point (0 stern, 1 tail, 2 mid, 3 nose,
// 4 bow, 5 winger 1, 6 winger 2) and by foil station (0 stern ... 5 bow).
inline constexpr std::array<canvas::Color, 7> kPointColours{{
    {0, 0, 255},    // light blue
    {255, 0, 0},    // light red
    {255, 255, 0},  // yellow
    {0, 128, 0},    // green
    {0, 0, 0},      // black
    {0, 0, 128},    // navy
    {255, 0, 255},  // magenta
}};

namespace draw_colors {
inline constexpr canvas::Color kOutline{0, 0, 160};
inline constexpr canvas::Color kDeck{0, 0, 160};
inline constexpr canvas::Color kRocker{160, 0, 0};
inline constexpr canvas::Color kRail{0, 0, 0};
inline constexpr canvas::Color kFlatArea{0, 128, 128};  // bevel (flat area) lines
inline constexpr canvas::Color kInner{128, 0, 128};     // sandwich inner lines
inline constexpr canvas::Color kCombTeeth{160, 160, 160};
inline constexpr canvas::Color kCombEnvelope{255, 0, 0};
inline constexpr canvas::Color kScan{255, 0, 0};
inline constexpr canvas::Color kRuler{0, 0, 0};
inline constexpr canvas::Color kStationLine{0, 0, 0};
}  // namespace draw_colors

// Pen widths in device pixels.
inline constexpr double kScreenPenWidth = 1.0;
inline constexpr double kPrinterPenWidth = 3.0;
// Radius of the point markers, device pixels.
inline constexpr double kMarkerRadius = 3.0;

// The pen of a curve: the caller's style with the curve's colour on screen,
// black and thicker on a printer.
inline canvas::Pen curvePen(const canvas::Canvas& canvas, canvas::Color screenColor, bool printer) {
  canvas::Pen pen = canvas.pen();
  pen.color = printer ? canvas::colors::kBlack : screenColor;
  pen.width = printer ? kPrinterPenWidth : kScreenPenWidth;
  return pen;
}

// A thin solid pen for details (markers, teeth, ticks): black on a printer.
inline canvas::Pen detailPen(canvas::Color screenColor, bool printer) {
  return {printer ? canvas::colors::kBlack : screenColor, printer ? 2.0 : 1.0,
          canvas::PenStyle::Solid};
}

// Restores pen, fill, antialias, font, text colour and raster mode when it
// goes out of scope; the window and viewport origins are left as they are.
class CanvasStateGuard {
 public:
  explicit CanvasStateGuard(canvas::Canvas& canvas)
      : m_canvas(canvas),
        m_pen(canvas.pen()),
        m_mode(canvas.rasterMode()),
        m_fillTransparent(canvas.fillTransparent()),
        m_fill(canvas.fillColor()),
        m_antialias(canvas.antialias()),
        m_font(canvas.font()),
        m_text(canvas.textColor()) {}
  ~CanvasStateGuard() {
    m_canvas.setPen(m_pen);
    m_canvas.setRasterMode(m_mode);
    m_canvas.setFill(m_fillTransparent, m_fill);
    m_canvas.setAntialias(m_antialias);
    m_canvas.setFont(m_font);
    m_canvas.setTextColor(m_text);
  }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  canvas::Canvas& m_canvas;
  canvas::Pen m_pen;
  canvas::RasterMode m_mode;
  bool m_fillTransparent;
  canvas::Color m_fill;
  bool m_antialias;
  canvas::Font m_font;
  canvas::Color m_text;
};

// The flags of the drawing operations hold -1 (or any non-zero value) for on.
inline bool flagOn(board::Integer flag) { return board::isSet(flag); }

}  // namespace kor::shapelib

/*
 * Checks what drawing calls leave behind on two canvases: one records figures in device
 * coordinates together with their drawing state, the other builds an SVG text.
 */
#include <gtest/gtest.h>

#include "core/canvas/recording_canvas.h"
#include "core/canvas/svg_canvas.h"

namespace kor::canvas {
namespace {

TEST(CanvasTest, WindowAndViewportOriginsMapLogicalToDevice) {
  RecordingCanvas canvas;
  // The origin is subtracted from each logical point: (100, -20) becomes (100 + 5, -20 + 300) =
  // (105, 280). The current point stays logical.
  canvas.setWindowOrigin(-5, -300);  // tail 5 px from the left, zero line 300 px down
  canvas.moveTo(0, 0);
  canvas.lineTo(100, -20);
  ASSERT_EQ(canvas.figures().size(), 1u);
  EXPECT_EQ(canvas.figures()[0].points[0], (Point{5, 300}));
  EXPECT_EQ(canvas.figures()[0].points[1], (Point{105, 280}));
  EXPECT_EQ(canvas.currentPoint(), (Point{100, -20}));
}

TEST(CanvasTest, FiguresKeepThePenAndModeTheyWereDrawnWith) {
  RecordingCanvas canvas;
  canvas.setPen({colors::kRed, 2, PenStyle::Dash});
  canvas.setRasterMode(RasterMode::NotXorPen);
  canvas.circle({10, 10}, 3);
  const DrawnFigure& f = canvas.figures().at(0);
  EXPECT_EQ(f.pen.style, PenStyle::Dash);
  EXPECT_EQ(f.mode, RasterMode::NotXorPen);
  EXPECT_EQ(f.radius, 3);
}

// Text must be escaped, since a bare < in a label would start a tag and break the document.
TEST(SvgCanvasTest, WritesAWellFormedDocumentWithEscapedText) {
  SvgCanvas canvas(200, 100);
  canvas.clear();
  canvas.setPen({colors::kBlue, 1, PenStyle::Dot});
  canvas.line({0, 0}, {10, 10});
  canvas.text({5, 5}, "V <Max>");
  const std::string svg = canvas.svg();
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray=\"2 3\""), std::string::npos);
  EXPECT_NE(svg.find("V &lt;Max&gt;"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace kor::canvas

#include "core/shapelib/draw_picture.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_rail.h"
#include "core/shapelib/rulers.h"

namespace kor::shapelib {
namespace {

constexpr canvas::Color kBaseLine = canvas::colors::kBaseLine;

double lengthScale(const BoardShape& shape, int width) {
  const double length = shape.planLength();
  return length > 0.0 ? (width - 10.0) / length : 1.0;
}

void placeOrigin(canvas::Canvas& canvas, const ViewFit& fit, const PictureOptions& options) {
  if (options.rulers) {
    PlotRulers(canvas, fit.xScale, static_cast<int>(options.units), fit.yScale / fit.xScale,
               -fit.marginX, fit.originY, canvas.width(), canvas.height(), 0);
  } else {
    canvas.setWindowOrigin(-fit.marginX, fit.originY);
  }
}

void baseLine(canvas::Canvas& canvas, const BoardShape& shape, double xScale) {
  canvas.setPen({kBaseLine, 1.0, canvas::PenStyle::Solid});
  canvas.line({0.0, 0.0}, {shape.planLength() * xScale, 0.0});
  canvas.setPen({});
}

}  // namespace

ViewFit fitPlanView(const BoardShape& shape, int width, int height) {
  ViewFit fit;
  fit.xScale = lengthScale(shape, width);
  fit.yScale = fit.xScale;
  fit.originY = -(height / 2.0);
  return fit;
}

ViewFit fitFoilView(const BoardShape& shape, int width, int height) {
  ViewFit fit;
  fit.xScale = lengthScale(shape, width);
  fit.yScale = fit.xScale;
  fit.originY = -std::round(6.0 * height) / 7.0;
  return fit;
}

double fitSectionScale(double width, double thickness, int pictureWidth, int pictureHeight) {
  double scale = width > 0.0 ? pictureWidth / (1.1 * width) : 0.0;
  const double room = pictureHeight - 30.0;
  if (thickness > 0.0 && (!(scale > 0.0) || thickness * scale > room)) {
    scale = room / (1.05 * thickness);
  }
  return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void drawBoardPicture(canvas::Canvas& canvas, const BoardShape& shape,
                      const PictureOptions& options) {
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(0.0, 0.0);
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setFill(true);
  canvas.clear(canvas::colors::kWhite);
  CurveDrawOptions curves;
  curves.markers = options.markers;
  curves.analysis = options.analysis;
  curves.analysisScale = options.analysisScale;
  curves.units = options.units;
  curves.antialias = options.antialias;

  switch (options.kind) {
    case PictureKind::Plan: {
      const ViewFit fit = fitPlanView(shape, canvas.width(), canvas.height());
      placeOrigin(canvas, fit, options);
      baseLine(canvas, shape, fit.xScale);
      if (options.flatAreas) drawPlanFlatAreas(canvas, shape, fit.xScale, fit.yScale, true);
      curves.bothHalves = true;
      drawPlan(canvas, shape, fit.xScale, fit.yScale, curves);
      break;
    }
    case PictureKind::Foil: {
      const ViewFit fit = fitFoilView(shape, canvas.width(), canvas.height());
      placeOrigin(canvas, fit, options);
      baseLine(canvas, shape, fit.xScale);
      if (options.flatAreas) drawFoilFlatAreas(canvas, shape, fit.xScale, fit.yScale);
      drawRocker(canvas, shape, fit.xScale, fit.yScale, curves);
      drawDeck(canvas, shape, fit.xScale, fit.yScale, curves);
      break;
    }
    case PictureKind::Rail: {
      const double x = options.railX;
      const double width = 2.0 * shape.halfWidth(x), thickness = shape.thickness(x);
      const double scale = fitSectionScale(width, thickness, canvas.width(), canvas.height());
      canvas.setViewportOrigin(canvas.width() / 2.0, canvas.height() - 30.0);
      drawSection(canvas, shape.section(x), scale, scale, options.antialias);
      // The numbers, in the top left corner.
      canvas.setViewportOrigin(0.0, 0.0);
      const auto length = [&](double v) {
        return units::FormatLength(options.units, units::LengthKind::Short, v);
      };
      char angle[32];
      std::snprintf(angle, sizeof angle, "%.3f", shape.vAngleDegrees(x));
      canvas.setTextColor(canvas::colors::kBlack);
      canvas.text({5.0, 5.0}, "The Rail at " + length(x) + " from the stern");
      canvas.text({5.0, 20.0}, "Plan Width " + length(width));
      canvas.text({5.0, 35.0}, "Thickness " + length(thickness));
      canvas.text({5.0, 50.0}, std::string("V angle ") + angle + "\u00b0");
      break;
    }
  }
}

}  // namespace kor::shapelib

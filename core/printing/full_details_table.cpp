#include "core/printing/full_details_table.h"

#include <cmath>
#include <cstdio>

#include "core/board/board_record.h"
#include "core/shapelib/shape_library.h"

namespace kor::printing {
namespace {

constexpr double kRadiansPerDegree = 0.0174532925199433;

std::string fixed4(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

}  // namespace

FullDetailsTable fullDetailsTable(board::BoardRecord& board, units::DisplayUnits units) {
  FullDetailsTable table;
  const bool imperial = units == units::DisplayUnits::Imperial;
  const std::string unit = imperial ? "(in)" : "(cm)";
  table.headings = {"Length" + unit,    "Width" + unit,     "Rocker Lift" + unit,
                    "Deck Lift" + unit, "Thickness" + unit, imperial ? "V(in)" : "V(cm)",
                    "Volume Ltrs"};
  // The stations run along the foil (the rocker and deck are measured there)
  // to the bow, so the table ends where the board ends.
  const double foilLength = board.FoilPosition[5];
  if (!(foilLength > 0) || foilLength > 10000) return table;
  const int last = static_cast<int>(foilLength);
  // With the plan measured along the rocker line, a station's half width is
  // read at its distance along the rocker.
  std::vector<float> alongRocker;
  if (board.ScaleMode3D == board::kFalse) {
    alongRocker.resize(static_cast<std::size_t>(foilLength * 10 + 10));
    shapelib::Get2DCoord(board, alongRocker, static_cast<float>(foilLength - 0.1));
  }
  const double scale = imperial ? 1 / 2.54 : 1.0;
  table.rows.reserve(static_cast<std::size_t>(last) + 1);
  // Every whole centimetre, then the bow itself when it falls between two.
  std::vector<double> stations;
  for (int x = 0; x <= last; ++x) stations.push_back(x);
  if (foilLength - last > 0.005) stations.push_back(foilLength);
  for (const double x : stations) {
    const auto fx = static_cast<float>(x);
    const double rocker = shapelib::ROCKERFUNC(board, fx);
    const double deck = shapelib::DECKFUNC(board, fx);
    const float planX = alongRocker.empty()
                            ? fx
                            : alongRocker[std::min<std::size_t>(static_cast<std::size_t>(10 * x),
                                                                alongRocker.size() - 1)];
    const double half = shapelib::PLANFUNC(board, planX);
    const double thickness = deck - rocker;
    const double vDepth = half * std::tan(shapelib::V_FUNC(board, fx) * kRadiansPerDegree);
    const double area = 2 * half * thickness - 2 * (0.5 * half * vDepth);
    table.rows.push_back({fixed4(x * scale), fixed4(2 * half * scale), fixed4(rocker * scale),
                          fixed4(deck * scale), fixed4(thickness * scale), fixed4(vDepth * scale),
                          fixed4(area / 1000)});
  }
  return table;
}

}  // namespace kor::printing

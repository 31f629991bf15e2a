/*
 * Turns board records into chart data: lines of volume or area along the length, or pies of the
 * weight or volume make-up. boardChart and comparisonChart both start from emptyChart and let
 * addBoard compile each board and append its lines or pie. The display units scale the lines and
 * choose the axis titles; totals in the legends and pies stay in litres, m² and kg. If a board
 * fails, the caller gets an error and no partly filled chart.
 */
#include "core/analysis/chart_data.h"

#include <algorithm>
#include <array>

#include "core/analysis/board_weights.h"
#include "core/shapelib/board_shape.h"
#include "core/text/number_format.h"

namespace kor::analysis {

namespace {

constexpr double kLitresPerCubicCm = 1e-3;
const std::string kSquared = "\xC2\xB2";  // ², UTF-8

// Removes leading spaces only; a name that is empty or all spaces becomes an empty string.
std::string trimmedName(const board::BoardRecord& record) {
  std::string name = board::getText(record.BoardName);
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first);
}

std::string amount(double value, const char* picture) { return text::formatNumber(value, picture); }

// The unit system of a distribution chart: positions along the x axis in
// metres or feet, and the amounts per cm or per inch, so no chart mixes them.
struct LengthAxis {
  // A divisor for positions: 152.4 cm / 30.48 puts a point at 5 ft. The two factors below multiply
  // the amounts instead.
  double cmPerUnit;
  const char* title;
  double volumePerCm;  // the y unit per cm³ per cm
  double areaPerCm;    // the y unit per cm² per cm
  const char* volumeTitle;
  const char* areaUnit;  // ahead of the superscript two
  const char* perLength;
};
constexpr double kCmPerInch = 2.54;
LengthAxis lengthAxis(units::DisplayUnits units) {
  // Worked through, 100 cm³ per cm becomes 100 / 2.54² = 15.5 cubic inches per inch, and 50 cm²
  // per cm becomes 50 / 2.54 = 19.7 square inches per inch.
  if (units == units::DisplayUnits::Imperial) {
    // cm³/cm x 2.54 cm/in / 16.387064 cm³/in³; cm²/cm x 2.54 / 6.4516.
    return LengthAxis{30.48,
                      "Length (ft)",
                      kCmPerInch / (kCmPerInch * kCmPerInch * kCmPerInch),
                      1.0 / kCmPerInch,
                      "Volume/in (cu in)",
                      "Area(in",
                      "/in)"};
  }
  return LengthAxis{100.0,     "Length (m)", kLitresPerCubicCm, 1.0, "Volume/cm (litres)",
                    "Area(cm", "/cm)"};
}

// One board's figures for a chart, each computed only when the chart needs it.
struct Distribution {
  std::vector<double> xs;
  std::vector<double> volume;                // per the axis's length unit
  std::array<std::vector<double>, 3> areas;  // total, deck, planing, likewise
  double totalVolume = 0;
  shapelib::SurfaceAreas totalAreas;
};

// Fills only the positions, the volumes and the total; the area tables stay empty.
Distribution volumeDistribution(const shapelib::BoardShape& shape, int samples, LengthAxis axis) {
  // The clamp comes before the cast, so a negative count cannot become a huge size. The tables are
  // then sized by the same n that is passed to the engine as their length.
  const std::size_t n = static_cast<std::size_t>(std::clamp(samples, 2, shapelib::kMaxSamples));
  std::vector<float> xs(n), perCm(n);
  Distribution d;
  // The total is kept as the engine returns it, outside the axis scaling, because the legend
  // prints it in litres in both unit systems.
  d.totalVolume = shapelib::volumeDistribution(shape, xs, perCm, static_cast<int>(n));
  d.xs.resize(n);
  d.volume.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    d.xs[i] = xs[i] / axis.cmPerUnit;
    d.volume[i] = perCm[i] * axis.volumePerCm;
  }
  return d;
}

// Works like volumeDistribution, but over the stretch from the stern to the foil length, with
// three tables that share one set of positions.
Distribution areaDistribution(const shapelib::BoardShape& shape, int samples, LengthAxis axis) {
  const std::size_t n = static_cast<std::size_t>(std::clamp(samples, 2, shapelib::kMaxSamples));
  std::vector<float> xs(n), total(n), deck(n), planing(n);
  Distribution d;
  d.totalAreas = shapelib::areaDistribution(shape, shape.stern(), shape.foilLength(), xs, total,
                                            deck, planing, static_cast<int>(n));
  d.xs.resize(n);
  for (std::size_t i = 0; i < n; ++i) d.xs[i] = xs[i] / axis.cmPerUnit;
  // Each pair holds pointers, so although the pairs themselves are copies, the loop fills the
  // tables inside d. The order total, deck, planing must agree with kAreaNames and areaOf, which
  // use the same index.
  for (auto [table, from] : {std::pair{&d.areas[0], &total}, std::pair{&d.areas[1], &deck},
                             std::pair{&d.areas[2], &planing}}) {
    table->resize(n);
    for (std::size_t i = 0; i < n; ++i) (*table)[i] = (*from)[i] * axis.areaPerCm;
  }
  return d;
}

constexpr std::array<const char*, 3> kAreaNames = {
    "Total Area = ", "Deck Area = ", "Planing Area = "};

std::string areaText(int k, double m2) {
  return kAreaNames[static_cast<std::size_t>(k)] + amount(m2, "####0.000") + " m" + kSquared;
}
// An index other than 0 or 1 gives the planing area.
double areaOf(const shapelib::SurfaceAreas& a, int k) {
  return k == 0 ? a.total : (k == 1 ? a.deck : a.planing);
}

// Each slice carries its litres twice, as text in the label and as the number that sets its size.
// The total in the pie's label is taken from the make-up and not added up from the slices.
Pie proportionPie(const board::BoardRecord& record, const shapelib::BoardIntegrals& integrals) {
  const VolumeMakeUp v = volumeMakeUp(record, integrals);
  const auto slice = [](const char* name, double litres) {
    return PieSlice{std::string(name) + " " + amount(litres, "###0.00 ltrs"), litres};
  };
  return {
      trimmedName(record) + "\n(Total " + amount(v.total, "###0.00 ltrs") + ")",
      {slice("Bottom Sandwich Foam", v.bottomSandwich), slice("Deck Sandwich Foam", v.deckSandwich),
       slice("Core Foam", v.core), slice("Stringer Volume", v.stringer)}};
}

Result<Pie> weightPie(const shapelib::BoardShape& shape, const board::BoardRecord& record,
                      const shapelib::BoardIntegrals& integrals, int samples) {
  const Result<WeightBreakdown> weights = boardWeights(shape, record, integrals, samples);
  // A refused weight, such as a patch that starts after it ends, is handed back before a pie is
  // begun.
  if (!weights) return weights.error();
  Pie pie;
  // Parts that weigh nothing keep their slices, so slice k is the same part in each board's pie.
  for (int k = 0; k < kWeightPartCount; ++k) {
    const double kg = weights->kg[static_cast<std::size_t>(k)];
    pie.slices.push_back({std::string(kWeightPartNames[static_cast<std::size_t>(k)]) + " " +
                              amount(kg, "###0.000Kg"),
                          kg});
  }
  pie.label = "Weight Analysis for " + trimmedName(record) +
              "\n(Total Weight = " + amount(weights->total(), "###.000Kg") + ")";
  return pie;
}

// Adds one board's part of a chart of the given kind: its series or its pie.
Status addBoard(ChartData& chart, ChartKind kind, const board::BoardRecord& record, int samples,
                LengthAxis axis, bool comparing, std::size_t index) {
  // The board is compiled once here, and the chosen chart takes its figures from this shape.
  const shapelib::BoardShape shape(record);
  const std::string name = trimmedName(record);
  switch (kind) {
    case ChartKind::Volume: {
      Distribution d = volumeDistribution(shape, samples, axis);
      const std::string litres = amount(d.totalVolume, "####0.000") + " litres";
      // In a comparison the legend needs the board's name, as in "Name (… litres)"; a single board
      // has it in the title and shows only the total.
      chart.lines.push_back({comparing ? name + " (" + litres + ")" : "Total Volume = " + litres,
                             std::move(d.xs), std::move(d.volume), index, 0});
      break;
    }
    case ChartKind::Area: {
      Distribution d = areaDistribution(shape, samples, axis);
      for (int k = 0; k < 3; ++k) {
        const std::string text = areaText(k, areaOf(d.totalAreas, k));
        // The positions are copied for each of the three lines, while each area table is moved
        // because it is used once. Moving xs would leave the second and third lines without
        // positions.
        chart.lines.push_back({comparing ? name + " (" + text + ")" : text, d.xs,
                               std::move(d.areas[static_cast<std::size_t>(k)]), index, k});
      }
      break;
    }
    case ChartKind::Weight:
    case ChartKind::VolumeProportions: {
      // Both pies need the whole-board integrals, so they are computed once before the two kinds
      // part.
      const shapelib::BoardIntegrals integrals =
          shapelib::boardIntegrals(shape, record.StringerThickness, samples);
      if (kind == ChartKind::VolumeProportions) {
        chart.pies.push_back(proportionPie(record, integrals));
        break;
      }
      Result<Pie> pie = weightPie(shape, record, integrals, samples);
      // Of the four kinds, only the weight chart returns an error here.
      if (!pie) return pie.error();
      chart.pies.push_back(std::move(*pie));
      break;
    }
  }
  return Ok{};
}

ChartData emptyChart(ChartKind kind, LengthAxis axis) {
  ChartData chart;
  if (kind == ChartKind::Volume || kind == ChartKind::Area) {
    chart.xAxisTitle = axis.title;
    // The area title is joined from pieces around the superscript: "Area(in", "²" and "/in)" give
    // "Area(in²/in)". Pie charts have no axes, and their titles are not set.
    chart.yAxisTitle = kind == ChartKind::Volume
                           ? std::string(axis.volumeTitle)
                           : std::string(axis.areaUnit) + kSquared + axis.perLength;
  }
  return chart;
}

// Wraps the cause in the text shown to the user. The prefix should end with its own full stop,
// since a new sentence follows it directly.
Error chartError(const std::string& prefix, const Error& cause) {
  return Error{prefix + " This error cannot be corrected, the error was '" + cause.message + "'."};
}

}  // namespace

Result<ChartData> boardChart(ChartKind kind, const board::BoardRecord& record, int samples,
                             units::DisplayUnits units) {
  const LengthAxis axis = lengthAxis(units);
  ChartData chart = emptyChart(kind, axis);
  const std::string name = trimmedName(record);
  // The line charts name the board in the title; the pies do not, because their own label already
  // carries the name.
  switch (kind) {
    case ChartKind::Volume:
      chart.title = "Volume Distribution of " + name;
      break;
    case ChartKind::Area:
      chart.title = "Area Distribution of " + name;
      break;
    case ChartKind::Weight:
      chart.title = "Weight Analysis";
      break;
    case ChartKind::VolumeProportions:
      chart.title = "Volume Proportion Analysis";
      break;
  }
  if (const Status added = addBoard(chart, kind, record, samples, axis, false, 0); !added) {
    return chartError("There has been an error calculating the board shape details.",
                      added.error());
  }
  return chart;
}

// Adds the boards in the order given, passing each one's index on to its lines. An empty span
// gives a chart with titles but no lines or pies.
Result<ChartData> comparisonChart(ChartKind kind, std::span<const board::BoardRecord> records,
                                  int samples, units::DisplayUnits units) {
  const LengthAxis axis = lengthAxis(units);
  ChartData chart = emptyChart(kind, axis);
  constexpr const char* kTitles[] = {"Volume Distribution Comparison",
                                     "Area Distribution Comparison", "Weight Comparison",
                                     "Volume Proportion Comparison"};
  // The value of kind is the index, so the titles must stay in the order of the ChartKind
  // enumerators.
  chart.title = kTitles[static_cast<int>(kind)];
  chart.comparison = true;
  for (std::size_t index = 0; index < records.size(); ++index) {
    const board::BoardRecord& record = records[index];
    if (const Status added = addBoard(chart, kind, record, samples, axis, true, index); !added) {
      // One failing board ends the whole comparison, including boards already added, so the
      // message names the board that caused it.
      return chartError(
          "There has been an error in drawing one of the boards.(" + trimmedName(record) + ").",
          added.error());
    }
  }
  return chart;
}

}  // namespace kor::analysis

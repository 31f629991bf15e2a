/*
 * Turns a board file and a column number into the text a grid cell shows and the value the column
 * sorts by. cellText and sortValue both ask lengthOf first, which tries the datasheet figures and
 * then the stations of the board record; when neither has a length for the column, each goes on to
 * its own switch. Text and sort order therefore start from the same centimetre value under the
 * same view switches. Nothing is kept between calls, so a changed view takes effect with the next
 * call.
 */
#include "core/manager/catalogue_columns.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/settings/typed_settings.h"
#include "core/text/number_format.h"

namespace kor::manager {
namespace {

using units::LengthKind;

// Indexed by column number, so the order must follow CatalogueColumn exactly. An entry too few
// would still compile and leave an empty title at the end, with the titles after the gap on the
// wrong columns.
constexpr std::array<std::string_view, kDetailColumnCount> kTitles = {
    "File Name",
    "Description",
    "Length",
    "Width",
    "Stern Lift",
    "Bow Lift",
    "Thickness",
    "Volume",
    "Comments",
    "Squash Tail Width",
    "Plan Tail Position",
    "Plan Tail Width",
    "Plan Nose Position",
    "Plan Nose Width",
    "Plan Mid Point Position",
    "Foil Tail Position",
    "Foil Tail Lift",
    "Foil Entry Position",
    "Foil Entry Lift",
    "Foil Nose Position",
    "Foil Nose Lift",
    "Foil Mid Point Position",
    "Stern Thickness",
    "Tail Thickness",
    "Entry Thickness",
    "Nose Thickness",
    "Bow Thickness",
    "V Starts at",
    "Max. V at",
    "V Ends at",
    "V Angle",
    "Tail Section Rail",
    "Tail-Mid Section Rail",
    "Mid Section Rail",
    "Mid-Nose Section Rail",
    "Nose Section Rail",
    "Last Saved",
    "File Attributes",
    "Centre of Volume",
    "Widest Point",
    "Widest Point Position",
    "Thickest Point",
    "Thickest Point Position",
    "Width 1ft from Tail",
    "Width 2ft from Tail",
    "Width 2ft from Nose",
    "Width 1ft from Nose",
    "Thickness 1ft from Tail",
    "Thickness 2ft from Tail",
    "Thickness 2ft from Nose",
    "Thickness 1ft from Nose",
    "Rocker 1ft from Tail",
    "Rocker 2ft from Tail",
    "Rocker 2ft from Nose",
    "Rocker 1ft from Nose",
};

// Strips spaces at both ends and leaves other white space alone. A text of nothing but spaces has
// to return early, as substr throws when it is given npos as its start.
std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A length column: its value in cm and how it is shown.
struct Length {
  double cm;
  // Lengths built from a value alone are Short; overall positions and the board's length ask for
  // Long.
  LengthKind kind = LengthKind::Short;
};

// The datasheet's stations in column order, tail to nose: its own order is
// 1 ft and 2 ft from the tail, then 1 ft and 2 ft from the nose.
constexpr std::array<std::size_t, 4> kStationColumns = {0, 1, 3, 2};

// Gives nothing for a column outside the datasheet, which is how lengthOf knows to go on to the
// board record.
std::optional<Length> datasheetLength(const analysis::BoardDatasheet& s, int column) {
  switch (column) {
    case kColCentreOfVolume:
      return Length{s.centreOfVolume, LengthKind::Long};
    case kColWidest:
      return Length{s.widest.width};
    case kColWidestPosition:
      return Length{s.widest.position, LengthKind::Long};
    case kColThickest:
      return Length{s.thickest.thickness};
    case kColThickestPosition:
      return Length{s.thickest.position, LengthKind::Long};
    default:
      break;
  }
  if (column < kColStationWidths || column >= kDetailColumnCount) return std::nullopt;
  // The twelve station columns are three blocks of four: widths, thicknesses, rockers. For the
  // column six after kColStationWidths, 6 / 4 gives block 1 (thickness) and 6 % 4 gives 2, which
  // kStationColumns turns into station 3, 2 ft from the nose.
  const int block = (column - kColStationWidths) / 4;
  const auto& station = s.stations[kStationColumns[std::size_t(column - kColStationWidths) % 4]];
  return Length{block == 0 ? station.width : block == 1 ? station.thickness : station.rocker};
}

std::optional<Length> lengthOf(const BoardFile& file, int column, const CatalogueView& view) {
  if (const auto figure = datasheetLength(file.sheet, column)) return figure;
  const board::BoardRecord& b = file.board;
  const auto& pp = b.PlanPosition;
  const auto& fp = b.FoilPosition;
  switch (column) {
    case kColLength:
      // The last plan position is the board's length; the cases below measure from it.
      return Length{pp[4], LengthKind::Long};
    case kColWidth:
      return Length{b.PlanWidth[2]};
    case kColSternLift:
      return Length{b.FoilLift[0]};
    case kColBowLift:
      return Length{b.FoilLift[5]};
    case kColThickness:
      return Length{b.FoilThickness[2]};
    case kColSquashTailWidth:
      return Length{b.PlanWidth[0]};
    case kColPlanTailPosition:
      return Length{pp[1]};
    case kColPlanTailWidth:
      return Length{b.PlanWidth[1]};
    case kColPlanNosePosition:
      // Positions are stored from the stern, while the nose is shown from the bow: with a length
      // of 300 and a nose station at 270 the column shows 30.
      return Length{pp[4] - pp[3]};
    case kColPlanNoseWidth:
      return Length{b.PlanWidth[3]};
    case kColPlanMidPosition:
      // Relative to the middle, a mid point at 155 on a 300 board gives 5, and one at 145 gives
      // -5: negative means towards the tail. Otherwise the plain position is kept and the kind
      // asks for a percentage.
      return view.midRelative ? Length{pp[2] - pp[4] / 2} : Length{pp[2], LengthKind::PlanPercent};
    case kColFoilTailPosition:
      return Length{fp[1]};
    case kColFoilTailLift:
      return Length{b.FoilLift[1]};
    case kColFoilEntryPosition:
      return Length{view.entryFromBow ? fp[5] - fp[3] : fp[3]};
    case kColFoilEntryLift:
      return Length{b.FoilLift[3]};
    case kColFoilNosePosition:
      return Length{fp[5] - fp[4]};
    case kColFoilNoseLift:
      return Length{b.FoilLift[4]};
    case kColFoilMidPosition:
      // The percentage is of the plan length, as the plan mid point's.
      return view.midRelative ? Length{fp[2] - fp[5] / 2} : Length{fp[2], LengthKind::PlanPercent};
    case kColSternThickness:
      return Length{b.FoilThickness[0]};
    case kColTailThickness:
      return Length{b.FoilThickness[1]};
    case kColEntryThickness:
      return Length{b.FoilThickness[3]};
    case kColNoseThickness:
      return Length{b.FoilThickness[4]};
    case kColBowThickness:
      return Length{b.FoilThickness[5]};
    case kColVStart:
      return Length{b.VStart};
    case kColVMax:
      return Length{b.VMaxPosition};
    case kColVEnd:
      return Length{b.VEnd};
    // The file name, texts, volume, angle, rail pictures, date and attributes are not lengths; the
    // callers deal with them.
    default:
      return std::nullopt;
  }
}

}  // namespace

// A column outside the grid has an empty title, so callers may pass a number they have not
// checked.
std::string_view columnTitle(int column) {
  if (column < 0 || column >= kDetailColumnCount) return {};
  return kTitles[static_cast<std::size_t>(column)];
}

// Relies on the five rail columns standing together in the enum, from tail to nose.
std::optional<int> railStationOfColumn(int column) {
  if (column < kColTailRail || column > kColNoseRail) return std::nullopt;
  return column - kColTailRail;
}

std::string attributesText(bool readOnly) { return readOnly ? "Archive, Read Only" : "Archive"; }

std::string lastSavedText(const FileStamp& stamp) {
  const auto system = std::chrono::file_clock::to_sys(stamp.modified);
  // The file clock may count in finer steps than the system clock, and such a time does not
  // convert by itself, hence the explicit cast.
  const std::time_t time = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  std::tm local{};
  // A time that cannot be broken down to local time gives an empty cell.
  if (localtime_r(&time, &local) == nullptr) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string cellText(const BoardFile& file, int column, const CatalogueView& view,
                     const GridTexts* edited) {
  const board::BoardRecord& b = file.board;
  if (const auto length = lengthOf(file, column, view)) {
    return units::FormatLength(view.units, length->kind, length->cm, b.PlanPosition[4],
                               b.FoilPosition[5]);
  }
  switch (column) {
    case kColFileName:
      return file.fileName();
    case kColDescription:
      // A null `edited` means the file's own text, while an edit that is an empty string counts as
      // an edit and shows as empty. Edited text is shown as typed; the file's text loses its outer
      // spaces.
      return edited != nullptr ? edited->description : trimmed(board::getText(b.BoardName));
    case kColComments:
      return edited != nullptr ? edited->comments : trimmed(board::getText(b.CommentText));
    case kColVolume:
      return text::formatNumber(file.volume, "####0.00") + "litres";
    case kColVAngle:
      return settings::formatSingle(b.VMaxAngle) + "\u00B0";
    case kColLastSaved:
      return lastSavedText(file.stamp);
    case kColAttributes:
      return attributesText(file.readOnly);
    default:
      return {};
  }
}

std::optional<double> sortValue(const BoardFile& file, int column, const CatalogueView& view) {
  if (const auto length = lengthOf(file, column, view)) {
    // A percentage column sorts by the percentage it shows.
    const double planLength = file.board.PlanPosition[4];
    // 150 on a 300 board sorts as 0.5. The fraction orders boards as the percentage would, and a
    // board without a length falls back to centimetres instead of dividing by zero.
    if (length->kind == LengthKind::PlanPercent && planLength > 0) return length->cm / planLength;
    return length->cm;
  }
  switch (column) {
    case kColVolume:
      return file.volume;
    case kColVAngle:
      return file.board.VMaxAngle;
    case kColLastSaved:
      // Seconds since the file clock's own epoch: good for comparing two files, not for showing a
      // date.
      return std::chrono::duration<double>(file.stamp.modified.time_since_epoch()).count();
    // Without a value the session compares the cell texts instead.
    default:
      return std::nullopt;
  }
}

}  // namespace kor::manager

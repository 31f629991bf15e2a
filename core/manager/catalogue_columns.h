#pragma once
// The catalogue grid's columns and the text of each cell. The summary view
// shows the first kSummaryColumnCount columns, the detail view all of them.

#include <optional>
#include <string>
#include <string_view>

#include "core/manager/board_file.h"
#include "core/units/length_format.h"

namespace kor::manager {

enum CatalogueColumn : int {
  kColFileName = 0,
  kColDescription,
  kColLength,
  kColWidth,
  kColSternLift,
  kColBowLift,
  kColThickness,
  kColVolume,
  kColComments,
  kSummaryColumnCount,
  kColSquashTailWidth = kSummaryColumnCount,
  kColPlanTailPosition,
  kColPlanTailWidth,
  kColPlanNosePosition,
  kColPlanNoseWidth,
  kColPlanMidPosition,
  kColFoilTailPosition,
  kColFoilTailLift,
  kColFoilEntryPosition,
  kColFoilEntryLift,
  kColFoilNosePosition,
  kColFoilNoseLift,
  kColFoilMidPosition,
  kColSternThickness,
  kColTailThickness,
  kColEntryThickness,
  kColNoseThickness,
  kColBowThickness,
  kColVStart,
  kColVMax,
  kColVEnd,
  kColVAngle,
  kColTailRail,
  kColTailMidRail,
  kColMidRail,
  kColMidNoseRail,
  kColNoseRail,
  kColLastSaved,
  kColAttributes,
  // The board's datasheet (the figures `kor specs` gives).
  kColCentreOfVolume,
  kColWidest,
  kColWidestPosition,
  kColThickest,
  kColThickestPosition,
  // Width, thickness and rocker 1 ft and 2 ft from each end, each as four
  // columns from the tail to the nose: 1 ft and 2 ft from the tail, then 2 ft
  // and 1 ft from the nose.
  kColStationWidths,
  kColStationThicknesses = kColStationWidths + 4,
  kColStationRockers = kColStationThicknesses + 4,
  kDetailColumnCount = kColStationRockers + 4,
};

std::string_view columnTitle(int column);

// The rail picture columns: station 0 (tail) to 4 (nose), or nothing.
std::optional<int> railStationOfColumn(int column);

// How positions and lengths are shown, from the tool bar's switches.
struct CatalogueView {
  units::DisplayUnits units = units::DisplayUnits::Metric;
  bool midRelative = false;   // mid stations relative to the middle, else a percentage
  bool entryFromBow = false;  // entry position from the bow, else from the stern
  bool detail = false;        // all columns, else the summary
  bool operator==(const CatalogueView&) const = default;
};

// The texts the user may change in the grid before saving them to the file.
struct GridTexts {
  std::string description;
  std::string comments;
  bool operator==(const GridTexts&) const = default;
};

// The cell's text. Rail picture columns are empty. The description and
// comments come from `edited` when the grid holds unsaved changes.
std::string cellText(const BoardFile& file, int column, const CatalogueView& view,
                     const GridTexts* edited = nullptr);

// The value a numeric column sorts by (the length in cm, a percentage column
// by its percentage, the volume in litres, the time the file was saved);
// nothing for text columns.
std::optional<double> sortValue(const BoardFile& file, int column, const CatalogueView& view);

// "Archive", then ", Read Only" for a locked file. The archive flag has no
// counterpart here, so it always shows.
std::string attributesText(bool readOnly);

// The local time a file was last saved, "YYYY-MM-DD HH:MM:SS".
std::string lastSavedText(const FileStamp& stamp);

}  // namespace kor::manager

/*
 * Supplies the choices for the fixed ranges and decides when typed text belongs in an editable
 * list. A fixed list is built as whole tenths for the chosen unit system and turned into text at
 * the end, so no floating-point step can drift. The imperial lists are round numbers of their own,
 * not conversions of the metric ones. For editable lists the code holds no items: it gives the
 * section and key names and compares the typed text with the items the caller passes in.
 */
#include "core/converter/web_lists.h"

#include <algorithm>

#include "core/text/val.h"

namespace kor::converter {
namespace {

// Lists are built in tenths so that every item is exact: 25 is "2.5".
using Tenths = int;

// The decimal is dropped when it is zero: 120 gives "12" and 5 gives "0.5". Values must not be
// negative, because the remainder keeps its sign and -5 would give "0.-5".
std::string formatTenths(Tenths value) {
  std::string text = std::to_string(value / 10);
  if (value % 10 != 0) text += "." + std::to_string(value % 10);
  return text;
}

// `to` is included when the steps land on it: 20 to 150 by 5 ends with 150, shown as "15". The
// step must be positive or the loop does not end.
void addSteps(std::vector<Tenths>& items, Tenths from, Tenths to, Tenths step) {
  for (Tenths v = from; v <= to; v += step) items.push_back(v);
}

std::vector<Tenths> itemsInTenths(FixedList list, bool metric) {
  std::vector<Tenths> items;
  switch (list) {
    case FixedList::RiderWeight:
      if (metric) {
        addSteps(items, 400, 1500, 50);
      } else {
        addSteps(items, 700, 2500, 100);
      }
      break;
    case FixedList::WaveHeight:
      if (metric) {
        addSteps(items, 0, 50, 5);
        items.insert(items.end(), {60, 70, 80, 90, 100, 120, 150});
      } else {
        addSteps(items, 0, 60, 10);
        items.insert(items.end(), {80, 100, 120, 150, 200, 250, 300, 350, 400, 450, 500});
      }
      break;
    case FixedList::FinSize:
      if (metric) {
        addSteps(items, 40, 300, 10);
        // The steps widen from 1 cm to 2 cm after 30, so this run starts at 32 to avoid listing 30
        // twice.
        addSteps(items, 320, 560, 20);
        items.push_back(600);
      } else {
        addSteps(items, 20, 150, 5);
        items.insert(items.end(), {160, 170});  // 18 inches is not offered
        addSteps(items, 190, 300, 10);
      }
      break;
    case FixedList::Wind:
      addSteps(items, 0, 120, 10);
      break;
    case FixedList::Sail:
      if (metric) {
        addSteps(items, 25, 100, 5);
      } else {
        addSteps(items, 250, 1100, 50);
        items.push_back(1200);
      }
      break;
  }
  return items;
}

}  // namespace

std::vector<std::string> fixedListItems(FixedList list, UnitSystem units) {
  std::vector<std::string> texts;
  for (Tenths v : itemsInTenths(list, units == UnitSystem::Metric)) {
    texts.push_back(formatTenths(v));
  }
  return texts;
}

std::string fixedListUnitLabel(FixedList list, UnitSystem units) {
  const bool metric = units == UnitSystem::Metric;
  switch (list) {
    case FixedList::RiderWeight:
      return metric ? "kg" : "lbs";
    case FixedList::WaveHeight:
      return metric ? "metres" : "feet";
    case FixedList::FinSize:
      return metric ? "centimetres" : "inches";
    case FixedList::Wind:
      return "Beaufort";
    case FixedList::Sail:
      return metric ? "m\xC2\xB2" : "square feet";  // m and superscript two
  }
  return {};
}

std::string quotedWeightLabel(UnitSystem units) {
  return units == UnitSystem::Metric ? "Quoted Weight (kg)" : "Quoted Weight (lbs)";
}

std::string_view editableListSection(EditableList list) {
  switch (list) {
    case EditableList::Volume:
      return "Volume";
    case EditableList::Weight:
      return "Weight";
    case EditableList::Price:
      return "Price";
    case EditableList::Conditions:
      return "Conditions";
    case EditableList::StrongPoint:
      return "StrongPoint";
  }
  return {};
}

std::string editableListEntryKey(int itemNumber) { return "Entry " + std::to_string(itemNumber); }

bool isNumberList(EditableList list) {
  return list == EditableList::Volume || list == EditableList::Weight ||
         list == EditableList::Price;
}

bool addsToEditableList(EditableList list, const std::vector<std::string>& items,
                        std::string_view typed) {
  if (typed.find_first_not_of(' ') == std::string_view::npos) return false;
  if (isNumberList(list)) {
    // Compared as numbers, "2.50" is a duplicate of "2.5".
    const double value = text::val(typed);
    return std::none_of(items.begin(), items.end(),
                        [&](const std::string& item) { return text::val(item) == value; });
  }
  // An exact match: case and surrounding spaces count, so the caller trims the text first.
  return std::find(items.begin(), items.end(), typed) == items.end();
}

}  // namespace kor::converter

#pragma once
// The converter wizard's value lists: the fixed from/to lists whose items
// depend on the unit system, and the editable lists kept in the converter's
// settings store (application kConverterApplication, one section per list).

#include <string>
#include <string_view>
#include <vector>

#include "core/converter/web_sale_details.h"

namespace kor::converter {

constexpr std::string_view kConverterApplication = "K.O.R. Internet Converter";

// The from and to lists of a range hold the same items.
enum class FixedList { RiderWeight, WaveHeight, FinSize, Wind, Sail };

// Items as plain decimal texts without trailing zeros ("0.5", "12").
std::vector<std::string> fixedListItems(FixedList list, UnitSystem units);
// The unit label next to a range (UTF-8): "kg" / "lbs", "metres" / "feet", ...
std::string fixedListUnitLabel(FixedList list, UnitSystem units);
// "Quoted Weight (kg)" or "Quoted Weight (lbs)".
std::string quotedWeightLabel(UnitSystem units);

enum class EditableList { Volume, Weight, Price, Conditions, StrongPoint };

// Settings layout of an editable list: section editableListSection(list),
// key kNumberOfEntriesKey (default "0") and keys editableListEntryKey(1..n).
std::string_view editableListSection(EditableList list);
constexpr std::string_view kNumberOfEntriesKey = "Number of Entries";
std::string editableListEntryKey(int itemNumber);

// Volume, Weight and Price compare their items by Val; the others as texts.
bool isNumberList(EditableList list);

// Whether Enter with `typed` adds a new item: not when an equal item is
// already listed, and not when the text is blank.
bool addsToEditableList(EditableList list, const std::vector<std::string>& items,
                        std::string_view typed);

}  // namespace kor::converter

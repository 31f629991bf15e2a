#pragma once
// The rules of the converter wizard that do not depend on its windows: its
// texts, the page counter, which buttons and lists are live, and what it takes
// from the board file and the designer's settings.
//
// Pages: 0 introduction, 1 board type and units (entering it asks for the
// board file), 2 board details, 3 performance and conditions, 4 ranges,
// 5 levels; moving past page 5 (counter 6) checks the entries and writes the
// web file.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/converter/web_sale_details.h"
#include "core/settings/settings_store.h"

namespace kor::converter {

inline constexpr std::string_view kWizardTitle = "Wavetrail Converter Wizard";
// Lines are joined by a line feed and a carriage return, as in every message.
inline constexpr std::string_view kWizardIntroduction =
    "This wizard will take you through the steps necessary to create a file compatible with the "
    "Wavetrail Java Applet.\n\rIn each drop down list, press return after entering your "
    "description/value to add this permanently to the list";
inline constexpr std::string_view kCompanyQuestionTitle = "Company Details";
inline constexpr std::string_view kCompanyQuestion =
    "You have not entered your company details, these details will be embedded in the internet "
    "file "
    "produced by this program for your copyright protection. Would you like to enter them now?";
inline constexpr std::string_view kSelectBoardTitle = "Select a Board File to Convert";
inline constexpr std::string_view kConversionCompleteTitle = "Wavetrail Conversion";
inline constexpr std::string_view kConversionComplete = "Conversion Complete";
inline constexpr std::string_view kWebFileExtension = "KVI";
inline constexpr std::string_view kCancelTitle = "Wavetrail Converter Wizard";
inline constexpr std::string_view kCancelQuestion =
    "Do you want to stop the conversion? Nothing will be written and the details typed will be "
    "lost.";

inline constexpr int kIntroductionPage = 0;
inline constexpr int kBoardPage = 1;
inline constexpr int kRangesPage = 4;
inline constexpr int kLevelPage = 5;
// The counter value that means "convert now".
inline constexpr int kConvertStep = 6;

// Next and Back move the counter by one within 0 to kConvertStep.
int stepPage(int page, int by);
bool backEnabled(int page);
// Page 1 holds Next until a board type is chosen.
bool nextEnabled(int page, int boardType);
// "Finish" on the last page, "Next" elsewhere.
std::string_view nextCaption(int page);
// The page shown when the board question on page 1 ends without a new board
// (cancelled, or the file was not a board): page 1 with the board read
// before, or the introduction when there is none.
int pageWithoutNewBoard(bool boardRead);

// Wind and sail ranges only mean something for sailboards and other boards.
bool usesSailRanges(int boardType);

// The file's title up to its first ".": the proposed name of the web file.
std::string webFileBaseName(const std::filesystem::path& boardPath);
// "Converting " + the trimmed board name: the window caption once a board is read.
std::string convertingCaption(const board::BoardRecord& board);
// "Designer: " + the trimmed designer name (up to its NUL).
std::string designerLine(const board::BoardRecord& board);
// The board's own quick volume in litres to one decimal ("31.3"), offered
// as the quoted volume.
std::string boardVolumeText(const board::BoardRecord& board);

// The unit system the designer displays: its "Options"/"Units" setting
// (default "1") read with Val.
UnitSystem designerUnitSystem(const settings::SettingsStore& store);

// Company name, e-mail, telephone and fax from the designer's company details.
void readCompanyInto(const settings::SettingsStore& store, WebSaleDetails& details);

}  // namespace kor::converter

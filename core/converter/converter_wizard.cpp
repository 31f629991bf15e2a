/*
 * Stateless helpers for the wizard: the caller holds the page counter, board type and board record
 * and passes them in. Some turn the counter into button states and captions, the others build
 * texts or fill in details from the board and the settings store.
 */
#include "core/converter/converter_wizard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/converter/company_details.h"
#include "core/settings/designer_settings.h"
#include "core/shapelib/volume_library.h"

namespace kor::converter {
namespace {

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  // Text of spaces only ends here, so the search from the back is sure to find a character.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Stepping on from page 5 gives 6, the convert step, while stepping back from 0 stays at 0.
int stepPage(int page, int by) { return std::clamp(page + by, kIntroductionPage, kConvertStep); }

bool backEnabled(int page) { return page > kIntroductionPage; }

bool nextEnabled(int page, int boardType) {
  return page != kBoardPage || boardType != kNoBoardType;
}

std::string_view nextCaption(int page) { return page >= kLevelPage ? "Finish" : "Next"; }

int pageWithoutNewBoard(bool boardRead) { return boardRead ? kBoardPage : kIntroductionPage; }

bool usesSailRanges(int boardType) { return boardType == kSailboard || boardType == kOtherBoard; }

std::string webFileBaseName(const std::filesystem::path& boardPath) {
  const std::string title = boardPath.filename().string();
  // "fish.v2.brd" gives "fish"; without a dot, find returns npos and substr keeps the whole name.
  return title.substr(0, title.find('.'));
}

std::string convertingCaption(const board::BoardRecord& board) {
  return "Converting " + trimmed(board::getText(board.BoardName));
}

std::string designerLine(const board::BoardRecord& board) {
  return "Designer: " + board::designerName(board);
}

UnitSystem designerUnitSystem(const settings::SettingsStore& store) {
  return unitSystemFromSetting(store.get(
      settings::kDesignerApplication, settings::sections::kOptions, settings::keys::kUnits, "1"));
}

// Overwrites just these four members, with empty text where a key is missing.
void readCompanyInto(const settings::SettingsStore& store, WebSaleDetails& details) {
  const CompanyDetails company = readCompanyDetails(store);
  details.company = company[kCompanyName];
  details.email = company[kCompanyEmail];
  details.telephone = company[kCompanyTelephone];
  details.fax = company[kCompanyFax];
}

std::string boardVolumeText(const board::BoardRecord& board) {
  // QuickVolume gets a copy because the caller's record is const.
  board::BoardRecord copy = board;
  const double litres = shapelib::QuickVolume(copy);
  // A volume that is infinite or not a number gives an empty text instead of "inf" or "nan".
  if (!std::isfinite(litres)) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", litres);
  return text;
}

}  // namespace kor::converter

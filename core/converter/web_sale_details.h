#pragma once
// WebSaleDetails: everything the converter wizard collects besides the board,
// as the user typed or chose it. Texts are UTF-8; the number texts and the
// ranges are read with Val when the web file is written, in the units of
// `units`.

#include <array>
#include <string>
#include <string_view>

namespace kor::converter {

enum class UnitSystem { Metric, Imperial };

// The designer's "Units" setting ("Options" section, default "1") read with Val:
// 0 is metric, anything else imperial.
UnitSystem unitSystemFromSetting(std::string_view text);

// Board types as the file stores them; 0 means none was chosen.
enum BoardType : int { kNoBoardType = 0, kSurfboard = 1, kSailboard = 2, kOtherBoard = 3 };

// A from/to pair of list texts.
struct RangeTexts {
  std::string from;
  std::string to;
  bool operator==(const RangeTexts&) const = default;
};

// Rider levels in file order.
enum Level : int { kBeginner = 0, kIntermediate = 1, kPro = 2 };

struct WebSaleDetails {
  UnitSystem units = UnitSystem::Metric;

  // Company details (the designer's "Company" settings in the wizard).
  std::string company;
  std::string email;
  std::string telephone;
  std::string fax;

  // Editable lists: volume in litres, weight in kg or lbs, price in US$.
  std::string volume;
  std::string weight;
  std::string price;
  std::string conditions;
  std::string strongPoint;

  // Fixed lists: rider weight kg/lbs, wave height metres/feet, fin size
  // cm/inches, wind Beaufort, sail m²/square feet.
  RangeTexts riderWeight;
  RangeTexts waveHeight;
  RangeTexts finSize;
  RangeTexts wind;
  RangeTexts sail;

  int boardType = kNoBoardType;
  std::array<bool, 3> levels{};  // indexed by Level

  bool operator==(const WebSaleDetails&) const = default;
};

}  // namespace kor::converter

#pragma once
// ScaleInfo: the resize wizard's choices for one dimension, without widgets.
// It keeps a copy of the board's station values for the dimension (taken
// when the wizard opens), the reference station, the method (a percentage or
// a new measurement at that station) and the change in percent, and gives
// the texts the wizard's pages show for it.
//
// While the user types the value is kept quietly, 0 when the text does not
// read; problem() says what is wrong when the user moves on.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/scaling/scale_dimension.h"
#include "core/units/length_format.h"

namespace kor::scaling {

inline constexpr int kPointOptions = 6;
inline constexpr int kMethodPercentage = 0;
inline constexpr int kMethodMeasurement = 1;

class ScaleInfo {
 public:
  // The dimension set up from the board as the wizard shows it: the length
  // fixed at the bow station, the width's sixth option never shown, the
  // rocker's mid (the zero-lift station) never chosen.
  ScaleInfo(ScaleDimension dimension, const board::BoardRecord& board);

  ScaleDimension dimension() const { return m_dimension; }
  const std::vector<float>& values() const { return m_values; }
  units::LengthKind formatKind() const;

  // The point page: the question, and for each option its caption, whether
  // it is shown and whether it may be chosen (never a station within 0.1 of
  // nothing).
  std::string_view question() const { return m_question; }
  bool hasPointPage() const { return m_dimension != ScaleDimension::Length; }
  std::string_view heading(int option) const;
  bool optionVisible(int option) const;
  bool optionEnabled(int option) const;

  int point() const { return m_point; }
  bool pointSet() const { return m_point != -1; }
  // Chooses the reference station; false (and nothing chosen) for an option
  // that cannot be chosen.
  bool setPoint(int option);

  int method() const { return m_method; }
  bool methodSet() const { return m_method != -1; }
  bool isMethod(int m) const { return m_method == m; }
  // Chooses method m and takes the value from the text of its box.
  void setMethod(int m, std::string_view text);

  // The change in percent; 0 while the text does not read.
  double value() const { return m_value; }
  // What the user must put right before going on; nothing when the choice
  // can be applied.
  std::optional<Error> problem() const;

  // The method page's description: the present value at the reference
  // station (empty until a station is chosen).
  std::string description(units::DisplayUnits units) const;
  // The present value at the reference station, and the measurement the
  // change gives there, as the measurement box shows them.
  std::string presentText(units::DisplayUnits units) const;
  std::string measurementText(units::DisplayUnits units) const;
  // The percentage box's text.
  std::string percentageText() const;

 private:
  double present() const;

  ScaleDimension m_dimension;
  std::vector<float> m_values;
  std::string m_question, m_before, m_after;
  std::array<std::string_view, kPointOptions> m_headings{};
  std::array<bool, kPointOptions> m_visible{true, true, true, true, true, true};
  std::array<bool, kPointOptions> m_enabled{true, true, true, true, true, true};
  int m_method = -1;
  int m_point = -1;
  double m_value = 100;
  std::string m_text;  // the text the value was read from
  bool m_readable = true;
};

}  // namespace kor::scaling

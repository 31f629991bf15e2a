/*
 * Drives the resize wizard as a set of pages, with the choices kept apart from the board until the
 * end. The constructor copies the session's board and notes its target; the questions and present
 * sizes are worked out from that copy. next() and back() move the page and m_entry, an index into
 * the ordered list of selected dimensions: the measurements path goes through point and method
 * pages for each, the volume path has a single choice. apply() changes the session, after
 * repeating the finish tests and confirming that the same board is still current, and summary()
 * then compares before and after.
 */
#include "core/designer/resize_wizard_flow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/scaling/resize_summary.h"
#include "core/scaling/scaling_texts.h"
#include "core/shapelib/volume_library.h"
#include "core/text/trim.h"
#include "core/units/length_parse.h"

namespace kor::designer {

using scaling::ScaleDimension;
using scaling::ScaleInfo;

using text::trimmed;

namespace {

// The dimensions in the order the dimensions page lists them.
constexpr ScaleDimension kListOrder[] = {ScaleDimension::Length, ScaleDimension::Width,
                                         ScaleDimension::Thickness, ScaleDimension::Rocker};
// The volume path offers these three as its point options.
constexpr std::string_view kVolumeDimensionCaptions[] = {"Length", "Width", "Thickness"};

// Written as !(x > 0) so that NaN is refused along with zero and negatives; infinity needs the
// separate test. Blank text gives nothing either.
std::optional<double> positiveNumber(std::string_view text) {
  const std::string t = trimmed(text);
  if (t.empty()) return std::nullopt;
  const auto number = units::ParseNumber(t);
  if (!number || !(*number > 0) || !std::isfinite(*number)) return std::nullopt;
  return *number;
}

// Needs a session with a current board, as the slot is used directly.
const board::BoardRecord& boardOf(const DesignSession& session) {
  return session.boards().current()->record;
}

}  // namespace

// Members are initialised in the order of their declaration, so m_copy must stay declared ahead of
// m_infos, which are built from it.
ResizeWizardFlow::ResizeWizardFlow(const DesignSession& session, units::DisplayUnits units)
    : m_copy(boardOf(session)),
      m_target(session.currentTarget()),
      m_units(units),
      m_infos{ScaleInfo(ScaleDimension::Length, m_copy), ScaleInfo(ScaleDimension::Width, m_copy),
              ScaleInfo(ScaleDimension::Thickness, m_copy),
              ScaleInfo(ScaleDimension::Rocker, m_copy)} {}

// The index test keeps current() from being asked for an entry past the end of the list. Callers
// take null as nothing to show.
const ScaleInfo* ResizeWizardFlow::shownInfo() const {
  return onDimensionPage() && m_entry < m_selected.size() ? &current() : nullptr;
}

bool ResizeWizardFlow::lastEntry() const {
  // Adding to m_entry, rather than taking 1 from size(), avoids unsigned wrap-around when nothing
  // is selected.
  return m_page == ResizePage::Method && m_entry + 1 == m_selected.size();
}

// ---------------------------------------------------------------------------
// The buttons and the picture.

bool ResizeWizardFlow::backEnabled() const { return m_page != ResizePage::ScaleType; }

bool ResizeWizardFlow::nextEnabled() const {
  switch (m_page) {
    case ResizePage::ScaleType:
      // Next waits for a volume; what it holds is checked when Next is pressed.
      return m_type == ResizeScaleType::Measurements ||
             (m_type == ResizeScaleType::Volume && !trimmed(m_volume).empty());
    case ResizePage::Dimensions:
      return std::find(m_checked.begin(), m_checked.end(), true) != m_checked.end();
    case ResizePage::Point:
      return current().pointSet();
    case ResizePage::Method:
      return !lastEntry() && current().methodSet();
    case ResizePage::VolumeDimension:
      return false;
  }
  return false;
}

// Finish and Next are never enabled together: Next is off on the last method page and on the
// volume's dimension page, the two places where Finish can be on.
bool ResizeWizardFlow::finishEnabled() const {
  if (m_page == ResizePage::VolumeDimension) return m_volumeDimension >= 0;
  return lastEntry() && current().methodSet();
}

std::optional<ScaleDimension> ResizeWizardFlow::picture() const {
  if (const ScaleInfo* info = shownInfo()) return info->dimension();
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// What the pages show.

std::string ResizeWizardFlow::volumeInstruction() const {
  char litres[32];
  // The volume is worked out on a scratch record, so m_copy stays as it is.
  board::BoardRecord present = m_copy;
  std::snprintf(litres, sizeof litres, "%.1f", shapelib::QuickVolume(present));
  return std::string("The present volume of the board is ") + litres +
         " litres. Please enter the volume you wish to achieve";
}

std::string ResizeWizardFlow::pointQuestion() const {
  if (m_page == ResizePage::VolumeDimension) return std::string(kVolumeChoiceQuestion);
  const ScaleInfo* info = shownInfo();
  return info ? std::string(info->question()) : std::string();
}

std::array<ResizeOption, scaling::kPointOptions> ResizeWizardFlow::pointOptions() const {
  std::array<ResizeOption, scaling::kPointOptions> options{};
  for (int i = 0; i < scaling::kPointOptions; ++i) {
    ResizeOption& option = options[static_cast<std::size_t>(i)];
    // The volume path shows three options and hides the rest. On the other pages the scale info
    // decides, and without one the options keep their initial state.
    if (m_page == ResizePage::VolumeDimension) {
      option.visible = i < 3;
      if (option.visible) option.caption = kVolumeDimensionCaptions[i];
    } else if (const ScaleInfo* info = shownInfo()) {
      option.caption = info->heading(i);
      option.visible = info->optionVisible(i);
      option.enabled = info->optionEnabled(i);
    }
  }
  return options;
}

int ResizeWizardFlow::checkedPoint() const {
  if (m_page == ResizePage::VolumeDimension) return m_volumeDimension;
  const ScaleInfo* info = shownInfo();
  return info && info->pointSet() ? info->point() : -1;
}

bool ResizeWizardFlow::choosePoint(int option) {
  if (m_page == ResizePage::VolumeDimension) {
    // The option is cast to ScaleDimension in apply(), so the captions must stay in the order of
    // those enumerators, and this bound must match their number.
    if (option < 0 || option >= 3) return false;
    m_volumeDimension = option;
    return true;
  }
  return m_page == ResizePage::Point && current().setPoint(option);
}

std::string ResizeWizardFlow::methodDescription() const {
  const ScaleInfo* info = shownInfo();
  return info ? info->description(m_units) : std::string();
}

ResizeMethodBoxes ResizeWizardFlow::methodBoxes() const {
  // Box 0 is the percentage, box 1 the measurement. With a percentage chosen, box 0 shows the
  // entered figure and box 1 the present size; with a measurement chosen, box 0 stays at 100 and
  // box 1 shows the entered size.
  ResizeMethodBoxes boxes{{"100", "100"}, {false, false}, -1};
  const ScaleInfo* info = shownInfo();
  if (!info || !info->pointSet()) return boxes;
  boxes.texts[1] = info->presentText(m_units);
  if (info->isMethod(scaling::kMethodPercentage)) {
    boxes.texts[0] = info->percentageText();
  } else if (info->isMethod(scaling::kMethodMeasurement)) {
    boxes.texts[1] = info->measurementText(m_units);
  }
  if (info->methodSet()) {
    boxes.method = info->method();
    // The method number doubles as the box index, so the methods must be numbered 0 and 1 in box
    // order.
    boxes.enabled[static_cast<std::size_t>(info->method())] = true;
  }
  return boxes;
}

void ResizeWizardFlow::chooseMethod(int method, std::string_view text) {
  if (m_page == ResizePage::Method) current().setMethod(method, text);
}

// Text for the method that is not chosen is ignored, so an edit cannot switch methods;
// chooseMethod() does that.
void ResizeWizardFlow::editValue(int method, std::string_view text) {
  // Kept quietly while typing; an unreadable value is reported at Next or
  // Finish.
  if (m_page == ResizePage::Method && current().isMethod(method)) current().setMethod(method, text);
}

// ---------------------------------------------------------------------------
// The moves.

std::optional<ResizeRefusal> ResizeWizardFlow::volumeRefusal(double* litres,
                                                             double* tolerance) const {
  // Both texts are parsed before either is judged. When both are bad the volume is reported, and
  // the tolerance only once the volume is good.
  const auto volume = positiveNumber(m_volume);
  const auto within = positiveNumber(m_tolerance);
  if (!volume || !within) {
    return ResizeRefusal{
        {std::string(volume ? scaling::kToleranceAboveZero : scaling::kVolumeAboveZero),
         std::string(scaling::kScalingWarningTitle)},
        volume ? ResizeBox::Tolerance : ResizeBox::Volume};
  }
  // The outputs are written only when both numbers are good; a caller that only wants the check
  // passes null.
  if (litres) *litres = *volume;
  if (tolerance) *tolerance = *within;
  return std::nullopt;
}

// Dimensions still checked keep their order and new ones go to the end. From Width alone, checking
// Length and Thickness as well gives Width, Length, Thickness, and the final rotate makes it
// Length, Width, Thickness.
void ResizeWizardFlow::updateSelected() {
  for (const ScaleDimension d : kListOrder) {
    const auto found = std::find(m_selected.begin(), m_selected.end(), d);
    // push_back may invalidate found, but the next line then stops at its first test and does not
    // use it.
    if (dimensionChecked(d) && found == m_selected.end()) m_selected.push_back(d);
    if (!dimensionChecked(d) && found != m_selected.end()) m_selected.erase(found);
  }
  // The length has no point page: it always comes first.
  const auto length = std::find(m_selected.begin(), m_selected.end(), ScaleDimension::Length);
  // A rotate rather than a swap, so the other dimensions keep their relative order.
  if (length != m_selected.end()) std::rotate(m_selected.begin(), length, length + 1);
}

void ResizeWizardFlow::showEntry(std::size_t entry, ResizePage page) {
  // Set first, because current() is asked about the new entry on the next line.
  m_entry = entry;
  m_page = page == ResizePage::Point && !current().hasPointPage() ? ResizePage::Method : page;
}

std::optional<ResizeRefusal> ResizeWizardFlow::next() {
  // A press that arrives while the button is disabled does nothing.
  if (!nextEnabled()) return std::nullopt;
  switch (m_page) {
    case ResizePage::ScaleType:
      if (m_type == ResizeScaleType::Volume) {
        if (auto refusal = volumeRefusal(nullptr, nullptr)) return refusal;
        // Forgets an earlier choice, so Finish stays off until an option is picked on this visit.
        m_volumeDimension = -1;
        m_page = ResizePage::VolumeDimension;
      } else {
        m_page = ResizePage::Dimensions;
      }
      break;
    case ResizePage::Dimensions:
      updateSelected();
      if (!m_selected.empty()) showEntry(0, ResizePage::Point);
      break;
    case ResizePage::Point:
      m_page = ResizePage::Method;
      break;
    case ResizePage::Method:
      // A method page is left only with a value that can be applied.
      if (const auto problem = current().problem()) return ResizeRefusal{*problem};
      // The next entry exists, because nextEnabled() has already ruled out the last one.
      showEntry(m_entry + 1, ResizePage::Point);
      break;
    case ResizePage::VolumeDimension:
      break;
  }
  return std::nullopt;
}

// Going back checks no values, so an unusable one can be left behind on a method page;
// finishRefusal() catches it later.
void ResizeWizardFlow::back() {
  switch (m_page) {
    case ResizePage::ScaleType:
      break;
    case ResizePage::Dimensions:
    case ResizePage::VolumeDimension:
      m_page = ResizePage::ScaleType;
      break;
    case ResizePage::Point:
      if (m_entry == 0) {
        m_page = ResizePage::Dimensions;
      } else {
        // Lands on the previous dimension's method page, the last page it had on the way forward.
        showEntry(m_entry - 1, ResizePage::Method);
      }
      break;
    case ResizePage::Method:
      if (current().hasPointPage()) {
        m_page = ResizePage::Point;
      } else {
        // Relies on the dimension without a point page being the first entry, which
        // updateSelected() arranges by putting the length in front.
        m_page = ResizePage::Dimensions;
      }
      break;
  }
}

std::optional<ResizeRefusal> ResizeWizardFlow::finishRefusal() const {
  if (m_page == ResizePage::VolumeDimension) return volumeRefusal(nullptr, nullptr);
  // Goes through the whole selection, not just the entry on show, and reports the first problem in
  // page order.
  for (const ScaleDimension d : m_selected) {
    if (const auto problem = scaleInfo(d).problem()) return ResizeRefusal{*problem};
  }
  return std::nullopt;
}

Shown ResizeWizardFlow::apply(DesignSession& session, const scaling::FitProgress& progress) {
  if (!finishEnabled() || finishRefusal()) return {};
  const BoardTarget target = session.currentTarget();
  // The choices were made for one board, so a different slot or path since the wizard opened
  // leaves the session unchanged.
  if (target.slot != m_target.slot || target.path != m_target.path) return {};
  // Taken from the session just before the change rather than from m_copy, so that summary()
  // starts from the board as it stood.
  m_before = boardOf(session);
  // The one place the wizard's choices become a change of the board.
  if (m_page == ResizePage::VolumeDimension) {
    // finishRefusal() has just passed on the same two texts, so both numbers are filled in and the
    // result can be dropped.
    double litres = 0, tolerance = 0;
    (void)volumeRefusal(&litres, &tolerance);
    return session.fitVolume(litres, static_cast<ScaleDimension>(m_volumeDimension), tolerance,
                             progress);
  }
  std::vector<ScaleStep> steps;
  // The steps are handed over in page order, with the length first if it was selected.
  for (const ScaleDimension d : m_selected) steps.push_back({d, scaleInfo(d).value()});
  return session.resizeBoard(steps);
}

// Meaningful only after apply(), which sets m_before. With no current board the text is empty.
std::string ResizeWizardFlow::summary(const DesignSession& session) const {
  const board::BoardList::Slot* slot = session.boards().current();
  return slot ? scaling::resizeSummary(m_before, slot->record, m_units) : std::string();
}

}  // namespace kor::designer

#pragma once
// ResizeWizardFlow: the resize wizard without its window. It holds the pages,
// the choices per dimension (one scaling::ScaleInfo each, set up from the
// board as the wizard found it), which buttons are live, what each page
// shows, the checks made at Next and Finish, and the one change Finish makes
// through the session. The window shows the page the flow names, forwards
// every click and typed text to it and reports what it refuses.
//
// Two paths leave the scale type page: Measurements (the dimensions page,
// then for each chosen dimension its point page and its method page, the
// length first and without a point page) and Volume (the point page offering
// the length, the width or the thickness). Nothing changes the board before
// Finish; Cancel needs nothing undone.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/designer/design_session.h"
#include "core/result.h"
#include "core/scaling/scale_dimension.h"
#include "core/scaling/scale_info.h"
#include "core/scaling/volume_fit.h"
#include "core/units/length_format.h"

namespace kor::designer {

enum class ResizePage { ScaleType, Dimensions, Point, Method, VolumeDimension };
enum class ResizeScaleType { None, Measurements, Volume };

// The text box a refused move sends the user back to.
enum class ResizeBox { Volume, Tolerance, Value };

// A move the flow refuses: the message to show and the box to put right.
struct ResizeRefusal {
  Error message;
  ResizeBox box = ResizeBox::Value;
};

// One option of the point page as it is shown.
struct ResizeOption {
  std::string caption;
  bool visible = true;
  bool enabled = true;
};

// The method page's two boxes as the page opens: their texts, which may be
// typed in, and the method chosen (-1 none).
struct ResizeMethodBoxes {
  std::array<std::string, 2> texts;
  std::array<bool, 2> enabled{};
  int method = -1;
};

inline constexpr std::string_view kResizeWizardTitle = "Board Resize Wizard";
inline constexpr std::string_view kVolumeChoiceQuestion =
    "Please choose a set of dimensions that you want to change to get this volume.";
inline constexpr std::string_view kDefaultVolumeTolerance = "0.1";

class ResizeWizardFlow {
 public:
  // The wizard opened on the session's current board (which must exist).
  ResizeWizardFlow(const DesignSession& session, units::DisplayUnits units);

  ResizePage page() const { return m_page; }
  // The dimension the point and method pages show; none elsewhere.
  const scaling::ScaleInfo* shownInfo() const;
  // The dimensions of the measurement path in the order their pages come.
  const std::vector<scaling::ScaleDimension>& selected() const { return m_selected; }
  std::size_t entry() const { return m_entry; }
  scaling::ScaleInfo& scaleInfo(scaling::ScaleDimension d) { return m_infos[index(d)]; }
  const scaling::ScaleInfo& scaleInfo(scaling::ScaleDimension d) const { return m_infos[index(d)]; }

  bool backEnabled() const;
  bool nextEnabled() const;
  bool finishEnabled() const;
  // The dimension whose picture stands beside the page; none when it is hidden.
  std::optional<scaling::ScaleDimension> picture() const;

  // The scale type page.
  ResizeScaleType scaleType() const { return m_type; }
  void chooseScaleType(ResizeScaleType type) { m_type = type; }
  const std::string& volumeText() const { return m_volume; }
  const std::string& toleranceText() const { return m_tolerance; }
  void setVolumeText(std::string text) { m_volume = std::move(text); }
  void setToleranceText(std::string text) { m_tolerance = std::move(text); }
  // "The present volume of the board is 31.3 litres. ..."
  std::string volumeInstruction() const;

  // The dimensions page.
  bool dimensionChecked(scaling::ScaleDimension d) const { return m_checked[index(d)]; }
  void setDimensionChecked(scaling::ScaleDimension d, bool on) { m_checked[index(d)] = on; }

  // The point page (also the volume path's choice of dimension).
  std::string pointQuestion() const;
  std::array<ResizeOption, scaling::kPointOptions> pointOptions() const;
  int checkedPoint() const;  // -1 none
  // False when that option cannot be chosen.
  bool choosePoint(int option);

  // The method page.
  std::string methodDescription() const;
  ResizeMethodBoxes methodBoxes() const;
  // Chooses the method and takes the value from its box's text.
  void chooseMethod(int method, std::string_view text);
  // A typed value, kept quietly while it belongs to the chosen method.
  void editValue(int method, std::string_view text);
  bool lastEntry() const;

  // Next: refused with a message while the page holds what cannot be used.
  std::optional<ResizeRefusal> next();
  void back();
  // What Finish refuses (while Finish is live); nothing when the choices
  // can be applied.
  std::optional<ResizeRefusal> finishRefusal() const;
  // Finish: the chosen change made by the session as one change of the
  // board the wizard opened on (not done, and nothing changed, when it is no
  // longer current or the change is refused).
  Shown apply(DesignSession& session, const scaling::FitProgress& progress = {});
  // After apply: the new figures against the old, in the wizard's units.
  std::string summary(const DesignSession& session) const;

 private:
  static std::size_t index(scaling::ScaleDimension d) { return static_cast<std::size_t>(d); }
  scaling::ScaleInfo& current() { return m_infos[index(m_selected[m_entry])]; }
  const scaling::ScaleInfo& current() const { return m_infos[index(m_selected[m_entry])]; }
  bool onDimensionPage() const {
    return m_page == ResizePage::Point || m_page == ResizePage::Method;
  }
  void updateSelected();
  void showEntry(std::size_t entry, ResizePage page);
  std::optional<ResizeRefusal> volumeRefusal(double* litres, double* tolerance) const;

  board::BoardRecord m_copy;    // the board as the wizard found it
  board::BoardRecord m_before;  // the board as Finish found it, for the summary
  BoardTarget m_target;
  units::DisplayUnits m_units;
  std::array<scaling::ScaleInfo, 4> m_infos;
  std::array<bool, 4> m_checked{};
  std::vector<scaling::ScaleDimension> m_selected;
  std::size_t m_entry = 0;
  ResizePage m_page = ResizePage::ScaleType;
  ResizeScaleType m_type = ResizeScaleType::None;
  std::string m_volume;
  std::string m_tolerance{kDefaultVolumeTolerance};
  int m_volumeDimension = -1;
};

}  // namespace kor::designer

// DesignSession: the board scaling commands and the volume fit. The scaling
// itself is core/scaling's, on a plain board; here the answer is asked for,
// refusals are reported, and the scaled board becomes the current one, to be
// recalculated and recorded by the window's redraw.

#include "core/designer/design_session.h"
#include "core/designer/read_panels_into_board.h"
#include "core/scaling/scale_answer.h"
#include "core/scaling/scale_board.h"
#include "core/scaling/scaling_texts.h"

namespace kor::designer {

namespace {

constexpr Buttons kOk = static_cast<Buttons>(Button::Ok);

}  // namespace

// The panel boxes are read into a copy of m_values and a new board, so a trial read changes
// neither the session nor the record. Outside the plan and foil drawing modes the boxes are not
// consulted. One unreadable box or failed check drops all the typed values, and the scaling starts
// from the record as it stands.
board::BoardRecord DesignSession::scalingBase(const board::BoardRecord& record) {
  if (!isPlanDrawingMode(m_mode) && !isFoilDrawingMode(m_mode)) return record;
  PanelValues values = m_values;
  const ReadPanelsResult read = ReadPanelsIntoBoard(values, record, panelOptions());
  return read.ok() && read.readErrors.empty() ? read.board : record;
}

Shown DesignSession::boardScaled(const board::BoardRecord& scaled) {
  // A scaling while a window's edit of this board is open (the rail designer)
  // joins that edit and is committed with it; otherwise it is an edit of its own.
  const bool joins = m_edit && !m_edit->stationDrag && editSlot() == m_boards.CurrentIndex();
  board::BoardRecord* working = joins ? editedBoard() : beginEdit();
  if (!working) return {};
  *working = scaled;
  const Shown shown = joins ? showEdit() : commit();
  showBoardInPanels();
  return {shown.done,
          shown.refresh | kRefreshPanels | kRefreshView | kRefreshFigures | kRefreshCommands};
}

Shown DesignSession::scaleBoard(scaling::ScaleDimension dimension) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  const scaling::ScalePrompt prompt = scaling::scalePrompt(dimension);
  const auto answer = m_setup.prompts->askText(
      std::string(prompt.title), std::string(prompt.prompt), std::string(scaling::kScaleProposal));
  // An answer of only spaces or tabs counts as Cancel and ends without a message.
  if (!answer || answer->find_first_not_of(" \t") == std::string::npos) return {};
  // The answer may be a measurement, which becomes a percentage of this board's own dimension, so
  // it is read against the same base that resizeBoard scales.
  const board::BoardRecord base = scalingBase(slot->record);
  const auto percent = scaling::readScaleAnswer(*answer, base, dimension);
  if (!percent) {
    say(percent.error().title, percent.error().message, kOk, MessageIcon::Exclamation);
    return {};
  }
  const ScaleStep step{dimension, *percent};
  return resizeBoard(std::span(&step, 1));
}

Shown DesignSession::resizeBoard(std::span<const ScaleStep> steps) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot || steps.empty()) return {};
  board::BoardRecord scaled = scalingBase(slot->record);
  const scaling::ScaleSettings settings{static_cast<units::MidPointDisplay>(m_display.midDisplay)};
  for (const ScaleStep& step : steps) {
    auto next = scaling::scaleBoard(scaled, step.dimension, step.percent, settings);
    if (!next) {
      say(next.error().title, next.error().message, kOk, MessageIcon::Exclamation);
      return {};
    }
    scaled = *next;
  }
  return boardScaled(scaled);
}

Shown DesignSession::fitVolume(double litres, scaling::ScaleDimension dimension, double tolerance,
                               const scaling::FitProgress& progress) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  scaling::VolumeFitOptions options;
  options.tolerance = tolerance;
  options.scale.midDisplay = static_cast<units::MidPointDisplay>(m_display.midDisplay);
  const scaling::VolumeFit fit =
      scaling::fitVolume(scalingBase(slot->record), litres, dimension, options, progress);
  if (!fit.ok()) {
    say(fit.failure->title, fit.failure->message, kOk, MessageIcon::Critical);
    return {};
  }
  return boardScaled(*fit.board);
}

}  // namespace kor::designer

/*
 * Writes the current board as DXF, SVG, STEP, OBJ or STL and tells the user what was written or
 * why it failed. Each command gets a path from askFile(), runs a core writer and ends in
 * reportWritten() or reportFailed(). All but the SVG branch run the writer inside a block with an
 * ExportProgress, so the progress window, wait cursor and status text are gone before a message
 * box opens. askFile() gives a path only when a board is current, and the uses of current() that
 * follow rely on that.
 */
#include "apps/designer/exports/export_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <optional>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/designer_texts.h"
#include "core/files/safe_file_writer.h"
#include "core/interop/dxf_board_drawing.h"
#include "core/interop/dxf_file.h"
#include "core/interop/obj_file.h"
#include "core/interop/step_solid.h"
#include "core/interop/svg_template.h"
#include "core/view3d/export_mesh.h"
#include "core/view3d/stl_file.h"
#include "core/view3d/view3d_settings.h"

namespace kor::designer {

namespace {

// The file to write, proposed beside the board with the board's name.
std::optional<QString> askFile(DesignShell& shell, const QString& title, const QString& filter,
                               const QString& suffix) {
  // Empty for no board, a cancelled dialog or an empty path; the callers then return without a
  // message.
  const board::BoardList::Slot* slot = shell.boards().current();
  if (!slot) return std::nullopt;
  const QFileInfo board(QString::fromStdString(slot->path));
  const QString proposal = board.absolutePath() + "/" + board.completeBaseName() + "." + suffix;
  const auto answer = shell.prompter().saveFile(
      {title, texts::qtFileFilter(filter), proposal, suffix, true, false});
  if (!answer || answer->path.isEmpty()) return std::nullopt;
  return answer->path;
}

// A progress window for work that may take a while; it shows itself only
// when the work is not done in a moment.
class ExportProgress {
 public:
  ExportProgress(DesignShell& shell, const QString& text)
      : m_shell(shell), m_dialog(text, QString(), 0, 100, shell.widget()) {
    m_dialog.setWindowTitle("K.O.R. Designer '98'");
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(400);
    // step() returns nothing a writer could stop on, so no cancel button is offered.
    m_dialog.setCancelButton(nullptr);
    // With auto close on, the dialog would hide at 100 even if the writer were still at work.
    m_dialog.setAutoClose(false);
    m_dialog.setValue(0);
    shell.SetStatus(text);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // Override cursors form a stack, so the constructor's push needs exactly one pop. Doing it here
  // covers a writer that throws as well, and a copy would pop twice, hence the deleted copy
  // operations.
  ~ExportProgress() {
    QApplication::restoreOverrideCursor();
    m_shell.SetStatus({});
  }
  ExportProgress(const ExportProgress&) = delete;
  ExportProgress& operator=(const ExportProgress&) = delete;

  void step(int percent) {
    m_dialog.setValue(percent);
    // Lets the window repaint while the writer holds the thread. Input events are put off rather
    // than handled, so a click or key cannot start another command in mid-export.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  DesignShell& m_shell;
  QProgressDialog m_dialog;
};

void reportWritten(DesignShell& shell, const QString& title, const QString& path,
                   const std::string& check) {
  shell.prompter().message(title, QFileInfo(path).fileName() + "\n" + QString::fromStdString(check),
                           QMessageBox::Ok, kor::qt::Icon::Information);
}

void reportFailed(DesignShell& shell, const QString& path, const Error& error) {
  shell.prompter().message(
      QString::fromStdString(error.title),
      QString::fromStdString(error.message) + " \"Exporting " + QFileInfo(path).fileName() + "\"",
      QMessageBox::Ok, kor::qt::Icon::Exclamation);
}

void writeDrawing(DesignShell& shell, const QString& title, const QString& path,
                  const interop::DxfDrawing& drawing) {
  std::optional<Result<interop::DxfSummary>> summary;
  {
    ExportProgress progress(shell, "Exporting " + QFileInfo(path).fileName());
    // writeDxfFile is given no callback, so the bar stands at 50 until it is done.
    progress.step(50);
    summary.emplace(interop::writeDxfFile(path.toStdString(), drawing));
  }
  // The optional is filled by now; the star reaches the Result inside, so this tests for a failed
  // write, and the second star in the call below reaches the value.
  if (!*summary) return reportFailed(shell, path, summary->error());
  reportWritten(shell, title, path, interop::dxfCheckLine(**summary, interop::kOutlineLayer));
}

// The mesh exports: the detail level of the 3D options.
template <class Write>
void writeMesh(DesignShell& shell, const QString& title, const QString& path, Write write) {
  // write gets the finished mesh and returns the text for the closing message or an error.
  const board::BoardList::Slot* slot = shell.boards().current();
  if (!slot) return;
  const int detail = view3d::readView3DSettings(shell.settingsStore()).detailLevel;
  std::optional<Result<std::string>> done;
  {
    ExportProgress progress(shell, "Exporting " + QFileInfo(path).fileName());
    const auto mesh = view3d::boardExportMesh(slot->record, detail);
    progress.step(40);
    // A mesh that could not be built becomes a failed Result without calling write, so both kinds
    // of failure end in the one report below.
    done.emplace(mesh ? write(*mesh) : Result<std::string>(mesh.error()));
  }
  if (!*done) return reportFailed(shell, path, done->error());
  reportWritten(shell, title, path, **done);
}

std::string triangles(std::size_t n) { return std::to_string(n) + " triangles"; }

}  // namespace

void installExportCommands(DesignShell& shell) {
  shell.setCommandHandler(CommandId::ExportDXF, [&shell] { exportDxf(shell); });
  shell.setCommandHandler(CommandId::ExportTemplate, [&shell] { exportTemplate(shell); });
  shell.setCommandHandler(CommandId::ExportSTEP, [&shell] { exportStep(shell); });
  shell.setCommandHandler(CommandId::ExportOBJ, [&shell] { exportObj(shell); });
  shell.setCommandHandler(CommandId::ExportSTL, [&shell] { exportStl(shell); });
}

void exportDxf(DesignShell& shell) {
  const QString title = "Export DXF for Cutting";
  const auto path = askFile(shell, title, "DXF R12 (*.DXF)|*.DXF|All Files(*.*)|*.*|", "DXF");
  if (!path) return;
  writeDrawing(shell, title, *path, interop::boardCutDrawing(shell.boards().current()->record));
}

void exportTemplate(DesignShell& shell) {
  const QString title = "Export Full-Size Template";
  const auto path =
      askFile(shell, title, "DXF R12 (*.DXF)|*.DXF|SVG (*.SVG)|*.SVG|All Files(*.*)|*.*|", "DXF");
  if (!path) return;
  const board::BoardRecord& record = shell.boards().current()->record;
  const interop::DxfDrawing drawing = interop::boardTemplateDrawing(record);
  // The suffix of the chosen name decides, not the filter picked: board.svg and board.SVG give an
  // SVG, and anything else, board.txt too, gets DXF.
  if (QFileInfo(*path).suffix().compare("svg", Qt::CaseInsensitive) != 0) {
    return writeDrawing(shell, title, *path, drawing);
  }
  const Status written = files::writeFileSafely(
      path->toStdString(), interop::encodeSvg(drawing, board::getText(record.BoardName)));
  if (!written) return reportFailed(shell, *path, written.error());
  // Without an outline layer the default bounds stand in, so the message can still be made.
  const auto box = drawing.bounds(interop::kOutlineLayer).value_or(interop::DrawingBounds{});
  reportWritten(shell, title, *path,
                "SVG written: " + std::to_string(drawing.layers.size()) + " layers, half outline " +
                    QString::number(box.width(), 'f', 1).toStdString() + " x " +
                    QString::number(box.height(), 'f', 1).toStdString() + " mm");
}

void exportStep(DesignShell& shell) {
  const QString title = "Export STEP Solid";
  const auto path =
      askFile(shell, title, "STEP (*.STEP;*.STP)|*.STEP;*.STP|All Files(*.*)|*.*|", "STEP");
  if (!path) return;
  std::optional<Result<interop::StepSummary>> summary;
  {
    ExportProgress progress(shell, "Exporting " + QFileInfo(*path).fileName());
    // The callback uses progress by reference, so the writer may call it only while this block
    // lasts; each call also lets the window repaint.
    summary.emplace(interop::writeStepFile(path->toStdString(), shell.boards().current()->record,
                                           [&](int percent) { progress.step(percent); }));
  }
  if (!*summary) return reportFailed(shell, *path, summary->error());
  reportWritten(shell, title, *path, interop::stepCheckLine(**summary));
}

void exportObj(DesignShell& shell) {
  const QString title = "Export OBJ Mesh";
  const auto path = askFile(shell, title, "Wavefront OBJ (*.OBJ)|*.OBJ|All Files(*.*)|*.*|", "OBJ");
  if (!path) return;
  writeMesh(shell, title, *path, [&](const view3d::ExportMesh& m) -> Result<std::string> {
    const auto counts = interop::writeObjFile(path->toStdString(), m.mesh, m.alongOrigin, m.header);
    if (!counts) return counts.error();
    return "OBJ written: " + std::to_string(counts->vertices) + " vertices, " +
           triangles(counts->triangles);
  });
}

void exportStl(DesignShell& shell) {
  const QString title = "Export STL Mesh";
  const auto path = askFile(shell, title, "Binary STL (*.STL)|*.STL|All Files(*.*)|*.*|", "STL");
  if (!path) return;
  writeMesh(shell, title, *path, [&](const view3d::ExportMesh& m) -> Result<std::string> {
    const Status written =
        view3d::writeStlFile(path->toStdString(), m.mesh, m.alongOrigin, m.header);
    if (!written) return written.error();
    // Dividing by 1000 turns cubic centimetres into litres: 32500 shows as 32.50 L. The sign is
    // shown as it comes.
    return "STL written: " + triangles(m.mesh.triangles.size()) + ", volume " +
           QString::number(view3d::signedVolume(m.mesh) / 1000.0, 'f', 2).toStdString() + " L";
  });
}

}  // namespace kor::designer

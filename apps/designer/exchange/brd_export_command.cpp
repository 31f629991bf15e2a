/*
 * Asks for a path, has the core write the current board there and shows its check line or its
 * error. The status text is cleared before either message box opens. The installed handler holds
 * the shell by reference, so the shell must outlive it.
 */
#include "apps/designer/exchange/brd_export_command.h"

#include <QFileInfo>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/designer_texts.h"
#include "core/interop/brd_export.h"

namespace kor::designer {

namespace {

constexpr const char* kTitle = "BRD file for cutting services";
constexpr const char* kFilter = "BRD Board Files(*.BRD)|*.BRD|All Files(*.*)|*.*|";

void exportBrd(DesignShell& shell) {
  const board::BoardList::Slot* slot = shell.boards().current();
  if (!slot) return;
  // Proposed beside the board, under its name.
  const QFileInfo board(QString::fromStdString(slot->path));
  // completeBaseName drops only the last suffix, so a board /b/gun.9ft.kor is proposed as
  // /b/gun.9ft.brd.
  const QString proposal = board.absolutePath() + "/" + board.completeBaseName() + ".brd";
  const auto answer = shell.prompter().saveFile(
      {kTitle, texts::qtFileFilter(kFilter), proposal, "brd", true, false});
  // A cancelled dialog or an empty path ends the command without a message.
  if (!answer || answer->path.isEmpty()) return;
  shell.SetStatus("Exporting BRD file");
  const auto check = interop::exportBrdFile(slot->record, answer->path.toStdString());
  shell.SetStatus({});
  if (!check) {
    const Error& error = check.error();
    shell.prompter().message(QString::fromStdString(error.title),
                             QString::fromStdString(error.message) + " \"Exporting " +
                                 QFileInfo(answer->path).fileName() + "\"",
                             QMessageBox::Ok, kor::qt::Icon::Exclamation);
    return;
  }
  shell.prompter().message(kTitle, QString::fromStdString(check->line()), QMessageBox::Ok,
                           kor::qt::Icon::Information);
}

}  // namespace

void installBrdExport(DesignShell& shell) {
  shell.setCommandHandler(CommandId::ExportBRD, [&shell] { exportBrd(shell); });
}

}  // namespace kor::designer

/*
 * Adds "Compare With" and "Specs" to the boards menu. The submenu is built again each time it is
 * about to show, from the session's board list and its CompareGhost. Its choices change that ghost
 * and then call showCompared, so the ghost is the one place where the compared board, its name and
 * the alignment are held.
 */
#include "apps/designer/analysis/compare_commands.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

#include "apps/designer/analysis/frm_specs.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/designer/compare_ghost.h"

namespace kor::designer {
namespace {

using analysis::CompareAlign;

// Draws the view again (without a new undo step) and the Specs window follows.
void showCompared(Mf& window) {
  if (window.session().drawsBoard()) {
    window.RedrawDesign(false);
  } else {
    emit window.designRedrawn();
  }
}

// Sets the board and name but leaves the alignment, so a chosen "Nose" carries over to the next
// compared board.
void compareWith(Mf& window, const board::BoardRecord& board, const std::string& name) {
  CompareGhost& ghost = window.session().compare();
  ghost.board = board;
  ghost.name = name;
  showCompared(window);
}

void compareWithFile(Mf& window) {
  const auto file = window.prompter().openFile(
      {"Compare With",
       "K.O.R. Board Files (*.KV5 *.KVB *.KV4 *.kv5 *.kvb *.kv4);;All Files (*)",
       window.session().boards().current()
           ? QFileInfo(QString::fromStdString(window.session().boards().current()->path)).path()
           : QString(),
       {},
       false,
       false});
  // Cancelling, like a failed load below, returns before the ghost is touched, so the present
  // comparison stays.
  if (!file) return;
  const auto board = board::LoadBoardFile(file->path.toStdString());
  if (!board) {
    window.prompter().message(QString::fromStdString(board.error().title),
                              QString::fromStdString(board.error().message), QMessageBox::Ok,
                              qt::Icon::Exclamation);
    return;
  }
  compareWith(window, *board,
              boardDisplayName(*board, QFileInfo(file->path).fileName().toStdString()));
}

void fillCompareMenu(Mf& window, QMenu* menu) {
  menu->clear();
  const board::BoardList& boards = window.session().boards();
  const CompareGhost& ghost = window.session().compare();
  // A comparison needs a current board to be set against, so without one the menu holds just this
  // disabled line.
  if (!boards.current()) {
    menu->addAction("No board is open")->setEnabled(false);
    return;
  }
  for (int k = 0; k <= boards.LastIndex(); ++k) {
    if (k == boards.CurrentIndex()) continue;
    // The record is copied and captured by value: the entry may be triggered after the list has
    // changed, and it then compares the board as it was when the menu was filled.
    const board::BoardRecord record = boards.slot(k).record;
    const std::string name = boardDisplayName(record, boards.slot(k).path);
    // A single & in menu text marks a shortcut letter, so "A & B" must be passed as "A && B" to
    // show correctly.
    QAction* entry = menu->addAction(QString::fromStdString(name).replace('&', "&&"));
    // Numbered by slot, not by menu position: with the second of three boards current, the names
    // are CompareBoard1 and CompareBoard3.
    entry->setObjectName(QString("CompareBoard%1").arg(k + 1));
    QObject::connect(entry, &QAction::triggered, menu,
                     [&window, record, name] { compareWith(window, record, name); });
  }
  QObject::connect(menu->addAction("Board &File..."), &QAction::triggered, menu,
                   [&window] { compareWithFile(window); });
  menu->addSeparator();
  auto* aligns = new QActionGroup(menu);
  const struct {
    CompareAlign align;
    const char* text;
  } choices[] = {{CompareAlign::Tail, "Align at the &Tail"},
                 {CompareAlign::Nose, "Align at the &Nose"},
                 {CompareAlign::Widest, "Align at the &Widest Point"}};
  for (const auto& choice : choices) {
    QAction* entry = menu->addAction(choice.text);
    entry->setCheckable(true);
    entry->setChecked(ghost.align == choice.align);
    aligns->addAction(entry);
    // Copied for the lambda, because the choices array is gone once this function returns.
    const CompareAlign align = choice.align;
    QObject::connect(entry, &QAction::triggered, menu, [&window, align] {
      window.session().compare().align = align;
      showCompared(window);
    });
  }
  menu->addSeparator();
  QAction* none = menu->addAction("N&one");
  none->setObjectName("CompareNone");
  none->setEnabled(ghost.board.has_value());
  QObject::connect(none, &QAction::triggered, menu, [&window] {
    // Replaces the whole ghost, so the alignment goes back to its default along with the board.
    window.session().compare() = CompareGhost{};
    showCompared(window);
  });
}

}  // namespace

void installCompareCommands(Mf& window, QMenu* boardsMenu) {
  // Both entries and the separator go in before this same action, so they end up in call order
  // above the old entries. In an empty menu it is null, and Qt then appends.
  QAction* first = boardsMenu->actions().isEmpty() ? nullptr : boardsMenu->actions().front();
  auto* compare = new QMenu("Compare &With", boardsMenu);
  compare->menuAction()->setObjectName("CompareWith");
  QObject::connect(compare, &QMenu::aboutToShow, compare,
                   [&window, compare] { fillCompareMenu(window, compare); });
  boardsMenu->insertMenu(first, compare);
  auto* specs = new QAction("&Specs", boardsMenu);
  specs->setObjectName("Specs");
  QObject::connect(specs, &QAction::triggered, &window, [&window] {
    // A Specs window that is already a direct child of the main window is filled again and raised;
    // one is created only when none is found.
    auto* form = window.findChild<Frm_Specs*>(QString(), Qt::FindDirectChildrenOnly);
    if (!form) form = new Frm_Specs(window);
    form->showBoards();
    form->show();
    form->raise();
    form->activateWindow();
  });
  boardsMenu->insertAction(first, specs);
  boardsMenu->insertSeparator(first);
  // A compared board's menu entry needs the menu filled once before it is
  // first shown, so the entries can be found by name.
  fillCompareMenu(window, compare);
}

}  // namespace kor::designer

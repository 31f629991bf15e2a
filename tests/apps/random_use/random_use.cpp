/*
 * Feeds random input to a Qt program from inside its own event loop and checks the board files
 * found in its sandbox. run() starts a chain of timer ticks: a tick deals with an open popup
 * first, then with a modal dialog, and with neither open it reads back changed boards and starts
 * one more action. The random choices share one seeded generator, so an added draw shifts those
 * after it. A failed read-back or a full action count sets m_finishing, after which ticks clear
 * what is open and leave the loop. A second thread aborts the process when ticks stop.
 */
#include "tests/apps/random_use/random_use.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/board/board_file.h"

namespace kor::testing {

namespace {

// Ticks run on the main thread, so one action that blocks without running an event loop counts as
// silence; this must stay above the slowest such action.
constexpr int kHangSeconds = 30;
// A dialog is answered (accepted, rejected or closed) after at most this
// many random steps inside it.
constexpr int kMaxDialogSteps = 6;

// isVisible() is also false when a parent is hidden. A size of zero is refused because callers
// draw a point from 0 to width - 1.
bool usable(const QWidget* w) {
  return w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0;
}

QList<QWidget*> usableChildren(QWidget* root) {
  QList<QWidget*> out;
  if (usable(root)) out << root;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Dialogs owned by root are found as its children too; comparing window() keeps the input
    // inside the one window.
    if (usable(w) && w->window() == root->window()) out << w;
  }
  return out;
}

// Upper-casing makes the test ignore case: "a.b.kv5" has the suffix "kv5" and passes as "KV5".
bool isBoardFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toUpper();
  return suffix == "KV5" || suffix == "KV4" || suffix == "KVB";
}

// Size alone would miss a rewrite of equal length, so both times are joined to it, as in
// "700@1000/2000". The metadata time also shows changes that keep the modification time.
QString stamp(const QFileInfo& info) {
  return QString::number(info.size()) + "@" +
         QString::number(info.lastModified().toMSecsSinceEpoch()) + "/" +
         QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
}

}  // namespace

RandomUse::RandomUse(std::uint32_t seed, int actions, QString sandbox,
                     std::function<QWidget*()> mainWindow)
    : m_random(seed),
      m_actions(actions),
      m_sandbox(std::move(sandbox)),
      m_mainWindow(std::move(mainWindow)) {
  // The thread started below reads this clock, so it must be running first.
  m_clock.start();
  (void)savedBoardsReadBack();  // what is there before the first action
  m_watchdog = std::thread([this] {
    while (!m_stopWatchdog) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      // Time since the last tick began, in milliseconds; with a limit of 30 s the process ends
      // once this passes 30000, noticed within about 200 ms.
      const std::int64_t quiet = m_clock.elapsed() - m_lastTickMs;
      if (quiet > kHangSeconds * 1000) {
        std::lock_guard lock(m_recentLock);
        std::fprintf(stderr, "random use: no answer for %d s after action %d; the last actions:\n",
                     kHangSeconds, m_done);
        for (const QString& line : m_recent) std::fprintf(stderr, "  %s\n", qPrintable(line));
        std::fflush(stderr);
        // The main thread is stuck and can't unwind, so the process is ended from here.
        std::abort();
      }
    }
  });
}

RandomUse::~RandomUse() {
  // The flag must be set before join(), which then waits out at most the current 200 ms sleep.
  // Destroying a thread that is still joinable would terminate the process.
  m_stopWatchdog = true;
  m_watchdog.join();
}

int RandomUse::run() {
  // Restarts the quiet time, so that the time since construction doesn't count as a hang.
  m_lastTickMs = m_clock.elapsed();
  QTimer::singleShot(0, [this] { tick(); });
  QApplication::exec();
  std::printf("random use: %d actions, %d saved boards read back\n", m_done, m_savesChecked);
  return m_exitCode;
}

// Callers note an action before doing it, so the last line names the one that crashed or hung. An
// action that opens a dialog and the first answer inside it carry the same number, as m_done grows
// only when a tick ends.
void RandomUse::note(const QString& what) {
  std::lock_guard lock(m_recentLock);
  // The text goes in last, so a "%1" typed as junk and quoted in it isn't taken as a place marker.
  m_recent.push_back(QString("%1: %2").arg(m_done).arg(what));
  // Each action is also printed at once, so a crash shows where it was.
  std::printf("%s\n", qPrintable(m_recent.back()));
  std::fflush(stdout);
  if (m_recent.size() > 25) m_recent.pop_front();
}

// Doesn't stop the run itself: later ticks see m_finishing, dismiss open popups and dialogs, and
// then leave the loop with code 1. The inner block frees the lock once the list is printed.
void RandomUse::fail(const QString& why) {
  {
    std::lock_guard lock(m_recentLock);
    std::fprintf(stderr, "random use: %s\nthe last actions:\n", qPrintable(why));
    for (const QString& line : m_recent) std::fprintf(stderr, "  %s\n", qPrintable(line));
  }
  m_exitCode = 1;
  m_finishing = true;
}

// Each tick schedules the next before acting, because the action may run a
// dialog's own event loop: the next tick then answers that dialog from
// inside it.
void RandomUse::tick() {
  m_lastTickMs = m_clock.elapsed();
  QWidget* popup = QApplication::activePopupWidget();
  QWidget* modal = QApplication::activeModalWidget();
  // Leaving waits until nothing is open, so that the nested loops of dialogs unwind first.
  if (m_finishing && !popup && !modal) {
    QApplication::exit(m_exitCode);  // not quit(): that asks the windows to close
    return;
  }
  QTimer::singleShot(number(0, 15), [this] { tick(); });
  // A popup may lie over a modal dialog and takes the input, so it is handled first.
  if (popup) {
    closePopup(popup);
  } else if (modal) {
    answerModal(modal);
  } else {
    // Boards are checked only when nothing is open, so a save made through a dialog is read after
    // that dialog has gone. On failure the tick already scheduled does the finishing.
    if (!savedBoardsReadBack()) return;
    if (m_done >= m_actions) {
      m_finishing = true;
      return;
    }
    act();
  }
  // Popup and dialog answers count as actions too, and so does an act() that found nothing to use.
  ++m_done;
}

void RandomUse::act() {
  // Asked for again at each action, since an earlier one may have closed the window.
  QWidget* main = m_mainWindow();
  if (!main) return;
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (usable(w) && !qobject_cast<QMenu*>(w)) windows << w;
  }
  // The main window gets at least 60% of the actions; it can also be picked from the list in the
  // rest.
  QWidget* window = chance(0.6) || windows.isEmpty() ? main : pick(windows);
  // Ten equal cases: clicks, keys, typing and drags get 20% each, the two kinds of command 10%
  // each.
  switch (number(0, 9)) {
    case 0:
    case 1:
      click(window);
      break;
    case 2:
    case 3:
      pressKey(window);
      break;
    case 4:
    case 5:
      typeJunk(window);
      break;
    case 6:
    case 7:
      drag(window);
      break;
    case 8:
      triggerCommand(main, false);
      break;
    default:
      // Open, save and close more often than their share of the menus.
      triggerCommand(main, true);
      break;
  }
}

void RandomUse::click(QWidget* within) {
  QWidget* target = pick(usableChildren(within));
  if (!target) return;
  // Positions are the widget's own, from 0 to size - 1: a width of 100 gives 0 to 99.
  const QPoint at(number(0, target->width() - 1), number(0, target->height() - 1));
  const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
  const Qt::KeyboardModifiers mods = chance(0.15) ? Qt::ShiftModifier : Qt::NoModifier;
  note(QString("click %1 %2 at %3,%4")
           .arg(target->metaObject()->className(), target->objectName())
           .arg(at.x())
           .arg(at.y()));
  if (chance(0.1)) {
    QTest::mouseDClick(target, button, mods, at);
  } else {
    QTest::mouseClick(target, button, mods, at);
  }
}

void RandomUse::pressKey(QWidget* target) {
  static const Qt::Key keys[] = {
      Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab,
      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down, Qt::Key_Delete,
      Qt::Key_Space,  Qt::Key_PageUp, Qt::Key_Home,   Qt::Key_End,  Qt::Key_Backspace,
      Qt::Key_Plus,   Qt::Key_Minus,  Qt::Key_Period, Qt::Key_0,    Qt::Key_5,
      Qt::Key_A,      Qt::Key_S,      Qt::Key_Z,      Qt::Key_Y,    Qt::Key_N,
      Qt::Key_O,      Qt::Key_P,      Qt::Key_F1,     Qt::Key_F2,   Qt::Key_F3,
      Qt::Key_F4,     Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F7,   Qt::Key_F8,
      Qt::Key_F9,     Qt::Key_F10,    Qt::Key_F11,    Qt::Key_F12,  Qt::Key_Insert};
  // NoModifier stands twice among the six, so a third of the keys are sent plain.
  static const Qt::KeyboardModifiers mods[] = {
      Qt::NoModifier,    Qt::NoModifier,  Qt::ControlModifier,
      Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier};
  const Qt::Key key = keys[number(0, int(std::size(keys)) - 1)];
  const Qt::KeyboardModifiers mod = mods[number(0, int(std::size(mods)) - 1)];
  QWidget* focus = QApplication::focusWidget();
  // Keys go to the focused widget, as from a real keyboard, unless the focus is in another window.
  QWidget* to = focus && focus->window() == target->window() ? focus : target;
  // Key and modifiers are logged in hex: Ctrl+S reads "key 53 mods 4000000".
  note(QString("key %1 mods %2 to %3")
           .arg(key, 0, 16)
           .arg(int(mod), 0, 16)
           .arg(to->metaObject()->className()));
  QTest::keyClick(to, key, mod);
}

QString RandomUse::junkText() {
  static const char* const texts[] = {"",
                                      "0",
                                      "-1",
                                      "1e999",
                                      "1e-999",
                                      "NaN",
                                      "inf",
                                      "12.5",
                                      "-3.25",
                                      "6ft 2 1/2in",
                                      "50%",
                                      "3/0",
                                      "99999999999",
                                      "abc",
                                      "  7  ",
                                      "\xc3\xbf\xc3\xbf",
                                      "\t",
                                      "1,5",
                                      "$1,200.50",
                                      "-0",
                                      "5 1/2",
                                      "188cm",
                                      "1.88m",
                                      "74in",
                                      "=1+1",
                                      "\"quoted\"",
                                      "a,b;c",
                                      "0.0001",
                                      "-99999",
                                      "1000000",
                                      "ft 6.0in",
                                      "%",
                                      "--5"};
  // One printable ASCII character repeated up to 300 times, to try long input.
  if (chance(0.15)) return QString(number(1, 300), QChar(number(32, 126)));
  // Reached in 85% of calls, so numbers make up about 25% and the table about 60%. With 'g' and
  // few digits a number may come in exponent form: 123.456 at two digits is "1.2e+02".
  if (chance(0.3)) {
    return QString::number(std::uniform_real_distribution<double>(-500.0, 500.0)(m_random), 'g',
                           number(1, 8));
  }
  return QString::fromUtf8(texts[number(0, int(std::size(texts)) - 1)]);
}

void RandomUse::typeJunk(QWidget* within) {
  QList<QWidget*> boxes;
  for (QWidget* w : usableChildren(within)) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QComboBox*>(w)) {
      boxes << w;
    }
  }
  QWidget* box = pick(boxes);
  if (!box) return;
  const QString text = junkText();
  note(QString("type '%1' into %2 %3")
           .arg(text.left(40), box->metaObject()->className(), box->objectName()));
  box->setFocus();
  // A fixed list takes no text, so an entry is chosen by index; the text drawn above is then only
  // logged.
  if (auto* combo = qobject_cast<QComboBox*>(box); combo && !combo->isEditable()) {
    if (combo->count() > 0) combo->setCurrentIndex(number(0, combo->count() - 1));
    return;
  }
  // Select all and delete, so the junk replaces the old content instead of joining it.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  if (!text.isEmpty()) QTest::keyClicks(box, text);
  // Return follows in 49% of cases and Tab in 21%; otherwise the entry is left uncommitted.
  if (chance(0.7)) QTest::keyClick(box, chance(0.7) ? Qt::Key_Return : Qt::Key_Tab);
}

void RandomUse::drag(QWidget* within) {
  // Mostly on the drawing: the largest plain widget of the window.
  QWidget* target = nullptr;
  for (QWidget* w : usableChildren(within)) {
    if (QString(w->metaObject()->className()).contains("View") &&
        (!target || w->width() * w->height() > target->width() * target->height())) {
      target = w;
    }
  }
  if (!target || chance(0.2)) target = pick(usableChildren(within));
  if (!target) return;
  const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::RightButton;
  QPoint at(number(0, target->width() - 1), number(0, target->height() - 1));
  note(QString("drag on %1 from %2,%3")
           .arg(target->metaObject()->className())
           .arg(at.x())
           .arg(at.y()));
  // The program may delete the widget while handling the events below; the pointer then turns
  // null, which ends the moves and skips the release.
  QPointer<QWidget> alive(target);
  QTest::mousePress(target, button, Qt::NoModifier, at);
  for (int step = number(1, 8); step > 0 && alive; --step) {
    // Steps add up and aren't clamped, so a drag can leave the widget: 50,50 plus 60,-60 is out of
    // step range, but 50,30 plus 60,-40 gives 110,-10.
    at += QPoint(number(-60, 60), number(-40, 40));
    QTest::mouseMove(target, at, 5);
  }
  if (alive) QTest::mouseRelease(target, button, Qt::NoModifier, at);
}

void RandomUse::triggerCommand(QWidget* window, bool fileCommand) {
  static const QRegularExpression fileWords("Open|Save|Close|New|Exit|Copy|Delete|Rename",
                                            QRegularExpression::CaseInsensitiveOption);
  QList<QAction*> commands;
  for (QAction* a : window->findChildren<QAction*>()) {
    // Actions that carry a submenu only open it, so they are left out along with separators and
    // unnamed ones.
    if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->text().isEmpty() &&
        (!fileCommand || fileWords.match(a->text()).hasMatch())) {
      commands << a;
    }
  }
  QAction* command = pick(commands);
  if (!command) return;
  note(QString("command '%1'").arg(command->text()));
  // When the command opens a modal dialog through exec(), this returns only after nested ticks
  // have answered it.
  command->trigger();
}

void RandomUse::closePopup(QWidget* popup) {
  auto* menu = qobject_cast<QMenu*>(popup);
  QList<QAction*> choices;
  if (menu) {
    for (QAction* a : menu->actions()) {
      if (a->isEnabled() && !a->isSeparator() && !a->menu()) choices << a;
    }
  }
  // Null when the popup isn't a menu or has no usable entry; the popup is then just closed.
  QAction* chosen = chance(0.6) ? pick(choices) : nullptr;
  note(QString("popup %1: %2")
           .arg(popup->metaObject()->className(), chosen ? chosen->text() : QString("closed")));
  QPointer<QAction> alive(chosen);
  // Closed before the trigger, or ticks inside a dialog opened by the action would still find this
  // popup. Closing may delete the action, hence the guarded pointer.
  popup->close();
  if (alive) alive->trigger();
}

void RandomUse::answerModal(QWidget* modal) {
  // A dialog seen for the first time starts at 0 and becomes 1 here. With a limit of 6, the
  // seventh tick answers at the latest.
  const int steps = ++m_modalSteps[modal];
  const bool answerNow = m_finishing || steps > kMaxDialogSteps || chance(0.35);
  // The special dialogs are all QDialogs as well, so they must be tested before the general case
  // further down.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* button = pick(box->buttons());
    note(QString("message '%1': %2").arg(box->text().left(60), button ? button->text() : "close"));
    // While finishing, no button is pressed, as one could start more work.
    if (m_finishing) {
      box->reject();
    } else if (button) {
      button->click();
    } else {
      box->reject();
    }
    return;
  }
  if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    answerFileDialog(files);
    return;
  }
  if (auto* input = qobject_cast<QInputDialog*>(modal)) {
    const QString text = junkText();
    note(QString("input '%1': '%2'").arg(input->labelText().left(60), text.left(40)));
    input->setTextValue(text);
    if (!m_finishing && chance(0.7)) {
      input->accept();
    } else {
      input->reject();
    }
    return;
  }
  if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
    // Printing goes to a PDF file in the sandbox.
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(m_sandbox + QString("/printed_%1.pdf").arg(m_done));
    note("print dialog");
    if (!m_finishing && chance(0.6)) {
      print->accept();
    } else {
      print->reject();
    }
    return;
  }
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (!answerNow) {
    switch (number(0, 2)) {
      case 0:
        click(modal);
        break;
      case 1:
        typeJunk(modal);
        break;
      default:
        pressKey(modal);
        break;
    }
    return;
  }
  note(QString("answer %1 '%2'").arg(modal->metaObject()->className(), modal->windowTitle()));
  if (dialog && !m_finishing && chance(0.5)) {
    dialog->accept();
  } else if (dialog) {
    dialog->reject();
  } else {
    modal->close();
  }
  // The dialog may be gone by now; its address serves only as a key. If it stayed open, its count
  // starts afresh.
  m_modalSteps.remove(modal);
}

void RandomUse::answerFileDialog(QFileDialog* dialog) {
  const QString folder = m_sandbox + "/boards";
  dialog->setDirectory(folder);
  if (m_finishing || chance(0.15)) {
    note("file dialog cancelled");
    dialog->reject();
    return;
  }
  // The patterns of the dialog's first filter: "*.KV5 *.kv5" from
  // "Boards (*.KV5 *.kv5)"; an all-files filter gives none.
  QStringList patterns;
  const QStringList filters = dialog->nameFilters();
  if (!filters.isEmpty()) {
    const auto match = QRegularExpression(R"(\(([^)]*)\))").match(filters.first());
    // A filter without brackets is itself taken as the list of patterns.
    for (const QString& p : (match.hasMatch() ? match.captured(1) : filters.first()).split(' ')) {
      if (p.startsWith("*.") && p != "*.*") patterns << p;
    }
  }
  const QStringList existing =
      QDir(folder).entryList(patterns.isEmpty() ? QStringList{"*"} : patterns, QDir::Files);
  QString name;
  // Opening needs a file that exists; saving picks one in up to 30% of cases, to try overwriting.
  if (dialog->acceptMode() == QFileDialog::AcceptOpen || (chance(0.3) && !existing.isEmpty())) {
    // Only reached for opening, since the save case has checked this already.
    if (existing.isEmpty()) {
      dialog->reject();
      return;
    }
    name = existing[number(0, int(existing.size()) - 1)];
  } else {
    // mid(2) drops the "*.", so "*.KV5" gives a name such as "random_7.KV5". Just 21 numbers are
    // used, so names come up again.
    const QString suffix = patterns.isEmpty()
                               ? dialog->defaultSuffix()
                               : patterns[number(0, int(patterns.size()) - 1)].mid(2);
    name = QString("random_%1%2%3").arg(number(0, 20)).arg(suffix.isEmpty() ? "" : ".").arg(suffix);
  }
  note(QString("file dialog '%1': %2").arg(dialog->windowTitle(), name));
  dialog->selectFile(folder + "/" + name);
  static_cast<QDialog*>(dialog)->accept();  // public in QDialog, so that its checks run
}

bool RandomUse::savedBoardsReadBack() {
  // True for the constructor's look, which records the starting files without counting them as
  // saves. If no board was there, it stays true until the first action is counted.
  const bool initial = m_seenFiles.isEmpty() && m_done == 0;
  QDirIterator it(m_sandbox, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!isBoardFile(path)) continue;
    const QString now = stamp(QFileInfo(path));
    if (m_seenFiles.value(path) == now) continue;
    // Recorded before reading, so each version of a file is judged once, whatever the result.
    m_seenFiles[path] = now;
    const auto read = board::ReadBoardFile(path.toStdString());
    if (read) {
      if (!initial) ++m_savesChecked;
      continue;
    }
    // A bad file placed in the sandbox on purpose, or a copy of one, is
    // not a save.
    QFile file(path);
    const QByteArray hash = file.open(QIODevice::ReadOnly)
                                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                : QByteArray();
    // Bad files are known by content, not path, so one that the program copies or renames later
    // still passes.
    if (initial) {
      m_foreignFiles.insert(hash);
    } else if (!m_foreignFiles.contains(hash)) {
      fail(QString("the saved file %1 does not read back: %2")
               .arg(path, QString::fromStdString(read.error().message)));
      return false;
    }
  }
  return true;
}

}  // namespace kor::testing

/*
 * Builds the rows of boxes and spinners in the parameter panels and keeps them in step with the
 * session's panel values. Typed text goes straight into those values, and a recalculation through
 * RedrawDesign follows on Enter or when a panel is activated by a press. Spinner clicks and the Up
 * and Down keys share one stepping routine, which changes the values, rewrites the boxes and draws
 * a marker. Roundness is the exception: its step edits the board at once and commits it. One event
 * filter on the panels and their widgets handles activation, keys and text selection, and a list
 * of bindings ties the widgets to their values.
 */
#include "apps/designer/editing/parameter_panels.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "apps/designer/editing/spinner_button.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/panel_window.h"
#include "apps/designer/shell/window_shortcuts.h"
#include "core/designer/panel_display.h"
#include "core/designer/panel_steps.h"
#include "core/designer/read_panels_into_board.h"
#include "core/designer/shell_rules.h"
#include "core/designer/show_board_in_panels.h"
#include "core/designer/spinner_markers.h"
#include "core/designer/station_drag.h"

namespace kor::designer {

using designer::BoxRef;
using designer::Panel;

// One labelled row: the point's swatch and name and its boxes.
struct ParameterPanels::Row {
  const char* caption;  // CaptionTexts key
  canvas::Color colour;
  // Indices within the panel, one pair of grid columns for each: the Winger1 row holds 0 and 1,
  // the other panels' rows a single index.
  std::vector<int> boxes;
};

namespace {

PanelId windowOf(Panel panel) {
  switch (panel) {
    case Panel::PlanLengths:
      return PanelId::kPlanLengths;
    case Panel::Widths:
      return PanelId::kWidths;
    case Panel::Wingers:
      return PanelId::kWingers;
    case Panel::PlanAngles:
      return PanelId::kPlanAngles;
    case Panel::PlanRound:
      return PanelId::kPlanRoundness;
    case Panel::FoilLengths:
      return PanelId::kFoilLengths;
    case Panel::Lifts:
      return PanelId::kRockerLift;
    case Panel::Thickness:
      return PanelId::kThickness;
    case Panel::DeckAngles:
      return PanelId::kDeckAngles;
    case Panel::KickAngles:
      return PanelId::kKickAngles;
  }
  // Reached only by a value outside the enumerators, since the switch covers the ten panels by
  // name.
  return PanelId::kPlanLengths;
}

// The index is not checked, so callers must stay inside the colour table; the rows built here pass
// 0 to 6.
canvas::Color plan(int point) { return kPointColours[static_cast<std::size_t>(point)]; }
canvas::Color foil(int station) { return designer::foilPointColour(station); }

QString caption(const char* key) {
  // The view's length is passed along, so the text need not end in a null character.
  const std::string_view text = captionText(key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Wide enough for the longest text a box shows, a board length in feet and
// inches ("10ft 11.6in"), plus the box's frame and margins.
int boxWidth(const QLineEdit& edit) {
  // 58 pixels is the lower limit: a sample text 60 pixels wide gives a box of 68, one of 45 would
  // give 53 and is raised to 58.
  return std::max(58, edit.fontMetrics().horizontalAdvance("10ft 11.6in") + 8);
}

}  // namespace

// m_values refers to the session's own values, not to a copy, so what is typed here is what the
// session reads. The number in braces in a row is the index of the box inside its panel and need
// not match the colour's point: in PlanAngles the boxes 0, 1 and 2 take the colours of points 1, 3
// and 4.
ParameterPanels::ParameterPanels(DesignShell& shell, QObject* parent)
    : QObject(parent), m_window(shell), m_values(shell.session().panelValues()) {
  const auto stations = [](std::initializer_list<int> indices) {
    static const char* const kFoilNames[] = {"Stern", "Tail", "Mid", "Entry", "Nose", "Bow"};
    std::vector<Row> rows;
    // One index picks the name, the colour and the box, so 3 gives "Entry", the colour of station
    // 3 and box 3. It must lie between 0 and 5.
    for (int i : indices) rows.push_back({kFoilNames[i], foil(i), {i}});
    return rows;
  };
  buildPanel(Panel::PlanLengths,
             {{"Board", plan(4), {4}},
              {"Tail", plan(1), {1}},
              {"Mid", plan(2), {2}},
              {"Nose", plan(3), {3}}},
             {"Scale Lengths", CommandId::ScaleLength});
  buildPanel(Panel::Widths,
             {{"Stern", plan(0), {0}},
              {"Tail", plan(1), {1}},
              {"Mid", plan(2), {2}},
              {"Nose", plan(3), {3}},
              {"Bow", plan(4), {4}}},
             {"Scale Widths", CommandId::ScaleWidth});
  buildPanel(Panel::Wingers, {{"Winger1", plan(5), {0, 1}}, {"Winger2", plan(6), {2, 3}}}, {});
  buildPanel(Panel::PlanAngles,
             {{"Tail", plan(1), {0}}, {"Nose", plan(3), {1}}, {"Bow", plan(4), {2}}}, {});
  buildPanel(Panel::PlanRound, {{"Tail", plan(1), {0}}}, {});
  std::vector<Row> foilLengths = stations({1, 2, 3, 4});
  // Index 5 is added by hand because here it needs the caption "Board", where the helper would
  // call it "Bow", and because it belongs at the top.
  foilLengths.insert(foilLengths.begin(), Row{"Board", foil(5), {5}});
  buildPanel(Panel::FoilLengths, foilLengths, {"Scale Lengths", CommandId::ScaleLength});
  buildPanel(Panel::Lifts, stations({0, 1, 3, 4, 5}), {"Scale Lifts", CommandId::ScaleRocker});
  buildPanel(Panel::Thickness, stations({0, 1, 2, 3, 4, 5}),
             {"Scale Thickness", CommandId::ScaleThickness});
  buildPanel(Panel::DeckAngles, stations({0, 1, 2, 3, 4, 5}), {});
  buildPanel(Panel::KickAngles, stations({0, 1, 3, 4, 5}), {});
}

// Lays out one panel from its rows and records a binding for each box. The order matters at the
// end: the size is taken once all widgets are in the grid, and the event filter goes on the
// children that exist by then.
void ParameterPanels::buildPanel(Panel panel, const std::vector<Row>& rows,
                                 ScaleButton scaleButton) {
  PanelWindow* window = m_window.panel(windowOf(panel));
  QWidget* content = window->content();
  auto* grid = new QGridLayout(content);
  // A single row without a button sits in a strip no taller than its box.
  const bool strip = rows.size() == 1 && !scaleButton.caption;
  grid->setContentsMargins(4, strip ? 0 : 3, 4, strip ? 0 : 3);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  int line = 0;
  if (panel == Panel::Wingers) {
    // Each winger has two boxes, its width and its position: the columns say
    // which is which.
    const char* const columns[] = {"Width", "Position"};
    for (int c = 0; c < 2; ++c) {
      auto* label = new QLabel(columns[c], content);
      label->setObjectName(QString("WingersColumn_%1").arg(c));
      // Boxes stand in every second column from 2 on, with their spinners to the right: the
      // captions for c = 0 and c = 1 go to columns 2 and 4, the spinners to 3 and 5.
      grid->addWidget(label, line, 2 + 2 * c, Qt::AlignHCenter | Qt::AlignBottom);
    }
    ++line;
  }
  for (const Row& row : rows) {
    auto* swatch = new QLabel(content);
    swatch->setFixedSize(9, 9);
    swatch->setStyleSheet(QString("background: rgb(%1,%2,%3); border: 1px solid #606060;")
                              .arg(row.colour.r)
                              .arg(row.colour.g)
                              .arg(row.colour.b));
    grid->addWidget(swatch, line, 0);
    grid->addWidget(new QLabel(caption(row.caption), content), line, 1);
    int column = 2;
    for (int index : row.boxes) {
      const BoxRef ref{panel, index};
      Binding binding{ref, new QLineEdit(content), new SpinnerButton(Qt::UpArrow, content),
                      new SpinnerButton(Qt::DownArrow, content)};
      // The name is built from the panel and the index, and the two spinner halves add a suffix to
      // it, so a box and its buttons can be found by name.
      const QString name = QString("%1_%2").arg(panelObjectName(windowOf(panel))).arg(index);
      binding.edit->setObjectName(name);
      binding.up->setObjectName(name + "_up");
      binding.down->setObjectName(name + "_down");
      binding.edit->setFixedSize(boxWidth(*binding.edit), 18);
      binding.edit->setAlignment(Qt::AlignRight);
      binding.edit->installEventFilter(this);
      // textEdited is sent for the user's typing but not for setText, so refreshTexts can rewrite
      // a box without the text coming back here as an edit.
      connect(binding.edit, &QLineEdit::textEdited, this, [this, ref](const QString& text) {
        if (designer::PanelBox* box = designer::findBox(m_values, ref)) {
          box->edit(text.toStdString());
        }
      });
      connect(binding.edit, &QLineEdit::returnPressed, this, [this] {
        if (m_window.boards().current()) m_window.RedrawDesign(true);
      });
      auto* spinner = new QVBoxLayout;
      spinner->setSpacing(0);
      // Up steps by 1 and down by -1. With auto repeat a button held down keeps sending clicked,
      // and each of these makes another step.
      for (auto [button, direction] : {std::pair{binding.up, 1}, std::pair{binding.down, -1}}) {
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, ref, d = direction] { step(ref, d); });
        spinner->addWidget(button);
      }
      grid->addWidget(binding.edit, line, column);
      grid->addLayout(spinner, line, column + 1);
      column += 2;
      m_bindings.push_back(binding);
    }
    ++line;
  }
  if (scaleButton.caption) {
    // The button runs the scaling command of the Options menu and is
    // enabled with it.
    auto* button = new QPushButton(scaleButton.caption, content);
    button->setObjectName(QString(scaleButton.caption).remove(' '));
    QAction* command = m_window.commandAction(scaleButton.command);
    connect(button, &QPushButton::clicked, command, &QAction::trigger);
    // The changed signal reports later changes only, so the state is also copied once by hand
    // below. With the button as the connection's context, the connection ends when the button is
    // destroyed.
    const auto follow = [button, command] { button->setEnabled(command->isEnabled()); };
    connect(command, &QAction::changed, button, follow);
    follow();
    grid->addWidget(button, line, 0, 1, 4);
  }
  // The minimum comes before adjustSize, so the window is fitted to a content that can no longer
  // be squeezed below its rows.
  content->setMinimumSize(content->sizeHint());
  window->adjustSize();
  // Presses anywhere in the panel, its title bar included, tell whether the
  // user is activating it.
  m_windows.insert(window);
  window->installEventFilter(this);
  // The boxes already have the filter from above. Qt keeps a filter once per object, so their
  // events still arrive here a single time. A widget added to the panel later would not be
  // covered.
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

// The tests run in a fixed order, and a true result swallows the event. Scheduling a recalculation
// or a selection does not swallow it, so the press or focus change still reaches the widget.
bool ParameterPanels::eventFilter(QObject* watched, QEvent* event) {
  // A press into a panel that is not the active one activates it, which
  // recalculates. A press on a box gives it the focus first, which already
  // activates the panel, so the focus that a press brings counts as well.
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  const bool focusedByPress = event->type() == QEvent::FocusIn &&
                              static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
  if (pressed || focusedByPress) {
    // Whether the panel is active is asked now, at the press, because by the time the timer fires
    // it may have become active. The timer takes the panel's id, not the window pointer.
    if (PanelWindow* window = panelWindowOf(watched);
        window && window->mdiArea() && window->mdiArea()->activeSubWindow() != window) {
      // Afterwards, so that the press is not held up by the recalculation's
      // boxes.
      QTimer::singleShot(0, this, [this, id = window->id()] { panelActivated(id); });
    }
  }
  // Stands before the shortcut test, so with no board loaded a key press beeps whatever key it is.
  if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) &&
      !m_window.boards().current()) {
    QApplication::beep();
    return true;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(watched);
      edit && yieldsToWindowShortcut(*edit, *event)) {
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    // Up and Down in a box step it as its spinner does.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool up = key->key() == Qt::Key_Up;
    // The keypad flag is masked out because arrow keys may carry it. With Shift, Ctrl or Alt held
    // the key is left to the box.
    if ((up || key->key() == Qt::Key_Down) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      for (const Binding& b : m_bindings) {
        // Compares with the line edits alone, so an arrow key on another widget of the panel goes
        // on to its normal handling.
        if (b.edit != watched) continue;
        step(b.ref, up ? 1 : -1);
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusIn) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      // After the focus change is complete, which would otherwise place the
      // cursor; not when the focus has moved on meanwhile.
      QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus()) edit->selectAll();
      });
    }
  }
  if (event->type() == QEvent::FocusOut) {
    // Only the box with the focus shows a selection, also when the focus goes
    // to another panel; a context menu keeps it.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      edit->deselect();
    }
  }
  return QObject::eventFilter(watched, event);
}

// Climbs from the object itself through its parents to the nearest panel window. The result is
// nullptr when there is none, or when that window was not filled here.
PanelWindow* ParameterPanels::panelWindowOf(QObject* object) const {
  for (QObject* o = object; o; o = o->parent()) {
    if (auto* window = qobject_cast<PanelWindow*>(o)) {
      return m_windows.count(window) ? window : nullptr;
    }
  }
  return nullptr;
}

void ParameterPanels::panelActivated(PanelId id) {
  // Asked again because this runs from a timer, and the board may have been closed since the
  // press.
  if (!m_window.boards().current()) return;
  if (id == PanelId::kPlanAngles || id == PanelId::kDeckAngles || id == PanelId::kKickAngles) {
    // Must come before the redraw, which would otherwise start with the flags still set.
    m_window.drawing().markers().clearAngleFlags(0, 4);
  }
  m_window.RedrawDesign(true);
}

// Panels do not have a box for every index: Lifts has no row for station 2, so asking for that box
// gives nullptr.
QLineEdit* ParameterPanels::box(BoxRef ref) const {
  for (const Binding& b : m_bindings) {
    if (b.ref == ref) return b.edit;
  }
  return nullptr;
}

designer::PanelOptions ParameterPanels::options() const {
  return m_window.session().panelOptions();
}

void ParameterPanels::refreshTexts() {
  for (const Binding& b : m_bindings) {
    const designer::PanelBox* value = designer::findBox(m_values, b.ref);
    if (!value) continue;
    const QString text = QString::fromStdString(value->text);
    // Equal text is left alone because setText would move the cursor and drop the selection even
    // when nothing changes.
    if (b.edit->text() != text) b.edit->setText(text);
    b.edit->setEnabled(value->enabled);
    // The hint explains a disabled box; an empty string removes it once the box is enabled again.
    b.edit->setToolTip(value->enabled ? QString()
                                      : QString::fromStdString(designer::disabledBoxHint(b.ref)));
    b.up->setEnabled(value->enabled);
    b.down->setEnabled(value->enabled);
  }
}

void ParameterPanels::ShowBoardInPanels() {
  // The session fills the values first; the boxes are then written from them, so the reverse order
  // would show the old numbers.
  m_window.session().showBoardInPanels();
  showValues();
}

void ParameterPanels::showValues() {
  if (m_window.boards().current()) refreshTexts();
}

void ParameterPanels::clear() {
  // Empties the boxes but not the session's values, since clear does not send textEdited.
  for (const Binding& b : m_bindings) b.edit->clear();
}

// Takes one of two routes. Roundness opens an edit on the board and commits it; the other boxes
// step the panel values without opening an edit, and their numbers enter the board at the next
// recalculation.
void ParameterPanels::step(BoxRef ref, int direction) {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) {
    QApplication::beep();
    return;
  }
  if (ref.panel == Panel::PlanRound) {
    // The roundness goes into the board at once, as one edit: the tail curve
    // is drawn again and the windows beside the view follow.
    DesignSession& session = m_window.session();
    // Copied before the edit starts, because the step writes into the record and the old curve is
    // needed later to erase it from the view.
    const board::BoardRecord before = slot->record;
    board::BoardRecord* edited = session.beginEdit();
    if (!edited) return;
    // A step that changes nothing still leaves an edit open, so it is reverted before returning.
    if (!designer::stepRoundness(m_values, direction, *edited)) {
      (void)session.revert();
      return;
    }
    const Shown committed = session.commit();
    refreshTexts();
    // The board is fetched again after the commit, and the curve is redrawn before the refresh
    // lets the other windows follow.
    m_window.drawing().redrawTailCurve(before, *session.currentBoard());
    m_window.refresh(committed);
    return;
  }
  const designer::PanelOptions o = options();
  bool changed = false;
  if (designer::isLengthBox(ref)) {
    changed = static_cast<bool>(designer::stepLengthBox(m_values, ref, direction, slot->record, o));
  } else {
    changed = designer::stepAngleBox(m_values, ref, direction);
  }
  // A step without effect leaves both the texts and the marker as they are.
  if (!changed) return;
  refreshTexts();
  // Not every step yields a marker; with an empty result the view stays untouched.
  if (const auto marker =
          designer::spinnerMarker(m_values, ref, slot->record, o, m_window.drawing().scale())) {
    m_window.drawing().drawSpinnerMarker(*marker);
  }
}

}  // namespace kor::designer

/*
 * Edits a private copy of the current board's foil options and writes it back only on OK or Apply.
 * Clicks change m_options first, and the boxes are then redrawn from it, so what is on screen
 * follows the options and not the other way round. Cancel drops the copy with the window. The
 * curve boxes go through clickFoilCurve, while the angle boxes set their own entry directly.
 */
#include "apps/designer/options/frm_foil_opt.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "apps/designer/options/option_widgets.h"
#include "apps/designer/shell/design_shell.h"
#include "core/designer/design_session.h"

namespace kor::designer {

namespace {

// Turns an int index into a subscript type; a negative index would wrap to a huge one.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Names run from first to first + count - 1: numbered("FL", 5, 5) gives FL5 to FL9.
QStringList numbered(const QString& prefix, int first, int count) {
  QStringList names;
  for (int i = first; i < first + count; ++i) names << prefix + QString::number(i);
  return names;
}

// The position of a caption is the index of its box, so the order must match the options arrays;
// both flexi pages share this list.
const QStringList kSegmentCaptions = {"Stern-Tail", "Tail-Mid", "Mid-Entry", "Entry-Nose",
                                      "Nose-Bow"};
const QStringList kAngleCaptions = {"Variable Stern Angle", "VariableTail Angle",
                                    "Variable Entry Angle", "Variable Nose Angle",
                                    "Variable Bow Angle"};

}  // namespace

Frm_FoilOpt::Frm_FoilOpt(DesignShell& window, int tab)
    : QDialog(window.widget()), m_window(window) {
  setObjectName("Frm_FoilOpt");
  setWindowTitle("Foil Shape Properties");
  setWindowModality(Qt::ApplicationModal);
  // Without a current board the options keep their default values and the window still opens.
  if (const board::BoardList::Slot* slot = m_window.boards().current()) {
    m_options = designer::loadFoilOptions(slot->record);
  }

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName("TabStrip1");
  m_tabs->setUsesScrollButtons(false);  // every tab in sight
  const CheckBoxPage deckAngles = makeCheckBoxPage(kAngleCaptions, numbered("Dangles", 0, 5));
  const CheckBoxPage kickAngles = makeCheckBoxPage(kAngleCaptions, numbered("Kangles", 0, 5));
  const CheckBoxPage deckCurves = makeCheckBoxPage(kSegmentCaptions, numbered("FL", 0, 5));
  const CheckBoxPage rockerCurves = makeCheckBoxPage(kSegmentCaptions, numbered("FL", 5, 5));
  m_tabs->addTab(deckAngles.page, "Deck Angles");
  m_tabs->addTab(kickAngles.page, "Rocker Angles");
  m_tabs->addTab(deckCurves.page, "Deck Flexi Curve Options");
  m_tabs->addTab(rockerCurves.page, "Rocker Flexi Curve Options");

  // One index covers both pages: 0 to 4 are deck segments, 5 to 9 rocker segments. For k = 7 the
  // box is rockerCurves.boxes[2], named FL7 and captioned "Mid-Entry".
  for (int k = 0; k < 10; ++k) {
    QCheckBox* box = k < 5 ? deckCurves.boxes[at(k)] : rockerCurves.boxes[at(k - 5)];
    m_curves[at(k)] = box;
    // Listens to clicked and not toggled, because showOptions() sets the boxes itself and would
    // otherwise come back in here.
    connect(box, &QCheckBox::clicked, this, [this, k](bool checked) {
      designer::clickFoilCurve(m_options, k, checked);
      changed();
    });
  }
  for (int i = 0; i < 5; ++i) {
    m_deckAngles[at(i)] = deckAngles.boxes[at(i)];
    m_kickAngles[at(i)] = kickAngles.boxes[at(i)];
    connect(m_deckAngles[at(i)], &QCheckBox::clicked, this, [this, i](bool checked) {
      m_options.Dangles[at(i)].checked = checked;
      changed();
    });
    connect(m_kickAngles[at(i)], &QCheckBox::clicked, this, [this, i](bool checked) {
      m_options.Kangles[at(i)].checked = checked;
      changed();
    });
  }

  const DialogButtons buttons = makeDialogButtons(*this, "Command3D1_");
  // Index 2 is Apply and 0 is OK; makeDialogButtons has already wired Cancel at index 1.
  m_apply = buttons.buttons[2];
  connect(buttons.buttons[0], &QPushButton::clicked, this, &Frm_FoilOpt::accept);
  connect(m_apply, &QPushButton::clicked, this, &Frm_FoilOpt::apply);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons.row);

  showOptions();
  // Nothing to apply until a box is clicked.
  m_apply->setEnabled(false);
  // A tab number out of range opens the first tab.
  m_tabs->setCurrentIndex(tab >= kDeckAnglesTab && tab <= kRockerFlexiTab ? tab : kDeckAnglesTab);
}

// Redraws all twenty boxes, since clickFoilCurve is given the whole set and may change more than
// the entry clicked.
void Frm_FoilOpt::showOptions() {
  for (int k = 0; k < 10; ++k) showOptionBox(m_curves[at(k)], m_options.FL[at(k)]);
  for (int i = 0; i < 5; ++i) {
    showOptionBox(m_deckAngles[at(i)], m_options.Dangles[at(i)]);
    showOptionBox(m_kickAngles[at(i)], m_options.Kangles[at(i)]);
  }
}

void Frm_FoilOpt::changed() {
  showOptions();
  m_apply->setEnabled(true);
}

void Frm_FoilOpt::apply() { m_window.refresh(m_window.session().applyFoilOptions(m_options)); }

void Frm_FoilOpt::accept() {
  apply();
  QDialog::accept();
}

void Frm_FoilOpt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(*this);
}

}  // namespace kor::designer

/*
 * Builds the wizard's four pages once and then acts as a view of the flow object: widget signals
 * write the user's choices into the flow, and showPage rewrites the visible page from it after
 * each accepted step. Two flags guard this loop. m_loading is true while the code itself fills
 * widgets, so their signals are not taken for the user's choices; m_finishing is true once the
 * wizard is ending, so a lost activation cannot close it a second time. The flow exists only when
 * a board was open at construction, so the slots test it before use.
 */
#include "apps/designer/resize/frm_resize_wiz.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/designer/rails/window_prompts.h"
#include "apps/designer/resize/dimension_pictures.h"
#include "apps/designer/shell/design_shell.h"

namespace kor::designer {

using scaling::ScaleDimension;

namespace {

// Converts an index for std::array. A negative index would become a huge one, so callers holding
// an "unset" value test for it first, as showPointPage and showMethodPage do.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* instruction(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setMinimumWidth(380);
  return label;
}

// The dimensions page's check boxes, top to bottom.
constexpr ScaleDimension kListOrder[] = {ScaleDimension::Length, ScaleDimension::Width,
                                         ScaleDimension::Thickness, ScaleDimension::Rocker};
// Paired by position with kListOrder: check box 2 shows "Thickness" and reports
// ScaleDimension::Thickness. Reorder both arrays together.
constexpr const char* kDimensionCaptions[] = {"Length", "Width", "Thickness", "Rocker Lift"};

}  // namespace

// The pages are built while m_flow is still null, so nothing set during construction reaches the
// flow. The flow is created last, just before showPage first reads it.
Frm_Resize_Wiz::Frm_Resize_Wiz(DesignShell& shell, QWidget* parent)
    : QDialog(parent ? parent : shell.widget()), m_shell(shell) {
  setObjectName("Frm_Resize_Wiz");
  setWindowTitle(qs(kResizeWizardTitle));
  setModal(true);
  m_prompts = std::make_unique<WindowPrompts>(shell.prompter());

  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  m_pages = new QStackedWidget(this);
  m_scaleTypePage = buildScaleTypePage();
  m_dimensionsPage = buildDimensionsPage();
  m_pointPage = buildPointPage();
  m_methodPage = buildMethodPage();
  // The order of adding does not set the order of the steps, since showPage picks a page by its
  // pointer. It only makes the scale type page the one in front at first.
  for (QWidget* page : {m_scaleTypePage, m_dimensionsPage, m_pointPage, m_methodPage}) {
    m_pages->addWidget(page);
  }
  // Room for the tallest page (a question and six options) at any step, so
  // no page is squeezed when it comes to the front.
  m_pages->setMinimumSize(400, 270);
  body->addWidget(m_pages, 1);
  m_picture = new QLabel(this);
  m_picture->setObjectName("Picture2");
  // The label keeps the size of the length picture, and a pixmap is not scaled to fit it, so the
  // other dimensions' pictures should be of the same size.
  m_picture->setFixedSize(dimensionPicture(ScaleDimension::Length).size());
  body->addWidget(m_picture, 0, Qt::AlignTop);
  layout->addLayout(body, 1);

  m_progress = new QProgressBar(this);
  m_progress->setObjectName("FitProgress");
  m_progress->setFormat("Fitting the volume... %p%");
  m_progress->hide();
  layout->addWidget(m_progress);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // In the order of the Button enum, whose values index m_buttons below.
  static const char* const kCaptions[] = {"<&Back", "&Next>", "&Finish", "&Cancel"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(kCaptions[i], this);
    button->setObjectName(QString("Command1_%1").arg(i));
    // Push buttons in a dialog are auto-default otherwise, and Enter in a value box would then
    // press one of them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    m_buttons[at(i)] = button;
  }
  layout->addLayout(buttons);
  connect(m_buttons[kBack], &QPushButton::clicked, this, [this] { back(); });
  connect(m_buttons[kNext], &QPushButton::clicked, this, [this] { next(); });
  connect(m_buttons[kFinish], &QPushButton::clicked, this, [this] { finish(); });
  connect(m_buttons[kCancel], &QPushButton::clicked, this, &Frm_Resize_Wiz::reject);

  // The opening steps, once per opening.
  if (shell.session().currentBoard()) {
    m_flow = std::make_unique<ResizeWizardFlow>(
        shell.session(), shell.displayUnits());
  }
  showPage();
  // A reject made here would be lost, as exec has not started yet. The zero timer fires once its
  // event loop runs and closes the wizard then.
  if (!m_flow) QTimer::singleShot(0, this, &QDialog::reject);
}

// Defined here because the header only forward-declares WindowPrompts, and unique_ptr needs the
// complete type to delete it.
Frm_Resize_Wiz::~Frm_Resize_Wiz() = default;

QWidget* Frm_Resize_Wiz::buildScaleTypePage() {
  auto* page = new QWidget(this);
  page->setObjectName("Picture1_3");
  auto* v = new QVBoxLayout(page);
  m_instruct[3] = instruction("Instruct_3",
                              "Would you like to scale a particular set of dimensions up to get a "
                              "specific set of measurements or a volume .",
                              page);
  v->addWidget(m_instruct[3]);
  auto* group = new QButtonGroup(page);
  for (int i = 0; i < 2; ++i) {
    m_scaleType[at(i)] = new QRadioButton(i == 0 ? "Measurements" : "Volume", page);
    m_scaleType[at(i)]->setObjectName(QString("Opt_ScaleType_%1").arg(i));
    group->addButton(m_scaleType[at(i)], i);
    v->addWidget(m_scaleType[at(i)]);
  }
  // Every option acts when it becomes selected, by a click, the keyboard or
  // an assistive tool; the wizard showing its own choices (m_loading) does
  // not count.
  connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // Changing from Measurements to Volume emits two signals, id 0 going off and id 1 coming on;
    // testing `on` lets only the second one act.
    if (on && !m_loading) {
      chooseScaleType(id == 0 ? ResizeScaleType::Measurements : ResizeScaleType::Volume);
    }
  });
  m_instruct[4] = instruction("Instruct_4", {}, page);
  v->addWidget(m_instruct[4]);
  m_volumeRow = new QWidget(page);
  auto* row = new QHBoxLayout(m_volumeRow);
  row->setContentsMargins(0, 0, 0, 0);
  m_volume = new QLineEdit(m_volumeRow);
  m_volume->setObjectName("Txt_Volume");
  row->addWidget(m_volume, 1);
  row->addWidget(new QLabel("litres, to within", m_volumeRow));
  // The default text is in place before textChanged is connected, so the flow hears of the
  // tolerance only when it is edited.
  m_tolerance = new QLineEdit(qs(kDefaultVolumeTolerance), m_volumeRow);
  m_tolerance->setObjectName("Txt_Tolerance");
  m_tolerance->setMaximumWidth(60);
  row->addWidget(m_tolerance);
  row->addWidget(new QLabel("litres", m_volumeRow));
  v->addWidget(m_volumeRow);
  v->addStretch(1);
  // Hidden until chooseScaleType is called with Volume.
  m_instruct[4]->hide();
  m_volumeRow->hide();
  connect(m_volume, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!m_flow) return;
    m_flow->setVolumeText(text.toStdString());
    // The typed volume can change which buttons the flow allows, so they are read again at each
    // keystroke.
    showButtons();
  });
  connect(m_tolerance, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (m_flow) m_flow->setToleranceText(text.toStdString());
  });
  return page;
}

QWidget* Frm_Resize_Wiz::buildDimensionsPage() {
  auto* page = new QWidget(this);
  page->setObjectName("Picture1_0");
  auto* v = new QVBoxLayout(page);
  m_instruct[0] = instruction(
      "Instruct_0", "Please select which dimensions of the board you would like to resize.", page);
  v->addWidget(m_instruct[0]);
  for (int i = 0; i < 4; ++i) {
    m_dims[at(i)] = new QCheckBox(kDimensionCaptions[i], page);
    m_dims[at(i)]->setObjectName(QString("Chk_Dim_%1").arg(i));
    connect(m_dims[at(i)], &QCheckBox::toggled, this, [this, i](bool on) {
      if (m_loading || !m_flow) return;
      // One index serves the check box, its caption and kListOrder, which turns the row into the
      // dimension the flow knows.
      m_flow->setDimensionChecked(kListOrder[i], on);
      showButtons();
    });
    v->addWidget(m_dims[at(i)]);
  }
  v->addStretch(1);
  return page;
}

QWidget* Frm_Resize_Wiz::buildPointPage() {
  auto* page = new QWidget(this);
  page->setObjectName("Picture1_1");
  auto* v = new QVBoxLayout(page);
  // Left without text, like the options below: this page serves two steps, and showPointPage fills
  // in the question and captions for the current one.
  m_instruct[1] = instruction("Instruct_1", {}, page);
  v->addWidget(m_instruct[1]);
  m_pointGroup = new QButtonGroup(page);
  for (int i = 0; i < scaling::kPointOptions; ++i) {
    m_points[at(i)] = new QRadioButton(page);
    m_points[at(i)]->setObjectName(QString("Opt_Point_%1").arg(i));
    m_pointGroup->addButton(m_points[at(i)], i);
    v->addWidget(m_points[at(i)]);
  }
  connect(m_pointGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !m_loading) pointClicked(id);
  });
  v->addStretch(1);
  return page;
}

QWidget* Frm_Resize_Wiz::buildMethodPage() {
  auto* page = new QWidget(this);
  page->setObjectName("Picture1_2");
  auto* v = new QVBoxLayout(page);
  m_instruct[2] = instruction("Instruct_2", {}, page);
  v->addWidget(m_instruct[2]);
  m_methodGroup = new QButtonGroup(page);
  for (int i = 0; i < 2; ++i) {
    auto* row = new QHBoxLayout;
    m_methods[at(i)] = new QRadioButton(i == 0 ? "Percentage" : "Measurement", page);
    m_methods[at(i)]->setObjectName(QString("Opt_Method_%1").arg(i));
    m_methodGroup->addButton(m_methods[at(i)], i);
    row->addWidget(m_methods[at(i)]);
    m_values[at(i)] = new QLineEdit("100", page);
    m_values[at(i)]->setObjectName(QString("Txt_Value_%1").arg(i));
    // A value box opens only when its method is chosen; methodClicked and showMethodPage take the
    // enabled state from the flow.
    m_values[at(i)]->setEnabled(false);
    row->addWidget(m_values[at(i)], 1);
    v->addLayout(row);
    // Kept quietly while typing; an unreadable value is reported at Next or
    // Finish.
    connect(m_values[at(i)], &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (!m_loading && m_flow) m_flow->editValue(i, text.toStdString());
    });
  }
  connect(m_methodGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !m_loading) methodClicked(id);
  });
  v->addStretch(1);
  return page;
}

void Frm_Resize_Wiz::showButtons() {
  // Without a flow these three are greyed, while Cancel is never touched here and stays usable.
  m_buttons[kBack]->setEnabled(m_flow && m_flow->backEnabled());
  m_buttons[kNext]->setEnabled(m_flow && m_flow->nextEnabled());
  m_buttons[kFinish]->setEnabled(m_flow && m_flow->finishEnabled());
}

// Leaves no option of the group selected. An exclusive group refuses to uncheck its selected
// button, so exclusivity is lifted for the loop. The earlier m_loading is put back instead of
// false, because the callers are still filling their page with it set.
void Frm_Resize_Wiz::clearOptions(QButtonGroup* group) {
  const bool loading = m_loading;
  m_loading = true;
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
  m_loading = loading;
}

void Frm_Resize_Wiz::showPicture() {
  const auto dimension = m_flow ? m_flow->picture() : std::nullopt;
  const bool front = dimension.has_value();
  // isVisibleTo tells whether the picture would show with the wizard open. Plain isVisible is
  // false for every child until then, and the constructor already comes through here.
  const bool changed = m_picture->isVisibleTo(this) != front;
  m_picture->setVisible(front);
  // Resizes only when the picture appears or disappears, so a change from one dimension to another
  // leaves the window's size alone.
  if (changed) adjustSize();
  if (front) m_picture->setPixmap(dimensionPicture(*dimension));
}

void Frm_Resize_Wiz::report(const ResizeRefusal& refusal) {
  // Asked through m_prompts, not the shell's prompter, so that event() can tell this box from the
  // user moving to another window.
  m_prompts->ask({refusal.message.title, refusal.message.message,
                  static_cast<Buttons>(designer::Button::Ok), MessageIcon::Exclamation});
  // The focus moves after the box has closed, to the field that was refused; other refusals leave
  // it where it was.
  if (refusal.box == ResizeBox::Volume) m_volume->setFocus();
  if (refusal.box == ResizeBox::Tolerance) m_tolerance->setFocus();
}

// ---------------------------------------------------------------------------
// The pages.

void Frm_Resize_Wiz::showPage() {
  // Comes before the test for a flow, so the buttons are also greyed when no board was open.
  showButtons();
  if (!m_flow) return;
  switch (m_flow->page()) {
    case ResizePage::ScaleType:
      m_pages->setCurrentWidget(m_scaleTypePage);
      break;
    case ResizePage::Dimensions:
      m_pages->setCurrentWidget(m_dimensionsPage);
      break;
    case ResizePage::Point:
    case ResizePage::VolumeDimension:
      // Filled before it comes to the front, so the texts of an earlier step are not seen.
      showPointPage();
      m_pages->setCurrentWidget(m_pointPage);
      break;
    case ResizePage::Method:
      showMethodPage();
      m_pages->setCurrentWidget(m_methodPage);
      break;
  }
  showPicture();
}

void Frm_Resize_Wiz::showPointPage() {
  m_loading = true;
  m_instruct[1]->setText(qs(m_flow->pointQuestion()));
  const auto options = m_flow->pointOptions();
  // Option i of the flow belongs to button i, and a click sends i back through choosePoint. The
  // flow may return at most kPointOptions entries.
  for (std::size_t i = 0; i < options.size(); ++i) {
    m_points[i]->setText(qs(options[i].caption));
    m_points[i]->setEnabled(options[i].enabled);
    m_points[i]->setVisible(options[i].visible);
  }
  const int checked = m_flow->checkedPoint();
  // A negative value means nothing is chosen yet. The buttons are shared between steps, so a
  // selection left from an earlier one must be cleared.
  if (checked >= 0) {
    m_points[at(checked)]->setChecked(true);
  } else {
    clearOptions(m_pointGroup);
  }
  m_loading = false;
}

void Frm_Resize_Wiz::showMethodPage() {
  // Setting the texts below emits textChanged; without this flag editValue would write the flow's
  // own texts back into it.
  m_loading = true;
  m_instruct[2]->setText(qs(m_flow->methodDescription()));
  const ResizeMethodBoxes boxes = m_flow->methodBoxes();
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    m_values[i]->setText(qs(boxes.texts[i]));
    m_values[i]->setEnabled(boxes.enabled[i]);
  }
  if (boxes.method >= 0) {
    m_methods[at(boxes.method)]->setChecked(true);
    QLineEdit* box = m_values[at(boxes.method)];
    box->setFocus();
    // With the text selected, the first key typed replaces the old value.
    box->selectAll();
  } else {
    clearOptions(m_methodGroup);
  }
  m_loading = false;
}

// ---------------------------------------------------------------------------
// What the user does.

void Frm_Resize_Wiz::chooseScaleType(ResizeScaleType type) {
  if (!m_flow) return;
  m_flow->chooseScaleType(type);
  const bool volume = type == ResizeScaleType::Volume;
  m_instruct[4]->setVisible(volume);
  m_volumeRow->setVisible(volume);
  // The volume row has just appeared or gone, so the window is fitted to its contents again.
  adjustSize();
  if (volume) {
    m_instruct[4]->setText(qs(m_flow->volumeInstruction()));
    m_volume->setEnabled(true);
    m_volume->setFocus();
  }
  showButtons();
}

void Frm_Resize_Wiz::pointClicked(int option) {
  // When the flow turns the option down, the buttons stay as they are.
  if (m_flow && m_flow->choosePoint(option)) showButtons();
}

void Frm_Resize_Wiz::methodClicked(int method) {
  if (!m_flow) return;
  // The text already in the box goes along with the method, so the flow has a value even if the
  // user types nothing.
  m_flow->chooseMethod(method, m_values[at(method)]->text().toStdString());
  const ResizeMethodBoxes boxes = m_flow->methodBoxes();
  // Must come before setFocus, since a disabled box cannot take the focus.
  for (std::size_t i = 0; i < m_values.size(); ++i) m_values[i]->setEnabled(boxes.enabled[i]);
  QLineEdit* box = m_values[at(method)];
  box->setFocus();
  box->selectAll();
  showButtons();
}

void Frm_Resize_Wiz::back() {
  if (!m_flow) return;
  m_flow->back();
  showPage();
}

void Frm_Resize_Wiz::next() {
  if (!m_flow) return;
  // On a refusal the page is not shown again, so the user's entries stay in place to be corrected.
  if (const auto refusal = m_flow->next()) {
    report(*refusal);
    return;
  }
  showPage();
}

void Frm_Resize_Wiz::finish() {
  if (!m_flow) return;
  // Everything is checked before apply, which hides or locks the wizard and cannot return to the
  // page.
  if (const auto refusal = m_flow->finishRefusal()) {
    report(*refusal);
    return;
  }
  apply();
}

void Frm_Resize_Wiz::reject() {
  // Escape, the close box and Cancel end the wizard; it changed nothing, so
  // nothing needs putting back. Losing the activation only closes.
  m_finishing = true;
  QDialog::reject();
}

bool Frm_Resize_Wiz::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // Waits for the event loop because the window gaining the activation may not be known yet
    // during this event. With `this` as context, the call is dropped if the wizard is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
      if (!m_finishing && activationMovedAway(*this, *m_prompts)) {
        m_finishing = true;
        QDialog::reject();
      }
    });
  }
  return QDialog::event(e);
}

// ---------------------------------------------------------------------------
// Finish: the session makes the change; the volume fit shows its progress.

void Frm_Resize_Wiz::apply() {
  // Set before anything is hidden: hiding takes the activation away, and the check queued by
  // event() would otherwise reject the wizard in the middle of the change.
  m_finishing = true;
  scaling::FitProgress progress;
  if (m_flow->page() == ResizePage::VolumeDimension) {
    m_pages->setEnabled(false);
    // Includes Cancel, so a fit once started runs to its end.
    for (QPushButton* b : m_buttons) b->setEnabled(false);
    // A starting range only; the callback replaces the maximum with the one the fit reports.
    m_progress->setRange(0, scaling::VolumeFitOptions{}.maxIterations);
    m_progress->setValue(0);
    m_progress->show();
    progress = [this](int iteration, int most) {
      m_progress->setMaximum(most);
      m_progress->setValue(iteration);
      // The fit keeps the event loop waiting, so the bar repaints only through this call. User
      // input is left out, so no click or key can re-enter the wizard during the fit.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
  } else {
    // Measurements show no progress: the wizard goes at once and `progress` stays an empty
    // function.
    hide();
  }
  const Shown shown = m_flow->apply(m_shell.session(), progress);
  hide();
  if (shown.done) {
    // Refreshed first, so the board behind the summary box already has its new size.
    m_shell.refresh(shown);
    showSummary();
  }
  // Also reached when nothing was done; the wizard then closes without a refresh or a summary.
  accept();
}

// The wizard ends by saying what it changed, so the shaper sees the new
// figures against the old without looking for them in the panels.
void Frm_Resize_Wiz::showSummary() {
  const std::string text = m_flow->summary(m_shell.session());
  if (text.empty()) return;
  // The shell's own prompter will do here: m_finishing is already set, so this box cannot make the
  // wizard close itself.
  m_shell.prompter().message(windowTitle(), QString::fromStdString(text), QMessageBox::Ok,
                             qt::Icon::Information);
}

}  // namespace kor::designer

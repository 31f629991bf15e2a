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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "apps/designer/rails/window_prompts.h"
#include "apps/designer/resize/dimension_pictures.h"
#include "apps/designer/shell/design_shell.h"
#include "core/scaling/resize_summary.h"
#include "core/scaling/scaling_texts.h"
#include "core/shapelib/volume_library.h"
#include "core/units/length_parse.h"

namespace kor::designer {

using scaling::ScaleDimension;
using scaling::ScaleInfo;

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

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

// The dimensions in the order the measurement path lists them.
constexpr ScaleDimension kListOrder[] = {ScaleDimension::Length, ScaleDimension::Width,
                                         ScaleDimension::Thickness, ScaleDimension::Rocker};
constexpr const char* kDimensionCaptions[] = {"Length", "Width", "Thickness", "Rocker Lift"};

constexpr std::string_view kVolumeDefaultTolerance = "0.1";

std::optional<double> positiveNumber(const QString& text) {
  const auto number = units::ParseNumber(text.trimmed().toStdString());
  if (!number || text.trimmed().isEmpty() || !(*number > 0) || !std::isfinite(*number)) {
    return std::nullopt;
  }
  return *number;
}

}  // namespace

Frm_Resize_Wiz::Frm_Resize_Wiz(DesignShell& shell, QWidget* parent)
    : QDialog(parent ? parent : shell.widget()), m_shell(shell) {
  setObjectName("Frm_Resize_Wiz");
  setWindowTitle("Board Resize Wizard");
  setModal(true);
  m_prompts = std::make_unique<WindowPrompts>(shell.prompter());

  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  m_pages = new QStackedWidget(this);
  m_scaleTypePage = buildScaleTypePage();
  m_dimensionsPage = buildDimensionsPage();
  m_pointPage = buildPointPage();
  m_methodPage = buildMethodPage();
  for (QWidget* page : {m_scaleTypePage, m_dimensionsPage, m_pointPage, m_methodPage}) {
    m_pages->addWidget(page);
  }
  // Room for the tallest page (a question and six options) at any step, so
  // no page is squeezed when it comes to the front.
  m_pages->setMinimumSize(400, 270);
  body->addWidget(m_pages, 1);
  m_picture = new QLabel(this);
  m_picture->setObjectName("Picture2");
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
  static const char* const kCaptions[] = {"<&Back", "&Next>", "&Finish", "&Cancel"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(kCaptions[i], this);
    button->setObjectName(QString("Command1_%1").arg(i));
    button->setAutoDefault(false);
    buttons->addWidget(button);
    m_buttons[at(i)] = button;
  }
  layout->addLayout(buttons);
  connect(m_buttons[kBack], &QPushButton::clicked, this, [this] { back(); });
  connect(m_buttons[kNext], &QPushButton::clicked, this, [this] { next(); });
  connect(m_buttons[kFinish], &QPushButton::clicked, this, [this] { finish(); });
  connect(m_buttons[kCancel], &QPushButton::clicked, this, [this] { cancel(); });

  // The opening steps, once per opening.
  m_page = 0;
  m_lastPage = false;
  for (Button b : {kBack, kNext, kFinish}) setButton(b, false);
  const board::BoardRecord* board = shell.session().currentBoard();
  if (board) {
    m_copy = *board;
    for (const ScaleDimension d : kListOrder) {
      m_infos[static_cast<std::size_t>(d)] = std::make_unique<ScaleInfo>(d, m_copy);
    }
  }
  showPage();
  if (!board) QTimer::singleShot(0, this, &QDialog::reject);
}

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
    if (on && !m_loading) chooseScaleType(id);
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
  m_tolerance = new QLineEdit(qs(kVolumeDefaultTolerance), m_volumeRow);
  m_tolerance->setObjectName("Txt_Tolerance");
  m_tolerance->setMaximumWidth(60);
  row->addWidget(m_tolerance);
  row->addWidget(new QLabel("litres", m_volumeRow));
  v->addWidget(m_volumeRow);
  v->addStretch(1);
  m_instruct[4]->hide();
  m_volumeRow->hide();
  // Next waits for a volume; what it holds is checked when Next is pressed.
  connect(m_volume, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (m_page == 0 && m_scaleType[1]->isChecked()) setButton(kNext, !text.trimmed().isEmpty());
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
    connect(m_dims[at(i)], &QCheckBox::toggled, this, [this] {
      if (!m_loading) dimensionClicked();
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
    m_values[at(i)]->setEnabled(false);
    row->addWidget(m_values[at(i)], 1);
    v->addLayout(row);
    connect(m_values[at(i)], &QLineEdit::textChanged, this, [this, i] { valueEdited(i); });
  }
  connect(m_methodGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !m_loading) methodClicked(id);
  });
  v->addStretch(1);
  return page;
}

units::DisplayUnits Frm_Resize_Wiz::units() const { return m_shell.displayUnits(); }

void Frm_Resize_Wiz::setButton(Button b, bool on) { m_buttons[at(b)]->setEnabled(on); }

void Frm_Resize_Wiz::clearOptions(QButtonGroup* group) {
  const bool loading = m_loading;
  m_loading = true;
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
  m_loading = loading;
}

void Frm_Resize_Wiz::showPicture(bool front) {
  const bool changed = m_picture->isVisibleTo(this) != front;
  m_picture->setVisible(front);
  if (changed) adjustSize();
  if (front && !m_selected.empty()) m_picture->setPixmap(dimensionPicture(current().dimension()));
}

// ---------------------------------------------------------------------------
// The scale type page.

void Frm_Resize_Wiz::chooseScaleType(int type) {
  const bool volume = type == 1;
  m_instruct[4]->setVisible(volume);
  m_volumeRow->setVisible(volume);
  adjustSize();
  if (!volume) {
    setButton(kNext, true);
    return;
  }
  board::BoardRecord present = m_copy;
  char litres[32];
  std::snprintf(litres, sizeof litres, "%.1f", shapelib::QuickVolume(present));
  m_instruct[4]->setText(QString("The present volume of the board is %1 litres. Please enter the "
                                 "volume you wish to achieve")
                             .arg(litres));
  m_volume->setEnabled(true);
  m_volume->setFocus();
  setButton(kNext, !m_volume->text().trimmed().isEmpty());
}

bool Frm_Resize_Wiz::readVolume(double& litres, double& tolerance) {
  const auto volume = positiveNumber(m_volume->text());
  const auto within = positiveNumber(m_tolerance->text());
  if (!volume || !within) {
    m_prompts->ask({std::string(scaling::kScalingWarningTitle),
                    std::string(volume ? scaling::kToleranceAboveZero : scaling::kVolumeAboveZero),
                    static_cast<Buttons>(designer::Button::Ok), MessageIcon::Exclamation});
    (volume ? m_tolerance : m_volume)->setFocus();
    return false;
  }
  litres = *volume;
  tolerance = *within;
  return true;
}

// ---------------------------------------------------------------------------
// The buttons.

void Frm_Resize_Wiz::back() {
  if (m_volumePath) {
    m_volumePath = false;
    m_page = 0;
  } else if (m_page == 3 && m_dims[0]->isChecked()) {
    m_page = 1;
  } else {
    m_page = std::max(0, m_page - 1);
  }
  if (m_page == 0) setButton(kBack, false);
  m_lastPage = false;
  setButton(kFinish, false);
  setButton(kNext, true);
  showPage();
}

void Frm_Resize_Wiz::next() {
  if (m_page == 0 && m_scaleType[1]->isChecked()) {
    double litres = 0, tolerance = 0;
    if (!readVolume(litres, tolerance)) return;
    showVolumeChoice();
    return;
  }
  // A method page is left only with a value that can be applied.
  if (m_pages->currentWidget() == m_methodPage && reportProblem(current())) return;
  setButton(kNext, false);
  setButton(kBack, true);
  ++m_page;
  showPage();
}

void Frm_Resize_Wiz::finish() {
  if (m_volumePath) {
    fitVolume();
    return;
  }
  for (std::size_t k = 0; k < m_selected.size(); ++k) {
    if (reportProblem(scaleInfo(m_selected[k]))) return;
  }
  m_page = 999;
  showPage();
}

void Frm_Resize_Wiz::cancel() {
  // The wizard changes the board only at Finish; should it differ from the
  // copy all the same, the copy is put back.
  restoreCopy();
  m_finishing = true;
  QDialog::reject();
}

void Frm_Resize_Wiz::restoreCopy() {
  board::BoardRecord* board = m_shell.session().currentBoard();
  if (!board || *board == m_copy) return;
  *board = m_copy;
  m_shell.refresh({true, kRefreshPanels | kRefreshView | kRefreshFigures});
}

void Frm_Resize_Wiz::reject() {
  // Escape and the close box cancel; losing the activation only closes.
  if (!m_finishing) {
    cancel();
    return;
  }
  QDialog::reject();
}

bool Frm_Resize_Wiz::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    QTimer::singleShot(0, this, [this] {
      if (!m_finishing && activationMovedAway(*this, *m_prompts)) {
        m_finishing = true;
        QDialog::reject();
      }
    });
  }
  return QDialog::event(e);
}

bool Frm_Resize_Wiz::reportProblem(const ScaleInfo& info) {
  const auto problem = info.problem();
  if (!problem) return false;
  m_prompts->ask({problem->title, problem->message, static_cast<Buttons>(designer::Button::Ok),
                  MessageIcon::Exclamation});
  return true;
}

// ---------------------------------------------------------------------------
// The measurement path.

void Frm_Resize_Wiz::dimensionClicked() {
  setButton(kBack, true);
  bool any = false;
  for (QCheckBox* box : m_dims) any = any || box->isChecked();
  setButton(kNext, any);
}

void Frm_Resize_Wiz::updateSelected() {
  for (int i = 0; i < 4; ++i) {
    const ScaleDimension d = kListOrder[i];
    const auto found = std::find(m_selected.begin(), m_selected.end(), d);
    if (m_dims[at(i)]->isChecked() && found == m_selected.end()) m_selected.push_back(d);
    if (!m_dims[at(i)]->isChecked() && found != m_selected.end()) m_selected.erase(found);
  }
  // The length has no point page: it always comes first.
  const auto length = std::find(m_selected.begin(), m_selected.end(), ScaleDimension::Length);
  if (length != m_selected.end()) std::rotate(m_selected.begin(), length, length + 1);
}

void Frm_Resize_Wiz::showPage() {
  if (m_page == 999) {
    applyMeasurements();
    return;
  }
  if (m_page == 0) {
    m_pages->setCurrentWidget(m_scaleTypePage);
    showPicture(false);
    return;
  }
  if (m_page == 1) {
    m_pages->setCurrentWidget(m_dimensionsPage);
    bool any = false;
    for (QCheckBox* box : m_dims) any = any || box->isChecked();
    setButton(kNext, any);
    showPicture(false);
    return;
  }
  if (m_page == 2) {
    updateSelected();
    if (m_selected.empty()) {
      m_page = 1;
      showPage();
      return;
    }
    m_current = 0;
    if (m_selected.front() == ScaleDimension::Length) m_page = 3;
  }
  const std::size_t k = static_cast<std::size_t>(m_page / 2);  // entry k, counted from 1
  if (k < 1 || k > m_selected.size()) return;
  m_current = k - 1;
  const bool pointPage = m_page % 2 == 0;
  m_lastPage = !pointPage && m_selected.size() == k;
  ScaleInfo& info = current();
  m_pages->setCurrentWidget(pointPage ? m_pointPage : m_methodPage);
  display(info);
  if (pointPage) {
    setButton(kNext, info.pointSet());
  } else {
    setButton(kNext, !m_lastPage && info.methodSet());
    setButton(kFinish, m_lastPage && info.methodSet());
  }
  showPicture(true);
}

void Frm_Resize_Wiz::display(ScaleInfo& info) {
  m_loading = true;
  const bool length = info.dimension() == ScaleDimension::Length;
  if (!length) {
    for (int i = 0; i < scaling::kPointOptions; ++i) {
      QRadioButton* option = m_points[at(i)];
      option->setText(qs(info.heading(i)));
      option->setEnabled(info.optionEnabled(i));
      option->setVisible(info.optionVisible(i));
    }
  }
  m_instruct[1]->setText(qs(info.question()));
  m_instruct[2]->setText(QString::fromStdString(info.description(units())));
  if (info.pointSet()) {
    const QString present = QString::fromStdString(info.presentText(units()));
    if (!info.methodSet()) {
      m_values[0]->setText("100");
      m_values[1]->setText(present);
      for (QLineEdit* box : m_values) box->setEnabled(false);
      clearOptions(m_methodGroup);
    } else if (info.isMethod(scaling::kMethodPercentage)) {
      m_values[0]->setText(QString::fromStdString(info.percentageText()));
      m_values[1]->setText(present);
      m_values[0]->setEnabled(true);
      m_values[1]->setEnabled(false);
      m_methods[0]->setChecked(true);
    } else {
      m_values[0]->setText("100");
      m_values[1]->setText(QString::fromStdString(info.measurementText(units())));
      m_values[0]->setEnabled(false);
      m_values[1]->setEnabled(true);
      m_methods[1]->setChecked(true);
    }
    if (info.methodSet()) {
      QLineEdit* box = m_values[at(info.method())];
      box->setFocus();
      box->selectAll();
    }
    if (!length) m_points[at(info.point())]->setChecked(true);
  } else if (!length) {
    clearOptions(m_pointGroup);
  }
  m_loading = false;
}

void Frm_Resize_Wiz::pointClicked(int option) {
  if (m_volumePath) {
    m_volumeDimension = option;
    setButton(kBack, true);
    setButton(kFinish, true);
    setButton(kNext, false);
    return;
  }
  if (m_selected.empty() || !current().setPoint(option)) return;
  setButton(kBack, true);
  setButton(kNext, true);
}

void Frm_Resize_Wiz::methodClicked(int method) {
  if (m_selected.empty()) return;
  current().setMethod(method, m_values[at(method)]->text().toStdString());
  m_values[at(1 - method)]->setEnabled(false);
  QLineEdit* box = m_values[at(method)];
  box->setEnabled(true);
  box->setFocus();
  box->selectAll();
  if (!m_lastPage) {
    setButton(kBack, true);
    setButton(kNext, true);
  } else {
    setButton(kFinish, true);
  }
}

void Frm_Resize_Wiz::valueEdited(int method) {
  if (m_loading || m_selected.empty() || m_volumePath) return;
  ScaleInfo& info = current();
  // Kept quietly while typing; an unreadable value is reported at Next or
  // Finish.
  if (info.isMethod(method)) info.setMethod(method, m_values[at(method)]->text().toStdString());
}

void Frm_Resize_Wiz::applyMeasurements() {
  std::vector<ScaleStep> steps;
  for (const ScaleDimension d : m_selected) steps.push_back({d, scaleInfo(d).value()});
  m_finishing = true;
  hide();
  const board::BoardRecord before = *m_shell.session().currentBoard();
  m_shell.refresh(m_shell.session().resizeBoard(steps));
  showSummary(before);
  accept();
}

// ---------------------------------------------------------------------------
// The volume path.

void Frm_Resize_Wiz::showVolumeChoice() {
  m_volumePath = true;
  m_volumeDimension = -1;
  m_page = 1;
  m_instruct[1]->setText(
      "Please choose a set of dimensions that you want to change to get this volume.");
  for (int i = 0; i < scaling::kPointOptions; ++i) {
    QRadioButton* option = m_points[at(i)];
    option->setVisible(i < 3);
    if (i < 3) {
      option->setText(kDimensionCaptions[i]);
      option->setEnabled(true);
    }
  }
  clearOptions(m_pointGroup);
  showPicture(false);
  m_pages->setCurrentWidget(m_pointPage);
  setButton(kFinish, false);
  m_lastPage = true;
  setButton(kNext, false);
  setButton(kBack, true);
}

// The wizard ends by saying what it changed, so the shaper sees the new
// figures against the old without looking for them in the panels.
void Frm_Resize_Wiz::showSummary(const board::BoardRecord& before) {
  const board::BoardRecord* after = m_shell.session().currentBoard();
  if (!after) return;
  const std::string text = scaling::resizeSummary(before, *after, m_shell.displayUnits());
  m_shell.prompter().message(windowTitle(), QString::fromStdString(text), QMessageBox::Ok,
                             qt::Icon::Information);
}

void Frm_Resize_Wiz::fitVolume() {
  double litres = 0, tolerance = 0;
  if (m_volumeDimension < 0 || !readVolume(litres, tolerance)) return;
  m_finishing = true;
  m_pages->setEnabled(false);
  for (QPushButton* b : m_buttons) b->setEnabled(false);
  m_progress->setRange(0, scaling::VolumeFitOptions{}.maxIterations);
  m_progress->setValue(0);
  m_progress->show();
  const auto progress = [this](int iteration, int most) {
    m_progress->setMaximum(most);
    m_progress->setValue(iteration);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  const board::BoardRecord before = *m_shell.session().currentBoard();
  const Shown shown = m_shell.session().fitVolume(
      litres, static_cast<ScaleDimension>(m_volumeDimension), tolerance, progress);
  m_progress->setValue(m_progress->maximum());
  hide();
  if (shown.done) {
    m_shell.refresh(shown);
    showSummary(before);
  } else {
    // The fit works on copies; the board is as the wizard found it.
    restoreCopy();
  }
  accept();
}

}  // namespace kor::designer

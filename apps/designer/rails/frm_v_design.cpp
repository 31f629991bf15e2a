/*
 * Lets the user edit a board's V on a cross-section picture and stores it only on accept. The
 * constructor fills the boxes and slider from the record, then connects the signals. From there
 * the angle needs only draw(), while a new maximum V position goes through readSection(), fit()
 * and draw() in that order, because each uses what the one before left in m_section and m_scales.
 * Every look at the record goes through board(), which gives nothing once another board is
 * current. Closing by any route ends in the finished handler, which hands the display back to the
 * shell.
 */
#include "apps/designer/rails/frm_v_design.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/designer/options/option_widgets.h"
#include "apps/designer/rails/rail_picture.h"
#include "apps/designer/rails/window_prompts.h"
#include "apps/designer/shell/design_shell.h"
#include "core/rails/v_section_picture.h"
#include "core/shapelib/board_shape.h"
#include "core/text/val.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"

namespace kor::designer {
namespace {

// The loops count in int, while std::array is indexed with an unsigned size.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Frm_VDesign::Frm_VDesign(DesignShell& shell, QWidget* parent)
    : QDialog(parent ? parent : shell.widget(), Qt::Window), m_shell(shell) {
  setObjectName("Frm_VDesign");
  setWindowTitle("Board V Design");
  m_prompts = std::make_unique<WindowPrompts>(shell.prompter());

  auto* layout = new QVBoxLayout(this);
  m_pic = new RailPicture("pic", {480, 240}, this);
  layout->addWidget(m_pic, 1);

  auto* angleRow = new QHBoxLayout;
  m_slider = new QSlider(Qt::Horizontal, this);
  m_slider->setObjectName("Slider1");
  m_slider->setRange(0, rails::kVSliderMaximum);
  // The slider counts tenths of a degree, so a page step of 10 is one whole degree.
  m_slider->setPageStep(10);
  angleRow->addWidget(m_slider, 1);
  layout->addLayout(angleRow);

  static const char* const kLabels[] = {"Maximum V Angle", "V starting at", "Maximum V position",
                                        "V ending at"};
  auto* form = new QFormLayout;
  for (int i = 0; i < 4; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("text_%1").arg(i));
    // The filter sends each box's focus events to eventFilter(), which selects the text.
    box->installEventFilter(this);
    m_boxes[at(i)] = box;
    form->addRow(kLabels[i], box);
  }
  auto* smoothing = new QGroupBox("Smoothing", this);
  auto* options = new QVBoxLayout(smoothing);
  static const char* const kOptions[] = {"&Linear", "&Semi-Smoothed", "S&moothed"};
  for (int i = 0; i < 3; ++i) {
    m_smoothing[at(i)] = new QRadioButton(kOptions[i], smoothing);
    m_smoothing[at(i)]->setObjectName(QString("Option3D1_%1").arg(i));
    options->addWidget(m_smoothing[at(i)]);
  }
  auto* values = new QHBoxLayout;
  values->addLayout(form, 1);
  values->addWidget(smoothing);
  layout->addLayout(values);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command3D1_0");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command3D1_1");
  // Enter in a box redraws the section; only the OK button accepts. No
  // button may become the default one, or Enter would close the window.
  for (QPushButton* button : {ok, cancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &Frm_VDesign::accept);
  connect(cancel, &QPushButton::clicked, this, &Frm_VDesign::reject);

  // Opening, once: the section at the maximum V and the board's values.
  m_target = m_shell.session().currentTarget();
  // board() compares with m_target, so the target has to be set first. The values are loaded
  // before any signal is connected, so setting the slider here runs no handler.
  if (const board::BoardRecord* record = board()) {
    const auto units = m_shell.displayUnits();
    // The record's own angle is kept for drawing, because the slider can hold only whole tenths.
    m_angle = record->VMaxAngle;
    m_slider->setValue(rails::vSliderValue(record->VMaxAngle));
    const std::array<float, 3> positions = {record->VStart, record->VMaxPosition, record->VEnd};
    // Box 0 is the angle, so the positions are shifted by one: box 1 takes VStart, box 2
    // VMaxPosition and box 3 VEnd.
    for (int i = 1; i < 4; ++i) {
      m_boxes[at(i)]->setText(QString::fromStdString(
          units::FormatLength(units, units::LengthKind::Short, positions[at(i - 1)])));
    }
    // A stored -1 selects option 2, the same as a stored 2. Any other value outside 0 to 2 leaves
    // all three buttons unchecked.
    const int smoothingOption = record->VSmoothing == -1 ? 2 : record->VSmoothing;
    if (smoothingOption >= 0 && smoothingOption <= 2)
      m_smoothing[at(smoothingOption)]->setChecked(true);
    m_boxes[0]->setText(QString::fromStdString(rails::vAngleText(record->VMaxAngle)));
    // Has to follow the filling of box 2, whose text it parses.
    readSection();
  }

  connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
    // Set while a typed angle moves the slider. Without this return the slider's rounded value
    // would replace the angle and rewrite the box under the user's cursor.
    if (m_loading) return;
    // Tenths to degrees: a slider value of 125 gives 12.5.
    m_angle = value / 10.0;
    m_boxes[0]->setText(QString::fromStdString(rails::vAngleText(m_angle)));
    draw();
  });
  connect(m_boxes[0], &QLineEdit::textEdited, this, [this](const QString& text) {
    m_angle = text::val(text.toStdString());
    m_loading = true;
    m_slider->setValue(rails::vSliderValue(m_angle));
    m_loading = false;
    draw();
  });
  // The start and end boxes don't feed the picture; they are read in accept().
  for (int i : {0, 1, 3})
    connect(m_boxes[at(i)], &QLineEdit::returnPressed, this, [this] { draw(); });
  // Emitted on Enter and also when the box loses focus, so the section follows the position
  // without Enter.
  connect(m_boxes[2], &QLineEdit::editingFinished, this, [this] {
    readSection();
    showWarnings();
    fit();
    draw();
  });
  // The scales depend on the canvas size, so they are worked out again before drawing.
  connect(m_pic, &RailPicture::resized, this, [this] {
    fit();
    draw();
  });
  // However it closes, the designer shows the board again (with the V
  // stored, when it was accepted): the 3D view and the charts rebuilt in
  // their mode, the plan from the others.
  connect(this, &QDialog::finished, this, [this] {
    m_finished = true;
    if (m_shell.session().currentBoard()) m_shell.returnFromDesigner();
  });
  fit();
  draw();
}

// Defined here because the header only forward-declares WindowPrompts, and unique_ptr needs the
// complete type to delete it.
Frm_VDesign::~Frm_VDesign() = default;

const board::BoardRecord* Frm_VDesign::board() const {
  // Only the board the window was opened on, while it is the current one.
  const BoardTarget current = m_shell.session().currentTarget();
  // Slot and path must both match, so another board loaded into the same slot doesn't count as
  // this one.
  if (current.slot != m_target.slot || current.path != m_target.path) return nullptr;
  return m_shell.session().currentBoard();
}

void Frm_VDesign::readSection() {
  const board::BoardRecord* record = board();
  if (!record) return;
  const auto position =
      units::ParseLength(m_boxes[2]->text().toStdString(), units::ParseContext::Short);
  // Text that doesn't parse as a length falls back to the record's stored maximum V position.
  m_section =
      rails::vSectionAt(shapelib::BoardShape(*record), position ? *position : record->VMaxPosition);
}

void Frm_VDesign::showWarnings() {
  for (const std::string* warning : {&m_section.widthWarning, &m_section.thicknessWarning}) {
    // An empty text means there is nothing to report; when both are set, two boxes follow one
    // another.
    if (warning->empty()) continue;
    m_prompts->ask(Question{std::string(rails::kVWarningTitle), *warning,
                            static_cast<Buttons>(Button::Ok), MessageIcon::Critical});
  }
}

void Frm_VDesign::fit() {
  const ViewScale& view = m_shell.session().viewScale();
  auto& canvas = m_pic->canvas();
  const auto units = m_shell.displayUnits();
  m_scales =
      rails::fitVScales(m_section.halfWidth, m_section.thickness, 20.0 * view.xScale,
                        20.0 * view.yScale, canvas.width(), canvas.height(),
                        rails::vLabelWidth(canvas, units) + 5.0, rails::vLabelHeight(canvas));
  // The constructor calls this before the window is shown, so a failure then stays silent;
  // showEvent() repeats the fit and reports it.
  if (m_scales.failed && isVisible()) {
    m_prompts->ask(Question{std::string(rails::kVWarningTitle),
                            std::string(rails::kVScalingProblem), static_cast<Buttons>(Button::Ok),
                            MessageIcon::Critical});
  }
}

// Draws from the stored section, scales and angle and recalculates none of them; callers update
// those first.
void Frm_VDesign::draw() {
  m_pic->clearPicture();
  rails::drawVSection(m_pic->canvas(), m_section, m_scales, m_angle, m_shell.displayUnits());
  m_pic->showDrawing();
}

void Frm_VDesign::accept() {
  const board::BoardRecord* record = board();
  if (!record) return;
  rails::VBoxes boxes;
  boxes.angle = m_boxes[0]->text().toStdString();
  boxes.start = m_boxes[1]->text().toStdString();
  boxes.maxPosition = m_boxes[2]->text().toStdString();
  boxes.end = m_boxes[3]->text().toStdString();
  for (int i = 0; i < 3; ++i) {
    if (m_smoothing[at(i)]->isChecked()) boxes.smoothing = i;
  }
  // All values are checked before the board is touched, so a refused one leaves the record
  // unchanged and the window open.
  const auto v = rails::checkVDesign(boxes, *record);
  if (!v) {
    m_prompts->ask(Question{v.error().title, v.error().message, static_cast<Buttons>(Button::Ok),
                            MessageIcon::Critical});
    return;
  }
  // The V goes into the board as one edit, one undo point.
  m_shell.refresh(m_shell.session().editBoard(
      m_target, [&v](board::BoardRecord& edited) { rails::storeVDesign(edited, *v); }));
  // Comes after the edit, because it emits finished, whose handler shows the board again and needs
  // the V already stored.
  QDialog::accept();
}

bool Frm_VDesign::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // Waits for the event loop, since the window that takes over may not be active yet during this
    // event. m_finished keeps a window already closed by its buttons from being rejected again.
    QTimer::singleShot(0, this, [this] {
      if (!m_finished && activationMovedAway(*this, *m_prompts)) reject();
    });
  }
  return QDialog::event(e);
}

bool Frm_VDesign::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // Deferred because the mouse press that gave the focus is handled afterwards and would clear
      // the selection.
      QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
  }
  return QDialog::eventFilter(watched, e);
}

void Frm_VDesign::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(*this);
  if (!m_opened) {
    // The warnings of opening, once, when the window is there to own them.
    m_opened = true;
    QTimer::singleShot(0, this, [this] {
      showWarnings();
      fit();
      draw();
    });
  }
}

}  // namespace kor::designer

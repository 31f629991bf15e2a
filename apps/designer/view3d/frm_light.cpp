/*
 * Edits the colours of a light or a material on a working copy, one colour group per tab. The base
 * dialog loads the group of the current tab into four sliders, and a moved slider writes its
 * component back through group(). Apply and OK call store(), where the derived class copies its
 * working values to the live object and saves them, and then repaint the view. A derived
 * constructor must call showGroup(0) itself, because group() cannot be called while the base is
 * being built.
 */
#include "apps/designer/view3d/frm_light.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

#include "apps/designer/shell/design_shell.h"

namespace kor::designer {

namespace {

// The position pad: the light seen from above the view, a tenth of its
// distance per pixel from the pad's centre.
class LightPad : public QWidget {
 public:
  // The pad keeps no position of its own: it asks for it at each paint and reports mouse points in
  // its own pixels.
  LightPad(std::function<QPointF()> position, std::function<void(QPoint)> moved, QWidget* parent)
      : QWidget(parent), m_position(std::move(position)), m_moved(std::move(moved)) {
    setObjectName("Picture2");
    setMinimumSize(240, 160);
    setCursor(Qt::CrossCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    painter.setPen(Qt::black);
    painter.drawEllipse(centre, 5, 5);
    const QPointF at = m_position();
    // Screen y grows downwards, so Y is negated. On a pad of 240 by 160, a light at X 500, Y 300
    // is drawn at (50 + 120, -30 + 80) = (170, 50).
    const QPointF bulb(at.x() / 10 + width() / 2.0, -at.y() / 10 + height() / 2.0);
    painter.setBrush(QColor(255, 230, 60));
    painter.drawEllipse(bulb, 7, 7);
    painter.setBrush(Qt::gray);
    painter.drawRect(QRectF(bulb.x() - 3, bulb.y() + 6, 6, 4));
  }
  void mousePressEvent(QMouseEvent* event) override { m_moved(event->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) m_moved(event->position().toPoint());
  }

 private:
  std::function<QPointF()> m_position;
  std::function<void(QPoint)> m_moved;
};

// Rounds to the nearest slider step: 0.126 gives 13.
int hundredths(float component) { return static_cast<int>(std::lround(component * 100.0f)); }

}  // namespace

// The second page passes into the ownership of the page stack, where it has index 1. The repaint
// function may be empty.
ColourGroupsDialog::ColourGroupsDialog(const QString& title, const QStringList& tabs,
                                       QWidget* secondPage, std::function<void()> repaint,
                                       QWidget* parent)
    : QDialog(parent),
      m_tabs(new QTabBar(this)),
      m_pages(new QStackedWidget(this)),
      m_preview(new QLabel(this)),
      m_repaint(std::move(repaint)) {
  setWindowTitle(title);
  setModal(true);
  m_tabs->setObjectName("TabStrip1");
  // Every tab shows its whole name: the strip asks for the width it needs
  // rather than eliding or scrolling the last tab.
  m_tabs->setUsesScrollButtons(false);
  m_tabs->setElideMode(Qt::ElideNone);
  m_tabs->setExpanding(false);
  for (const QString& tab : tabs) m_tabs->addTab(tab);

  auto* colourPage = new QWidget(m_pages);
  auto* grid = new QGridLayout(colourPage);
  grid->addWidget(new QLabel("Current Colour", colourPage), 0, 0);
  m_preview->setObjectName("Picture1");
  m_preview->setMinimumSize(60, 40);
  m_preview->setAutoFillBackground(true);
  grid->addWidget(m_preview, 0, 1);
  const char* names[] = {"Red", "Green", "Blue", "Alpha"};
  for (int k = 0; k < 4; ++k) {
    auto* slider = new QSlider(Qt::Horizontal, colourPage);
    slider->setObjectName(QString("Sld_Component(%1)").arg(k));
    slider->setRange(0, 100);
    m_sliders[std::size_t(k)] = slider;
    auto* number = new QLabel(colourPage);
    number->setObjectName(QString("Lbl_Component(%1)").arg(k));
    // Room for the widest text is kept from the start, so the row does not shift as the digits
    // change.
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance("100%") + 4);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numbers[std::size_t(k)] = number;
    grid->addWidget(new QLabel(names[k], colourPage), k + 1, 0);
    grid->addWidget(slider, k + 1, 1);
    grid->addWidget(number, k + 1, 2);
    connect(slider, &QSlider::valueChanged, this, [this, k](int value) { sliderMoved(k, value); });
  }
  m_pages->addWidget(colourPage);
  secondPage->setParent(m_pages);
  m_pages->addWidget(secondPage);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Cmd_Use(0)");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Cmd_Use(1)");
  auto* applyButton = new QPushButton("Apply", this);
  applyButton->setObjectName("Cmd_Use(2)");
  connect(ok, &QPushButton::clicked, this, [this] {
    apply();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(applyButton, &QPushButton::clicked, this, &ColourGroupsDialog::apply);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(applyButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);
  // Connected only after the tabs were added: the first addTab() makes that tab current and emits
  // the signal, and showGroup() would then call the pure virtual group() inside this constructor.
  connect(m_tabs, &QTabBar::currentChanged, this, &ColourGroupsDialog::showGroup);
}

// Loads the group's colour into the sliders, or turns to the second page when the group has none.
void ColourGroupsDialog::showGroup(int g) {
  std::array<float, 4>* colour = group(g);
  m_pages->setCurrentIndex(colour ? 0 : 1);
  if (!colour) return;
  // setValue() runs sliderMoved(), which would otherwise write the rounded step back: a component
  // of 0.333 would become 0.33 just by being shown.
  m_suppress = true;
  for (int k = 0; k < 4; ++k)
    m_sliders[std::size_t(k)]->setValue(hundredths((*colour)[std::size_t(k)]));
  m_suppress = false;
  // A slider already at its new value emits no signal, so the numbers are set here as well.
  // Without this a component of 0 would have an empty label on the first showing.
  for (int k = 0; k < 4; ++k) {
    m_numbers[std::size_t(k)]->setText(QString("%1%").arg(m_sliders[std::size_t(k)]->value()));
  }
  updatePreview();
}

// Keeps the number and the preview in step for every change, but writes to the working colour only
// when the change did not come from showGroup(). A value of 33 is stored as 0.33.
void ColourGroupsDialog::sliderMoved(int k, int value) {
  m_numbers[std::size_t(k)]->setText(QString("%1%").arg(value));
  updatePreview();
  if (m_suppress) return;
  if (std::array<float, 4>* colour = group(m_tabs->currentIndex())) {
    (*colour)[std::size_t(k)] = float(value) / 100.0f;
  }
}

// Takes the colour from the sliders, not from the group, and leaves alpha out. A slider at 50
// gives 127.5, rounded to channel value 128.
void ColourGroupsDialog::updatePreview() {
  auto channel = [this](int k) {
    return std::clamp(
        static_cast<int>(std::lround(m_sliders[std::size_t(k)]->value() / 100.0 * 255)), 0, 255);
  };
  QPalette palette = m_preview->palette();
  palette.setColor(QPalette::Window, QColor(channel(0), channel(1), channel(2)));
  m_preview->setPalette(palette);
}

// The values are stored first, so that the repaint already draws with them.
void ColourGroupsDialog::apply() {
  store();
  if (m_repaint) m_repaint();
}

// The pad's functions are made before m_working exists. They only capture this and run at a paint
// or a mouse event, after construction. The light is held by reference and must outlive the
// dialog.
Frm_Light::Frm_Light(DesignShell& shell, view3d::OpenGLLight& light, std::function<void()> repaint,
                     QWidget* parent)
    : ColourGroupsDialog("Light Properties", {"Ambient", "Diffuse", "Specular", "Position"},
                         new LightPad([this] { return QPointF(m_working.X, m_working.Y); },
                                      [this](QPoint at) { movePadTo(at); }, nullptr),
                         std::move(repaint), parent),
      m_shell(shell),
      m_light(light),
      m_working(light) {
  setObjectName("Frm_Light");
  m_pad = findChild<QWidget*>("Picture2");
  showGroup(0);
}

// Tabs 0 to 2 are colours. Tab 3, the position, and -1 for no current tab give nullptr.
std::array<float, 4>* Frm_Light::group(int g) {
  return g >= 0 && g <= 2 ? &m_working.group(g) : nullptr;
}

// The inverse of the pad's drawing: (170, 50) on a pad of 240 by 160 gives X 500, Y 300. Only the
// working copy moves; the 3D view follows at Apply or OK.
void Frm_Light::movePadTo(QPoint at) {
  m_working.X = float(at.x() - m_pad->width() / 2) * 10;
  m_working.Y = float(at.y() - m_pad->height() / 2) * -10;
  m_pad->update();
}

// The live light keeps its own id, whatever the working copy holds.
void Frm_Light::store() {
  const int id = m_light.id;
  m_light = m_working;
  m_light.id = id;
  // A light that cannot be saved still shows in this view.
  (void)view3d::SaveLight(m_shell.settingsStore(), m_light);
}

Frm_Materials::Frm_Materials(DesignShell& shell, view3d::OpenGLMaterial& material,
                             std::function<void()> repaint, QWidget* parent)
    : ColourGroupsDialog("Material Properties", {"Material Colour", "Specular Colour", "Shinyness"},
                         new QWidget, std::move(repaint), parent),
      m_shell(shell),
      m_material(material),
      m_working(material) {
  setObjectName("Frm_Materials");
  // The page stack is private to the base, so it is looked up as a child; its page 1 is the empty
  // widget handed to the base above.
  auto* page = findChild<QStackedWidget*>()->widget(1);
  page->setObjectName("Picture2");
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(new QLabel("Shinyness", page));
  m_shiny = new QSlider(Qt::Horizontal, page);
  m_shiny->setObjectName("Sld_Shiny");
  m_shiny->setRange(0, 128);
  // Set before the signal is connected, so the rounding does not reach m_working: a shininess of
  // 12.5 shows as 13 but stays 12.5 until the slider is moved.
  m_shiny->setValue(static_cast<int>(std::lround(m_working.Shiny)));
  auto* number = new QLabel(QString::number(m_shiny->value()), page);
  number->setObjectName("Lbl_Shiny");
  number->setMinimumWidth(number->fontMetrics().horizontalAdvance("128") + 4);
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(m_shiny, 1);
  layout->addWidget(number);
  connect(m_shiny, &QSlider::valueChanged, this, [this, number](int value) {
    m_working.Shiny = float(value);
    number->setText(QString::number(value));
  });
  showGroup(0);
}

std::array<float, 4>* Frm_Materials::group(int g) {
  if (g == 0) return &m_working.colour;
  if (g == 1) return &m_working.specular;
  return nullptr;
}

// The result of saving is dropped, so a material that cannot be saved is still used by the open
// view.
void Frm_Materials::store() {
  m_material = m_working;
  (void)view3d::SaveMaterial(m_shell.settingsStore(), m_material);
}

}  // namespace kor::designer

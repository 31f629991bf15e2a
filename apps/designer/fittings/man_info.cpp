/*
 * Fills three stacked pages from a board record and writes the user's changes back, with the tab
 * strip choosing the page and its fields. The fitting tabs share one page, whose labels, boxes and
 * diagram marks change with the tab. showTab() fills the widgets and remembers what they showed;
 * storeTab() later pairs that with what they hold now, passes the edit to the session and
 * refreshes the shell. Both work on m_tab, so a tab has to be stored before the next one is shown.
 * The board is looked up through m_target each time, so no pointer to it is kept between calls.
 */
#include "apps/designer/fittings/man_info.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "apps/common/image_canvas.h"
#include "apps/designer/shell/design_shell.h"
#include "core/designer/fittings_diagram.h"
#include "core/text/number_format.h"
#include "core/text/val.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"

namespace kor::designer {
namespace {

// These indexes follow the order in which the constructor adds the pages to m_pages; showTab()
// switches pages by them, so the two must change together.
constexpr int kFittingPage = 0;
constexpr int kGlassingPage = 1;
constexpr int kFoamPage = 2;
// The diagram is shown this many times larger than its own size, drawn at the
// size shown so its lines stay smooth and its text crisp.
constexpr int kDiagramZoom = 2;

QString qtext(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* valueBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMinimumWidth(110);
  return box;
}

}  // namespace

// m_target is taken once, when the window opens, and every later read and store goes through it
// rather than through whichever board is current by then.
ManInfo::ManInfo(DesignShell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell), m_target(shell.session().currentTarget()) {
  setObjectName("ManInfo");
  setWindowTitle("Board Fixings");

  m_tabs = new QTabBar(this);
  m_tabs->setObjectName("TabStrip1");
  for (int t = 0; t < kFittingsTabCount; ++t) {
    m_tabs->addTab(qtext(fittingsTabName(static_cast<FittingsTab>(t))));
  }
  m_tabs->setExpanding(false);
  m_tabs->setUsesScrollButtons(true);
  m_pages = new QStackedWidget(this);

  // The fitting page, shared by the five fitting tabs.
  auto* fitting = new QWidget;
  fitting->setObjectName("Picture2");
  auto* fittingGrid = new QGridLayout;
  // The page has seven label and box pairs, enough for the longest fitting tab. showTab() relabels
  // them and hides the pairs a tab has no field for.
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<std::size_t>(i);
    m_fittingLabels[k] = new QLabel(fitting);
    m_fittingBoxes[k] = valueBox(fitting, QString("Text1_%1").arg(i));
    m_fittingLabels[k]->setBuddy(m_fittingBoxes[k]);
    // The filter lets eventFilter() see a box gain focus, which is when the diagram marks its
    // measurement.
    m_fittingBoxes[k]->installEventFilter(this);
    fittingGrid->addWidget(m_fittingLabels[k], i, 0);
    fittingGrid->addWidget(m_fittingBoxes[k], i, 1);
  }
  fittingGrid->setRowStretch(7, 1);
  m_diagram = new QLabel(fitting);
  m_diagram->setObjectName("Picture1");
  // The extra 2 leaves one pixel on each side for the box frame, so the zoomed picture fits inside
  // it uncut.
  m_diagram->setFixedSize(kFittingsDiagramWidth * kDiagramZoom + 2,
                          kFittingsDiagramHeight * kDiagramZoom + 2);  // with the frame
  m_diagram->setFrameShape(QFrame::Box);
  m_inUse = new QCheckBox(fitting);
  m_inUse->setObjectName("Check3D1");
  m_finType[0] = new QRadioButton("Fin/FinBox", fitting);
  m_finType[0]->setObjectName("FinType_0");
  m_finType[1] = new QRadioButton("Nev/Gorrilla Plugs", fitting);
  m_finType[1]->setObjectName("FinType_1");
  // The group makes the two choices exclude each other: checking one in showTab() clears the
  // other, and storeTab() needs to look at the second alone.
  auto* finTypes = new QButtonGroup(fitting);
  finTypes->addButton(m_finType[0], 0);
  finTypes->addButton(m_finType[1], 1);
  m_toeIn = new QPushButton("Enter a distance off the nose for toe in", fitting);
  m_toeIn->setObjectName("ToeIn");
  connect(m_toeIn, &QPushButton::clicked, this, &ManInfo::askToeIn);
  auto* side = new QVBoxLayout;
  side->addWidget(m_diagram);
  side->addWidget(m_inUse);
  side->addWidget(m_finType[0]);
  side->addWidget(m_finType[1]);
  side->addWidget(m_toeIn);
  side->addStretch(1);
  auto* fittingLayout = new QHBoxLayout(fitting);
  fittingLayout->addLayout(fittingGrid);
  fittingLayout->addSpacing(12);
  fittingLayout->addLayout(side);
  m_pages->addWidget(fitting);

  // The glassing page: the laminate weights and four patches.
  auto* glassing = new QWidget;
  glassing->setObjectName("Picture3");
  auto* glassGrid = new QGridLayout;
  const std::vector<FittingsField> glassFields = fittingsFields(FittingsTab::Glassing);
  // The loop runs over the boxes and indexes the field list, so the core must supply at least as
  // many glassing fields as there are boxes.
  for (std::size_t i = 0; i < m_glassBoxes.size(); ++i) {
    m_glassBoxes[i] = valueBox(glassing, QString("Glass_%1").arg(i));
    auto* label = new QLabel(qtext(glassFields[i].label), glassing);
    label->setBuddy(m_glassBoxes[i]);
    glassGrid->addWidget(label, static_cast<int>(i), 0);
    glassGrid->addWidget(m_glassBoxes[i], static_cast<int>(i), 1);
  }
  auto* patches = new QGroupBox("Patches", glassing);
  auto* patchGrid = new QGridLayout(patches);
  patchGrid->addWidget(new QLabel("From"), 0, 0);
  patchGrid->addWidget(new QLabel("To"), 0, 1);
  patchGrid->addWidget(new QLabel("Side"), 0, 2);
  patchGrid->addWidget(new QLabel("Weight"), 0, 3);
  for (int k = 0; k < kPatchRows; ++k) {
    auto& row = m_patchBoxes[static_cast<std::size_t>(k)];
    for (int c = 0; c < 3; ++c) {
      row[static_cast<std::size_t>(c)] = valueBox(patches, QString("Patch_%1_%2").arg(k).arg(c));
      // Grid column 2 belongs to the side button, so the third box, the weight, moves to column 3:
      // c = 0, 1, 2 lands in columns 0, 1, 3. Row 0 holds the headings, hence k + 1.
      patchGrid->addWidget(row[static_cast<std::size_t>(c)], k + 1, c == 2 ? 3 : c);
    }
    auto* toggle = new QPushButton("Deck", patches);
    toggle->setObjectName(QString("deck_%1").arg(k));
    toggle->setCheckable(true);
    // The caption follows toggled rather than clicked, so it also changes when showTab() sets the
    // button from the board.
    connect(toggle, &QPushButton::toggled, toggle,
            [toggle](bool down) { toggle->setText(down ? "Bottom" : "Deck"); });
    m_patchSide[static_cast<std::size_t>(k)] = toggle;
    patchGrid->addWidget(toggle, k + 1, 2);
  }
  auto* glassLayout = new QVBoxLayout(glassing);
  glassLayout->addLayout(glassGrid);
  glassLayout->addWidget(patches);
  glassLayout->addStretch(1);
  m_pages->addWidget(glassing);

  // The foam page.
  auto* foam = new QWidget;
  foam->setObjectName("Picture4");
  auto* foamGrid = new QGridLayout(foam);
  const std::vector<FittingsField> foamFields = fittingsFields(FittingsTab::Foam);
  for (std::size_t i = 0; i < m_foamBoxes.size(); ++i) {
    m_foamBoxes[i] = valueBox(foam, QString("Foam_%1").arg(i));
    auto* label = new QLabel(qtext(foamFields[i].label), foam);
    label->setBuddy(m_foamBoxes[i]);
    foamGrid->addWidget(label, static_cast<int>(i), 0);
    foamGrid->addWidget(m_foamBoxes[i], static_cast<int>(i), 1);
  }
  foamGrid->setRowStretch(static_cast<int>(m_foamBoxes.size()), 1);
  m_pages->addWidget(foam);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setText("&OK");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_pages, 1);
  layout->addWidget(buttons);

  // Connected after the tabs were added, because adding the first tab already makes it current and
  // would signal before the boxes exist.
  connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
    // An index of -1 means no tab is current, and a tab already in view needs no work. Otherwise
    // the old tab is stored first, while m_tab still names it. A box that cannot be read is
    // reported but does not hold the user on the tab, so the result is dropped.
    if (index < 0 || static_cast<FittingsTab>(index) == m_tab) return;
    (void)storeTab();
    showTab(static_cast<FittingsTab>(index));
  });
  // The strip already stands on its first tab and sends no signal for it, so the first filling is
  // done by hand.
  showTab(FittingsTab::BackStrap);
  m_fittingBoxes[0]->setFocus();  // its marks show on the diagram at once
}

// The order here must match fieldsOf(), since showTab() and storeTab() pair box i with field i. On
// the glassing tab the laminate boxes come first, then three boxes for each patch row; the side
// buttons are not part of the list and are handled separately.
std::vector<QLineEdit*> ManInfo::boxes() const {
  std::vector<QLineEdit*> out;
  if (isFittingTab(m_tab)) {
    // The boxes beyond the tab's field count are hidden, so they are left out.
    const std::size_t count = fittingsFields(m_tab).size();
    out.assign(m_fittingBoxes.begin(), m_fittingBoxes.begin() + static_cast<std::ptrdiff_t>(count));
  } else if (m_tab == FittingsTab::Glassing) {
    out.assign(m_glassBoxes.begin(), m_glassBoxes.end());
    for (const auto& row : m_patchBoxes) out.insert(out.end(), row.begin(), row.end());
  } else {
    out.assign(m_foamBoxes.begin(), m_foamBoxes.end());
  }
  return out;
}

// Extends the core's glassing fields with those of each patch row, in the same sequence in which
// boxes() lists their boxes.
std::vector<FittingsField> ManInfo::fieldsOf(FittingsTab tab) const {
  std::vector<FittingsField> fields = fittingsFields(tab);
  if (tab == FittingsTab::Glassing) {
    for (int k = 0; k < kPatchRows; ++k) {
      for (const FittingsField& f : patchFields(k)) fields.push_back(f);
    }
  }
  return fields;
}

// Shows the board's stored values and records them as the baseline for storeTab(). Calling it
// again for the same tab discards what was typed, which accept() and reject() use after a failed
// store.
void ManInfo::showTab(FittingsTab tab) {
  // Set before anything else because boxes() and drawDiagram() depend on it.
  m_tab = tab;
  const board::BoardRecord* target = m_shell.session().targetBoard(m_target);
  if (!target) return;
  board::BoardRecord shown = *target;  // the fields' accessors also serve for writing
  const bool fitting = isFittingTab(tab);
  m_pages->setCurrentIndex(fitting                        ? kFittingPage
                           : tab == FittingsTab::Glassing ? kGlassingPage
                                                          : kFoamPage);
  const auto units = m_shell.displayUnits();
  const std::vector<FittingsField> fields = fieldsOf(tab);
  const std::vector<QLineEdit*> shownBoxes = boxes();
  // m_shown keeps the exact text put into each box. Values are rounded for display, so comparing
  // texts is what tells an edited box from an untouched one.
  m_shown.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string text = showField(fields[i].format, fields[i].value(shown), units);
    m_shown.push_back(text);
    shownBoxes[i]->setText(QString::fromStdString(text));
    // Setting the text leaves the cursor at its end; moving it back shows the start of a long
    // value.
    shownBoxes[i]->setCursorPosition(0);
  }
  if (fitting) {
    for (std::size_t i = 0; i < m_fittingBoxes.size(); ++i) {
      const bool used = i < fields.size();
      m_fittingLabels[i]->setVisible(used);
      m_fittingBoxes[i]->setVisible(used);
      if (used) m_fittingLabels[i]->setText(qtext(fields[i].label));
    }
    m_inUse->setText(qtext(inUseCaption(tab)));
    m_shownInUse = board::isSet(*inUseFlag(shown, tab));
    m_inUse->setChecked(m_shownInUse);
    const board::Integer* type = finTypeFlag(shown, tab);
    // Any non-zero flag selects the second choice. A tab without a fin type has a null flag and
    // counts as 0, so its hidden buttons match m_shownFinType and storeTab() sees no change.
    m_shownFinType = type && *type != 0 ? 1 : 0;
    m_finType[static_cast<std::size_t>(m_shownFinType)]->setChecked(true);
    for (QRadioButton* option : m_finType) option->setVisible(type != nullptr);
    m_toeIn->setVisible(tab == FittingsTab::Thrusters);
    // -1 draws the diagram without marks; they appear when a box next gains focus.
    drawDiagram(-1);
  } else if (tab == FittingsTab::Glassing) {
    for (int k = 0; k < kPatchRows; ++k) {
      const bool bottom = patchOnBottom(shown, k) != 0;
      m_shownBottom[static_cast<std::size_t>(k)] = bottom;
      m_patchSide[static_cast<std::size_t>(k)]->setChecked(bottom);
    }
  }
}

// Collects the differences between what the tab showed and what it holds now, then applies them in
// a single editBoard() call, so one visit to a tab is one edit. It relies on m_tab, m_shown and
// the remembered ticks still describing the tab in view.
bool ManInfo::storeTab() {
  const FittingsTab tab = m_tab;
  FittingsEdit edit;
  edit.units = m_shell.displayUnits();
  const std::vector<FittingsField> fields = fieldsOf(tab);
  const std::vector<QLineEdit*> shownBoxes = boxes();
  // Every field goes in with both its shown and its present text; the core decides from the pair
  // what to read.
  for (std::size_t i = 0; i < fields.size() && i < m_shown.size(); ++i) {
    edit.fields.push_back({fields[i], m_shown[i], shownBoxes[i]->text().toStdString()});
  }
  if (isFittingTab(tab)) {
    // The tick and the fin type enter the edit only when they differ from what was shown, so an
    // untouched one is not written to the board.
    if (m_inUse->isChecked() != m_shownInUse) edit.inUse = m_inUse->isChecked();
    const int type = m_finType[1]->isChecked() ? 1 : 0;
    if (type != m_shownFinType) edit.finType = type;
  } else if (tab == FittingsTab::Glassing) {
    for (std::size_t k = 0; k < m_patchSide.size(); ++k) {
      if (m_patchSide[k]->isChecked() != m_shownBottom[k]) {
        edit.onBottom[k] = m_patchSide[k]->isChecked();
      }
    }
  }
  std::vector<FieldError> errors;
  // The callback fills errors while the session runs it, so they are read afterwards. The shell is
  // refreshed before the messages, so the views are up to date while the user reads them.
  const Shown shown = m_shell.session().editBoard(
      m_target, [&](board::BoardRecord& board) { errors = applyFittingsEdit(board, tab, edit); });
  m_shell.refresh(shown);
  for (const FieldError& e : errors) {
    m_shell.prompter().message(QString::fromStdString(e.error.title),
                               QString::fromStdString(e.label + ": " + e.error.message),
                               QMessageBox::Ok, kor::qt::Icon::Exclamation);
  }
  return errors.empty();
}

void ManInfo::accept() {
  if (!storeTab()) {
    showTab(m_tab);  // the boxes that could not be read show the kept values
    return;
  }
  QDialog::accept();
}

void ManInfo::reject() {
  // Tabs left earlier were stored when they were left; the tab in view is
  // kept the same way, so Esc and the close box never drop only its edits.
  if (!storeTab()) {
    // Refilling the tab replaces the rejected text with the board's value, so a second Esc finds
    // nothing unreadable and closes the window.
    showTab(m_tab);
    return;
  }
  QDialog::reject();
}

// The event is only observed and then passed on, so the box still takes the focus as usual.
bool ManInfo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (std::size_t i = 0; i < m_fittingBoxes.size(); ++i) {
      if (watched == m_fittingBoxes[i]) drawDiagram(static_cast<int>(i));
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Paints at full pixel resolution and then tags the picture with the screen's ratio, so it keeps
// its size on every screen. With a ratio of 1.5 the canvas scale is 2 * 1.5 = 3, and dividing by
// 1.5 for display gives the zoom of 2 again.
void ManInfo::drawDiagram(int focusedBox) {
  // On a high-density screen the picture holds that many more pixels.
  const double ratio = m_diagram->devicePixelRatioF();
  kor::qt::ImageCanvas canvas(QSize(kFittingsDiagramWidth, kFittingsDiagramHeight),
                              kDiagramZoom * ratio);
  canvas.setAntialias(true);
  drawFittingsDiagram(canvas);
  if (focusedBox >= 0) drawFittingMarks(canvas, m_tab, focusedBox);
  QPixmap picture = QPixmap::fromImage(canvas.image());
  picture.setDevicePixelRatio(ratio);
  m_diagram->setPixmap(picture);
}

// Turns a distance off the nose into a toe-in angle. The result goes into the box only; the board
// changes when the tab is stored, like any typed value.
void ManInfo::askToeIn() {
  const board::BoardRecord* board = m_shell.session().targetBoard(m_target);
  if (!board || m_tab != FittingsTab::Thrusters) return;
  // The sixth box of the thruster tab holds the angle, so this index depends on the order of the
  // thruster fields.
  QLineEdit* angleBox = m_fittingBoxes[5];
  // The distance is a length like every other: shown and read in the
  // session's units.
  const auto units = m_shell.displayUnits();
  // The distance offered comes from the angle now in the box, including one typed but not yet
  // stored.
  const double proposed = toeInDistance(*board, text::val(angleBox->text().toStdString()));
  const auto answer = m_shell.prompter().input(
      "Thruster Angle",
      "Please enter the distance between the nose and where you want the thruster to point!",
      QString::fromStdString(units::FormatLength(units, units::LengthKind::Short, proposed)));
  // Cancelling and an empty answer both leave the angle as it is.
  if (!answer || answer->trimmed().isEmpty()) return;
  const Result<float> distance =
      units::ParseLength(answer->toStdString(), units::ParseContext::Short);
  if (!distance) {
    m_shell.prompter().message(QString::fromStdString(distance.error().title),
                               QString::fromStdString(distance.error().message), QMessageBox::Ok,
                               kor::qt::Icon::Exclamation);
    return;
  }
  // No angle may result from the distance, and then the box is left unchanged.
  const auto angle = toeInAngle(*board, *distance);
  if (!angle) return;
  // The two bytes are the degree sign in UTF-8; text::val() in a later call reads the number in
  // front of it.
  angleBox->setText(QString::fromStdString(text::formatNumber(*angle, "##0.000")) +
                    QString::fromUtf8("\xC2\xB0"));
}

void installFittingsCommand(DesignShell& shell) {
  shell.setCommandHandler(CommandId::Fittings, [&shell] {
    // Without a current board there is nothing to edit, so the command does nothing.
    if (shell.session().currentBoard() == nullptr) return;
    ManInfo form(shell, shell.widget());
    form.exec();
  });
}

}  // namespace kor::designer

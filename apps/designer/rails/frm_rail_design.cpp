/*
 * Lets the user shape the rails of the current board's sections with sliders, or give them rails
 * from a library, and draws the result as it changes. Changes go straight into the session's
 * working copy, which board() hands out; showEdit() passes them on to the designer and redraw()
 * draws the chosen view. The library lives in its own workspace, and showLibrary() brings the
 * list, menu and preview in line with it. Leaving by button, menu, Escape or loss of activation
 * ends in closeEvent() and finish(), which commits the edit once; discarding puts the opening
 * rails back first.
 */
#include "apps/designer/rails/frm_rail_design.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "apps/designer/options/option_widgets.h"
#include "apps/designer/rails/rail_library_list.h"
#include "apps/designer/rails/rail_picture.h"
#include "apps/designer/rails/window_prompts.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "core/designer/ghost_section.h"
#include "core/settings/designer_settings.h"
#include "core/shapelib/board_shape.h"
#include "core/text/number_format.h"
#include "core/units/length_format.h"

namespace kor::designer {

namespace {

constexpr std::string_view kApp = settings::kDesignerApplication;
// The plain title; showPointer() adds the measurements under the pointer to it.
const QString kCaption = QStringLiteral("Rail Design");
// The slice slider's steps along the board; it starts at 500, the middle.
constexpr int kSliceMaximum = 1000;

// Callers check the sign first: a tab index of -1 would turn into a huge index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Frm_RailDesign::Frm_RailDesign(DesignShell& shell, QWidget* parent)
    : QDialog(parent ? parent : shell.widget(), Qt::Window), m_shell(shell) {
  setObjectName("Frm_RailDesign");
  setWindowTitle(kCaption);
  // Made before the library workspace, which is given a reference to it.
  m_prompts = std::make_unique<WindowPrompts>(shell.prompter());
  const rails::RailLibraryFolders folders =
      files::DataFolders{shell.shippedFolder().toStdString(), shell.userFolder().toStdString()}
          .within(rails::kRailLibrariesFolder);
  m_library = std::make_unique<rails::RailLibraryWorkspace>(
      folders, *m_prompts, std::string(settings::kDesignerApplication));

  // The steps of opening, once: the rails as they are now, the sections'
  // sizes, the tool bar's layout, the last library.
  // The window's changes are one edit of the current board, shown as they
  // go and committed (one undo point) when the window closes.
  m_editing = m_shell.session().beginEdit() != nullptr;
  // board() answers just after the edit has begun, so this cannot move up. The rails saved here
  // are what discarding restores and what Escape compares with. The section sizes are taken once,
  // since the window changes rails and not sizes.
  if (const board::BoardRecord* record = board()) {
    m_savedRails = record->SectionRails;
    m_sections = rails::railSections(shapelib::BoardShape(*record));
  }
  // The tool bar's actions must exist before its saved layout can be applied, and the list before
  // the library is shown.
  buildWindow();
  m_toolbar->restoreLayoutText(QString::fromStdString(shell.settingsStore().get(
      kApp, settings::sections::kToolBars, settings::keys::kRailDesignToolbar, "")));
  m_library->openNamed(shell.settingsStore().get(kApp, settings::sections::kRecentFiles,
                                                 settings::keys::kRailLibrary,
                                                 rails::kDefaultRailLibrary));
  showLibrary();
  loadSliders();
  redraw();
}

Frm_RailDesign::~Frm_RailDesign() = default;

// Becomes null as soon as finish() marks the window finished, so a late signal that tests it
// changes and draws nothing.
board::BoardRecord* Frm_RailDesign::board() const {
  // Only the working copy of the board the window was opened on: its saved
  // rails are that board's.
  return m_editing && !m_finished ? m_shell.session().editedBoard() : nullptr;
}

void Frm_RailDesign::showEdit() { m_shell.refresh(m_shell.session().showEdit()); }

// Tool bar keys are tried first, then object names, which is how menu entries such as
// "Library_SaveLib" are found.
QAction* Frm_RailDesign::command(const QString& key) const {
  if (QAction* action = m_toolbar->keyedAction(key)) return action;
  return findChild<QAction*>(key);
}

int Frm_RailDesign::currentSection() const { return m_tabs->currentIndex(); }

void Frm_RailDesign::setCurrentSection(int tab) { m_tabs->setCurrentIndex(tab); }

// Goes through the tool bar action so that the checked button, m_view and the drawing change
// together. The keys are indexed by the enum's value, so their order must follow View.
void Frm_RailDesign::setView(View view) {
  static const char* const kKeys[] = {"Whole", "Half", "Values", "Flow"};
  m_toolbar->keyedAction(kKeys[static_cast<int>(view)])->trigger();
}

// ---------------------------------------------------------------------------
// Building the window.

void Frm_RailDesign::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  // The tool bar comes before the menus because buildMenus() hangs the load menu on its
  // "ChangeLib" action.
  buildToolbar();
  buildMenus(bar);
  layout->addWidget(m_toolbar);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  m_tabs = new QTabBar(this);
  m_tabs->setObjectName("TabStrip1");
  // The section tabs come first, so a tab's index is also its section's index in SectionRails;
  // "Slice" follows them and has no stored rail.
  for (const std::string_view name : rails::kSectionNames) {
    m_tabs->addTab(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  m_tabs->addTab("Slice");
  left->addWidget(m_tabs);

  m_pages = new QStackedWidget(this);
  auto* railPage = new QWidget(m_pages);
  auto* railLayout = new QVBoxLayout(railPage);
  railLayout->setContentsMargins(0, 0, 0, 0);
  m_rail = new RailPicture("Rail", {520, 260}, railPage);
  m_rail->setAcceptsRails(true);
  m_slice = new QSlider(Qt::Horizontal, railPage);
  m_slice->setObjectName("Slice");
  m_slice->setRange(0, kSliceMaximum);
  m_slice->setValue(kSliceMaximum / 2);
  m_slice->setToolTip("Position of the slice along the board");
  railLayout->addWidget(m_rail, 1);
  railLayout->addWidget(m_slice);
  auto* flowPage = new QWidget(m_pages);
  auto* flowLayout = new QVBoxLayout(flowPage);
  flowLayout->setContentsMargins(0, 0, 0, 0);
  m_flowTabs = new QTabBar(flowPage);
  m_flowTabs->setObjectName("TabStrip2");
  m_flowTabs->setUsesScrollButtons(false);
  m_flowTabs->setExpanding(false);
  // One tab for each slider name in the same order, as the tab's index is what drawFlow() passes
  // on as the parameter.
  for (const std::string_view name : rails::kRailSliderNames) {
    m_flowTabs->addTab(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  m_flow = new RailPicture("Picture1", {520, 260}, flowPage);
  flowLayout->addWidget(m_flowTabs);
  flowLayout->addWidget(m_flow, 1);
  // redraw() relies on this order: page 0 holds the section, slice and values drawings, page 1 the
  // flow chart.
  m_pages->addWidget(railPage);
  m_pages->addWidget(flowPage);
  left->addWidget(m_pages, 1);

  // The sliders in pairs: each with its partner beside it.
  m_sliderBox = new QWidget(this);
  auto* grid = new QGridLayout(m_sliderBox);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < rails::kRailSliderCount; ++k) {
    const std::string_view name = rails::kRailSliderNames[at(k)];
    auto* label =
        new QLabel(QString::fromUtf8(name.data(), static_cast<int>(name.size())), m_sliderBox);
    auto* slider = new QSlider(Qt::Horizontal, m_sliderBox);
    slider->setObjectName(QString("Slider1_%1").arg(k));
    slider->setRange(0, rails::kSliderMaximum);
    slider->setSingleStep(5);
    slider->setPageStep(50);
    slider->setMinimumWidth(140);
    auto* value = new QLabel(m_sliderBox);
    // Room for the widest text keeps the columns from shifting as the figures change.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("100.0%  "));
    label->setBuddy(slider);
    m_sliders[at(k)] = slider;
    m_sliderValues[at(k)] = value;
    // Four rows, and three grid columns for each group of label, slider and value. Slider 5 lands
    // in row 5 % 4 = 1 with its label in column 3, the slider in 4 and the value in 5.
    const int row = k % 4, column = (k / 4) * 3;
    grid->addWidget(label, row, column);
    grid->addWidget(slider, row, column + 1);
    grid->addWidget(value, row, column + 2);
    // Fires for changes made by code as well as by the user; sliderMoved() tells them apart by
    // m_loading.
    connect(slider, &QSlider::valueChanged, this, [this, k] { sliderMoved(k); });
  }
  left->addWidget(m_sliderBox);
  body->addLayout(left, 1);

  m_libraryPanel = new QWidget(this);
  auto* library = new QVBoxLayout(m_libraryPanel);
  library->setContentsMargins(0, 0, 0, 0);
  m_libraryCaption = new QLabel(m_libraryPanel);
  m_libraryCaption->setObjectName("LibCaption");
  m_libraryCaption->setWordWrap(true);
  m_list = new RailLibraryList(m_libraryPanel);
  m_list->setMinimumWidth(200);
  m_previewCaption = new QLabel(m_libraryPanel);
  m_previewCaption->setObjectName("lbl_desc");
  m_preview = new RailPicture("Temp", {200, 80}, m_libraryPanel);
  m_preview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_apply = new QPushButton("&Apply to Section", m_libraryPanel);
  m_apply->setObjectName("Cmd_Apply");
  // Push buttons in a dialog are otherwise auto-default, and Enter could give the section a rail
  // unasked.
  m_apply->setAutoDefault(false);
  m_apply->setToolTip(
      "Give the chosen rail to the section shown (or double click it, or drag it onto the "
      "section)");
  auto* hint = new QLabel("Double click, drag or Apply a rail to give it to the section shown.",
                          m_libraryPanel);
  hint->setObjectName("LibHint");
  hint->setWordWrap(true);
  library->addWidget(m_libraryCaption);
  library->addWidget(m_list, 1);
  library->addWidget(hint);
  library->addWidget(m_apply);
  library->addWidget(m_previewCaption);
  library->addWidget(m_preview);
  body->addWidget(m_libraryPanel);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* save = new QPushButton("Exit and &Save Changes", this);
  save->setObjectName("Cmd_Save");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Cmd_Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Enter must not leave the window by accident either.
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &Frm_RailDesign::exitSaving);
  connect(cancel, &QPushButton::clicked, this, &Frm_RailDesign::exitDiscarding);

  // The signals are connected once the widgets exist: adding the first tab or setting the slice
  // slider already emits one, and these handlers use widgets built later.
  connect(m_tabs, &QTabBar::currentChanged, this, [this] {
    // A slice has no values table or flow chart, so the view moves to Whole before updateEnabled()
    // turns those two buttons off.
    if (currentSection() == rails::kSliceTab && (m_view == View::Values || m_view == View::Flow)) {
      setView(View::Whole);
    }
    loadSliders();
    updateEnabled();
    showLibrary();
    redraw();
  });
  connect(m_flowTabs, &QTabBar::currentChanged, this, [this] { redraw(); });
  connect(m_slice, &QSlider::valueChanged, this, [this] { redraw(); });
  // The drawing is fitted to the canvas, so a new size needs a new frame and a new drawing.
  connect(m_rail, &RailPicture::resized, this, [this] { redraw(); });
  connect(m_flow, &RailPicture::resized, this, [this] { redraw(); });
  connect(m_preview, &RailPicture::resized, this, [this] { previewSelected(); });
  connect(m_rail, &RailPicture::pointerMoved, this, &Frm_RailDesign::showPointer);
  connect(m_rail, &RailPicture::pointerLeft, this, [this] { setWindowTitle(kCaption); });
  connect(m_rail, &RailPicture::railDropped, this, &Frm_RailDesign::dropRail);
  // The preview and the Apply button both depend on the selected rail.
  connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
    previewSelected();
    updateEnabled();
  });
  // Double click, Apply and drag and drop all end in dropRail(), which does the checking for them.
  connect(m_list, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { dropRail(item->text()); });
  connect(m_apply, &QPushButton::clicked, this, [this] { dropRail(m_list->selectedRail()); });
  // Comes last because it touches the tool bar, the menus, the sliders and the library panel.
  updateEnabled();
}

void Frm_RailDesign::buildToolbar() {
  m_toolbar = new KeyedToolBar(
      "Toolbar1",
      QString::fromUtf8(settings::keys::kRailDesignToolbar.data(),
                        static_cast<int>(settings::keys::kRailDesignToolbar.size())),
      this);
  m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The key serves as both the tool bar key and the action's object name, so command() and
  // updateEnabled() can look actions up by it.
  const auto add = [this](const QString& key, const QString& text, const QString& tip,
                          auto handler) {
    auto* action = new QAction(text, this);
    action->setObjectName(key);
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, handler);
    m_toolbar->addKeyedAction(key, action);
    return action;
  };
  // An action group is exclusive by default, so checking one view unchecks the others.
  m_views = new QActionGroup(this);
  const struct {
    const char* key;
    const char* text;
    const char* tip;
    View view;
  } views[] = {{"Whole", "Whole", "The whole section", View::Whole},
               {"Half", "Half", "Half the section, the stringer on the right", View::Half},
               {"Values", "Values", "The values table of the five sections", View::Values},
               {"Flow", "Flow", "A rail parameter from tail to nose", View::Flow}};
  for (const auto& v : views) {
    // The view is captured by value, as the table it comes from is gone once this method returns.
    QAction* action = add(v.key, v.text, v.tip, [this, view = v.view] {
      m_view = view;
      setWindowTitle(kCaption);
      redraw();
    });
    action->setCheckable(true);
    // setChecked() does not emit triggered, so nothing is drawn while the window is still being
    // built.
    action->setChecked(v.view == View::Whole);
    m_views->addAction(action);
  }
  m_toolbar->addKeyedSeparator();
  add("NewLib", "New", "New Rail Library", [this] { newLibrary(); });
  QAction* lib = add("Lib", "Library", "Show or hide the rail library",
                     [this](bool on) { showLibraryPanel(on); });
  lib->setCheckable(true);
  lib->setChecked(true);
  // Triggering the command opens the button's menu of libraries. The cast gives null when the
  // action has no tool button, and then nothing opens.
  QAction* change = add("ChangeLib", "Change", "Load Rail Library", [this] {
    if (auto* button = qobject_cast<QToolButton*>(
            m_toolbar->widgetForAction(m_toolbar->keyedAction("ChangeLib")))) {
      button->showMenu();
    }
  });
  (void)change;
  add("AddTo", "Add", "Add to Library", [this] { addToLibrary(); });
  add("RemoveFrom", "Remove", "Delete from Library", [this] { removeFromLibrary(); });
  add("RenameLib", "Rename Library", "Rename/Copy Library", [this] { renameLibrary(); });
  add("RenameRail", "Rename Rail", "Rename Rail", [this] { renameRail(); });
  add("SaveLib", "Save", "Save Library", [this] { saveLibrary(); });
  add("DelLib", "Delete", "Delete Library", [this] { deleteLibrary(); });
  m_toolbar->addKeyedSeparator();
  QAction* hold =
      add("Hold", "Hold", "Keep this drawing behind the next ones", [this] { m_rail->hold(); });
  (void)hold;
  // The redraw is needed to take the released drawing off the picture.
  add("Clear", "Clear", "Remove the held drawing", [this] {
    m_rail->releaseHeld();
    redraw();
  });
  // The layout is stored at each change, and once more by finish().
  connect(m_toolbar, &KeyedToolBar::layoutChanged, this, [this] {
    (void)m_shell.settingsStore().set(kApp, settings::sections::kToolBars,
                                      settings::keys::kRailDesignToolbar,
                                      m_toolbar->layoutText().toStdString());
  });
}

void Frm_RailDesign::buildMenus(QWidget* barWidget) {
  // The cast holds because buildWindow() passes the menu bar it has just made; another kind of
  // widget must not be passed.
  auto* bar = static_cast<QMenuBar*>(barWidget);
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("Library");
  // The entries' names differ from the tool bar's keys, so one command can have an action in both
  // places and updateEnabled() can reach each of them.
  const auto entry = [this, file](const QString& key, const QString& text, auto handler) {
    QAction* action = file->addAction(text);
    action->setObjectName(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  entry("Library_NewLib", "New Rail Library", [this] { newLibrary(); });
  m_loadMenu = file->addMenu("Load Rail Library");
  m_loadMenu->setObjectName("Library_Load");
  entry("Library_SaveLib", "Save &Library", [this] { saveLibrary(); });
  entry("Library_DelLib", "Delete Library", [this] { deleteLibrary(); });
  entry("Library_AddTo", "&Add to Library", [this] { addToLibrary(); });
  entry("Library_RemoveFrom", "&Delete from Library", [this] { removeFromLibrary(); });
  entry("Library_RenameLib", "Rename/Copy Library", [this] { renameLibrary(); });
  entry("Library_RenameRail", "Rename Rail", [this] { renameRail(); });
  file->addSeparator();
  entry("Library_Import", "Import KOR5 Library", [this] { importOldLibrary(); });
  file->addSeparator();
  entry("ExitSave", "Exit and &Save Changes", [this] { exitSaving(); });
  entry("ExitDiscard", "Exit and D&iscard Changes", [this] { exitDiscarding(); });
  // Menu and tool bar share this one menu, so filling it once serves both.
  m_toolbar->keyedAction("ChangeLib")->setMenu(m_loadMenu);
  if (auto* button = qobject_cast<QToolButton*>(
          m_toolbar->widgetForAction(m_toolbar->keyedAction("ChangeLib")))) {
    button->setPopupMode(QToolButton::InstantPopup);
  }
}

// ---------------------------------------------------------------------------
// Sliders and drawings.

void Frm_RailDesign::loadSliders() {
  const board::BoardRecord* record = board();
  int tab = currentSection();
  // The tab index is -1 when no tab is current.
  if (!record || tab < 0) return;
  // The slice has no rail of its own to load. Once the window is visible the sliders keep the
  // figures of the last section shown; before that, the first section is chosen instead.
  if (tab >= rails::kSectionCount) {
    if (!isVisible())
      setCurrentSection(tab = 0);  // opening on the slice: the stern
    else
      return;
  }
  const rails::RailSliders values = rails::slidersFromRail(record->SectionRails[at(tab)]);
  // Setting a slider emits valueChanged. Without this flag the first one set would make
  // sliderMoved() store a rail mixed from new and old positions.
  m_loading = true;
  for (int k = 0; k < rails::kRailSliderCount; ++k) {
    m_sliders[at(k)]->setValue(values[at(k)]);
    // Slider values are thousandths: 455 becomes 0.455 and reads 45.5%.
    m_sliderValues[at(k)]->setText(
        QString::fromStdString(text::formatNumber(values[at(k)] / 1000.0, "##0.0%")));
  }
  m_loading = false;
}

// One moved slider rebuilds the section's whole rail. All positions are read, put in order around
// slider k, written back to the sliders and turned into the new rail. With no board, or on the
// slice tab, nothing is stored.
void Frm_RailDesign::sliderMoved(int k) {
  if (m_loading) return;
  board::BoardRecord* record = board();
  const int tab = currentSection();
  if (!record || tab < 0 || tab >= rails::kSectionCount) return;
  rails::RailSliders values{};
  for (int i = 0; i < rails::kRailSliderCount; ++i) values[at(i)] = m_sliders[at(i)]->value();
  // This may alter the other values too, which is why all the sliders and labels are set again
  // below.
  rails::keepSliderOrder(values, k);
  m_loading = true;
  for (int i = 0; i < rails::kRailSliderCount; ++i) {
    m_sliders[at(i)]->setValue(values[at(i)]);
    m_sliderValues[at(i)]->setText(
        QString::fromStdString(text::formatNumber(values[at(i)] / 1000.0, "##0.0%")));
  }
  m_loading = false;
  record->SectionRails[at(tab)] = rails::railFromSliders(values);
  // The designer shows the change at once, but it becomes an undo point only when finish()
  // commits.
  showEdit();
  redraw();
}

void Frm_RailDesign::redraw() {
  if (!board()) return;
  if (m_view == View::Flow) {
    m_pages->setCurrentIndex(1);
    drawFlow();
    return;
  }
  m_pages->setCurrentIndex(0);
  // The position slider has a meaning on the slice tab alone.
  m_slice->setVisible(currentSection() == rails::kSliceTab);
  m_rail->clearPicture();
  // Tested before the tab, because the table covers the sections together whichever of them is
  // selected.
  if (m_view == View::Values) {
    rails::drawValuesTable(m_rail->canvas(), board()->SectionRails);
  } else if (currentSection() == rails::kSliceTab) {
    drawSlice();
  } else {
    drawSection();
  }
  m_rail->showDrawing();
}

void Frm_RailDesign::drawSection() {
  // No current tab counts as the first section here.
  const int tab = std::clamp(currentSection(), 0, rails::kSectionCount - 1);
  const rails::RailSection& section = m_sections[at(tab)];
  auto& canvas = m_rail->canvas();
  const auto ghost = designer::ghostSectionAt(m_shell.session().compare(), tab);
  // The frame is fitted to this section and the compared board's, if there is one, so both are
  // drawn at one scale. It is kept in m_frame for showPointer().
  m_frame = designer::fitBothSections(
      section, ghost, m_view == View::Half ? rails::RailView::Half : rails::RailView::Whole,
      canvas.width(), canvas.height());
  // Drawn first, so that the board's own section lies on top.
  if (ghost) designer::drawGhostSection(canvas, *ghost, m_frame);
  const auto units = m_shell.displayUnits();
  const std::string heading = rails::sectionHeading(tab, section.position, units);
  rails::drawRailSection(canvas, section, board()->SectionRails[at(tab)], m_frame, heading, units,
                         m_shell.session().display().antialiasing);
  if (m_view == View::Whole) {
    rails::drawSmallPlan(canvas, shapelib::BoardShape(*board()), section.position);
  }
}

void Frm_RailDesign::drawSlice() {
  const shapelib::BoardShape shape(*board());
  // The slider's share of its maximum places the slice on the foil length, as a distance from the
  // stern.
  const double x = rails::slicePosition(m_slice->value(), m_slice->maximum(), shape.foilLength());
  const rails::RailSection section = rails::sectionAt(shape, x);
  // Index 2 is the middle one of the five sections.
  const rails::RailSection& mid = m_sections[2];
  auto& canvas = m_rail->canvas();
  // Every slice at the mid section's scale (and the compared board's mid),
  // so slices compare.
  const designer::CompareGhost& compared = m_shell.session().compare();
  m_frame = designer::fitBothSections(
      mid, designer::ghostSectionAt(compared, 2),
      m_view == View::Half ? rails::RailView::Half : rails::RailView::Whole, canvas.width(),
      canvas.height());
  if (const auto ghost = designer::ghostSliceAt(*board(), compared, x)) {
    designer::drawGhostSection(canvas, *ghost, m_frame);
  }
  const auto units = m_shell.displayUnits();
  const std::string heading =
      "The Rail at " + units::FormatLength(units, units::LengthKind::Short, x) + " from the stern";
  // The rail is asked of the shape at this position, since just the sections have stored rails.
  rails::drawRailSection(canvas, section, shape.rail(x), m_frame, heading, units,
                         m_shell.session().display().antialiasing);
}

void Frm_RailDesign::drawFlow() {
  // The chart is drawn from the whole board, so the section tab plays no part in it.
  m_flow->clearPicture();
  rails::drawFlowChart(m_flow->canvas(), shapelib::BoardShape(*board()),
                       m_flowTabs->currentIndex());
  m_flow->showDrawing();
}

void Frm_RailDesign::showPointer(QPoint pointer) {
  // The table and the flow chart have no section under the pointer. The negated test also turns
  // away a scale that is not a number, so the divisions below are sound.
  if ((m_view != View::Whole && m_view != View::Half) || !(m_frame.scale > 0.0)) {
    setWindowTitle(kCaption);
    return;
  }
  // The section is symmetrical about originX, so the distance from it is doubled to a full width,
  // the same on either side. With originX 260, scale 10 and the pointer at 310 the width is 2 * 50
  // / 10 = 10.
  const double wide = 2.0 * std::abs(pointer.x() - m_frame.originX) / m_frame.scale;
  // Screen y grows downwards, hence origin minus pointer: originY 200 and y 170 at scale 10 give a
  // height of 3.
  const double height = (m_frame.originY - pointer.y()) / m_frame.scale;
  setWindowTitle(kCaption +
                 QString::fromStdString(rails::railReadout(wide, height, m_shell.displayUnits())));
}

// ---------------------------------------------------------------------------
// The library.

rails::RailSection Frm_RailDesign::previewSection() const {
  // Library rails are previewed on the section shown, or on the middle one when the slice tab or
  // no tab is current.
  const int tab = currentSection();
  return m_sections[at(tab >= 0 && tab < rails::kSectionCount ? tab : 2)];
}

// Called after library changes and when the section changes, as the list is drawn with the
// section's shape. Refilling loses the selection, so it is remembered by name and set again; a
// name that is gone leaves it unset.
void Frm_RailDesign::showLibrary() {
  m_libraryCaption->setText(QString::fromStdString(m_library->caption()));
  const QString selected = m_list->selectedRail();
  m_list->fill(m_library->library(), previewSection(), m_shell.session().display().antialiasing);
  if (!selected.isEmpty()) {
    const auto found = m_list->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) m_list->setCurrentItem(found.front());
  }
  fillLibraryMenu();
  previewSelected();
}

void Frm_RailDesign::fillLibraryMenu() {
  m_loadMenu->clear();
  const auto& open = m_library->file();
  for (const rails::RailLibraryFile& file : m_library->libraryFiles()) {
    const QString name = QString::fromStdString(file.name);
    QAction* entry = m_loadMenu->addAction(name);
    entry->setCheckable(true);
    // Compared by path, so a library of the same name in another folder is not ticked as well.
    entry->setChecked(open && open->path == file.path);
    connect(entry, &QAction::triggered, this, [this, name] { openLibrary(name); });
  }
  // A disabled entry explains the empty list instead of a menu that opens on nothing.
  if (m_loadMenu->isEmpty()) m_loadMenu->addAction("(no rail libraries)")->setEnabled(false);
}

void Frm_RailDesign::previewSelected() {
  m_preview->clearPicture();
  const QString name = m_list->selectedRail();
  m_previewCaption->setText(name);
  // An empty or unknown name finds no rail, and the cleared picture is shown.
  if (const rails::RailDescription* rail = m_library->library().GetRail(name.toStdString())) {
    rails::drawRailPreview(m_preview->canvas(), previewSection(), rail->shape(),
                           m_shell.session().display().antialiasing);
  }
  m_preview->showDrawing();
}

void Frm_RailDesign::showLibraryPanel(bool on) {
  m_libraryPanel->setVisible(on && currentSection() != rails::kSliceTab);
  updateEnabled();
}

// The one place that settles what can be used, from three things: whether the slice is shown,
// whether the library is on and whether a rail is selected. It needs calling after a change to one
// of them.
void Frm_RailDesign::updateEnabled() {
  const bool slice = currentSection() == rails::kSliceTab;
  const bool libraryOn = m_toolbar->keyedAction("Lib")->isChecked();
  m_libraryPanel->setVisible(libraryOn && !slice);
  m_sliderBox->setEnabled(!slice);
  m_toolbar->keyedAction("Values")->setEnabled(!slice);
  m_toolbar->keyedAction("Flow")->setEnabled(!slice);
  for (const char* key : {"NewLib", "ChangeLib", "AddTo", "RemoveFrom", "RenameLib", "RenameRail",
                          "SaveLib", "DelLib"}) {
    m_toolbar->keyedAction(key)->setEnabled(libraryOn);
  }
  // Must follow the loop, which enables it with the others; a slice is not a section whose rail
  // could be added.
  m_toolbar->keyedAction("AddTo")->setEnabled(libraryOn && !slice);
  for (const char* key :
       {"Library_NewLib", "Library_SaveLib", "Library_DelLib", "Library_AddTo",
        "Library_RemoveFrom", "Library_RenameLib", "Library_RenameRail", "Library_Import"}) {
    if (QAction* action = findChild<QAction*>(key)) action->setEnabled(libraryOn);
  }
  if (QAction* add = findChild<QAction*>("Library_AddTo")) add->setEnabled(libraryOn && !slice);
  m_loadMenu->setEnabled(libraryOn);
  // Apply needs a section to receive the rail and a selected rail to give.
  m_apply->setEnabled(libraryOn && !slice && !m_list->selectedRail().isEmpty());
}

void Frm_RailDesign::newLibrary() {
  m_library->newLibrary();
  showLibrary();
}

void Frm_RailDesign::openLibrary(const QString& name) {
  for (const rails::RailLibraryFile& file : m_library->libraryFiles()) {
    if (QString::fromStdString(file.name) != name) continue;
    // The library is remembered for the next opening only if it did open.
    if (m_library->open(file)) {
      (void)m_shell.settingsStore().set(kApp, settings::sections::kRecentFiles,
                                        settings::keys::kRailLibrary, m_library->settingName());
    }
    break;
  }
  // Run after a failed opening too, which puts the menu's tick back on the library really open.
  showLibrary();
}

void Frm_RailDesign::saveLibrary() {
  m_library->save();
  showLibrary();
}

void Frm_RailDesign::deleteLibrary() {
  m_library->deleteLibrary();
  showLibrary();
}

void Frm_RailDesign::addToLibrary() {
  const int tab = currentSection();
  if (!board() || tab < 0 || tab >= rails::kSectionCount) return;
  const rails::RailChange change = m_library->addRail(board()->SectionRails[at(tab)]);
  // Other results mean no rail was added, so the list is left alone.
  if (change != rails::RailChange::Done && change != rails::RailChange::Replaced) return;
  showLibrary();
  if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
}

void Frm_RailDesign::removeFromLibrary() {
  if (m_library->removeRail(m_list->selectedRail().toStdString())) {
    // Cleared first, so that showLibrary() does not look for the rail just removed.
    m_list->clearSelection();
    showLibrary();
  }
}

void Frm_RailDesign::renameLibrary() {
  m_library->renameLibrary();
  showLibrary();
}

void Frm_RailDesign::renameRail() {
  m_library->renameRail(m_list->selectedRail().toStdString());
  showLibrary();
}

void Frm_RailDesign::importOldLibrary() {
  QString path;
  // The user's folder is searched before the shipped one, and the first file found wins.
  for (const QString& folder : {m_shell.userFolder(), m_shell.shippedFolder()}) {
    const QString candidate = QDir(folder).filePath("Railshap.Lib");
    // An empty folder name would make QDir look in the current directory.
    if (!folder.isEmpty() && QFileInfo(candidate).isFile()) {
      path = candidate;
      break;
    }
  }
  if (path.isEmpty()) {
    const Button answer = m_prompts->ask(
        Question{"Import KOR5 Rail Library",
                 "The KOR Designer 5.0 rail library could not be found at its default location. "
                 "Do you want to find the file yourself",
                 Button::Yes | Button::No, MessageIcon::Question});
    if (answer != Button::Yes) return;
    FileQuestion question;
    question.title = "Import KOR5 Rail Library";
    question.filter = "KOR5 Rail Library(*.LIB)|*.LIB;*.lib|All Files(*.*)|*.*|";
    question.initialPath = QDir(m_shell.shippedFolder()).filePath("Railshap.Lib").toStdString();
    question.defaultSuffix = "LIB";
    question.confirmOverwrite = false;
    const auto chosen = m_prompts->askOpenFile(question);
    // Closing the file dialog without a choice leaves the library as it was.
    if (!chosen) return;
    path = QString::fromStdString(chosen->path);
  }
  m_library->importOldFile(path.toStdString());
  showLibrary();
}

// The way a library rail reaches a section. An unknown name, a missing board or the slice tab
// leaves everything unchanged.
void Frm_RailDesign::dropRail(const QString& name) {
  const int tab = currentSection();
  const rails::RailDescription* rail = m_library->library().GetRail(name.toStdString());
  if (!board() || !rail || tab < 0 || tab >= rails::kSectionCount) return;
  board()->SectionRails[at(tab)] = rail->shape();
  showEdit();
  // The sliders follow the new rail without writing back, so the section keeps the library's exact
  // shape until a slider is moved.
  loadSliders();
  redraw();
}

// ---------------------------------------------------------------------------
// Leaving.

bool Frm_RailDesign::finish() {
  // A second close after the first has succeeded must not commit or store again.
  if (m_finished) return true;
  // Asked before anything is stored or committed: a refusal keeps the window open with its edit
  // still running.
  if (!m_library->askToSaveChanges()) return false;
  settings::SettingsStore& store = m_shell.settingsStore();
  (void)store.set(kApp, settings::sections::kRecentFiles, settings::keys::kRailLibrary,
                  m_library->settingName());
  (void)store.set(kApp, settings::sections::kToolBars, settings::keys::kRailDesignToolbar,
                  m_toolbar->layoutText().toStdString());
  // Set before hiding, because hiding can deactivate the window and activationLost() would
  // otherwise close it again.
  m_finished = true;
  hide();
  // The rails as they now are become one undo point; the designer then shows
  // the board with them: the 3D view and the charts rebuilt in their mode,
  // the plan from the others.
  if (m_editing) m_shell.refresh(m_shell.session().commit());
  if (m_shell.session().currentBoard()) m_shell.returnFromDesigner();
  return true;
}

// Nothing is saved here; closing leads through closeEvent() to finish(), which commits the rails
// as they stand.
void Frm_RailDesign::exitSaving() { close(); }

void Frm_RailDesign::exitDiscarding() {
  if (board::BoardRecord* record = board()) {
    // The opening rails go back into the working copy, so the commit in finish() finds them
    // unchanged.
    record->SectionRails = m_savedRails;
    showEdit();
  }
  // The library question can keep the window open. The rails are already restored by then, so the
  // sliders and the drawing must be brought back to them.
  if (!close()) {
    loadSliders();
    redraw();
  }
}

// Escape is easily pressed by mistake: it asks before throwing away rails
// changed since the window opened, and leaves at once when nothing changed.
void Frm_RailDesign::reject() {
  const board::BoardRecord* record = board();
  // Without a working copy there is nothing to lose, and no question is asked.
  if (record && record->SectionRails != m_savedRails &&
      m_prompts->ask(Question{"Rail Design",
                              "Discard the changes made to the rails since the rail designer "
                              "was opened?",
                              Button::Yes | Button::No, MessageIcon::Question}) != Button::Yes) {
    return;
  }
  exitDiscarding();
}

void Frm_RailDesign::closeEvent(QCloseEvent* event) {
  if (!finish()) {
    event->ignore();
    return;
  }
  // QDialog calls reject() for a dialog that is still visible at this point. finish() has hidden
  // it, so the rails just committed are not put through the discard path.
  QDialog::closeEvent(event);
}

bool Frm_RailDesign::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // Put off until the event loop runs again, when the newly active window is known. Tied to this
    // object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &Frm_RailDesign::activationLost);
  }
  return QDialog::event(e);
}

void Frm_RailDesign::activationLost() {
  // The window's own prompts are passed in for the decision. The close can still be refused by
  // finish().
  if (!m_finished && activationMovedAway(*this, *m_prompts)) close();
}

void Frm_RailDesign::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(*this);
}

}  // namespace kor::designer

/*
 * Builds the designer's main window and ties together its commands, menus, tool bars, board view,
 * panels and design session. Each command is one action shared by menus and tool bars; a click
 * runs the handler stored under the command's id, and setRule enables the action only while it has
 * a handler and its rule is on. The constructor works in a fixed order, since later steps look up
 * what earlier ones made. LoadMainWindow must follow to show the window, apply the loaded
 * preferences and open a starting board.
 */
#include "apps/designer/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "apps/common/help_key.h"
#include "apps/common/image_file.h"
#include "apps/designer/analysis/analysis_commands.h"
#include "apps/designer/analysis/compare_commands.h"
#include "apps/designer/comments/frm_comments.h"
#include "apps/designer/editing/dimension_scan.h"
#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/editing/view_mouse.h"
#include "apps/designer/exchange/brd_export_command.h"
#include "apps/designer/exports/export_commands.h"
#include "apps/designer/fittings/man_info.h"
#include "apps/designer/options/curve_option_commands.h"
#include "apps/designer/options/datum_change.h"
#include "apps/designer/printing/print_commands.h"
#include "apps/designer/rails/rail_design_commands.h"
#include "apps/designer/resize/scaling_commands.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/designer_icons.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/help_topics.h"
#include "apps/designer/shell/help_window.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/pointer_safe_prompter.h"
#include "apps/designer/shell/program_folder.h"
#include "apps/designer/shell/status_panels.h"
#include "apps/designer/view3d/view3d_commands.h"
#include "apps/designer/watch/frm_watch.h"
#include "core/designer/panel_layout.h"
#include "core/designer/picture_file_name.h"
#include "core/designer/save_folder.h"
#include "core/designer/shell_rules.h"
#include "core/settings/designer_settings.h"
#include "core/text/time_format.h"
#include "core/view3d/opengl_lighting.h"

namespace kor::designer {

namespace settings = kor::settings;

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const std::string_view kApp = settings::kDesignerApplication;

}  // namespace

// Fills the gaps in the context with the program's defaults, then builds the window. Whatever the
// caller did set is kept. The store has no default: it is dereferenced below, so the context must
// carry one that outlives the window.
Mf::Mf(DesignerContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context)) {
  setObjectName("Mf");
  setWindowTitle(texts::kProgramTitle);
  setWindowIcon(applicationIcon());
  if (!m_context.prompter) {
    m_ownPrompter = std::make_unique<kor::qt::DialogPrompter>(this);
    m_context.prompter = m_ownPrompter.get();
  }
  m_pointerSafe = std::make_unique<PointerSafePrompter>(*m_context.prompter);
  m_prompter = m_pointerSafe.get();
  if (!m_context.endProgram) m_context.endProgram = [] { QCoreApplication::quit(); };
  if (!m_context.openUrl) {
    m_context.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  }
  if (!m_context.userName) m_context.userName = osUserName();
  if (m_context.programFolder.isEmpty()) m_context.programFolder = programFolder();
  if (m_context.userDataFolder.isEmpty()) m_context.userDataFolder = userDataFolder();
  if (m_context.documentsFolder.isEmpty()) m_context.documentsFolder = documentsFolder();

  m_sessionPrompter = std::make_unique<SessionPrompter>(
      *m_prompter, [this](const QString& text) { SetStatus(text); });
  // The session gets plain pointers to m_files, the session prompter and the store, so these must
  // be there first and must last as long as the session.
  SessionSetup setup;
  setup.files = &m_files;
  setup.prompts = m_sessionPrompter.get();
  setup.store = m_context.store;
  setup.userName = *m_context.userName;
  setup.programFolder = m_context.programFolder.toStdString();
  setup.documentsFolder = m_context.documentsFolder.toStdString();
  setup.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  m_session = std::make_unique<DesignSession>(std::move(setup));

  m_prefs = settings::LoadPreferences(*m_context.store);

  // Commands come first because the menus and tool bars look their actions up by id. The central
  // area comes before the panels, which settle in its panel area. Moving a step up would hand it
  // null pointers.
  buildCommands();
  buildMenus();
  buildToolbars();
  installOwnCommands();
  buildCentralArea();
  m_status = std::make_unique<StatusPanels>(statusBar());
  buildPanels();
  installDimensionScans(*this);

  m_timer = new QTimer(this);
  m_timer->setObjectName("Timer1");
  m_timer->setInterval(1000);
  connect(m_timer, &QTimer::timeout, this, qOverload<>(&Mf::ClockTick));

  installCurveOptionCommands(*this);
  // The Boards menu is found by the key buildMenus stored it under, so the menus must already
  // stand. A command that waits for one of these installers stays disabled until its handler is
  // set.
  installCompareCommands(*this, m_menus.value("Boards"));
  installRailDesignCommands(*this);
  qt::installHelpKey(this, [this](QWidget* window) { showHelpTopic(window); });
  m_view3d = installView3DCommands(*this);
  m_analysis = installAnalysisCommands(*this);
  installPrintCommands(*this, *m_context.store);
  installExportCommands(*this);
  installCommentsCommand(*this);
  installScalingCommands(*this);
  installWatchWindow(*this);
  installFittingsCommand(*this);
  installDatumCommand(*this);
  installBrdExport(*this);
}

Mf::~Mf() {
  // The waiting cursor belongs to the whole application, so one still set by this window has to be
  // taken off here or it would stay.
  if (m_busy) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Commands and their enabled state.

QAction* Mf::command(CommandId id) const { return m_commands[static_cast<std::size_t>(id)]; }

// Makes one action per row of kCommands. The row's key becomes the object name, by which m_actions
// and the icons are looked up; the row's id is the index into m_commands, m_handlers and m_rules.
void Mf::buildCommands() {
  for (const CommandInfo& info : kCommands) {
    auto* action = new QAction(fromView(info.caption), this);
    action->setObjectName(fromView(info.key));
    if (!info.shortcut.empty()) action->setShortcut(QKeySequence(fromView(info.shortcut)));
    const QIcon icon = designerIcon(fromView(info.key));
    if (!icon.isNull()) action->setIcon(icon);
    action->setCheckable(info.checkable);
    m_commands[static_cast<std::size_t>(info.id)] = action;
    m_actions.insert(action->objectName(), action);
    connect(action, &QAction::triggered, this, [this, id = info.id] {
      // The handler is looked up at each click, so it may be installed or replaced at any time.
      // Running a copy keeps it alive even if it installs another handler for its own command.
      const auto run = m_handlers[static_cast<std::size_t>(id)];
      if (run) run();
    });
    setRule(info.id, true);
  }
}

// Qt changes the check mark before it sends triggered, so the handler gets the new state. It runs
// for the user's click, not for a setChecked from code, which sends toggled alone.
void Mf::setToggleHandler(CommandId id, std::function<void(bool)> handler) {
  QAction* action = command(id);
  setCommandHandler(id, [action, handler = std::move(handler)] { handler(action->isChecked()); });
}

// Splits the work over two signals. toggled writes the option, whether the change came by click or
// by setChecked; triggered, which follows it on a click, redraws. So the redraw already sees the
// new value, and setting options at start-up redraws nothing from here.
void Mf::setOptionHandler(CommandId id, bool DisplayOptions::*option, bool redraws) {
  setToggleHandler(id, [this, redraws](bool) {
    if (redraws) redrawIfLoaded();
  });
  // Checked by the user or by the program, the session's option follows.
  connect(command(id), &QAction::toggled, this,
          [this, option](bool on) { m_session->display().*option = on; });
}

// Applies the remembered rule again now that the handler has changed: a command whose rule is on
// wakes up, one whose rule is off stays grey. An empty handler turns the command off.
void Mf::setCommandHandler(CommandId id, std::function<void()> handler) {
  m_handlers[static_cast<std::size_t>(id)] = std::move(handler);
  setRule(id, m_rules[static_cast<std::size_t>(id)]);
}

// Remembers the rule even when there is no handler, because setCommandHandler reads it back later.
// Rule on without a handler gives disabled, rule on with a handler gives enabled, and rule off
// gives disabled either way.
void Mf::setRule(CommandId id, bool on) {
  m_rules[static_cast<std::size_t>(id)] = on;
  const bool available = static_cast<bool>(m_handlers[static_cast<std::size_t>(id)]);
  command(id)->setEnabled(on && available);
}

// The handlers of the commands the main window runs itself; the other parts
// of the designer install theirs when they are built.
void Mf::installOwnCommands() {
  using C = CommandId;
  setCommandHandler(C::Open, [this] { OpenBoard(OpenSource::Dialog); });
  setCommandHandler(C::Close, [this] { CloseBoard(); });
  setCommandHandler(C::Save, [this] { SaveBoard(); });
  setCommandHandler(C::SaveAs, [this] { SaveBoardAs(); });
  setCommandHandler(C::SavePicture, [this] {
    const auto* slot = m_session->boards().current();
    const QString folder = QString::fromStdString(
        offeredSaveFolder(slot ? slot->path : std::string(), m_context.programFolder.toStdString(),
                          m_context.documentsFolder.toStdString())
            .string());
    const auto answer = m_prompter->saveFile({texts::kSaveBitmapTitle,
                                              texts::qtFileFilter(texts::kSaveBitmapFilter),
                                              folder + "/*.BMP", "BMP", true, false});
    // The dialog is offered "*.BMP" as the file name; getting it back unchanged means no name was
    // chosen and is treated like Cancel.
    if (!answer || answer->path.isEmpty() || QFileInfo(answer->path).fileName() == "*.BMP") {
      return;
    }
    if (const Status name = checkPictureFileName(answer->path.toStdString()); !name) {
      m_prompter->message(QString::fromStdString(name.error().title),
                          QString::fromStdString(name.error().message), QMessageBox::Ok,
                          kor::qt::Icon::Exclamation);
      return;
    }
    SetStatus(texts::kStatusSavingBitmap);
    RedrawDesign(true);
    // In the 3D mode the picture is the 3D view, not the hidden design view.
    QString failure;
    // The first form that exists supplies the picture: the 3D view, then the chart, and without
    // either the design view. Each branch only records its error text, so that one message after
    // them serves all three.
    if (Frm_OpenGL* view3d = m_view3d ? m_view3d->form() : nullptr) {
      if (const Status saved = view3d->saveBitmap(answer->path.toStdString()); !saved) {
        failure = QString::fromStdString(saved.error().message);
      }
    } else if (Frm_Chart* chart = m_analysis ? m_analysis->form() : nullptr) {
      // In the analysis mode the picture is the chart.
      if (const Status saved = chart->SaveGraph(answer->path.toStdString()); !saved) {
        failure = QString::fromStdString(saved.error().message);
      }
    } else if (const Status saved =
                   kor::qt::saveImageFile(m_view->picture(), answer->path.toStdString());
               !saved) {
      failure = QString::fromStdString(saved.error().message);
    }
    if (!failure.isEmpty()) {
      m_prompter->message(texts::qtText(texts::kErrorTitle), texts::savingPictureError(failure, 75),
                          QMessageBox::Ok, kor::qt::Icon::Critical);
    }
    RedrawDesign(true);
    SetStatus({});
  });
  // One command with two states, and its caption is the state. The caption in the command table
  // must be exactly "P&reserve Picture", or the first click would take the clearing branch.
  setCommandHandler(C::PreservePicture, [this] {
    QAction* entry = command(CommandId::PreservePicture);
    if (entry->text() == "P&reserve Picture") {
      entry->setText("C&lear Picture");
      RedrawDesign(true);
      m_view->preservePicture();
    } else {
      entry->setText("P&reserve Picture");
      m_view->clearBackground();
      ClearView();
      RedrawDesign(true);
    }
  });
  setCommandHandler(C::Exit, [this] { ConfirmExit(); });
  setCommandHandler(C::Calculate, [this] { RedrawDesign(true); });
  setCommandHandler(C::Undo, [this] { undo(); });
  setCommandHandler(C::Redo, [this] { redo(); });
  setCommandHandler(C::ResetFlexi, [this] { resetFlexiCurve(); });
  setCommandHandler(C::MidPercent, [this] { setMidPointDisplay(0); });
  setCommandHandler(C::MidRelative, [this] { setMidPointDisplay(1); });
  setCommandHandler(C::EntryStern, [this] { setEntryPointDisplay(0); });
  setCommandHandler(C::EntryBow, [this] { setEntryPointDisplay(1); });
  setCommandHandler(C::SaveSettings, [this] { SavePreferences(); });
  setCommandHandler(C::Metric, [this] { SetDisplayUnits(units::DisplayUnits::Metric); });
  setCommandHandler(C::Imperial, [this] { SetDisplayUnits(units::DisplayUnits::Imperial); });
  setCommandHandler(C::ScaleMode, [this] { toggleScaleMode(); });
  setCommandHandler(C::AutoScale, [this] { chooseAutoScale(); });
  for (int feet = kFirstScaleFeet; feet <= kLastScaleFeet; ++feet) {
    // The scale commands have consecutive ids: kFirstScaleFeet gives UserScale5 itself, one foot
    // more gives the next id. No other id may be put between them.
    const auto id = static_cast<C>(static_cast<int>(C::UserScale5) + feet - kFirstScaleFeet);
    setCommandHandler(id, [this, feet] { chooseUserScale(feet); });
  }
  setCommandHandler(C::OwnScale, [this] { enterOwnScale(); });
  setCommandHandler(C::Cascade, [this] { m_panelArea->cascadeSubWindows(); });
  setCommandHandler(C::ArrangeIcons, [this] { arrangeIcons(); });
  setCommandHandler(C::ArrangePanels, [this] { arrangePanels(); });
  setCommandHandler(C::Contents, [this] { showHelpContents(); });
  setCommandHandler(C::About, [this] { showAbout(); });

  setCommandHandler(C::ClearScreen, [this] { ClearView(); });
  setToggleHandler(C::Analysis, [this](bool on) {
    m_session->display().analysis = on;
    setAnalysisShown(on);
    redrawIfLoaded();
  });
  setToggleHandler(C::BezTool, [this](bool on) {
    m_toolbarBez->setVisible(on);
    if (on) restoreToolbarLayout(m_toolbarBez);
  });
  setOptionHandler(C::Markers, &DisplayOptions::markers, true);
  setOptionHandler(C::Datum, &DisplayOptions::datumLines, true);
  setOptionHandler(C::Rulers, &DisplayOptions::rulers, true);
  setOptionHandler(C::Antialias, &DisplayOptions::antialiasing, true);
  setOptionHandler(C::AutoClear, &DisplayOptions::autoClear, false);
  setOptionHandler(C::Pattern, &DisplayOptions::patternedLines, false);
  // The mode buttons work as one group. The analysis charts are their own
  // window, which installs the Shape button's handler
  // (installAnalysisCommands).
  for (const DesignMode mode : kDesignModes) {
    const std::optional<CommandId> button = modeCommand(mode);
    if (!button || mode == DesignMode::ShapeAnalysis) continue;
    setToggleHandler(*button, [this, mode](bool pressed) {
      // setChecked sends no triggered, so releasing the other buttons does not run their handlers
      // and SetDesignMode is called once per click. The Shape button gets no handler from the
      // outer loop but is released here like the rest.
      for (const DesignMode other : kDesignModes) {
        const std::optional<CommandId> otherButton = modeCommand(other);
        if (other != mode && otherButton) command(*otherButton)->setChecked(false);
      }
      SetDesignMode(mode, pressed);
    });
  }
  for (int s = 0; s < kSegmentCount; ++s) {
    QAction* action = command(segmentCommand(s));
    action->setData(s);
    setCommandHandler(segmentCommand(s),
                      [this, action, s] { selectSegment(s, action->isChecked(), true); });
  }
}

// ---------------------------------------------------------------------------
// Building the window.

void Mf::buildMenus() {
  QMenuBar* bar = menuBar();
  // A stack of the menus still open, innermost last. Menu and Submenu push, End pops, and the
  // other kinds add to the top one: Menu, Command, Submenu, Command, End, End puts the second
  // command in the submenu. An item other than Menu needs an open menu, so the layout must
  // balance.
  std::vector<QMenu*> open;
  for (const MenuItem& item : menuLayout()) {
    switch (item.kind) {
      case MenuItemKind::Menu: {
        QMenu* menu = bar->addMenu(fromView(item.title));
        menu->setObjectName(fromView(item.key));
        // Only the menus of the bar are kept for lookup by key; submenus cannot be found through
        // menu().
        m_menus.insert(menu->objectName(), menu);
        open.push_back(menu);
        break;
      }
      case MenuItemKind::Submenu: {
        QMenu* menu = open.back()->addMenu(fromView(item.title));
        if (!item.key.empty()) menu->setObjectName(fromView(item.key));
        open.push_back(menu);
        break;
      }
      case MenuItemKind::End:
        open.pop_back();
        break;
      case MenuItemKind::Command:
        open.back()->addAction(command(item.command));
        break;
      case MenuItemKind::Separator:
        open.back()->addSeparator();
        break;
      case MenuItemKind::Slot:
        fillMenuSlot(item.key, open.back());
        break;
    }
  }
}

void Mf::fillMenuSlot(std::string_view slot, QMenu* menu) {
  if (slot == "RecentFiles") {
    m_recentSeparator = menu->addSeparator();
    // Entries count from 1 for openRecentFile and from 0 in m_recentActions. They are made without
    // text; LoadMainWindow calls refreshRecentMenu once the list is loaded.
    for (int n = 1; n <= 4; ++n) {
      auto* entry = new QAction(this);
      entry->setObjectName(QString("RecentFile%1").arg(n));
      connect(entry, &QAction::triggered, this, [this, n] { openRecentFile(n); });
      menu->addAction(entry);
      m_recentActions[static_cast<std::size_t>(n - 1)] = entry;
    }
  } else if (slot == "ControlPanels") {
    m_controlPanelsMenu = menu->addMenu("Control Panels");
    // Rebuilt each time it opens, because the set of visible panels changes while the program
    // runs. clear also deletes the old entries, which the menu owns.
    connect(m_controlPanelsMenu, &QMenu::aboutToShow, this, [this] {
      m_controlPanelsMenu->clear();
      for (const auto& [id, panel] : m_panels) {
        if (!panel->isVisible()) continue;
        QAction* item = m_controlPanelsMenu->addAction(panel->windowTitle());
        connect(item, &QAction::triggered, this, [this, window = panel] {
          window->setPanelState(kPanelNormal);
          m_panelArea->setActiveSubWindow(window);
        });
      }
    });
  }
}

void Mf::buildToolbars() {
  m_toolbarMain = new KeyedToolBar("ToolbarMain", fromView(settings::keys::kMainToolbar), this);
  m_toolbarShape =
      new KeyedToolBar("ToolbarShape", fromView(settings::keys::kShapeAnalysisToolbar), this);
  m_toolbarBez = new KeyedToolBar("ToolbarBez", fromView(settings::keys::kBezierToolbar), this);
  m_toolbar3D = new KeyedToolBar("Toolbar3D", fromView(settings::keys::k3DToolbar), this);

  const auto fill = [this](KeyedToolBar* bar, std::span<const ToolbarItem> items) {
    for (const ToolbarItem& item : items) {
      if (item.separator) {
        bar->addKeyedSeparator();
        continue;
      }
      QAction* action = command(item.command);
      const QString key = item.key.empty() ? action->objectName() : fromView(item.key);
      if (!item.tip.empty()) action->setToolTip(fromView(item.tip));
      // A button shown under a key of its own has that key's picture; the
      // menu entry of the same command stays as it was, without one.
      if (action->icon().isNull()) {
        const QIcon icon = designerIcon(key);
        if (!icon.isNull()) {
          action->setIcon(icon);
          action->setIconVisibleInMenu(false);
        }
      }
      bar->addKeyedAction(key, action);
    }
  };
  fill(m_toolbarMain, mainToolbarLayout());
  fill(m_toolbarBez, flexiToolbarLayout());
  connect(m_toolbarBez, &KeyedToolBar::rightButtonPressed, this, [this] { resetFlexiCurve(); });

  addToolBar(Qt::TopToolBarArea, m_toolbarMain);
  addToolBar(Qt::TopToolBarArea, m_toolbarShape);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, m_toolbarBez);
  addToolBar(Qt::TopToolBarArea, m_toolbar3D);
  m_toolbarShape->hide();
  m_toolbar3D->hide();
  for (KeyedToolBar* bar : {m_toolbarMain, m_toolbarBez, m_toolbarShape, m_toolbar3D}) {
    connect(bar, &KeyedToolBar::layoutChanged, this, [this, bar] { saveToolbarLayout(bar); });
  }
}

// Stacks the board view, the analysis scale and the panel area. The view's height is fixed through
// setViewHeightTwips, and the panel area, the only one with a stretch factor, takes what is left.
void Mf::buildCentralArea() {
  auto* central = new QWidget(this);
  central->setObjectName("MdiClient");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  m_view = new DesignView(central);
  m_drawing = std::make_unique<ViewDrawing>(*this);
  new ViewMouse(*this, this);
  m_view->setEnabled(false);
  layout->addWidget(m_view);

  m_analysisPanel = new QWidget(central);
  m_analysisPanel->setObjectName("AnalysisPanel");
  auto* analysisLayout = new QHBoxLayout(m_analysisPanel);
  analysisLayout->setContentsMargins(6, 2, 6, 2);
  analysisLayout->addWidget(new QLabel("Analysis Curve Scale", m_analysisPanel));
  m_analysisGradient = new QSlider(Qt::Horizontal, m_analysisPanel);
  m_analysisGradient->setObjectName("AnalysisGradient");
  // Done before the signal is connected: the range moves the slider from 0 to 1, and that step
  // must not reach the session as a chosen scale.
  m_analysisGradient->setRange(1, 2000);
  // The curves are drawn again at the new scale: once the slider is let go
  // after a drag, at once for a click or a key.
  connect(m_analysisGradient, &QSlider::valueChanged, this, [this](int value) {
    m_session->display().analysisGradient = value;
    if (!m_analysisGradient->isSliderDown() && m_session->display().analysis) redrawIfLoaded();
  });
  connect(m_analysisGradient, &QSlider::sliderReleased, this, [this] {
    if (m_session->display().analysis) redrawIfLoaded();
  });
  analysisLayout->addWidget(m_analysisGradient, 1);
  m_analysisPanel->hide();
  layout->addWidget(m_analysisPanel);

  m_panelArea = new QMdiArea(central);
  m_panelArea->setObjectName("PanelArea");
  m_panelArea->setBackground(QColor(0xe9, 0xed, 0xf2));
  m_panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_panelArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(m_panelArea, 1);

  setCentralWidget(central);
}

void Mf::buildPanels() {
  // Panel ids run from 1 without a gap, in step with the saved window positions. The windows start
  // hidden; applyPreferences places those in its table later.
  for (int n = 1; n <= settings::kWindowPositionCount; ++n) {
    const auto id = static_cast<PanelId>(n);
    auto* window = new PanelWindow(id);
    window->settleIn(m_panelArea);
    window->hide();
    m_panels.emplace(id, window);
  }
  m_parameterPanels = new ParameterPanels(*this, this);
}

// Null for an id outside the range built above. Start-up uses the result without a test, so the
// ids it names must lie in that range.
PanelWindow* Mf::panel(PanelId id) const {
  const auto it = m_panels.find(id);
  return it == m_panels.end() ? nullptr : it->second;
}

QMenu* Mf::menu(const QString& title) const { return m_menus.value(title); }

QList<QAction*> Mf::recentEntries() const {
  QList<QAction*> entries;
  for (QAction* entry : m_recentActions) {
    if (entry->isVisible()) entries << entry;
  }
  return entries;
}

KeyedToolBar* Mf::toolbar(const QString& name) const {
  for (KeyedToolBar* bar : {m_toolbarMain, m_toolbarBez, m_toolbarShape, m_toolbar3D}) {
    if (bar->objectName() == name) return bar;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Start-up.

void Mf::LoadMainWindow(const QString& startBoard) {
  setWindowState(Qt::WindowNoState);

  m_session->loadRecentFiles();
  refreshRecentMenu();

  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  setGeometry(area);
  setWindowTitle(texts::kProgramTitle);
  if (area.height() < 768) showNormal();
  showMaximized();

  SetStatus(texts::kStatusLoadingControls);
  m_status->panel("status")->setEnabled(false);
  // The ratio of the dots per inch across and down: 96 by 96 gives 1.0, 120 by 96 gives 1.25.
  m_pixelAspect = screen ? screen->logicalDotsPerInchX() / screen->logicalDotsPerInchY() : 1.0;

  m_timer->start();

  // An empty board list, no flexi segment chosen.
  applyCommandStates();

  for (KeyedToolBar* bar : {m_toolbarBez, m_toolbarMain, m_toolbarShape, m_toolbar3D}) {
    restoreToolbarLayout(bar);
  }
  // setChecked does not run the toggle handler, which hangs on the click. The bar needs no
  // showing: buildToolbars left it visible, and its layout was restored just above.
  command(CommandId::BezTool)->setChecked(true);

  applyPreferences();
  // The 3D view's standard lights and material, for the keys not saved yet;
  // a key that cannot be written is skipped (the view then loads defaults).
  (void)view3d::WriteStandardLighting(*m_context.store);

  // setRange left the slider at 1, so this is a change, and valueChanged stores 1000 in the
  // session's options.
  m_analysisGradient->setValue(1000);

  // Checking the button alone changes no mode, because its handler waits for a click;
  // SetDesignMode is therefore called directly.
  command(CommandId::Plan)->setChecked(true);
  SetDesignMode(DesignMode::PlanShape, true, false);
  SetDisplayUnits(m_prefs.units == 0 ? units::DisplayUnits::Metric : units::DisplayUnits::Imperial);
  chooseAutoScale();

  // The standard height comes from the window's frame, so it is worked out after the window has
  // been shown.
  updateStandardViewHeight();
  setViewHeightTwips(m_standardViewHeight);

  m_panelArea->setActiveSubWindow(panel(PanelId::kPlanLengths));
  m_status->panel("status")->setEnabled(true);
  if (!startBoard.trimmed().isEmpty()) OpenBoard(OpenSource::CommandLine, startBoard.trimmed());
  SetStatus({});
}

// Brings the loaded preferences into the window and the session. A changed check mark reaches the
// session's option through the toggled link of setOptionHandler, without a redraw.
void Mf::applyPreferences() {
  command(CommandId::AutoClear)->setChecked(m_prefs.autoClearScreen);
  command(CommandId::Markers)->setChecked(m_prefs.pointMarkers);
  command(CommandId::Datum)->setChecked(m_prefs.datumLines);
  command(CommandId::Rulers)->setChecked(m_prefs.rulersOn);
  command(CommandId::Pattern)->setChecked(m_prefs.patternedLines);
  command(CommandId::Antialias)->setChecked(m_prefs.antialiasing);
  DisplayOptions& display = m_session->display();
  // Numbers outside 0 and 1 are forced into range, with different fallbacks: a saved 7 gives 1 for
  // the middle point and 0 for the entry point.
  display.midDisplay = m_prefs.displayOfMidPoint == 0 ? 0 : 1;
  display.entryDisplay = m_prefs.displayOfEntryPoint == 1 ? 1 : 0;
  display.userScaleLength = m_prefs.userScaleSize;
  display.datums = {m_prefs.planDatumFromTail, m_prefs.planDatumFromNose,
                    m_prefs.foilDatumAboveZero};
  applyCommandStates();

  // Must come before the loop below, which reads the places this call may change in m_prefs.
  spreadShippedPlaces();
  struct Placement {
    PanelId id;
    int state;
  };
  // The table fixes each panel's state; only x and y come from the preferences. The plan panels
  // stand open to suit the plan mode that LoadMainWindow sets next.
  static constexpr Placement kPlacements[] = {
      {PanelId::kPlanLengths, kPanelNormal},    {PanelId::kWidths, kPanelNormal},
      {PanelId::kPlanAngles, kPanelNormal},     {PanelId::kPlanRoundness, kPanelNormal},
      {PanelId::kFoilLengths, kPanelMinimised}, {PanelId::kThickness, kPanelMinimised},
      {PanelId::kRockerLift, kPanelMinimised},  {PanelId::kDeckAngles, kPanelMinimised},
      {PanelId::kKickAngles, kPanelMinimised},  {PanelId::kWingers, kPanelMinimised},
      {PanelId::kWatchWindow, kPanelNormal}};
  for (const Placement& p : kPlacements) {
    const settings::WindowPosition& at = m_prefs.window(p.id);
    panel(p.id)->place(p.state, at.x, at.y);
  }
  // The Wingers panel belongs to boards with wingers; it waits for one.
  panel(PanelId::kWingers)->hide();
}

// Moves apart panels that still stand where the program shipped them and leaves alone those with
// another saved place. Only x changes, and only in m_prefs; applyPreferences then places the
// windows. The panels' sizes are read here, so the panels must be built before.
void Mf::spreadShippedPlaces() {
  const settings::DesignerPreferences shipped;
  const auto spread = [this, &shipped](std::vector<PanelId> ids, std::vector<PanelId> fixed,
                                       std::vector<PanelId> last) {
    const auto at = [this](PanelId id) { return m_prefs.window(id); };
    // Left to right, and by y where x is equal; the stable sort keeps the order of the list for
    // panels at the same place.
    std::stable_sort(ids.begin(), ids.end(), [&at](PanelId a, PanelId b) {
      return std::pair(at(a).x, at(a).y) < std::pair(at(b).x, at(b).y);
    });
    // Added after the sort, so the fixed panels stand first and the last ones last, wherever their
    // saved places are.
    ids.insert(ids.begin(), fixed.begin(), fixed.end());
    ids.insert(ids.end(), last.begin(), last.end());
    std::vector<PanelSpot> spots;
    for (PanelId id : ids) {
      const QSize size = panel(id)->size();
      const bool isFixed = std::find(fixed.begin(), fixed.end(), id) != fixed.end();
      // A panel may move only if it is not fixed and its saved place equals the shipped one
      // exactly; with a shipped x of 100 and a saved x of 101 it stays.
      spots.push_back({pixelsFromTwips(at(id).x), pixelsFromTwips(at(id).y), size.width(),
                       size.height(), !isFixed && at(id) == shipped.window(id)});
    }
    const std::vector<int> xs = spreadPanels(spots, 4);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // xs is read in the order of the spots, one x for each. The spots are in pixels and the
      // preferences in twips, so the value is converted back; panels that may not move are not
      // written, which also spares them a rounding.
      if (spots[i].movable) m_prefs.window(ids[i]).x = twipsFromPixels(xs[i]);
    }
  };
  // The foil panels and the watch window share a row; the plan panels are
  // then laid beside the watch window where it now stands, the Wingers
  // panel, which only boards with wingers show, after the others.
  spread({PanelId::kFoilLengths, PanelId::kRockerLift, PanelId::kThickness, PanelId::kDeckAngles,
          PanelId::kKickAngles, PanelId::kWatchWindow},
         {}, {});
  spread({PanelId::kPlanLengths, PanelId::kWidths, PanelId::kPlanRoundness, PanelId::kPlanAngles},
         {PanelId::kWatchWindow}, {PanelId::kWingers});
}

void Mf::restoreToolbarLayout(KeyedToolBar* bar) {
  const std::string text =
      m_context.store->get(kApp, settings::sections::kToolBars, bar->layoutKey().toStdString(), "");
  bar->restoreLayoutText(QString::fromStdString(text));
}

void Mf::saveToolbarLayout(KeyedToolBar* bar) {
  // Best effort, on every change of a bar: a layout that cannot be stored
  // only means the next start shows the default; Save Settings reports a
  // settings file that cannot be written.
  (void)m_context.store->set(kApp, settings::sections::kToolBars, bar->layoutKey().toStdString(),
                             bar->layoutText().toStdString());
}

void Mf::saveToolbarLayouts() {
  for (KeyedToolBar* bar : {m_toolbarMain, m_toolbarBez, m_toolbarShape, m_toolbar3D}) {
    saveToolbarLayout(bar);
  }
}

// ---------------------------------------------------------------------------
// Window events, the clock, help.

void Mf::closeEvent(QCloseEvent* event) {
  // Once the program is ending the window may close without a question. Before that a close
  // request is refused and passed to ConfirmExit, the same way out as the Exit command.
  if (m_ending) {
    event->accept();
    return;
  }
  event->ignore();
  ConfirmExit();
}

void Mf::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Resize events can arrive before buildCentralArea has made the view.
  if (!m_view) return;
  const DesignMode mode = designMode();
  // Only in these four modes does a resize set the view's height anew; in the others it is left
  // alone here.
  if (mode == DesignMode::PlanShape || mode == DesignMode::FoilShape ||
      mode == DesignMode::PlanFlatAreas || mode == DesignMode::FoilRailsV) {
    updateStandardViewHeight();
    if (isMinimized()) return;
    setViewHeightTwips(m_standardViewHeight);
  }
}

void Mf::updateStandardViewHeight() {
  m_standardViewHeight =
      kor::designer::standardViewHeight(twipsFromPixels(frameGeometry().height()));
}

void Mf::setViewHeightTwips(int twips) { m_view->setFixedHeight(pixelsFromTwips(twips)); }

// Sets a standard of the caller's choosing; it holds until updateStandardViewHeight runs again,
// for instance at the next resize in one of the four modes.
void Mf::setStandardViewHeight(int twips) {
  m_standardViewHeight = twips;
  setViewHeightTwips(twips);
}

// Pixels, not twips, from the top of the view to the bottom of the central area: a view at y 0 in
// an area 900 high has 900. Without a central widget the view's own height is the answer.
int Mf::viewHeightRoom() const {
  const QWidget* area = centralWidget();
  return area ? area->height() - m_view->y() : m_view->height();
}

// Shrinks a view that is taller than the standard and never enlarges it; the comparison is made in
// twips, since the standard is kept in them.
void Mf::limitViewHeight() {
  if (twipsFromPixels(m_view->height()) > m_standardViewHeight) {
    setViewHeightTwips(m_standardViewHeight);
  }
}

void Mf::ClockTick() { ClockTick(QTime::currentTime().msecsSinceStartOfDay() / 1000.0); }

// Shows the time of day in the Time panel and, as its tool tip, the difference from the first
// tick: with a first tick at 36000, a tick at 36090 passes 90 seconds to formatTime. left(5) keeps
// the hours and minutes of a text such as 10:01:30.
void Mf::ClockTick(double secondsOfDay) {
  // Tests whether a first tick is stored, not its value, so 0.0 at midnight counts too.
  if (!m_firstTick) m_firstTick = secondsOfDay;
  m_status->setToolTip("Time",
                       QString::fromStdString(text::formatTime(secondsOfDay - *m_firstTick)));
  m_status->setText("Time", QString::fromStdString(text::formatTime(secondsOfDay)).left(5));
}

void Mf::showHelpContents() {
  const QString page = m_context.programFolder + "/help/index.html";
  if (!QFileInfo::exists(page)) return;
  HelpWindow::showPage(this, page, m_context.openUrl);
}

void Mf::showHelpTopic(QWidget* window) {
  const QString page = m_context.programFolder + "/help/index.html";
  if (!QFileInfo::exists(page)) return;
  // The help window from the help window stays where it is; from a modal
  // dialog it belongs to the dialog, so that it can be used beside it.
  if (qobject_cast<HelpWindow*>(window)) return;
  // A null window is allowed: the main window then owns the help and the design mode picks the
  // page.
  QWidget* owner = window && window != this && window->isModal() ? window : this;
  HelpWindow::showPage(owner, page, m_context.openUrl, helpTopic(window, designMode()));
}

void Mf::showAbout() {
  // The box is on the stack and exec returns only when it is closed; its labels and layouts go
  // with it, so nothing is left to delete.
  QDialog box(this);
  box.setWindowTitle("About K.O.R. Designer");
  auto* layout = new QVBoxLayout(&box);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(&box);
  icon->setPixmap(applicationIcon().pixmap(64, 64));
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* words = new QVBoxLayout;
  auto* title = new QLabel(texts::kProgramTitle, &box);
  QFont titleFont = title->font();
  // One and a half times the usual size: 9 points become 13.5.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  title->setFont(titleFont);
  words->addWidget(title);
  words->addWidget(new QLabel(QString("Version %1.%2.%3")
                                  .arg(KOR_VERSION_MAJOR)
                                  .arg(KOR_VERSION_MINOR)
                                  .arg(KOR_VERSION_PATCH),
                              &box));
  words->addSpacing(8);
  words->addWidget(new QLabel(texts::kMaker, &box));
  auto* notice = new QLabel(
      "Copyright \u00a9 Quillmark. All rights reserved. This program is protected by copyright "
      "law; copying or distributing it, or any part of it, without the maker's permission is "
      "not allowed.",
      &box);
  notice->setWordWrap(true);
  notice->setMinimumWidth(320);
  words->addWidget(notice);
  top->addLayout(words, 1);
  layout->addLayout(top);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  box.exec();
}

}  // namespace kor::designer

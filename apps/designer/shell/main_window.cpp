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

  buildMenus();
  buildToolbars();
  buildCentralArea();
  m_status = std::make_unique<StatusPanels>(statusBar());
  buildPanels();
  installDimensionScans(*this);

  m_timer = new QTimer(this);
  m_timer->setObjectName("Timer1");
  m_timer->setInterval(1000);
  connect(m_timer, &QTimer::timeout, this, qOverload<>(&Mf::ClockTick));

  installCurveOptionCommands(*this);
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
  if (m_busy) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Commands and their enabled state.

QAction* Mf::addCommand(const QString& key, const QString& text, const QKeySequence& shortcut,
                        std::function<void()> handler) {
  auto* action = new QAction(text, this);
  action->setObjectName(key);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  const QIcon icon = designerIcon(key);
  if (!icon.isNull()) action->setIcon(icon);
  action->setProperty("korRule", true);
  m_actions.insert(key, action);
  if (handler) m_handlers.insert(action, std::move(handler));
  connect(action, &QAction::triggered, this, [this, action] {
    const auto run = m_handlers.value(action);
    if (run) run();
  });
  setRule(action, true);
  return action;
}

QAction* Mf::addOption(const QString& key, const QString& text, bool DisplayOptions::*option,
                       bool redraws) {
  QAction* action = addToggle(key, text, [this, redraws](bool) {
    if (redraws) redrawIfLoaded();
  });
  // Checked by the user or by the program, the session's option follows.
  connect(action, &QAction::toggled, this,
          [this, option](bool on) { m_session->display().*option = on; });
  return action;
}

QAction* Mf::addToggle(const QString& key, const QString& text, std::function<void(bool)> handler) {
  QAction* action = addCommand(key, text);
  action->setCheckable(true);
  m_handlers.insert(action,
                    [action, handler = std::move(handler)] { handler(action->isChecked()); });
  setRule(action, true);
  return action;
}

void Mf::setCommandHandler(const QString& key, std::function<void()> handler) {
  QAction* action = m_actions.value(key);
  if (!action) return;
  m_handlers.insert(action, std::move(handler));
  setRule(action, action->property("korRule").toBool());
}

void Mf::setRule(const QString& key, bool on) {
  if (QAction* action = m_actions.value(key)) setRule(action, on);
}

void Mf::setRule(QAction* action, bool on) {
  action->setProperty("korRule", on);
  const bool available = static_cast<bool>(m_handlers.value(action));
  action->setEnabled(on && available);
}

// ---------------------------------------------------------------------------
// Building the window.

void Mf::buildMenus() {
  QMenuBar* bar = menuBar();
  auto addMenu = [this, bar](const QString& key, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(key);
    m_menus.insert(key, menu);
    return menu;
  };

  QMenu* file = addMenu("File", "&File");
  file->addAction(addCommand("Open", "&Open", QKeySequence("Ctrl+O"),
                             [this] { OpenBoard(OpenSource::Dialog); }));
  file->addAction(addCommand("Close", "&Close", QKeySequence("Ctrl+C"), [this] { CloseBoard(); }));
  file->addAction(addCommand("Save", "&Save", QKeySequence("F2"), [this] { SaveBoard(); }));
  file->addAction(addCommand("SaveAs", "Save &As", {}, [this] { SaveBoardAs(); }));
  file->addSeparator();
  file->addAction(addCommand("SavePicture", "Save &Picture", QKeySequence("Ctrl+S"), [this] {
    const auto* slot = m_session->boards().current();
    const QString folder = QString::fromStdString(
        offeredSaveFolder(slot ? slot->path : std::string(), m_context.programFolder.toStdString(),
                          m_context.documentsFolder.toStdString())
            .string());
    const auto answer = m_prompter->saveFile({texts::kSaveBitmapTitle,
                                              texts::qtFileFilter(texts::kSaveBitmapFilter),
                                              folder + "/*.BMP", "BMP", true, false});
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
  }));
  file->addAction(
      addCommand("PreservePicture", "P&reserve Picture", QKeySequence("Ctrl+Q"), [this] {
        QAction* entry = m_actions.value("PreservePicture");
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
      }));
  // File > Export: the board in other programs' formats.
  QMenu* exports = file->addMenu("&Export");
  exports->setObjectName("ExportMenu");
  exports->addAction(addCommand("ExportVRML", "Export VRML 2.0 file"));
  exports->addAction(addCommand("ExportBRD", "BRD file for cutting services"));
  for (const ExportEntry& entry : kExportEntries) {
    exports->addAction(addCommand(entry.key, entry.caption));
  }
  m_recentSeparator = file->addSeparator();
  for (int n = 1; n <= 4; ++n) {
    auto* entry = new QAction(this);
    entry->setObjectName(QString("RecentFile%1").arg(n));
    connect(entry, &QAction::triggered, this, [this, n] { openRecentFile(n); });
    file->addAction(entry);
    m_recentActions[static_cast<std::size_t>(n - 1)] = entry;
  }
  file->addSeparator();
  file->addAction(addCommand("Exit", "E&xit", {}, [this] { ConfirmExit(); }));

  addMenu("Boards", "&Boards");

  QMenu* options = addMenu("Options", "&Options");
  options->addAction(
      addCommand("Calculate", "&Calculate", QKeySequence("F12"), [this] { RedrawDesign(true); }));
  options->addAction(addCommand("Undo", "Undo", QKeySequence("Ctrl+Z"), [this] { undo(); }));
  options->addAction(addCommand("Redo", "Redo", QKeySequence("Ctrl+A"), [this] { redo(); }));
  options->addAction(
      addCommand("ResetFlexi", "Reset Flexi-Curve", {}, [this] { resetFlexiCurve(); }));
  QMenu* scaling = options->addMenu("Board Scaling");
  scaling->addAction(addCommand("ScaleLength", "Scale Length"));
  scaling->addAction(addCommand("ScaleWidth", "Scale Width"));
  scaling->addAction(addCommand("ScaleThickness", "Scale Thickness"));
  scaling->addAction(addCommand("ScaleRocker", "Scale Rocker"));
  options->addSeparator();
  options->addAction(addCommand("PlanProperties", "Plan Shape Properties", QKeySequence("Ctrl+P")));
  options->addAction(addCommand("FoilProperties", "Foil Shape Properties", QKeySequence("Ctrl+F")));
  QMenu* mid = options->addMenu("Mid Point Display");
  mid->addAction(addCommand("MidPercent", "Display as Percent", QKeySequence("F3"),
                            [this] { setMidPointDisplay(0); }));
  mid->addAction(addCommand("MidRelative", "Display relative to mid point", QKeySequence("F4"),
                            [this] { setMidPointDisplay(1); }));
  QMenu* entry = options->addMenu("Entry Point Display");
  entry->addAction(
      addCommand("EntryStern", "Relative to Stern", {}, [this] { setEntryPointDisplay(0); }));
  entry->addAction(
      addCommand("EntryBow", "Relative to Bow", {}, [this] { setEntryPointDisplay(1); }));
  for (const char* key : {"MidPercent", "MidRelative", "EntryStern", "EntryBow"}) {
    m_actions.value(key)->setCheckable(true);
  }
  options->addSeparator();
  options->addAction(
      addCommand("SaveSettings", "&Save Settings", {}, [this] { SavePreferences(); }));

  QMenu* change = addMenu("Change", "&Change");
  change->addAction(addCommand("RailDesigner", "Rail Designer", QKeySequence("Ctrl+F2")));
  change->addAction(addCommand("VDesigner", "V Designer", QKeySequence("Ctrl+F3")));
  change->addAction(addCommand("Fittings", "Fittings and Materials", QKeySequence("Ctrl+F4")));
  change->addAction(addCommand("Comments", "Comments Section", QKeySequence("Ctrl+F7")));
  change->addAction(addCommand("CompanyDetails", "Company Details"));
  change->addAction(addCommand("DatumLines", "Datum Lines", QKeySequence("Ctrl+F6")));

  QMenu* scales = addMenu("Scales", "&Scales");
  scales->addAction(addCommand("Metric", "Metric", QKeySequence("F5"),
                               [this] { SetDisplayUnits(units::DisplayUnits::Metric); }));
  scales->addAction(addCommand("Imperial", "Imperial", QKeySequence("F6"),
                               [this] { SetDisplayUnits(units::DisplayUnits::Imperial); }));
  m_actions.value("Metric")->setCheckable(true);
  m_actions.value("Imperial")->setCheckable(true);
  scales->addSeparator();
  scales->addAction(addCommand("ScaleMode", "2D Scale Mode", {}, [this] { toggleScaleMode(); }));
  scales->addSeparator();
  scales->addAction(addCommand("AutoScale", "Auto Scale", {}, [this] { chooseAutoScale(); }));
  m_actions.value("AutoScale")->setCheckable(true);
  QMenu* user = scales->addMenu("User Defined Scale");
  for (int feet = kFirstScaleFeet; feet <= kLastScaleFeet; ++feet) {
    QAction* length = addCommand(QString("UserScale%1").arg(feet),
                                 QString::fromStdString(userScaleEntryText(feet)), {},
                                 [this, feet] { chooseUserScale(feet); });
    length->setCheckable(true);
    user->addAction(length);
  }
  user->addSeparator();
  user->addAction(addCommand("OwnScale", "Enter Your Own Scale", {}, [this] { enterOwnScale(); }));
  m_actions.value("OwnScale")->setCheckable(true);

  QMenu* templates = addMenu("Templates", "Templates");
  templates->addAction(addCommand("PlanTemplate", "1/3 Scale Plan Shape Template"));
  templates->addAction(addCommand("FoilTemplate", "1/3 Scale Deck and Rocker Template"));
  templates->addSeparator();
  templates->addAction(addCommand("FullSizePlan", "Full Size Plan"));
  templates->addAction(addCommand("FullSizeFoil", "Full Size Foil"));
  templates->addAction(addCommand("FullSizeSections", "Full Size Sections"));
  templates->addAction(addCommand("CalibratePrinter", "Calibrate Printer\u2026"));
  templates->addSeparator();
  templates->addAction(addCommand("OrderWizard", "Order/Summary Wizard", QKeySequence("F11")));
  templates->addSeparator();
  templates->addAction(addCommand("FullDetails", "Full Details"));
  templates->addSeparator();
  templates->addAction(addCommand("PrinterSetup", "Printer Setup"));
  templates->addAction(addCommand("PrintoutSetup", "K.O.R. Printout Setup"));

  QMenu* window = addMenu("Window", "&Window");
  window->addAction(
      addCommand("Cascade", "Cascade", {}, [this] { m_panelArea->cascadeSubWindows(); }));
  window->addAction(addCommand("ArrangeIcons", "Arrange Icons", {}, [this] { arrangeIcons(); }));
  window->addAction(addCommand("ArrangePanels", "Arrange Panels", {}, [this] { arrangePanels(); }));
  m_controlPanelsMenu = window->addMenu("Control Panels");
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

  QMenu* help = addMenu("Help", "&Help");
  help->addAction(addCommand("Contents", "Contents", {}, [this] { showHelpContents(); }));
  help->addAction(addCommand("About", "&About", {}, [this] { showAbout(); }));
}

void Mf::buildToolbars() {
  m_toolbarMain = new KeyedToolBar("ToolbarMain", fromView(settings::keys::kMainToolbar), this);
  m_toolbarShape =
      new KeyedToolBar("ToolbarShape", fromView(settings::keys::kShapeAnalysisToolbar), this);
  m_toolbarBez = new KeyedToolBar("ToolbarBez", fromView(settings::keys::kBezierToolbar), this);
  m_toolbar3D = new KeyedToolBar("Toolbar3D", fromView(settings::keys::k3DToolbar), this);

  KeyedToolBar* main = m_toolbarMain;
  auto share = [main, this](const QString& key) {
    main->addKeyedAction(key, m_actions.value(key));
  };
  auto button = [main, this](const QString& key, const QString& tip,
                             std::function<void()> handler = {}) {
    main->addKeyedAction(key, addCommand(key, tip, {}, std::move(handler)));
  };
  auto toggle = [main, this](const QString& key, const QString& tip,
                             std::function<void(bool)> handler) {
    main->addKeyedAction(key, addToggle(key, tip, std::move(handler)));
  };
  share("Open");
  share("Close");
  share("Save");
  main->addKeyedSeparator();
  share("Calculate");
  share("Undo");
  share("Redo");
  main->addKeyedSeparator();
  button("CLS", "Clear Screen", [this] { ClearView(); });
  button("Measure", "Measure");
  toggle("Analysis", "Curve Analysis", [this](bool on) {
    m_session->display().analysis = on;
    setAnalysisShown(on);
    redrawIfLoaded();
  });
  button("Scan", "Scan Rocker");
  button("ResizeWizard", "Resize Wizard");
  toggle("BezTool", "Flexi Curve Toolbar", [this](bool on) {
    m_toolbarBez->setVisible(on);
    if (on) restoreToolbarLayout(m_toolbarBez);
  });
  main->addKeyedSeparator();
  const auto option = [main, this](const QString& key, const QString& tip,
                                   bool DisplayOptions::*field, bool redraws) {
    main->addKeyedAction(key, addOption(key, tip, field, redraws));
  };
  option("Markers", "Markers", &DisplayOptions::markers, true);
  option("Datum", "Datum Lines", &DisplayOptions::datumLines, true);
  option("Rulers", "Rulers", &DisplayOptions::rulers, true);
  option("Antialias", "Antialias Curves", &DisplayOptions::antialiasing, true);
  option("AutoCLS", "Auto Clear Screen", &DisplayOptions::autoClear, false);
  option("Pattern", "Patterned Lines", &DisplayOptions::patternedLines, false);
  main->addKeyedSeparator();
  // Every mode with a button, in mode order (the 3D viewer has none).
  for (const DesignMode mode : kDesignModes) {
    const QString key = fromView(designModeButtonKey(mode));
    if (key.isEmpty()) continue;
    std::function<void(bool)> handler;
    // The analysis charts are their own window, which installs the Shape
    // button's handler (installAnalysisCommands).
    if (mode != DesignMode::ShapeAnalysis) {
      handler = [this, mode](bool pressed) {
        for (const DesignMode other : kDesignModes) {
          const QString otherKey = fromView(designModeButtonKey(other));
          if (other != mode && !otherKey.isEmpty()) m_actions.value(otherKey)->setChecked(false);
        }
        SetDesignMode(mode, pressed);
      };
    }
    QAction* action = addCommand(key, fromView(designModeName(mode)));
    action->setCheckable(true);
    if (handler) {
      m_handlers.insert(action, [action, handler] { handler(action->isChecked()); });
      setRule(action, true);
    }
    main->addKeyedAction(key, action);
  }
  main->addKeyedSeparator();
  button("Rail", "Rail Design");
  button("VDesign", "V Design");
  button("Viewer3D", "3D Viewer");

  KeyedToolBar* bez = m_toolbarBez;
  bez->addKeyedAction("PlanProp", addCommand("PlanProp", "Plan Shape Properties"));
  bez->addKeyedAction("FoilPropDeck", addCommand("FoilPropDeck", "Foil Properties Deck"));
  bez->addKeyedAction("FoilPropRock", addCommand("FoilPropRock", "Foil Properties Rocker"));
  static const char* const kSegmentTips[kSegmentCount] = {
      "Plan Stern-Tail", "Plan Winger 1",    "Plan Winger 2",     "Plan Tail-Mid",
      "Plan Mid-Nose",   "Plan Nose-Bow",    "Deck Stern-Tail",   "Deck Tail-Mid",
      "Deck Mid-Entry",  "Deck Entry-Nose",  "Deck Nose-Bow",     "Rocker Stern-Tail",
      "Rocker Tail-Mid", "Rocker Mid-Entry", "Rocker Entry-Nose", "Rocker Nose-Bow"};
  for (int s = 0; s < kSegmentCount; ++s) {
    if (s == 0 || s == 6 || s == 11) bez->addKeyedSeparator();
    const QString key = fromView(kSegmentKeys[static_cast<std::size_t>(s)]);
    QAction* action = addCommand(key, QString::fromLatin1(kSegmentTips[s]));
    action->setCheckable(true);
    action->setData(s);
    m_handlers.insert(action, [this, action, s] { selectSegment(s, action->isChecked(), true); });
    bez->addKeyedAction(key, action);
  }
  connect(bez, &KeyedToolBar::rightButtonPressed, this, [this] { resetFlexiCurve(); });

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
  for (int n = 1; n <= settings::kWindowPositionCount; ++n) {
    const auto id = static_cast<PanelId>(n);
    auto* window = new PanelWindow(id);
    window->settleIn(m_panelArea);
    window->hide();
    m_panels.emplace(id, window);
  }
  m_parameterPanels = new ParameterPanels(*this, this);
}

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
  m_pixelAspect = screen ? screen->logicalDotsPerInchX() / screen->logicalDotsPerInchY() : 1.0;

  m_timer->start();

  // An empty board list, no flexi segment chosen.
  applyCommandStates();

  for (KeyedToolBar* bar : {m_toolbarBez, m_toolbarMain, m_toolbarShape, m_toolbar3D}) {
    restoreToolbarLayout(bar);
  }
  m_actions.value("BezTool")->setChecked(true);

  applyPreferences();
  // The 3D view's standard lights and material, for the keys not saved yet;
  // a key that cannot be written is skipped (the view then loads defaults).
  (void)view3d::WriteStandardLighting(*m_context.store);

  m_analysisGradient->setValue(1000);

  m_actions.value("Plan")->setChecked(true);
  SetDesignMode(DesignMode::PlanShape, true, false);
  SetDisplayUnits(m_prefs.units == 0 ? units::DisplayUnits::Metric : units::DisplayUnits::Imperial);
  chooseAutoScale();

  updateStandardViewHeight();
  setViewHeightTwips(m_standardViewHeight);

  m_panelArea->setActiveSubWindow(panel(PanelId::kPlanLengths));
  m_status->panel("status")->setEnabled(true);
  if (!startBoard.trimmed().isEmpty()) OpenBoard(OpenSource::CommandLine, startBoard.trimmed());
  SetStatus({});
}

void Mf::applyPreferences() {
  m_actions.value("AutoCLS")->setChecked(m_prefs.autoClearScreen);
  m_actions.value("Markers")->setChecked(m_prefs.pointMarkers);
  m_actions.value("Datum")->setChecked(m_prefs.datumLines);
  m_actions.value("Rulers")->setChecked(m_prefs.rulersOn);
  m_actions.value("Pattern")->setChecked(m_prefs.patternedLines);
  m_actions.value("Antialias")->setChecked(m_prefs.antialiasing);
  DisplayOptions& display = m_session->display();
  display.midDisplay = m_prefs.displayOfMidPoint == 0 ? 0 : 1;
  display.entryDisplay = m_prefs.displayOfEntryPoint == 1 ? 1 : 0;
  display.userScaleLength = m_prefs.userScaleSize;
  display.datums = {m_prefs.planDatumFromTail, m_prefs.planDatumFromNose,
                    m_prefs.foilDatumAboveZero};
  applyCommandStates();

  spreadShippedPlaces();
  struct Placement {
    PanelId id;
    int state;
  };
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

void Mf::spreadShippedPlaces() {
  const settings::DesignerPreferences shipped;
  const auto spread = [this, &shipped](std::vector<PanelId> ids, std::vector<PanelId> fixed,
                                       std::vector<PanelId> last) {
    const auto at = [this](PanelId id) { return m_prefs.window(id); };
    std::stable_sort(ids.begin(), ids.end(), [&at](PanelId a, PanelId b) {
      return std::pair(at(a).x, at(a).y) < std::pair(at(b).x, at(b).y);
    });
    ids.insert(ids.begin(), fixed.begin(), fixed.end());
    ids.insert(ids.end(), last.begin(), last.end());
    std::vector<PanelSpot> spots;
    for (PanelId id : ids) {
      const QSize size = panel(id)->size();
      const bool isFixed = std::find(fixed.begin(), fixed.end(), id) != fixed.end();
      spots.push_back({pixelsFromTwips(at(id).x), pixelsFromTwips(at(id).y), size.width(),
                       size.height(), !isFixed && at(id) == shipped.window(id)});
    }
    const std::vector<int> xs = spreadPanels(spots, 4);
    for (std::size_t i = 0; i < ids.size(); ++i) {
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
  if (m_ending) {
    event->accept();
    return;
  }
  event->ignore();
  ConfirmExit();
}

void Mf::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!m_view) return;
  const DesignMode mode = designMode();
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

void Mf::setStandardViewHeight(int twips) {
  m_standardViewHeight = twips;
  setViewHeightTwips(twips);
}

int Mf::viewHeightRoom() const {
  const QWidget* area = centralWidget();
  return area ? area->height() - m_view->y() : m_view->height();
}

void Mf::limitViewHeight() {
  if (twipsFromPixels(m_view->height()) > m_standardViewHeight) {
    setViewHeightTwips(m_standardViewHeight);
  }
}

void Mf::ClockTick() { ClockTick(QTime::currentTime().msecsSinceStartOfDay() / 1000.0); }

void Mf::ClockTick(double secondsOfDay) {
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
  QWidget* owner = window && window != this && window->isModal() ? window : this;
  HelpWindow::showPage(owner, page, m_context.openUrl, helpTopic(window, designMode()));
}

void Mf::showAbout() {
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

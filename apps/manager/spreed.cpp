/*
 * The window keeps little state of its own: an input goes to the CatalogueSession, which answers
 * with a Shown set, and follow() redraws the parts named in it. The toolbar's actions hold the
 * view switches, so currentView() reads them from there, and menu entries work through the same
 * actions. The grid's selection travels both ways between the view and the session, with m_busy
 * raised while the window changes it itself. The constructor depends on its order: toolbar and
 * status panels first, then the stored settings, the menus, the order wizard and at last the first
 * folder.
 */
#include "apps/manager/spreed.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <set>

#include "apps/common/company/frm_company.h"
#include "apps/common/painter_page_canvas.h"
#include "apps/common/print_progress.h"
#include "apps/manager/catalogue_model.h"
#include "apps/manager/change_comments.h"
#include "apps/manager/form2.h"
#include "apps/manager/plain_icon_provider.h"
#include "apps/manager/rail_delegate.h"
#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"

namespace kor::qt {
namespace {

namespace fs = std::filesystem;
// Height in pixels of a grid row while Detail is on; otherwise follow() derives the height from
// the font.
constexpr int kRailRowHeight = 56;

// A string_view need not end in a zero, so its length is passed along with the pointer.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `key` becomes both the action's object name and its key in m_actions; `checkable` makes the
// button a switch that stays pressed.
struct ToolKey {
  const char* key;
  const char* text;
  const char* tip;
  bool checkable;
};
// The order here is the order on the toolbar. Callers of action() use the pointer without a test,
// so a key asked for anywhere in this file has to stay in this table.
constexpr ToolKey kTools[] = {
    {"Print", "Print", "Print Table", false},
    {"Copy", "Copy", "Make Copy", false},
    {"Delete", "Delete", "Delete", false},
    {"KOR", "K.O.R.", "Start K.O.R.", false},
    {"Save", "Save", "Save Changes", false},
    {"Lock", "Lock", "Lock File", true},
    {"Description", "Comments", "Change Description/Comments", false},
    {"Measure", "Measure", "Measure Board", false},
    {"Detail", "Detail", "Detail Level", true},
    {"MidPoint", "Mid Point", "Mid Point Display", true},
    {"Entry", "Entry", "Entry Point Display", true},
    {"Units", "Metric", "Measurement Units", true},
    {"Anti", "Antialias", "Antialias Lines", true},
    {"Plan", "Plan", "Draw Plan Shape", true},
    {"Foil", "Foil", "Draw Foil Shape", true},
    {"MBQ", "MBQ Order", "MBQ Order Wizard", false},
};
// The commands that need exactly one selected board.
const char* const kSingleBoard[] = {"Lock", "KOR", "Save", "Copy", "Description", "Measure", "MBQ"};

}  // namespace

// A program folder of /b/apps/manager is tried first, then /b/apps/designer, which is what
// cleanPath makes of /b/apps/manager/../designer. When neither holds an executable the first is
// returned, so the caller always gets a folder but not a promise that the program is in it.
QString findDesignerFolder(const QString& programFolder) {
  const QString program = qs(manager::kDesignerProgram);
  if (QFileInfo(programFolder + "/" + program).isExecutable()) return programFolder;
  const QString built = QDir::cleanPath(programFolder + "/../designer");
  if (QFileInfo(built + "/" + program).isExecutable()) return built;
  return programFolder;
}

// m_asker is declared before m_session in the class and so is ready when the session takes it. Its
// callback may run before the status bar exists, because setStatus() does nothing while the panel
// is missing.
Spreed::Spreed(settings::SettingsStore& store, Prompter& prompter, QString programFolder,
               QWidget* parent)
    : QMainWindow(parent),
      m_store(store),
      m_prompter(prompter),
      m_programFolder(std::move(programFolder)),
      m_asker(prompter, [this](const QString& text) { setStatus(text); }),
      m_session(store, m_asker) {
  setWindowTitle("Board File Manager");
  // The default starter; setProgramStarter() can replace it. A detached process keeps running
  // after this window closes, and the arguments go as a list, so blanks in a path need no quoting.
  m_starter = [](const manager::ProgramStart& start) {
    QStringList arguments;
    for (const auto& a : start.arguments) arguments << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(start.program.string()), arguments);
  };

  m_iconProvider = std::make_unique<PlainIconProvider>();
  m_folders = new QFileSystemModel(this);
  m_folders->setIconProvider(m_iconProvider.get());
  m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_folders->setRootPath("/");
  m_tree = new QTreeView;
  m_tree->setModel(m_folders);
  // Column 0 is the folder's name; the file system model's other columns are hidden.
  for (int c = 1; c < m_folders->columnCount(); ++c) m_tree->hideColumn(c);
  m_tree->setHeaderHidden(true);
  m_tree->setToolTip("Folders");
  m_volumes = new QComboBox;
  m_volumes->setToolTip("Mounted volumes");
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString name = volume.name().isEmpty() ? volume.rootPath()
                                                 : volume.name() + "  (" + volume.rootPath() + ")";
    // The root path travels as item data because the visible name may be a label followed by the
    // path in brackets; the handler below reads the data, not the text.
    m_volumes->addItem(name, volume.rootPath());
  }
  m_pattern = new QComboBox;
  m_pattern->setEditable(true);
  // A typed pattern is used for listing but does not become an entry of the list.
  m_pattern->setInsertPolicy(QComboBox::NoInsert);
  m_pattern->setToolTip("File pattern");
  for (const auto pattern : manager::kBoardPatterns) m_pattern->addItem(qs(pattern));

  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  m_folderLabel = new QLabel;
  m_folderLabel->setObjectName("Folder");
  m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  leftLayout->addWidget(m_folderLabel);
  leftLayout->addWidget(m_tree, 1);
  leftLayout->addWidget(m_volumes);
  leftLayout->addWidget(m_pattern);
  left->setFixedWidth(260);

  m_preview = new QLabel;
  m_preview->setMinimumSize(200, 120);
  // A label's size hint follows its pixmap, and the pixmap is drawn to the label's size. Ignoring
  // the hint breaks that circle, so the preview can shrink again after a large picture.
  m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  m_preview->setFrameShape(QFrame::StyledPanel);
  m_preview->setToolTip("Preview of the selected board");
  m_preview->installEventFilter(this);

  auto* top = new QWidget;
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(left);
  topLayout->addWidget(m_preview, 1);

  m_model = new CatalogueModel(m_session, this);
  m_grid = new QTableView;
  m_grid->setModel(m_model);
  m_delegate = new RailDelegate(*m_model, this);
  m_grid->setItemDelegate(m_delegate);
  m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Single cells can be selected so that copyDetails() can take a range of columns; the session is
  // told only their rows.
  m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSortingEnabled(true);
  m_grid->horizontalHeader()->setSortIndicatorShown(true);
  // Enabling sorting sorts at once by the header's current column. Column -1 takes the indicator
  // away and asks the model for its unsorted order.
  m_grid->sortByColumn(-1, Qt::AscendingOrder);
  m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(top);
  splitter->addWidget(m_grid);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  setCentralWidget(splitter);

  // The order matters: readViewSettings() ticks actions that buildToolbar() made, and buildMenus()
  // copies those ticks into its own entries. The settings are read with signals blocked, so menus
  // built earlier would miss them.
  buildToolbar();
  readViewSettings();
  buildMenus();

  // The tree loads folders as it goes: show the listed one once its parent is there.
  connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    // The slash keeps the match to whole folder names: with /home/a/boards listed, /home/a counts
    // as a parent but /home/ab or /home/a/bo does not. The root already ends in a slash and gets
    // no second one.
    const QString listed = QString::fromStdString(folder().string());
    if (listed == loaded || listed.startsWith(loaded.endsWith('/') ? loaded : loaded + '/')) {
      showFolderInTree();
    }
  });
  connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    openFolder(m_folders->filePath(index).toStdString());
  });
  // activated comes only from the user's choice, so filling the box above opened nothing.
  connect(m_volumes, &QComboBox::activated, this,
          [this](int i) { openFolder(m_volumes->itemData(i).toString().toStdString()); });
  connect(m_pattern, &QComboBox::activated, this, [this] { refresh(); });
  connect(m_pattern->lineEdit(), &QLineEdit::returnPressed, this, [this] { refresh(); });
  connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &Spreed::selectionChanged);
  connect(m_grid, &QTableView::doubleClicked, this, [this] { changeComments(); });

  // The wizard has to exist before the first folder is opened, since follow() uses it when the
  // session asks for the order wizard.
  m_wizard = new Form2(m_store, m_prompter, m_session, this);
  m_wizard->onOrderChanged = [this] { setStatus({}); };
  // The session learns the stored view before it lists anything.
  follow(m_session.setView(currentView()));

  resize(1100, 720);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window: with 1920 pixels available the screen's middle is at 959, the window's
    // own at 549, so its left edge goes to 410.
    move(screen->availableGeometry().center() - rect().center());
  }

  // With an error code current_path() does not throw; on failure it yields an empty path, which
  // goes to the session like any other.
  std::error_code ec;
  openFolder(m_session.startupFolder(fs::current_path(ec)));
}

Spreed::~Spreed() {
  // Child objects are deleted by the base class after this class's members are gone, which would
  // leave the model with a dead icon provider. Deleting it here also removes it from the children,
  // so it is not deleted twice.
  m_tree->setModel(nullptr);
  delete m_folders;
}

void Spreed::buildToolbar() {
  auto* bar = addToolBar("Main");
  bar->setObjectName("ToolbarMain");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const ToolKey& tool : kTools) {
    auto* a = bar->addAction(tool.text);
    a->setObjectName(tool.key);
    a->setToolTip(tool.tip);
    a->setCheckable(tool.checkable);
    m_actions[tool.key] = a;
  }
  connect(action("Print"), &QAction::triggered, this, [this] { printCatalogue(); });
  connect(action("Copy"), &QAction::triggered, this, &Spreed::copyFile);
  connect(action("Delete"), &QAction::triggered, this, &Spreed::deleteFiles);
  connect(action("KOR"), &QAction::triggered, this, &Spreed::startDesigner);
  connect(action("Save"), &QAction::triggered, this, &Spreed::saveChanges);
  // triggered, not toggled: showCommands() sets this tick to match the selected board, and toggled
  // would answer that by switching the lock again.
  connect(action("Lock"), &QAction::triggered, this, &Spreed::lockFile);
  connect(action("Description"), &QAction::triggered, this, &Spreed::changeComments);
  connect(action("Measure"), &QAction::triggered, this, &Spreed::measureBoard);
  connect(action("MBQ"), &QAction::triggered, this, &Spreed::orderBoard);
  // Detail also lists the folder again after handing over the view, which the other switches do
  // not.
  connect(action("Detail"), &QAction::triggered, this, [this] {
    follow(m_session.setView(currentView()));
    refresh();
  });
  // Ties a switch to the view and, when `setting` is not empty, stores it as 1 or 0. Units passes
  // an empty name, so changing it here affects the running window but not the settings. A failed
  // write is ignored and the view still changes.
  const auto viewSwitch = [this](const char* key, std::string_view setting) {
    connect(action(key), &QAction::toggled, this, [=, this](bool pressed) {
      if (!setting.empty()) {
        (void)settings::writeInteger(m_store, settings::kDesignerApplication,
                                     settings::sections::kOptions, setting, pressed ? 1 : 0);
      }
      showViewPanels();
      follow(m_session.setView(currentView()));
    });
  };
  // The panels must be there before a switch can be toggled, because showViewPanels() writes to
  // them without a test.
  buildStatusBar();
  viewSwitch("MidPoint", settings::keys::kDisplayOfMidPoint);
  viewSwitch("Entry", settings::keys::kDisplayOfEntryPoint);
  viewSwitch("Units", {});
  // These affect only the picture, so the session is not told. toggled also catches the ticks that
  // the Options menu passes on through setChecked().
  for (const char* key : {"Anti", "Plan", "Foil"}) {
    connect(action(key), &QAction::toggled, this, [this] { drawPreview(); });
  }
}

void Spreed::buildMenus() {
  auto* file = menuBar()->addMenu("&File");
  // A menu entry has no handler of its own: it triggers the toolbar action of that key, so both
  // run the same code. New actions start enabled, so copying later changes is enough to keep the
  // two alike.
  const auto item = [&](QMenu* menu, const QString& text, const char* key) {
    auto* a = menu->addAction(text);
    connect(a, &QAction::triggered, action(key), &QAction::trigger);
    connect(action(key), &QAction::changed, a,
            [a, source = action(key)] { a->setEnabled(source->isEnabled()); });
    return a;
  };
  item(file, "O&pen", "KOR");
  item(file, "&Save", "Save");
  item(file, "&Copy", "Copy");
  item(file, "&Delete", "Delete");
  item(file, "&Lock", "Lock");
  item(file, "Change Co&mments", "Description");
  item(file, "&Measure Board", "Measure");
  file->addSeparator();
  file->addAction("&Company Details", this, [this] {
    Frm_Company dialog(m_store, m_prompter, {}, this);
    dialog.exec();
  });
  file->addSeparator();
  file->addAction("E&xit", this, &QWidget::close);

  auto* options = menuBar()->addMenu("&Options");
  // Each pair is tied in both directions. It does not loop, because setChecked() emits toggled
  // only when the state really changes.
  for (const auto& [text, key] :
       {std::pair{"Plot &Plan Shape", "Plan"}, {"Plot &Foil Shape", "Foil"}}) {
    auto* a = options->addAction(text);
    a->setCheckable(true);
    a->setChecked(action(key)->isChecked());
    connect(a, &QAction::toggled, action(key), &QAction::setChecked);
    connect(action(key), &QAction::toggled, a, &QAction::setChecked);
  }
  options->addAction("Copy &Details", QKeySequence::Copy, this, &Spreed::copyDetails);
  options->addAction("&Refresh", QKeySequence(Qt::Key_F5), this, &Spreed::refresh);
  options->addAction("&Unlisted Files...", this, &Spreed::showUnlisted);

  auto* about = menuBar()->addMenu("&About");
  about->addAction("&About...", this, [this] {
    m_prompter.message("About",
                       "Board File Manager " KOR_VERSION "\nFor managing K.O.R. 5.0/'98' Files",
                       QMessageBox::Ok, Icon::Information);
  });
}

void Spreed::buildStatusBar() {
  // A second call would add the panels again, so a filled map ends it.
  if (!m_panels.empty()) return;
  for (const char* key : {"Status", "Unlisted", "Mid", "Entry", "Units", "BoardCount"}) {
    auto* panel = new QLabel;
    panel->setObjectName(key);
    panel->setFrameShape(QFrame::StyledPanel);
    // Only Status takes the spare width. The QString makes this a comparison of text instead of
    // pointers.
    statusBar()->addPermanentWidget(panel, key == QString("Status") ? 1 : 0);
    m_panels[key] = panel;
  }
  QLabel* unlisted = m_panels["Unlisted"];
  unlisted->setToolTip("Files that match the pattern but could not be listed");
  unlisted->setTextFormat(Qt::RichText);
  // Stays hidden until showStatusPanels() has a text for it.
  unlisted->hide();
  connect(unlisted, &QLabel::linkActivated, this, [this] { showUnlisted(); });
  setStatus({});
}

// Brings the toolbar to the stored state. With nothing stored the result is metric, percentage of
// length, relative to stern and antialiased; Plan and Foil start on regardless of the settings.
void Spreed::readViewSettings() {
  const auto option = [this](std::string_view key, std::string_view fallback) {
    return settings::readInteger(m_store, settings::kDesignerApplication,
                                 settings::sections::kOptions, key, fallback);
  };
  // The stored value runs against the button: 0 means metric, which is the pressed state.
  const bool metric = option(settings::keys::kUnits, "0") == 0;
  for (const auto& [key, on] : {std::pair{"Units", metric},
                                {"MidPoint", option(settings::keys::kDisplayOfMidPoint, "0") == 1},
                                {"Entry", option(settings::keys::kDisplayOfEntryPoint, "0") == 1},
                                {"Anti", option(settings::keys::kAntialiasing, "1") == 1},
                                {"Plan", true},
                                {"Foil", true}}) {
    // Unblocked, each tick would write its setting back and make the session and the preview work
    // during construction. The panels are therefore updated once by hand after the loop.
    const QSignalBlocker quiet(action(key));
    action(key)->setChecked(on);
  }
  showViewPanels();
}

void Spreed::showViewPanels() {
  const bool metric = action("Units")->isChecked();
  action("Units")->setText(metric ? "Metric" : "Imperial");
  statusPanel("Units")->setText(metric ? "Metric " : "Imperial ");
  statusPanel("Mid")->setText(action("MidPoint")->isChecked() ? "Relative to Mid "
                                                              : "Percentage of Length ");
  statusPanel("Entry")->setText(action("Entry")->isChecked() ? "Relative to Bow "
                                                             : "Relative to Stern ");
}

// An unknown key gives null and, unlike operator[], leaves no empty entry in the map.
QAction* Spreed::action(const QString& key) const {
  const auto it = m_actions.find(key);
  return it == m_actions.end() ? nullptr : it->second;
}

QLabel* Spreed::statusPanel(const QString& key) const {
  const auto it = m_panels.find(key);
  return it == m_panels.end() ? nullptr : it->second;
}

// Plan, Foil and Anti are missing here because drawPreview() reads them straight from the toolbar.
manager::CatalogueView Spreed::currentView() const {
  manager::CatalogueView view;
  view.units =
      action("Units")->isChecked() ? units::DisplayUnits::Metric : units::DisplayUnits::Imperial;
  view.midRelative = action("MidPoint")->isChecked();
  view.entryFromBow = action("Entry")->isChecked();
  view.detail = action("Detail")->isChecked();
  return view;
}

// The session has the last word on the text, so an empty one means going back to whatever it shows
// by default.
void Spreed::setStatus(const QString& text) {
  if (QLabel* panel = statusPanel("Status")) {
    panel->setText(QString::fromStdString(m_session.statusText(text.toStdString())));
  }
}

// The order of the tests matters: rows are reloaded before columns are measured by their contents,
// and the selection is restored after the reload, before the commands and preview that depend on
// it.
void Spreed::follow(const manager::Shown& shown) {
  using namespace manager;
  if (shown.has(kShowFolder)) showFolder();
  if (shown.has(kShowRows)) {
    // A model reset drops the grid's selection: the session's is shown again below.
    m_busy = true;
    m_model->reload();
    m_busy = false;
  }
  if (shown.has(kShowColumns)) {
    // Detail rows get a fixed 56 pixels; plain rows get the font's height plus 8, as in the
    // constructor.
    m_grid->verticalHeader()->setDefaultSectionSize(
        currentView().detail ? kRailRowHeight : m_grid->fontMetrics().height() + 8);
    sizeColumns();
  }
  if (shown.has(kShowCells)) m_model->rowsChanged();
  if (shown.has(kShowSelection)) showSelection();
  if (shown.has(kShowStatus)) showStatusPanels();
  if (shown.has(kShowCommands)) showCommands();
  if (shown.has(kShowPreview)) drawPreview();
  if (shown.has(kShowOrderWizard)) {
    m_wizard->startBoard(m_session.orderBoard());
    m_wizard->show();
    m_wizard->raise();
  }
}

void Spreed::showFolder() {
  const QString folder = QString::fromStdString(m_session.folder().string());
  setWindowTitle("Board File Manager - " + folder);
  // 250 pixels leaves a little room in the left column's fixed 260; the full path is in the
  // tooltip.
  m_folderLabel->setText(m_folderLabel->fontMetrics().elidedText(folder, Qt::ElideMiddle, 250));
  m_folderLabel->setToolTip(folder);
  showFolderInTree();
  // Again once the tree has its size and has taken in the folders on the way.
  QTimer::singleShot(200, this, &Spreed::showFolderInTree);
}

// An invalid index means the model does not know the folder yet; a later directoryLoaded tries
// again. Moving the current index emits no clicked signal, so this does not open the folder a
// second time.
void Spreed::showFolderInTree() {
  const QModelIndex index = m_folders->index(QString::fromStdString(folder().string()));
  if (!index.isValid()) return;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
    m_tree->expand(parent);
  }
  m_tree->setCurrentIndex(index);
  m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void Spreed::showStatusPanels() {
  statusPanel("BoardCount")->setText(QString::fromStdString(m_session.boardCountText()));
  const QString unlisted = QString::fromStdString(m_session.unlistedText());
  statusPanel("Unlisted")->setVisible(!unlisted.isEmpty());
  statusPanel("Unlisted")->setText("<a href=\"unlisted\">" + unlisted + "</a>");
  setStatus({});
}

void Spreed::showCommands() {
  const bool one = m_session.oneSelected();
  for (const char* key : kSingleBoard) action(key)->setEnabled(one);
  action("Delete")->setEnabled(m_session.anySelected());
  action("Print")->setEnabled(m_session.canPrint());
  // With none or several selected the button is disabled and keeps its last tick, as there is no
  // single lock state to show.
  if (one) action("Lock")->setChecked(m_session.selectedLocked());
}

// Whole rows are selected, even if the user had picked single cells, and the topmost row becomes
// the current one.
void Spreed::showSelection() {
  QItemSelection selection;
  int current = -1;
  for (int row : m_session.selectedRows()) {
    selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    if (current < 0) current = row;
  }
  // Without the flag, selectionChanged() would report this change back to the session as new input
  // and start another round of follow().
  m_busy = true;
  m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (current >= 0) {
    // NoUpdate moves only the current cell; the default would replace the selection just made.
    m_grid->selectionModel()->setCurrentIndex(m_model->index(current, 0),
                                              QItemSelectionModel::NoUpdate);
  }
  m_busy = false;
}

// The pattern in the box goes along, so a text typed but not yet confirmed applies to the new
// folder too.
void Spreed::openFolder(const fs::path& given) {
  follow(m_session.openFolder(given, m_pattern->currentText().toStdString()));
}

void Spreed::refresh() { follow(m_session.setPattern(m_pattern->currentText().toStdString())); }

void Spreed::showUnlisted() { follow(m_session.showUnlisted()); }

// A title 60 pixels wide gives a minimum of 84; contents needing 500 are then cut to 360, while
// short contents leave the column at 84. File name and description never go below 180, comments
// not below 240.
void Spreed::sizeColumns() {
  const QFontMetrics metrics = m_grid->horizontalHeader()->fontMetrics();
  for (int c = 0; c < m_model->columnCount(); ++c) {
    const int title =
        metrics.horizontalAdvance(" " + m_model->headerData(c, Qt::Horizontal).toString() + " ");
    int width = title + 24;
    if (c == manager::kColFileName || c == manager::kColDescription) width = std::max(width, 180);
    if (c == manager::kColComments) width = std::max(width, 240);
    m_grid->resizeColumnToContents(c);
    // The upper bound rises with the minimum: a title of 400 needs 424, and std::clamp() requires
    // that its upper bound is not below the lower one.
    m_grid->setColumnWidth(c, std::clamp(m_grid->columnWidth(c), width, std::max(width, 360)));
  }
}

QList<int> Spreed::selectedRows() const {
  const std::vector<int> rows = m_session.selectedRows();
  return QList<int>(rows.begin(), rows.end());
}

// m_busy is left alone here, unlike in showSelection(), so the choice reaches the session just as
// a click would.
void Spreed::selectRow(int row) {
  m_grid->selectionModel()->select(m_model->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  m_grid->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
}

void Spreed::selectionChanged() {
  if (m_busy) return;
  // The set drops repeats and sorts: three cells in row 4 and one in row 1 become 1, 4.
  std::set<int> rows;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  follow(m_session.select(std::vector<int>(rows.begin(), rows.end())));
}

// Needs exactly one selected board and at least 8 pixels each way inside the frame; otherwise the
// old picture is removed so that it cannot be taken for the current board.
void Spreed::drawPreview() {
  const auto row = m_session.singleRow();
  const QSize size = m_preview->contentsRect().size();
  if (!row || size.width() < 8 || size.height() < 8) {
    m_preview->clear();
    return;
  }
  PreviewSwitches on;
  on.plan = action("Plan")->isChecked();
  on.foil = action("Foil")->isChecked();
  on.antialias = action("Anti")->isChecked();
  m_preview->setPixmap(QPixmap::fromImage(drawBoardPreview(m_session.board(*row), size, on)));
}

bool Spreed::eventFilter(QObject* watched, QEvent* event) {
  // The picture is drawn at the preview's own size, so it follows every resize.
  if (watched == m_preview && event->type() == QEvent::Resize) drawPreview();
  // The event is passed on after drawing, so the label still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

void Spreed::copyFile() { follow(m_session.copySelected()); }

void Spreed::deleteFiles() { follow(m_session.deleteSelected()); }

void Spreed::lockFile() { follow(m_session.toggleLock()); }

// The dialog is not modal, so sorting or selecting can go on while it is open. Its answer
// therefore names the board by path and not by grid row, which may have moved by then.
void Spreed::changeComments() {
  const auto row = m_session.singleRow();
  // A double click reaches this without passing the disabled command, so the selection is tested
  // here as well.
  if (!row) return;
  const manager::BoardFile& file = m_session.board(*row);
  auto* dialog = new ChangeComments(
      file.path, m_session.catalogue().gridTexts(m_session.boardRow(*row)),
      [this](const fs::path& path, const manager::GridTexts& texts) {
        follow(m_session.setEditedTexts(path, texts));
      },
      this);
  dialog->setObjectName("ChangeComments");
  dialog->show();
}

void Spreed::saveChanges() { follow(m_session.saveSelected()); }

void Spreed::startDesigner() {
  // The folder is looked up at each start, so a designer built while the window is open is found.
  follow(m_session.startDesigner(findDesignerFolder(m_programFolder).toStdString(), m_starter));
}

void Spreed::measureBoard() { follow(m_session.measureSelected()); }

void Spreed::orderBoard() {
  // The session decides whether the company details are needed; the callback only opens their
  // dialog and waits until it closes.
  follow(m_session.orderSelected([this] {
    Frm_Company dialog(m_store, m_prompter, {}, this);
    dialog.exec();
  }));
}

void Spreed::copyDetails() {
  const QModelIndexList cells = m_grid->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return;
  setStatus("Copying Select File Details");
  // The range runs from the leftmost to the rightmost selected cell over all rows: cells in
  // columns 2 and 5 copy 3 and 4 as well. The rows come from the session's selection.
  int first = cells.front().column(), last = first;
  for (const QModelIndex& cell : cells) {
    first = std::min(first, cell.column());
    last = std::max(last, cell.column());
  }
  QApplication::clipboard()->setText(QString::fromStdString(m_session.copiedDetails(first, last)));
  setStatus({});
}

// A given printer skips the dialog. Cancelling the dialog returns before the cursor or the status
// is touched.
void Spreed::printCatalogue(QPrinter* given) {
  // Declared at function level because `printer` may point to it until the end.
  QPrinter ownPrinter;
  QPrinter* printer = given;
  if (printer == nullptr) {
    QPrintDialog dialog(&ownPrinter, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printer = &ownPrinter;
  }
  PrintProgress progress(this, "&Stop");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Status printed = Ok{};
  {
    // The inner block ends the canvas before the code below may abort the printer it draws on.
    PainterPageCanvas canvas(printer);
    if (!canvas.isActive()) {
      printed = Error{"Printer Error: the printer could not be started.'", "Printing"};
    } else {
      printed = m_session.printCatalogue(canvas, [&](const std::string& text) {
        setStatus(QString::fromStdString(text));
        // The progress window's answer goes back to the session after each step, which is how Stop
        // reaches the running listing.
        return progress.step(text);
      });
      // Finishing is tried only after a complete listing, so an earlier error is not overwritten
      // by this one.
      if (printed && !canvas.finish()) {
        printed = Error{"Printer Error: the listing could not be finished.'", "Printing"};
      }
    }
  }
  // Restored on success and failure alike, and before the message box, which would otherwise show
  // the wait cursor.
  QApplication::restoreOverrideCursor();
  progress.close();
  if (!printed) {
    printer->abort();
    // Stopping is the user's own choice: the print job is still aborted, but no error is shown.
    if (printed.error().code != printing::kPrintStopped) {
      m_prompter.message(QString::fromStdString(printed.error().title),
                         QString::fromStdString(printed.error().message), QMessageBox::Ok,
                         Icon::Exclamation);
    }
  }
  setStatus({});
}

void Spreed::closeEvent(QCloseEvent* event) {
  // The session can refuse; then the wizard stays open too, since it is closed only after this
  // test.
  if (!m_session.mayClose()) {
    event->ignore();
    return;
  }
  if (m_wizard != nullptr) m_wizard->close();
  QMainWindow::closeEvent(event);
}

}  // namespace kor::qt

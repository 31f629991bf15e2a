#pragma once
// Spreed, "Board File Manager": the folder tree, the mounted volumes and the
// file pattern at the left, the preview of the selected board at the right,
// the catalogue grid below and the status bar. The window shows the core's
// CatalogueSession (folder, pattern, sort, selection, file commands, order)
// and forwards its input to it; each command's answer names what to show
// again.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/common/session_prompter.h"
#include "apps/manager/board_preview.h"
#include "core/manager/catalogue_session.h"
#include "core/settings/settings_store.h"

class QAction;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPrinter;
class QTableView;
class QTreeView;

namespace kor::qt {

class CatalogueModel;
class Form2;
class PlainIconProvider;
class RailDelegate;

class Spreed : public QMainWindow {
  Q_OBJECT

 public:
  // Starts a program without a shell; false when it could not be started.
  using ProgramStarter = manager::CatalogueSession::ProgramStarter;

  // `store` holds the settings of all the programs; `programFolder` is where
  // the designer's program is looked for.
  Spreed(settings::SettingsStore& store, Prompter& prompter, QString programFolder,
         QWidget* parent = nullptr);
  ~Spreed() override;

  void setProgramStarter(ProgramStarter starter) { m_starter = std::move(starter); }

  // Lists a folder (and shows it in the tree).
  void openFolder(const std::filesystem::path& folder);
  const std::filesystem::path& folder() const { return m_session.folder(); }
  // Lists the folder again: F5, a new pattern, after a command that changed files.
  void refresh();

  // The toolbar and menu commands.
  void copyFile();
  void deleteFiles();
  void lockFile();
  void changeComments();
  void saveChanges();
  void startDesigner();
  void measureBoard();
  void orderBoard();
  void copyDetails();
  // Lists the files that match the pattern but could not be listed, with why.
  void showUnlisted();
  // Prints the catalogue; on `printer` without the print dialog when given.
  void printCatalogue(QPrinter* printer = nullptr);

  QAction* action(const QString& key) const;
  QTableView* grid() const { return m_grid; }
  CatalogueModel* model() const { return m_model; }
  RailDelegate* railDelegate() const { return m_delegate; }
  QLabel* statusPanel(const QString& key) const;
  QLabel* preview() const { return m_preview; }
  QComboBox* patternBox() const { return m_pattern; }
  QTreeView* folderTree() const { return m_tree; }
  QComboBox* volumeList() const { return m_volumes; }
  Form2* orderWizard() const { return m_wizard; }
  const manager::OrderSession& orderSession() const { return m_session.order(); }
  const manager::Catalogue& catalogue() const { return m_session.catalogue(); }
  const manager::CatalogueSession& session() const { return m_session; }

  // The selected boards' grid rows, top to bottom.
  QList<int> selectedRows() const;
  // Selects one grid row.
  void selectRow(int row);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildToolbar();
  void buildMenus();
  void buildStatusBar();
  void readViewSettings();
  // Shows again what a session command names.
  void follow(const manager::Shown& shown);
  void showFolder();
  void showFolderInTree();
  void showViewPanels();
  void showStatusPanels();
  void showCommands();
  // Selects the session's selected rows in the grid.
  void showSelection();
  manager::CatalogueView currentView() const;
  // The grid's selection, told to the session.
  void selectionChanged();
  void drawPreview();
  void setStatus(const QString& text);
  void sizeColumns();

  settings::SettingsStore& m_store;
  Prompter& m_prompter;
  QString m_programFolder;
  ProgramStarter m_starter;
  SessionPrompter m_asker;
  manager::CatalogueSession m_session;
  CatalogueModel* m_model = nullptr;
  RailDelegate* m_delegate = nullptr;
  QTableView* m_grid = nullptr;
  QTreeView* m_tree = nullptr;
  // The folder model uses it until it goes, so the destructor ends the model
  // first.
  std::unique_ptr<PlainIconProvider> m_iconProvider;
  QFileSystemModel* m_folders = nullptr;
  QComboBox* m_volumes = nullptr;
  QComboBox* m_pattern = nullptr;
  QLabel* m_preview = nullptr;
  QLabel* m_folderLabel = nullptr;
  Form2* m_wizard = nullptr;
  std::map<QString, QAction*> m_actions;
  std::map<QString, QLabel*> m_panels;
  bool m_busy = false;
};

// The designer's program: next to this one, else in the build tree's
// designer folder beside it.
QString findDesignerFolder(const QString& programFolder);

}  // namespace kor::qt

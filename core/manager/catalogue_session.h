#pragma once
// CatalogueSession: the file manager's state and commands without a window.
// It owns the listed folder and its file pattern, the catalogue of its
// boards, the view switches, the grid's sort and the selected boards, and
// the order in progress. Every command changes the session and gives back
// what the window must show again; what it needs to ask (delete this file?
// retry? where to copy to?) goes through SessionPrompts. The window shows the
// session's rows in the session's order and forwards its input.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager/catalogue.h"
#include "core/manager/catalogue_printout.h"
#include "core/manager/file_operations.h"
#include "core/manager/order_session.h"
#include "core/printing/page_canvas.h"
#include "core/prompts/session_prompts.h"
#include "core/settings/settings_store.h"

namespace kor::manager {

// What a command leaves for the window to show again, as flags.
enum CatalogueRefresh : unsigned {
  kShowFolder = 1u << 0,       // the folder's caption, label and place in the tree
  kShowRows = 1u << 1,         // the grid's rows and columns (listing, view or sort changed)
  kShowCells = 1u << 2,        // the texts and marks of the rows (a lock, an edit)
  kShowSelection = 1u << 3,    // the grid's selection from the session's
  kShowCommands = 1u << 4,     // the enabled and checked state of the commands
  kShowPreview = 1u << 5,      // the selected board's picture
  kShowStatus = 1u << 6,       // the status bar: the count, the unlisted files, the order
  kShowOrderWizard = 1u << 7,  // the order wizard, started for orderBoard()
  kShowColumns = 1u << 8,      // the columns' widths and the rows' height (a new listing)
};

// A command's outcome: whether it did what was asked, and what to show again.
struct [[nodiscard]] Shown {
  bool done = false;
  unsigned refresh = 0;
  bool has(CatalogueRefresh r) const { return (refresh & r) != 0; }
};

// The grid's sort: a column and its direction; no column keeps the
// catalogue's natural name order.
struct CatalogueSort {
  int column = -1;
  bool descending = false;
  bool operator==(const CatalogueSort&) const = default;
};

// The column whose title is `name` (without regard to case), or nothing.
std::optional<int> columnNamed(std::string_view name);

class CatalogueSession {
 public:
  // Starts a program without a shell; false when it could not be started.
  using ProgramStarter = std::function<bool(const ProgramStart&)>;

  CatalogueSession(settings::SettingsStore& store, prompts::SessionPrompts& prompts);

  // The folder listed at start: the one listed last time, else `fallback`.
  std::filesystem::path startupFolder(const std::filesystem::path& fallback) const;
  // Remembers the listed folder for the next start.
  void rememberFolder();

  // Lists a folder, with a new pattern when one is given. Leaving a folder
  // whose texts were edited but not saved asks first; No stays (not done).
  Shown openFolder(const std::filesystem::path& folder,
                   std::optional<std::string> pattern = std::nullopt);
  const std::filesystem::path& folder() const { return m_folder; }
  // Lists the folder again; the same boards stay selected, else the first row.
  Shown refresh();
  Shown setPattern(std::string pattern);
  const std::string& pattern() const { return m_pattern; }
  Shown setView(const CatalogueView& view);
  const CatalogueView& view() const { return m_view; }
  Shown sortBy(CatalogueSort sort);
  const CatalogueSort& sort() const { return m_sort; }

  // The grid's rows in the session's order.
  const Catalogue& catalogue() const { return m_catalogue; }
  int rowCount() const { return static_cast<int>(m_rows.size()); }
  std::size_t boardRow(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
  const BoardFile& board(int row) const { return m_catalogue.board(boardRow(row)); }
  // The grid row of a file, or -1.
  int rowOf(const std::filesystem::path& path) const;
  // The texts a row shows: the unsaved edit when there is one.
  std::string cellText(int row, int column) const;

  // The selection, kept as files so that it survives a sort or a refresh.
  Shown select(const std::vector<int>& rows);
  // The selected boards' rows, top to bottom.
  std::vector<int> selectedRows() const;
  const std::vector<std::filesystem::path>& selectedFiles() const { return m_selected; }
  // The one selected row, or nothing when none or several are selected.
  std::optional<int> singleRow() const;

  // The commands' state.
  bool oneSelected() const { return singleRow().has_value(); }
  bool anySelected() const { return !selectedRows().empty(); }
  bool canPrint() const { return m_catalogue.size() > 0; }
  bool selectedLocked() const;

  // The status bar's texts.
  std::string boardCountText() const;
  std::string unlistedText() const;  // "" when every file is listed
  // "Status: Idle" or "Status: " + the work, then the open order's file.
  std::string statusText(std::string_view work = {}) const;

  // The commands on the selected boards.
  Shown copySelected();
  Shown deleteSelected();
  Shown toggleLock();
  Shown setEditedTexts(const std::filesystem::path& file, const GridTexts& texts);
  Shown saveSelected();
  Shown measureSelected();
  Shown startDesigner(const std::filesystem::path& programFolder, const ProgramStarter& starter);
  Shown showUnlisted();
  // The selected cells of columns `first` to `last` as text for a spreadsheet.
  std::string copiedDetails(int first, int last) const;
  // Whether the program may close: unsaved texts ask first.
  bool mayClose();

  // Orders the selected board: asks for the company details when there are
  // none (`enterCompanyDetails` shows their dialog), whether to order a
  // board again, and for a new order's file. Done: show the order wizard.
  Shown orderSelected(const std::function<void()>& enterCompanyDetails);
  const std::filesystem::path& orderBoard() const { return m_orderBoard; }
  const OrderSession& order() const { return m_order; }
  // The order wizard's steps: Number Off must be a count before page one
  // is left; Finish appends the board and asks whether it was the last;
  // Cancel asks whether to end the order.
  bool acceptNumberOff(std::string_view text);
  Shown finishOrderBoard(const OrderForm& form, const std::tm& now);
  Shown cancelOrderBoard();

  // The listing of the boards in the grid's order on the canvas.
  Status printCatalogue(printing::PageCanvas& canvas, const printing::PrintProgress& progress = {});

 private:
  // Puts the catalogue's rows in the sort's order.
  void arrangeRows();
  void reselect(const std::vector<std::filesystem::path>& files);
  bool askYesNo(std::string_view title, const std::string& text);
  void tell(std::string_view title, std::string_view text, prompts::MessageIcon icon);

  settings::SettingsStore& m_store;
  prompts::SessionPrompts& m_prompts;
  std::filesystem::path m_folder;
  std::string m_pattern;
  CatalogueView m_view;
  CatalogueSort m_sort;
  Catalogue m_catalogue;
  std::vector<std::size_t> m_rows;
  std::vector<std::filesystem::path> m_selected;
  OrderSession m_order;
  std::filesystem::path m_orderBoard;
};

}  // namespace kor::manager

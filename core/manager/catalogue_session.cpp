/*
 * Carries out the commands of the board manager window: each works on the catalogue, puts its
 * questions through the prompts and returns whether it was done and which parts of the window to
 * show again. m_rows maps grid rows to catalogue rows, while the selection is held as file paths
 * so that it outlives sorting and listing again. Commands that change files end in refresh, which
 * lists the folder, rebuilds m_rows and then restores the selection. Row numbers and references to
 * boards taken before a refresh must not be used after it. An order stays open over several boards
 * until the user ends it.
 */
#include "core/manager/catalogue_session.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/company/company_details.h"
#include "core/files/safe_file_writer.h"
#include "core/manager/copy_details.h"
#include "core/manager/dimension_scan.h"
#include "core/manager/file_error_question.h"
#include "core/manager/natural_order.h"
#include "core/manager/order_choices.h"
#include "core/printing/printed_time.h"
#include "core/settings/designer_settings.h"

namespace kor::manager {
namespace {

namespace fs = std::filesystem;
using prompts::Button;
using prompts::MessageIcon;

constexpr std::string_view kManagerTitle = "Board File Manager";
constexpr std::string_view kStartTitle = "Starting K.O.R.";
// A new listing: every part of the window follows it.
constexpr unsigned kShowListing =
    kShowRows | kShowCells | kShowSelection | kShowCommands | kShowPreview | kShowStatus;

constexpr prompts::Buttons kYesNo = Button::Yes | Button::No;

// Folds ASCII letters only, which is enough for the column titles and does not depend on the
// locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int columnCountOf(const CatalogueView& view) {
  return view.detail ? kDetailColumnCount : kSummaryColumnCount;
}

}  // namespace

// Searches the detail columns as well, even while the summary is shown. A name that fits no title
// gives nothing.
std::optional<int> columnNamed(std::string_view name) {
  for (int c = 0; c < kDetailColumnCount; ++c) {
    const std::string_view title = columnTitle(c);
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter name.
    if (title.size() == name.size() &&
        std::equal(title.begin(), title.end(), name.begin(),
                   [](char a, char b) { return lower(a) == lower(b); })) {
      return c;
    }
  }
  return std::nullopt;
}

// Nothing is listed yet: the rows stay empty until openFolder or refresh runs.
CatalogueSession::CatalogueSession(settings::SettingsStore& store, prompts::SessionPrompts& prompts)
    : m_store(store), m_prompts(prompts), m_pattern(kBoardPatterns[0]) {}

fs::path CatalogueSession::startupFolder(const fs::path& fallback) const {
  const std::string last =
      m_store.get(settings::kBoardManagerApplication, kStartupSection, kStartupPathKey, "");
  std::error_code ec;
  // The remembered folder may have been removed or be on a drive that is gone; with the error
  // code, the check then answers false instead of throwing.
  if (!last.empty() && fs::is_directory(last, ec)) return last;
  return fallback;
}

// Failing to store the folder is ignored on purpose, as it must not keep the window from closing.
void CatalogueSession::rememberFolder() {
  (void)m_store.set(settings::kBoardManagerApplication, kStartupSection, kStartupPathKey,
                    m_folder.string());
}

// Any answer other than Yes counts as a no, including a box closed without a choice.
bool CatalogueSession::askYesNo(std::string_view title, const std::string& text) {
  return m_prompts.ask({std::string(title), text, kYesNo, MessageIcon::Question}) == Button::Yes;
}

void CatalogueSession::tell(std::string_view title, std::string_view text, MessageIcon icon) {
  (void)m_prompts.ask(
      {std::string(title), std::string(text), static_cast<prompts::Buttons>(Button::Ok), icon});
}

Shown CatalogueSession::openFolder(const fs::path& given, std::optional<std::string> pattern) {
  std::error_code ec;
  // Made absolute and normalised so that the same folder written another way, such as "a/../b" for
  // "b", compares equal to m_folder and raises no question about lost edits. Links are not
  // resolved.
  const fs::path folder = fs::absolute(given, ec).lexically_normal();
  if (folder != m_folder && m_catalogue.hasEdits() &&
      m_prompts.ask({std::string(kManagerTitle),
                     "Some descriptions or comments have been changed but not saved. Leave "
                     "this folder and lose the changes?",
                     kYesNo, MessageIcon::Question}) == Button::No) {
    return {false, kShowFolder};
  }
  // Folder and pattern change only after the user has agreed to leave. The catalogue still holds
  // the old folder at this point, which is how refresh recognises a new one.
  m_folder = folder;
  if (pattern) m_pattern = std::move(*pattern);
  Shown shown = refresh();
  shown.refresh |= kShowFolder;
  return shown;
}

// Lists m_folder with m_pattern and brings rows and selection back in line. The order matters:
// rows are arranged from the new catalogue, then the selection is checked against it.
Shown CatalogueSession::refresh() {
  // The same folder listed again keeps the chosen boards; a new one starts at the top.
  const std::vector<fs::path> kept =
      m_catalogue.folder() == m_folder ? m_selected : std::vector<fs::path>{};
  m_prompts.status("Searching for KOR 5.0 Files");
  auto counted = m_catalogue.refresh(m_folder, m_pattern);
  while (!counted) {
    // Retries for as long as the user asks to. After giving up the catalogue is empty, and the
    // steps below still run so that rows and selection become empty as well.
    if (!askAfterFileError(m_prompts, counted.error(), m_folder)) break;
    counted = m_catalogue.refresh(m_folder, m_pattern);
  }
  // Cleared so that arrangeRows starts over. It detects a new listing by the count alone, and a
  // folder with the same number of boards would otherwise keep the old row order.
  m_rows.clear();
  arrangeRows();
  reselect(kept);
  // With none of the kept boards left, the first row is chosen so that the preview has something
  // to show.
  if (m_selected.empty() && !m_rows.empty()) m_selected = {board(0).path};
  m_prompts.status({});
  return {counted.ok(), kShowListing | kShowColumns};
}

Shown CatalogueSession::setPattern(std::string pattern) {
  m_pattern = std::move(pattern);
  return refresh();
}

Shown CatalogueSession::setView(const CatalogueView& view) {
  m_view = view;
  // The view can change what a column sorts by or hide the sort column, so the rows start again
  // from name order.
  m_rows.clear();
  arrangeRows();
  return {true, kShowListing};
}

// Keeps the present rows as the starting point: sorting by width and then by length leaves boards
// of equal length in width order.
Shown CatalogueSession::sortBy(CatalogueSort sort) {
  m_sort = sort;
  arrangeRows();
  return {true, kShowRows | kShowSelection};
}

void CatalogueSession::arrangeRows() {
  // A new listing starts from the name order; a new sort sorts the rows as
  // they stand, so rows that tie keep the order the last sort gave them.
  if (m_rows.size() != m_catalogue.size()) {
    // Catalogue order is the natural order of the names, so counting up from 0 gives the rows
    // sorted by name.
    m_rows.resize(m_catalogue.size());
    std::iota(m_rows.begin(), m_rows.end(), std::size_t{0});
  }
  const int column = m_sort.column;
  // No sort column, or one the summary does not show: the rows stay as they stand.
  if (column < 0 || column >= columnCountOf(m_view)) return;
  const auto key = [&](std::size_t r) { return sortValue(m_catalogue.board(r), column, m_view); };
  const auto text = [&](std::size_t r) {
    const BoardFile& file = m_catalogue.board(r);
    // Includes unsaved edits, so the order agrees with what the grid shows.
    return manager::cellText(file, column, m_view, m_catalogue.editedTexts(file.path));
  };
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](std::size_t a, std::size_t b) {
    // Swapping the two operands reverses the order but still reports ties as equal, so the stable
    // sort keeps tied rows in place. Negating the result would call equal rows less than each
    // other, which std::stable_sort does not allow.
    if (m_sort.descending) std::swap(a, b);
    const auto ka = key(a), kb = key(b);
    // Whether a value exists depends on the column alone, so within one sort the rows are compared
    // either all by value or all by text.
    return ka && kb ? *ka < *kb : naturalLess(text(a), text(b));
  });
}

// Searches in grid order and returns -1 for a file that is not listed.
int CatalogueSession::rowOf(const fs::path& path) const {
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    if (m_catalogue.board(m_rows[r]).path == path) return static_cast<int>(r);
  }
  return -1;
}

std::string CatalogueSession::cellText(int row, int column) const {
  const BoardFile& file = board(row);
  return manager::cellText(file, column, m_view, m_catalogue.editedTexts(file.path));
}

Shown CatalogueSession::select(const std::vector<int>& rows) {
  // The set removes duplicates and puts the rows in order: 3, 1, 3 becomes 1, 3. Rows outside the
  // grid are dropped below.
  const std::set<int> unique(rows.begin(), rows.end());
  m_selected.clear();
  for (int row : unique) {
    if (row >= 0 && row < rowCount()) m_selected.push_back(board(row).path);
  }
  return {true, kShowCommands | kShowPreview};
}

// Keeps those of the given files that are still listed, in the order given. Deleted files and
// files that no longer match the pattern drop out without a message.
void CatalogueSession::reselect(const std::vector<fs::path>& files) {
  std::set<fs::path> listed;
  for (const BoardFile& file : m_catalogue.boards()) listed.insert(file.path);
  m_selected.clear();
  for (const fs::path& file : files) {
    if (listed.count(file) != 0) m_selected.push_back(file);
  }
}

std::vector<int> CatalogueSession::selectedRows() const {
  const std::set<fs::path> chosen(m_selected.begin(), m_selected.end());
  std::vector<int> rows;
  // Walks the grid from the top, so the result is in row order whatever order the files were
  // chosen in, and stops once each chosen file has been found.
  for (int r = 0; r < rowCount() && rows.size() < chosen.size(); ++r) {
    if (chosen.count(board(r).path) != 0) rows.push_back(r);
  }
  return rows;
}

// The guard for commands that work on one board. It gives nothing both for an empty selection and
// for several boards; callers that want to explain the difference ask anySelected as well.
std::optional<int> CatalogueSession::singleRow() const {
  if (m_selected.size() != 1) return std::nullopt;
  const int row = rowOf(m_selected.front());
  if (row < 0) return std::nullopt;
  return row;
}

bool CatalogueSession::selectedLocked() const {
  const auto row = singleRow();
  return row && board(*row).readOnly;
}

std::string CatalogueSession::boardCountText() const {
  return m_catalogue.size() == 0 ? "Number of boards = 0"
                                 : "Number of boards is " + std::to_string(m_catalogue.size());
}

std::string CatalogueSession::unlistedText() const {
  const std::size_t count = m_catalogue.unlistedCount();
  if (count == 0) return {};
  return std::to_string(count) + (count == 1 ? " file" : " files") + " not listed";
}

std::string CatalogueSession::statusText(std::string_view work) const {
  std::string text = work.empty() ? "Status: Idle" : "Status: " + std::string(work);
  if (m_order.isOpen()) text += "   Order: " + m_order.file()->filename().string();
  return text;
}

// Copies the chosen board to a file the user names. Cancelling the file question changes nothing.
Shown CatalogueSession::copySelected() {
  const auto row = singleRow();
  if (!row) return {};
  const fs::path from = board(*row).path;
  prompts::FileQuestion question;
  question.title = "Copy File To";
  question.filter = "K.O.R. Files(*.KV5;*.KVB)|*.KV5;*.KVB|All Files(*.*)|*.*|";
  question.initialPath = from.string();
  question.confirmOverwrite = true;
  const auto answer = m_prompts.askSaveFile(question);
  if (!answer) return {};
  const fs::path to = answer->path;
  Status copied = copyBoardFile(from, to);
  // Repeats until the copy succeeds or the user declines another try.
  while (!copied && askAfterFileError(m_prompts, copied.error(), to)) {
    copied = copyBoardFile(from, to);
  }
  // The folder is listed again even after a failed copy. refresh reports whether the listing
  // worked, so `done` is then set to the outcome of the copy.
  Shown shown = refresh();
  shown.done = copied.ok();
  return shown;
}

// Asks about each chosen file separately. If the second of three is refused, the first and third
// are still deleted, but `done` comes back false.
Shown CatalogueSession::deleteSelected() {
  std::vector<fs::path> files;
  for (int row : selectedRows()) files.push_back(board(row).path);
  if (files.empty()) return {};
  bool deletedAll = true;
  for (const fs::path& file : files) {
    // Checked on disk at this moment instead of from the listing, which may be older than a lock
    // set elsewhere.
    if (files::isReadOnlyFile(file)) {
      tell(kReadOnlyTitle, kCannotDeleteReadOnly, MessageIcon::Critical);
      deletedAll = false;
      continue;
    }
    if (!askYesNo("Deleting Board", "Are you sure you want to delete file " + file.string())) {
      deletedAll = false;
      continue;
    }
    Status deleted = deleteBoardFile(file);
    while (!deleted && askAfterFileError(m_prompts, deleted.error(), file)) {
      deleted = deleteBoardFile(file);
    }
    deletedAll = deletedAll && deleted.ok();
  }
  Shown shown = refresh();
  shown.done = deletedAll;
  return shown;
}

Shown CatalogueSession::toggleLock() {
  const auto row = singleRow();
  if (!row) return {};
  const fs::path file = board(*row).path;
  // A failure is reported once and not tried again. The attribute is read afresh either way, so
  // the grid shows the state the file is really in.
  const auto locked = manager::toggleLock(file);
  if (!locked) (void)askAfterFileError(m_prompts, locked.error(), file);
  m_catalogue.updateReadOnly(boardRow(*row));
  return {locked.ok(), kShowCells | kShowCommands};
}

Shown CatalogueSession::setEditedTexts(const fs::path& file, const GridTexts& texts) {
  m_catalogue.setEditedTexts(file, texts);
  return {true, kShowCells};
}

// Writes the texts the grid shows into the board file. Every way out before the save succeeds
// leaves the edits in the catalogue.
Shown CatalogueSession::saveSelected() {
  const auto row = singleRow();
  if (!row) return {};
  const fs::path file = board(*row).path;
  if (m_prompts.ask({"Saving Changes Board",
                     "Are you sure you want to over-write file " + file.string(), kYesNo,
                     MessageIcon::Question}) == Button::No) {
    return {};
  }
  // Falls back to the file's own texts when there is no edit.
  const GridTexts texts = m_catalogue.gridTexts(boardRow(*row));
  Status saved = saveBoardTexts(file, texts.description, texts.comments);
  while (!saved) {
    // A locked file is recognised by the error's title. Trying again would not help while the lock
    // is on, so the user is told and the command ends.
    if (saved.error().title == kReadOnlyTitle) {
      tell(kReadOnlyTitle, kCannotSaveReadOnly, MessageIcon::Critical);
      return {};
    }
    if (!askAfterFileError(m_prompts, saved.error(), file)) return {};
    saved = saveBoardTexts(file, texts.description, texts.comments);
  }
  // Dropped only now that the file holds the texts; a kept edit would go on hiding the file's own
  // and bring up the questions about unsaved changes.
  m_catalogue.clearEditedTexts(file);
  Shown shown = refresh();
  // Chooses the saved board if it is still listed; otherwise the selection refresh made stands.
  if (rowOf(file) >= 0) m_selected = {file};
  return shown;
}

// Only reads the board, so no part of the window needs showing again.
Shown CatalogueSession::measureSelected() {
  const auto row = singleRow();
  if (!row) {
    // Several chosen boards get an explanation; with none chosen the command ends quietly.
    if (anySelected()) {
      tell("Measuring Board", "You can only measure 1 board at a time.", MessageIcon::Critical);
    }
    return {};
  }
  const BoardFile& file = board(*row);
  const auto answer = m_prompts.askText(std::string(kScanTitle), std::string(kScanPrompt),
                                        std::string(proposedPosition(m_view.units)));
  if (!answer) return {};
  const ScanOutcome outcome = scanBoard(*answer, file, m_view.units);
  // An error and a report are handled separately; an outcome with neither shows nothing and counts
  // as not done.
  if (outcome.error) {
    tell(outcome.error->title, outcome.error->message,
         outcome.error->title == "K.O.R. Error" ? MessageIcon::Exclamation : MessageIcon::Critical);
    return {};
  }
  if (outcome.report) tell(kScanTitle, *outcome.report, MessageIcon::Information);
  return {outcome.report.has_value(), 0};
}

Shown CatalogueSession::startDesigner(const fs::path& programFolder,
                                      const ProgramStarter& starter) {
  const auto row = singleRow();
  if (!row) {
    if (anySelected()) {
      tell(kStartTitle, "You can only start K.O.R. using a single board", MessageIcon::Critical);
    }
    return {};
  }
  const fs::path file = board(*row).path;
  if (m_prompts.ask({std::string(kStartTitle),
                     "Are you sure you want to start the K.O.R. Designer using  " + file.string(),
                     kYesNo, MessageIcon::Question}) == Button::No) {
    return {};
  }
  // The starter answers false when the program could not be launched. The session does not wait
  // for the program or follow it afterwards.
  if (!starter(designerStart(programFolder, file))) {
    tell(kStartTitle, "The K.O.R. Designer could not be started.", MessageIcon::Exclamation);
    return {};
  }
  return {true, 0};
}

// Counts as done with or without unlisted files, since the user gets an answer in both cases.
Shown CatalogueSession::showUnlisted() {
  const auto files = m_catalogue.unlisted();
  if (files.empty()) {
    tell("Unlisted Files", "Every file that matches the pattern is listed.",
         MessageIcon::Information);
    return {true, 0};
  }
  std::string text = "These " + std::to_string(files.size()) +
                     " files match the pattern but could not be listed:\n";
  for (const auto& file : files) {
    text += "\n" + file.path.filename().string() + ": " + file.reason;
  }
  tell("Unlisted Files", text, MessageIcon::Information);
  return {true, 0};
}

// Both ends of the column range are included; a `first` beyond `last` gives rows with a file name
// and no cells. Rows come in grid order with the text as shown, unsaved edits included.
std::string CatalogueSession::copiedDetails(int first, int last) const {
  std::vector<std::string> headings;
  for (int c = first; c <= last; ++c) headings.emplace_back(columnTitle(c));
  std::vector<CopiedRow> rows;
  for (int row : selectedRows()) {
    CopiedRow copied{board(row).fileName(), {}};
    for (int c = first; c <= last; ++c) copied.cells.push_back(cellText(row, c));
    rows.push_back(std::move(copied));
  }
  return copyDetailsText(headings, rows);
}

// The folder is remembered only when the window may really close; staying leaves the stored one as
// it was.
bool CatalogueSession::mayClose() {
  if (m_catalogue.hasEdits() &&
      m_prompts.ask({std::string(kManagerTitle),
                     "Some descriptions or comments have been changed but not saved. Close "
                     "and lose the changes?",
                     kYesNo, MessageIcon::Question}) == Button::No) {
    return false;
  }
  rememberFolder();
  return true;
}

// Prepares the chosen board for the order wizard and opens an order file if none is open.
// finishOrderBoard or cancelOrderBoard then completes the step.
Shown CatalogueSession::orderSelected(const std::function<void()>& enterCompanyDetails) {
  const auto row = singleRow();
  if (!row) return {};
  // The parts run from left to right: the question comes up only when details are missing, and the
  // entry form only after a Yes and when a callback was given. Declining does not stop the order.
  if (!company::companyDetailsEntered(m_store) &&
      askYesNo("Company Details",
               "You have not entered your company details, these details are included in the "
               "MBQ Order file that this wizard creates. Would you like to enter them now?") &&
      enterCompanyDetails) {
    enterCompanyDetails();
  }
  const fs::path boardPath = board(*row).path;
  if (m_order.alreadyOrdered(boardPath.filename().string()) &&
      m_prompts.ask({std::string(kOrderTitle), std::string(kOrderAgainQuestion), kYesNo,
                     MessageIcon::Question}) == Button::No) {
    return {};
  }
  unsigned refresh = 0;
  // The file is asked for with the first board only. Later boards join the open order without this
  // question.
  if (!m_order.isOpen()) {
    prompts::FileQuestion question;
    question.title = "Create M.B.Q. Order File";
    question.filter = "Order File(*.MBQ)|*.MBQ|All Files(*.*)|*.*|";
    question.defaultSuffix = "MBQ";
    question.confirmOverwrite = true;  // an existing order is replaced only when the user agrees
    question.initialPath = m_catalogue.folder().string();
    const auto answer = m_prompts.askSaveFile(question);
    if (!answer) return {};
    // Read after the user had the chance to enter them above, so details just typed in reach the
    // header.
    const auto details = company::readCompanyDetails(m_store);
    const OrderHeader header{details[company::kCompanyName], details[company::kCompanyContact],
                             details[company::kCompanyTelephone], details[company::kCompanyFax]};
    // A failed start is reported without another try, and the wizard does not open.
    if (const Status started = m_order.start(answer->path, header); !started) {
      (void)askAfterFileError(m_prompts, started.error(), answer->path);
      return {};
    }
    refresh |= kShowStatus;
  }
  // Kept apart from the selection, which may change while the wizard is open; finishOrderBoard
  // adds this board.
  m_orderBoard = boardPath;
  return {true, refresh | kShowOrderWizard};
}

// Explains an unusable number to the user and returns false, so the caller can stay on the same
// step.
bool CatalogueSession::acceptNumberOff(std::string_view text) {
  const auto count = readNumberOff(text);
  if (!count) tell(kOrderTitle, count.error().message, MessageIcon::Exclamation);
  return count.ok();
}

Shown CatalogueSession::finishOrderBoard(const OrderForm& form, const std::tm& now) {
  const Status added = m_order.addBoard(m_orderBoard, form, now);
  if (!added) {
    // The board could not be read or the order not written: nothing of its
    // entry is in the file, and the wizard stays open to try again.
    tell(added.error().title, added.error().message, MessageIcon::Exclamation);
    return {};
  }
  // Yes closes the order. Any other answer leaves it open, and the next orderSelected adds to the
  // same file.
  if (askYesNo(kOrderTitle, std::string(kLastBoardQuestion))) m_order.close();
  return {true, kShowStatus};
}

Shown CatalogueSession::cancelOrderBoard() {
  // Unless the user confirms, the order stays open and nothing changes.
  if (!askYesNo(kOrderTitle, std::string(kEndOrderQuestion))) return {};
  m_order.close();
  return {true, kShowStatus};
}

Status CatalogueSession::printCatalogue(printing::PageCanvas& canvas,
                                        const printing::PrintProgress& progress) {
  // Holds pointers into the catalogue in grid order. They are valid only while the listing stands,
  // so `progress` must not cause a refresh during printing.
  std::vector<const BoardFile*> boards;
  boards.reserve(m_rows.size());
  for (int row = 0; row < rowCount(); ++row) boards.push_back(&board(row));
  CatalogueListing listing;
  // Taken from the catalogue, so the title names the folder the boards were listed from.
  listing.folder = m_catalogue.folder().string();
  listing.printedAt = printing::printedTimeNow();
  listing.units = m_view.units;
  return manager::printCatalogue(canvas, boards, listing, progress);
}

}  // namespace kor::manager

/*
 * Walks the user through four pages of choices for one board, using one window again for board
 * after board. startBoard() must come first: it fills the boxes from the settings store and
 * returns to page 0. next() and back() move m_page, and showPage() brings the window in line with
 * it; on the last page next() calls finish(), which hands form() to the session. The session keeps
 * the order, while the store keeps the remembered choices, written by saveDefaults() on request
 * and by storeBlankLists() on closing.
 */
#include "apps/manager/form2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "apps/manager/file_error_prompt.h"
#include "core/manager/ole_date.h"

namespace kor::qt {
namespace {

// Index of the summary page. The pages are numbered 0 to 3 by the order in which the constructor
// adds them, so adding a page must change this too.
constexpr int kLastPage = 3;

QStringList toQt(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << QString::fromStdString(item);
  return list;
}

std::vector<std::string> itemsOf(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

std::vector<std::string> itemsOf(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

// Enter adds the typed text unless the list has it already, Delete removes
// it; texts compare trimmed and without regard to case.
class BlankListFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QComboBox*>(watched->parent());
    if (box == nullptr || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Delete) return false;
    const QString typed = box->currentText().trimmed();
    int found = -1;
    // Typing " abc " finds an entry "ABC". The loop runs on after a match, so of several equal
    // entries the last is the one found.
    for (int i = 0; i < box->count(); ++i) {
      if (box->itemText(i).trimmed().toUpper() == typed.toUpper()) found = i;
    }
    if (key == Qt::Key_Delete) {
      if (found >= 0) box->removeItem(found);
    } else if (found < 0 && !typed.isEmpty()) {
      box->addItem(typed);
    }
    // Enter is swallowed whether or not an entry was added. Delete is swallowed only if it removed
    // an entry; otherwise it goes on to the line edit and deletes text as usual.
    return key != Qt::Key_Delete || found >= 0;
  }
};

// NoInsert stops Qt from adding the text on Enter by itself, which leaves adding to the filter and
// its duplicate check. The box must be made editable first, as it has no line edit before that.
QComboBox* blankList(QWidget* parent, QObject* filter) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->lineEdit()->installEventFilter(filter);
  return box;
}

}  // namespace

Form2::Form2(settings::SettingsStore& store, Prompter& prompter, manager::CatalogueSession& session,
             QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store), m_prompter(prompter), m_session(session) {
  auto* filter = new BlankListFilter(this);
  m_pages = new QStackedWidget(this);

  auto* welcome = new QWidget;
  auto* welcomeLayout = new QFormLayout(welcome);
  auto* text = new QLabel(
      "Welcome to the M.B.Q. Order Wizard. Please select the options you would like when your "
      "board is shaped by the M.B.Q. machine.");
  text->setWordWrap(true);
  welcomeLayout->addRow(text);
  m_required = new QLineEdit;
  m_oversize = new QLineEdit;
  m_numberOff = new QLineEdit("1");
  m_size = blankList(welcome, filter);
  m_make = blankList(welcome, filter);
  welcomeLayout->addRow("Required In (days)", m_required);
  welcomeLayout->addRow("Shape Oversize (mm)", m_oversize);
  welcomeLayout->addRow("Number Off", m_numberOff);
  welcomeLayout->addRow("Blank Size", m_size);
  welcomeLayout->addRow("Blank Make", m_make);
  m_pages->addWidget(welcome);

  auto* bevels = new QWidget;
  auto* bevelLayout = new QGridLayout(bevels);
  m_bevel = new QLineEdit;
  bevelLayout->addWidget(new QLabel("Bevel Angle"), 0, 0);
  bevelLayout->addWidget(m_bevel, 0, 1);
  m_bottom = new QListWidget;
  m_deck = new QListWidget;
  // The reference captures are used only while the constructor runs. The slots run later and so
  // copy bottom and list instead.
  const auto addSide = [&](int column, const QString& title, QListWidget* list, bool bottom) {
    bevelLayout->addWidget(new QLabel(title), 1, column);
    bevelLayout->addWidget(list, 2, column);
    auto* add = new QPushButton("Add->");
    auto* remove = new QPushButton("Remove");
    auto* clear = new QPushButton("Clear");
    add->setObjectName(bottom ? "AddBottom" : "AddDeck");
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addWidget(clear);
    bevelLayout->addLayout(row, 3, column);
    connect(add, &QPushButton::clicked, this, [this, bottom] { addBevel(bottom); });
    // Deleting an item takes it out of its list; with no current item the pointer is null and
    // delete does nothing.
    connect(remove, &QPushButton::clicked, this, [list] { delete list->currentItem(); });
    connect(clear, &QPushButton::clicked, list, &QListWidget::clear);
  };
  addSide(0, "Bottom", m_bottom, true);
  addSide(1, "Deck", m_deck, false);
  auto* defaults = new QPushButton("Save As &Defaults");
  bevelLayout->addWidget(defaults, 4, 0, 1, 2);
  connect(defaults, &QPushButton::clicked, this, &Form2::saveDefaults);
  m_pages->addWidget(bevels);

  auto* notes = new QWidget;
  auto* notesLayout = new QVBoxLayout(notes);
  notesLayout->addWidget(new QLabel("Comments/Notes"));
  m_notes = new QPlainTextEdit;
  notesLayout->addWidget(m_notes);
  m_pages->addWidget(notes);

  auto* summary = new QWidget;
  auto* summaryLayout = new QVBoxLayout(summary);
  m_summary = new QLabel;
  m_summary->setTextFormat(Qt::RichText);
  m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  summaryLayout->addWidget(m_summary);
  m_pages->addWidget(summary);

  m_back = new QPushButton("< Back");
  m_next = new QPushButton("Next >");
  auto* cancelButton = new QPushButton("Cancel");
  connect(m_back, &QPushButton::clicked, this, &Form2::back);
  connect(m_next, &QPushButton::clicked, this, &Form2::next);
  connect(cancelButton, &QPushButton::clicked, this, &Form2::cancel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_back);
  buttons->addWidget(m_next);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);
  resize(520, 380);
}

void Form2::startBoard(const std::filesystem::path& board) {
  m_board = board;
  setWindowTitle("M.B.Q. Order Wizard [" + QString::fromStdString(board.filename().string()) + "]");
  const manager::OrderChoices remembered = manager::readOrderChoices(m_store);
  m_required->setText(QString::fromStdString(remembered.requiredDays));
  m_oversize->setText(QString::fromStdString(remembered.oversize));
  m_bottom->clear();
  m_bottom->addItems(toQt(remembered.bottomBevels));
  m_deck->clear();
  m_deck->addItems(toQt(remembered.deckBevels));
  m_size->clear();
  m_size->addItems(toQt(remembered.sizes));
  m_make->clear();
  m_make->addItems(toQt(remembered.makes));
  // Every board of an order starts from the same defaults: no blank chosen
  // yet, as the days, oversize and bevels start from the stored ones.
  for (QComboBox* box : {m_size, m_make}) {
    // Filling an empty box makes its first entry current, hence the reset after addItems().
    box->setCurrentIndex(-1);
    box->clearEditText();
  }
  m_notes->clear();
  m_numberOff->setText("1");
  m_page = 0;
  showPage();
  // Only a hidden window is centred, so one already on screen stays where the user put it.
  // rect().center() is half the window: at 520 by 380 it is (259, 189), which is taken off the
  // screen's centre.
  if (!isVisible()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
  }
}

void Form2::showPage() {
  m_pages->setCurrentIndex(m_page);
  m_back->setEnabled(m_page > 0);
  m_next->setText(m_page == kLastPage ? "Finish" : "Next >");
  if (m_page == kLastPage) {
    QString text = "<b>Boards included in this order already</b><br><br>";
    for (const auto& name : m_session.order().orderedNames()) {
      // The label shows rich text, so an ampersand or angle bracket in a file name must be escaped
      // to appear as written.
      text += QString::fromStdString(name).toHtmlEscaped() + "<br>";
    }
    m_summary->setText(text);
  }
}

void Form2::next() {
  // Checked each time the first page is left, so a number changed after going back is tested
  // again; if it is refused, the page stays.
  if (m_page == 0) {
    // Number Off must be usable before the user goes on.
    if (!m_session.acceptNumberOff(m_numberOff->text().toStdString())) return;
  }
  if (m_page == kLastPage) {
    finish();
    return;
  }
  ++m_page;
  showPage();
}

void Form2::back() {
  // The button is disabled on the first page, but back() is public and must keep m_page from going
  // below 0.
  if (m_page == 0) return;
  --m_page;
  showPage();
}

void Form2::addBevel(bool bottom) {
  // The trimmed text is both tested and added. The box keeps it, so the same angle can go to the
  // other side as well, and repeats within a list are allowed.
  const QString typed = m_bevel->text().trimmed();
  if (!manager::acceptableBevel(typed.toStdString())) {
    QApplication::beep();
    return;
  }
  (bottom ? m_bottom : m_deck)->addItem(typed);
}

// Takes every entry of the make and size lists, not the one chosen for this board; form() reads
// the chosen one.
manager::OrderChoices Form2::choices() const {
  manager::OrderChoices c;
  c.bottomBevels = itemsOf(m_bottom);
  c.deckBevels = itemsOf(m_deck);
  c.oversize = m_oversize->text().toStdString();
  c.requiredDays = m_required->text().toStdString();
  c.makes = itemsOf(m_make);
  c.sizes = itemsOf(m_size);
  return c;
}

void Form2::saveDefaults() {
  if (const Status saved = manager::writeOrderDefaults(m_store, choices()); !saved) {
    promptFileError(m_prompter, saved.error());
  }
}

void Form2::storeBlankLists() {
  if (const Status saved = manager::writeBlankLists(m_store, choices()); !saved) {
    promptFileError(m_prompter, saved.error());
  }
}

manager::OrderForm Form2::form() const {
  manager::OrderForm f;
  f.requiredDays = m_required->text().toStdString();
  f.oversize = m_oversize->text().toStdString();
  f.numberOff = m_numberOff->text().toStdString();
  f.bottomBevels = itemsOf(m_bottom);
  f.deckBevels = itemsOf(m_deck);
  // The box is editable, so this may be a typed make that was never added to the list.
  f.make = m_make->currentText().toStdString();
  f.size = m_size->currentText().toStdString();
  f.notes = m_notes->toPlainText().toStdString();
  return f;
}

void Form2::finish() {
  // A board that could not be added leaves the wizard open to try again.
  if (!m_session.finishOrderBoard(form(), manager::localNow()).done) return;
  if (onOrderChanged) onOrderChanged();
  close();
}

void Form2::cancel() {
  // The callback runs only if the session reports the cancel as done, but the window closes either
  // way.
  if (m_session.cancelOrderBoard().done && onOrderChanged) onOrderChanged();
  close();
}

// finish(), cancel() and the window's own close button all come through here, so the blank lists
// are written even when the board is not ordered.
void Form2::closeEvent(QCloseEvent* event) {
  storeBlankLists();
  QWidget::closeEvent(event);
}

}  // namespace kor::qt

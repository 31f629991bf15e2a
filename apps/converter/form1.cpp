/*
 * Runs a wizard that turns a board file and the seller's entries into a web file. The constructor
 * builds the pages, and start() must follow to show the window and fill the lists. Next and Back
 * work out a step and pass it to enterPage(), which asks for a board, converts or shows a page;
 * showPage() records the page and updates the buttons. The board, type, units and company details
 * are kept as members, and convert() joins them with the texts in the boxes through saleDetails().
 */
#include "apps/converter/form1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "apps/common/company/frm_company.h"
#include "apps/converter/wizard_banner.h"
#include "core/board/board_file.h"
#include "core/converter/converter_wizard.h"
#include "core/converter/quoted_number.h"
#include "core/converter/web_file.h"
#include "core/converter/web_list_store.h"

namespace kor::qt {
namespace {

using converter::EditableList;
using converter::FixedList;
using converter::UnitSystem;

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lines of the system's texts end with a line feed and a carriage return; a
// label needs only the line feed.
QString labelText(std::string_view text) { return fromView(text).replace("\n\r", "\n"); }

// Both letter cases are listed because file name matching can depend on case.
const char* const kBoardFilter =
    "Board Files (*.kv5 *.KV5);;Blank Files (*.kvb *.KVB);;All Files (*)";
const char* const kWebFileFilter = "Internet Files (*.kvi *.KVI);;All Files (*)";
const char* const kSaveTitle = "Save As";
// The page's index in m_pages, counted from zero in the order the constructor adds the pages.
constexpr int kBoardDetailsPage = 2;

// Clears first, so filling a list again replaces its entries instead of doubling them.
void setItems(QComboBox* box, const std::vector<std::string>& items) {
  box->clear();
  for (const auto& item : items) box->addItem(QString::fromStdString(item));
}

// Puts a titled frame at the top of the page, with the spare height below it. The page already has
// its layout afterwards; callers lay out their fields inside the returned frame.
QGroupBox* pageFrame(const QString& title, QWidget* page) {
  auto* frame = new QGroupBox(title, page);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  layout->addStretch();
  return frame;
}

}  // namespace

Form1::Form1(settings::SettingsStore& store, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_store(store), m_prompter(prompter) {
  setObjectName("Form1");
  setWindowTitle(fromView(converter::kWizardTitle));

  m_designer = new QLabel(this);
  m_designer->setObjectName("Lbl_Designer");
  QFont bold = m_designer->font();
  bold.setBold(true);
  m_designer->setFont(bold);

  m_pages = new QStackedWidget(this);
  // showPage() uses a page's number as its index in this stack, so the order of these calls must
  // agree with the converter's page numbers.
  m_pages->addWidget(makeIntroductionPage());
  m_pages->addWidget(makeTypePage());
  m_pages->addWidget(makeBoardDetailsPage());
  m_pages->addWidget(makeConditionsPage());
  m_pages->addWidget(makeRangesPage());
  m_pages->addWidget(makeLevelPage());

  m_back = new QPushButton("Back", this);
  m_back->setObjectName("Cmd_Back");
  m_next = new QPushButton("Next", this);
  m_next->setObjectName("Cmd_Next");
  m_cancel = new QPushButton("Cancel", this);
  m_cancel->setObjectName("Cmd_Cancel");
  connect(m_back, &QPushButton::clicked, this, &Form1::back);
  connect(m_next, &QPushButton::clicked, this, &Form1::next);
  // Cancel only closes the window, so closeEvent() asks the same question here as for the window's
  // own close button.
  connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_back);
  buttons->addWidget(m_next);
  buttons->addSpacing(12);
  buttons->addWidget(m_cancel);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* right = new QVBoxLayout;
  right->addWidget(m_designer);
  right->addWidget(m_pages, 1);
  right->addWidget(rule);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new WizardBanner(this));
  layout->addSpacing(8);
  layout->addLayout(right, 1);

  // Comes after the pages and buttons exist, since showPage() uses them all.
  showPage(converter::kIntroductionPage);
  resize(600, 320);
}

QWidget* Form1::makeIntroductionPage() {
  // Made without a parent; the page stack takes ownership when the constructor adds it.
  auto* page = new QWidget;
  auto* text = new QLabel(labelText(converter::kWizardIntroduction), page);
  text->setObjectName("Lbl_Introduction");
  text->setWordWrap(true);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
  layout->addStretch();
  return page;
}

QWidget* Form1::makeTypePage() {
  auto* page = new QWidget;
  auto* type = new QGroupBox("Type", page);
  auto* typeLayout = new QVBoxLayout(type);
  auto* typeGroup = new QButtonGroup(this);
  const char* const typeNames[] = {"Surfboard", "Sailboard", "Other"};
  for (int i = 0; i < 3; ++i) {
    m_types[i] = new QRadioButton(typeNames[i], type);
    m_types[i]->setObjectName(QString("Opt_Type%1").arg(i));
    typeGroup->addButton(m_types[i]);
    typeLayout->addWidget(m_types[i]);
    // Toggled, not clicked: the keyboard and assistive tools choose too.
    connect(m_types[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A choice toggles two buttons, the old one off and the new one on, and only the second
      // counts. Buttons 0, 1 and 2 stand for board types 1, 2 and 3.
      if (on) chooseBoardType(i + 1);
    });
  }

  auto* units = new QGroupBox("Display Units", page);
  auto* unitsLayout = new QVBoxLayout(units);
  auto* unitsGroup = new QButtonGroup(this);
  m_metric = new QRadioButton("&Metric", units);
  m_metric->setObjectName("Opt_Units0");
  m_imperial = new QRadioButton("&Imperial", units);
  m_imperial->setObjectName("Opt_Units1");
  for (QRadioButton* option : {m_metric, m_imperial}) {
    unitsGroup->addButton(option);
    unitsLayout->addWidget(option);
  }
  unitsLayout->addStretch();
  connect(m_metric, &QRadioButton::clicked, this, [this] { chooseUnits(UnitSystem::Metric); });
  connect(m_imperial, &QRadioButton::clicked, this, [this] { chooseUnits(UnitSystem::Imperial); });

  auto* choose = new QPushButton("Choose another &board...", page);
  choose->setObjectName("Cmd_Board");
  choose->setToolTip("Convert another board file instead of this one");
  connect(choose, &QPushButton::clicked, this, &Form1::askForBoard);

  auto* row = new QHBoxLayout;
  row->addWidget(type, 1, Qt::AlignTop);
  row->addWidget(units, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row);
  layout->addWidget(choose, 0, Qt::AlignLeft);
  layout->addStretch();
  return page;
}

// Makes a box the user can type in and enters it in m_lists under the list's enum value, where the
// other methods look it up. The box stays empty until start() fills it.
QComboBox* Form1::makeEditableList(EditableList list, const QString& name) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setEditable(true);
  // Enter adds the text to the list itself (and to the settings) when it is new.
  box->setInsertPolicy(QComboBox::NoInsert);
  // Without a completer Qt does not extend what is typed to an entry of the list, so a new value
  // can be typed as it is.
  box->setCompleter(nullptr);
  box->setMinimumWidth(200);
  const int index = static_cast<int>(list);
  m_lists[index] = box;
  connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, list] { addListEntry(list); });
  return box;
}

QWidget* Form1::makeBoardDetailsPage() {
  auto* page = new QWidget;
  auto* frame = pageFrame("Board Details", page);
  auto* grid = new QGridLayout(frame);
  // Kept as a member because chooseUnits() changes its caption.
  m_quotedWeight = new QLabel("Quoted Weight (Kg)", frame);
  m_quotedWeight->setObjectName("Lbl_QuotedWeight");
  grid->addWidget(new QLabel("Quoted Volume (litres)", frame), 0, 0);
  grid->addWidget(makeEditableList(EditableList::Volume, "Cmb_Volume"), 0, 1);
  grid->addWidget(m_quotedWeight, 1, 0);
  grid->addWidget(makeEditableList(EditableList::Weight, "Cmb_Weight"), 1, 1);
  grid->addWidget(new QLabel("Price in US$", frame), 2, 0);
  grid->addWidget(makeEditableList(EditableList::Price, "Cmb_Price"), 2, 1);
  grid->setColumnStretch(2, 1);
  return page;
}

// Adds one "from ... To ... unit" row and stores its widgets in the range of that list. The grid
// must already belong to a widget, which becomes their parent. The name builds the object names:
// "Wave" gives Cmb_WaveFrom, Cmb_WaveTo and Lbl_WaveUnit.
void Form1::addRangeRow(QGridLayout* grid, int row, const QString& caption, FixedList list,
                        const QString& name) {
  QWidget* frame = grid->parentWidget();
  RangeBoxes& boxes = range(list);
  boxes.from = new QComboBox(frame);
  boxes.from->setObjectName("Cmb_" + name + "From");
  boxes.to = new QComboBox(frame);
  boxes.to->setObjectName("Cmb_" + name + "To");
  boxes.unit = new QLabel(frame);
  boxes.unit->setObjectName("Lbl_" + name + "Unit");
  // Reserves room for about five characters, as the lists are still empty here.
  for (QComboBox* box : {boxes.from, boxes.to}) box->setMinimumContentsLength(5);
  grid->addWidget(new QLabel(caption, frame), row, 0);
  grid->addWidget(boxes.from, row, 1);
  grid->addWidget(new QLabel("To", frame), row, 2);
  grid->addWidget(boxes.to, row, 3);
  grid->addWidget(boxes.unit, row, 4);
}

QWidget* Form1::makeConditionsPage() {
  auto* page = new QWidget;
  auto* frame = pageFrame("Performance and Conditions", page);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Conditions", frame), 0, 0);
  // Spans columns 1 to 4, the width that addRangeRow() uses for its boxes and unit below.
  grid->addWidget(makeEditableList(EditableList::Conditions, "Cmb_Conditions"), 0, 1, 1, 4);
  grid->addWidget(new QLabel("Strong Point", frame), 1, 0);
  grid->addWidget(makeEditableList(EditableList::StrongPoint, "Cmb_StrongPoint"), 1, 1, 1, 4);
  addRangeRow(grid, 2, "Weight Range", FixedList::RiderWeight, "Weight");
  // The rows end at column 4, so the empty column 5 takes the spare width and keeps the fields
  // together on the left.
  grid->setColumnStretch(5, 1);
  return page;
}

QWidget* Form1::makeRangesPage() {
  auto* page = new QWidget;
  auto* frame = pageFrame("Details", page);
  auto* grid = new QGridLayout(frame);
  addRangeRow(grid, 0, "Wave Range", FixedList::WaveHeight, "Wave");
  addRangeRow(grid, 1, "Fins", FixedList::FinSize, "Fins");
  addRangeRow(grid, 2, "Wind Range", FixedList::Wind, "Wind");
  addRangeRow(grid, 3, "Sail", FixedList::Sail, "Sail");
  grid->setColumnStretch(5, 1);
  return page;
}

QWidget* Form1::makeLevelPage() {
  auto* page = new QWidget;
  auto* frame = pageFrame("Level", page);
  auto* layout = new QVBoxLayout(frame);
  const char* const names[] = {"Beginner", "Intermediate", "Pro"};
  // These are independent check boxes, so several levels, or none, can be ticked at once.
  for (int i = 0; i < 3; ++i) {
    m_levels[i] = new QCheckBox(names[i], frame);
    m_levels[i]->setObjectName(QString("Chk_Level%1").arg(i));
    layout->addWidget(m_levels[i]);
  }
  return page;
}

void Form1::start() {
  if (const QScreen* screen = this->screen()) {
    // Moves the window so the two centres meet: a 600 by 320 window on a free area of 1920 by 1080
    // goes to (660, 380).
    move(screen->availableGeometry().center() - rect().center());
  }
  show();

  // The question appears only while the company details are missing, because the first test ends
  // the condition early.
  if (!converter::companyDetailsEntered(m_store) &&
      m_prompter.message(fromView(converter::kCompanyQuestionTitle),
                         fromView(converter::kCompanyQuestion), QMessageBox::Yes | QMessageBox::No,
                         Icon::Question) == QMessageBox::Yes) {
    Frm_Company company(m_store, m_prompter, QString(), this);
    company.exec();
  }
  // Read after the company dialog, so details entered there are used in this run.
  converter::readCompanyInto(m_store, m_company);

  for (EditableList list : {EditableList::Volume, EditableList::Weight, EditableList::Price,
                            EditableList::Conditions, EditableList::StrongPoint}) {
    const int index = static_cast<int>(list);
    m_listItems[index] = converter::readEditableList(m_store, list);
    setItems(m_lists[index], m_listItems[index]);
    // Qt selects the first entry when an empty box is filled; -1 undoes that, so a stored value
    // does not pass for one the user chose.
    m_lists[index]->setCurrentIndex(-1);
  }
  // Filled only here. chooseUnits() renews just the wind's unit label, so a change of units keeps
  // the wind range the user picked.
  fillRange(FixedList::Wind);

  const UnitSystem units = converter::designerUnitSystem(m_store);
  (units == UnitSystem::Metric ? m_metric : m_imperial)->setChecked(true);
  // setChecked() does not emit clicked(), the signal the unit buttons are connected to, so the
  // units must be applied by hand.
  chooseUnits(units);
}

void Form1::next() {
  // The quoted numbers must be numbers before the wizard goes on.
  if (m_page == kBoardDetailsPage && !readQuotedNumbers()) return;
  // The step may be the conversion rather than a page, which is why it goes through enterPage()
  // and not straight to showPage().
  enterPage(converter::stepPage(m_page, +1));
}

void Form1::back() {
  // Back shows the board already read; "Choose another board" picks a new one.
  const int page = converter::stepPage(m_page, -1);
  // enterPage() would open the file dialog for this page, so with a board in hand the page is
  // shown directly.
  if (page == converter::kBoardPage && m_boardRead) return showPage(page);
  enterPage(page);
}

// Checks volume, weight and price in turn and writes each accepted number back in the form the
// converter keeps. The first bad one is reported and ends the check; boxes before it have already
// been rewritten, those after it are untouched.
bool Form1::readQuotedNumbers() {
  for (EditableList list : {EditableList::Volume, EditableList::Weight, EditableList::Price}) {
    QComboBox* box = m_lists[static_cast<int>(list)];
    const auto kept = converter::quotedNumberText(box->currentText().toStdString(), list);
    if (!kept) {
      m_prompter.message(QString::fromStdString(kept.error().title),
                         QString::fromStdString(kept.error().message), QMessageBox::Ok,
                         Icon::Exclamation);
      // With the bad text focused and selected, typing replaces it.
      box->setFocus();
      box->lineEdit()->selectAll();
      return false;
    }
    box->setEditText(QString::fromStdString(*kept));
  }
  return true;
}

void Form1::closeEvent(QCloseEvent* event) {
  // After a finished conversion there is nothing left to cancel, so the window closes without a
  // question.
  if (!m_converted &&
      m_prompter.message(fromView(converter::kCancelTitle), fromView(converter::kCancelQuestion),
                         QMessageBox::Yes | QMessageBox::No, Icon::Question) != QMessageBox::Yes) {
    // An ignored close event keeps the window open, with the entries as they were.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// Sorts a step into its action. m_page changes only in showPage(), so the file dialog and the
// conversion each decide which page the user ends on.
void Form1::enterPage(int page) {
  if (page == converter::kBoardPage) {
    askForBoard();
  } else if (page == converter::kConvertStep) {
    convert();
  } else {
    showPage(page);
  }
}

void Form1::showPage(int page) {
  m_page = page;
  m_pages->setCurrentIndex(page);
  m_back->setEnabled(converter::backEnabled(page));
  // Depends on the board type as well as the page, so chooseBoardType() repeats this test when the
  // type changes.
  m_next->setEnabled(converter::nextEnabled(page, m_boardType));
  m_next->setText(fromView(converter::nextCaption(page)));
}

void Form1::askForBoard() {
  FileDialogRequest request;
  request.title = fromView(converter::kSelectBoardTitle);
  request.filter = kBoardFilter;
  // The first dialog starts in the home folder, later ones in the folder of the last board that
  // was read.
  request.initialPath = m_boardFolder.isEmpty() ? QDir::homePath() : m_boardFolder;
  const auto chosen = m_prompter.openFile(request);
  if (!chosen) {
    // With an earlier board in memory the wizard can go on with that one, so the target page
    // depends on m_boardRead.
    showPage(converter::pageWithoutNewBoard(m_boardRead));
    return;
  }

  const std::filesystem::path path(chosen->path.toStdString());
  const Result<board::BoardRecord> loaded = board::LoadBoardFile(path);
  if (!loaded) {
    // A file that is no board leaves the wizard as a Cancel would.
    m_prompter.message(QString::fromStdString(loaded.error().title),
                       QString::fromStdString(loaded.error().message), QMessageBox::Ok,
                       Icon::Critical);
    showPage(converter::pageWithoutNewBoard(m_boardRead));
    return;
  }

  // Nothing about the former board has changed up to here, so a cancelled dialog or an unreadable
  // file leaves it in use.
  m_board = *loaded;
  m_boardRead = true;
  // convert() builds its proposed file name from this base name and the folder below.
  m_baseName = converter::webFileBaseName(path);
  m_boardFolder = QFileInfo(chosen->path).absolutePath();
  setWindowTitle(QString::fromStdString(converter::convertingCaption(m_board)));
  m_designer->setText(QString::fromStdString(converter::designerLine(m_board)));
  // Needs the new m_board, whose volume it reads.
  offerBoardVolume();
  showPage(converter::kBoardPage);
}

void Form1::offerBoardVolume() {
  // The board's own volume heads the list (for this run only, not stored)
  // and fills an empty box; a quote typed or chosen stays as it is.
  QComboBox* box = m_lists[static_cast<int>(EditableList::Volume)];
  // Saved first, because removing or inserting entries can change the text in the box.
  QString typed = box->currentText();
  if (!m_offeredVolume.isEmpty()) {
    // A volume that was merely offered belongs to the former board. If 45.2 was offered and left
    // alone, the next board's 50.1 takes its place; a typed 47 stays.
    if (typed == m_offeredVolume) typed.clear();
    if (const int old = box->findText(m_offeredVolume); old >= 0) box->removeItem(old);
    m_offeredVolume.clear();
  }
  const QString own = QString::fromStdString(converter::boardVolumeText(m_board));
  // A volume already in the list is not added again and not remembered as offered, so the next
  // board does not remove an entry that came from the stored list.
  if (box->findText(own) < 0) {
    box->insertItem(0, own);
    box->setItemData(0, "The board's own volume in litres", Qt::ToolTipRole);
    m_offeredVolume = own;
  }
  if (typed.trimmed().isEmpty()) {
    box->setCurrentIndex(box->findText(own));
  } else {
    box->setEditText(typed);
  }
}

// Switches the wind and sail boxes on or off with the type. Their selections stay, so returning to
// a board with a sail brings them back.
void Form1::chooseBoardType(int boardType) {
  m_boardType = boardType;
  const bool sail = converter::usesSailRanges(boardType);
  for (FixedList list : {FixedList::Wind, FixedList::Sail}) {
    range(list).from->setEnabled(sail);
    range(list).to->setEnabled(sail);
  }
  m_next->setEnabled(converter::nextEnabled(m_page, m_boardType));
}

// Gives both boxes the same entries and resets the range to its full width, dropping an earlier
// choice. The entries depend on m_units, which must be set before.
void Form1::fillRange(FixedList list) {
  RangeBoxes& boxes = range(list);
  const auto items = converter::fixedListItems(list, m_units);
  setItems(boxes.from, items);
  setItems(boxes.to, items);
  // The widest range until the user narrows it.
  boxes.from->setCurrentIndex(0);
  // The last entry: three entries select index 2, and an empty list gives -1, which selects
  // nothing.
  boxes.to->setCurrentIndex(boxes.to->count() - 1);
  boxes.unit->setText(QString::fromStdString(converter::fixedListUnitLabel(list, m_units)));
}

void Form1::chooseUnits(UnitSystem units) {
  // Set before the loop, because fillRange() reads m_units.
  m_units = units;
  for (FixedList list :
       {FixedList::RiderWeight, FixedList::WaveHeight, FixedList::FinSize, FixedList::Sail}) {
    fillRange(list);
  }
  range(FixedList::Wind)
      .unit->setText(QString::fromStdString(converter::fixedListUnitLabel(FixedList::Wind, units)));
  // Only the caption changes; a number already typed in the weight box is left as it is.
  m_quotedWeight->setText(QString::fromStdString(converter::quotedWeightLabel(units)));
}

// Runs when Enter is pressed in an editable box. The checked text goes to the store and to
// m_listItems, and the box gets a new entry only if it was really added.
void Form1::addListEntry(EditableList list) {
  const int index = static_cast<int>(list);
  QComboBox* box = m_lists[index];
  // A text that is not a number never enters a number list.
  const auto kept = converter::quotedNumberText(box->currentText().toStdString(), list);
  if (!kept) {
    m_prompter.message(QString::fromStdString(kept.error().title),
                       QString::fromStdString(kept.error().message), QMessageBox::Ok,
                       Icon::Exclamation);
    box->lineEdit()->selectAll();
    return;
  }
  // An empty result leaves the box's text alone, and the next line then uses that text instead.
  if (!kept->empty()) box->setEditText(QString::fromStdString(*kept));
  const std::string typed = kept->empty() ? box->currentText().toStdString() : *kept;
  const auto added = converter::addToEditableList(m_store, list, m_listItems[index], typed);
  // A list that cannot be stored still takes the text for this conversion.
  if (added && *added == converter::ListAddition::Added) {
    // The new entry is taken from the end of m_listItems, so the box shows exactly the text that
    // was kept.
    box->addItem(QString::fromStdString(m_listItems[index].back()));
  }
}

// Starts from a copy of the company details and fills in the rest from the widgets as they stand,
// so it must run after readQuotedNumbers() has put the numbers in their kept form.
converter::WebSaleDetails Form1::saleDetails() const {
  converter::WebSaleDetails details = m_company;
  details.units = m_units;
  const auto text = [this](EditableList list) {
    return m_lists[static_cast<int>(list)]->currentText().toStdString();
  };
  details.volume = text(EditableList::Volume);
  details.weight = text(EditableList::Weight);
  details.price = text(EditableList::Price);
  details.conditions = text(EditableList::Conditions);
  details.strongPoint = text(EditableList::StrongPoint);
  const auto rangeTexts = [this](FixedList list) {
    const RangeBoxes& boxes = m_ranges[static_cast<int>(list)];
    return converter::RangeTexts{boxes.from->currentText().toStdString(),
                                 boxes.to->currentText().toStdString()};
  };
  details.riderWeight = rangeTexts(FixedList::RiderWeight);
  details.waveHeight = rangeTexts(FixedList::WaveHeight);
  details.finSize = rangeTexts(FixedList::FinSize);
  // The wind and sail ranges are for boards with a sail: a surfboard's file
  // holds none (zeros), whatever the disabled lists show.
  if (converter::usesSailRanges(m_boardType)) {
    details.wind = rangeTexts(FixedList::Wind);
    details.sail = rangeTexts(FixedList::Sail);
  }
  details.boardType = m_boardType;
  // The index is the level: 0 Beginner, 1 Intermediate, 2 Pro.
  for (int i = 0; i < 3; ++i) details.levels[i] = m_levels[i]->isChecked();
  return details;
}

// Asks about entries left empty, one by one, and stops at the first that is not confirmed.
bool Form1::confirmEmptyEntries(const converter::WebSaleDetails& details) {
  for (const auto& question : converter::emptyEntryQuestions(details)) {
    if (m_confirmed.contains(question.entry)) continue;
    if (m_prompter.message(converter::kWarningTitle, QString::fromStdString(question.message),
                           QMessageBox::Yes | QMessageBox::No,
                           Icon::Information) != QMessageBox::Yes) {
      return false;
    }
    // Remembered, so another attempt, for instance after a cancelled save dialog, does not ask
    // about this entry again.
    m_confirmed.insert(question.entry);
  }
  return true;
}

// Checks the entries, asks for a file, then encodes and writes it. Each failure or cancel returns
// to a page with the entries kept, so the user can correct them and try again.
void Form1::convert() {
  // A bad number leads back to the page that holds its box, not to the level page.
  if (!readQuotedNumbers()) return showPage(kBoardDetailsPage);
  const converter::WebSaleDetails details = saleDetails();
  if (!confirmEmptyEntries(details)) return showPage(converter::kLevelPage);
  // Comes before the save dialog, so no file name is asked for details that cannot be converted.
  if (const Status checked = converter::checkWebSaleDetails(details); !checked) {
    m_prompter.message(QString::fromStdString(checked.error().title),
                       QString::fromStdString(checked.error().message), QMessageBox::Ok,
                       Icon::Critical);
    return showPage(converter::kLevelPage);
  }

  FileDialogRequest request;
  request.title = kSaveTitle;
  request.filter = kWebFileFilter;
  request.defaultSuffix = fromView(converter::kWebFileExtension);
  // Proposes a file beside the board: folder /boards, base name fish and an extension of kvi give
  // /boards/fish.kvi. The dot is added here, as the default suffix carries none.
  request.initialPath =
      QDir(m_boardFolder)
          .filePath(QString::fromStdString(m_baseName) + "." + request.defaultSuffix);
  const auto chosen = m_prompter.saveFile(request);
  if (!chosen) return showPage(converter::kLevelPage);

  const auto bytes = converter::encodeWebFile(m_board, details);
  const Status written =
      converter::writeWebFile(std::filesystem::path(chosen->path.toStdString()), bytes);
  // A failed write leaves m_converted unset, so closing the window afterwards still asks first.
  if (!written) {
    m_prompter.message(QString::fromStdString(written.error().title),
                       QString::fromStdString(written.error().message), QMessageBox::Ok,
                       Icon::Critical);
    return showPage(converter::kLevelPage);
  }

  m_prompter.message(fromView(converter::kConversionCompleteTitle),
                     fromView(converter::kConversionComplete), QMessageBox::Ok, Icon::Information);
  // Must be set before close(), or closeEvent() would ask whether to cancel a conversion that is
  // already done.
  m_converted = true;
  close();
}

}  // namespace kor::qt

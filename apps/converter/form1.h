#pragma once
// Form1, "Wavetrail Converter Wizard": turns one board file plus the shop's
// sales details into a web board file (.KVI) for the Wavetrail applet, page
// by page, and ends the program once the file is written.
//
// The window only collects what the user chooses; the page rules, the lists,
// the checks and the file itself come from core/converter.

#include <QString>
#include <QWidget>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "apps/common/prompter.h"
#include "core/board/board_record.h"
#include "core/converter/web_lists.h"
#include "core/converter/web_sale_details.h"
#include "core/converter/web_validation.h"
#include "core/settings/settings_store.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kor::qt {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // `store` holds the designer's settings (company details, units) and the
  // converter's own lists.
  Form1(settings::SettingsStore& store, Prompter& prompter, QWidget* parent = nullptr);

  // Shows the wizard on its first page, asks for the company details when
  // they were never entered, then reads them, fills the lists and selects the
  // designer's unit system.
  void start();

  // The page counter: 0 to 5 while the wizard shows a page.
  int page() const { return m_page; }
  bool boardRead() const { return m_boardRead; }
  const board::BoardRecord& board() const { return m_board; }
  // True once the web file has been written (the wizard has then closed).
  bool converted() const { return m_converted; }
  // What the boxes hold now, with the company details read at start.
  converter::WebSaleDetails saleDetails() const;

  void next();
  void back();

 protected:
  // Cancel and the close box ask before the typed details are lost.
  void closeEvent(QCloseEvent* event) override;

 private:
  struct RangeBoxes {
    QComboBox* from = nullptr;
    QComboBox* to = nullptr;
    QLabel* unit = nullptr;
  };

  QWidget* makeIntroductionPage();
  QWidget* makeTypePage();
  QWidget* makeBoardDetailsPage();
  QWidget* makeConditionsPage();
  QWidget* makeRangesPage();
  QWidget* makeLevelPage();
  QComboBox* makeEditableList(converter::EditableList list, const QString& name);
  void addRangeRow(QGridLayout* grid, int row, const QString& caption, converter::FixedList list,
                   const QString& name);

  void enterPage(int page);
  void showPage(int page);
  void askForBoard();
  void chooseBoardType(int boardType);
  void chooseUnits(converter::UnitSystem units);
  void fillRange(converter::FixedList list);
  void addListEntry(converter::EditableList list);
  // Checks the quoted volume, weight and price; false (with a message) when
  // one is not a number. A number is kept in its plain form.
  bool readQuotedNumbers();
  void offerBoardVolume();
  bool confirmEmptyEntries(const converter::WebSaleDetails& details);
  void convert();

  RangeBoxes& range(converter::FixedList list) { return m_ranges[static_cast<int>(list)]; }

  settings::SettingsStore& m_store;
  Prompter& m_prompter;

  QLabel* m_designer = nullptr;
  QStackedWidget* m_pages = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_cancel = nullptr;
  std::array<QRadioButton*, 3> m_types{};
  QRadioButton* m_metric = nullptr;
  QRadioButton* m_imperial = nullptr;
  QLabel* m_quotedWeight = nullptr;
  std::array<QComboBox*, 5> m_lists{};  // by EditableList
  std::array<std::vector<std::string>, 5> m_listItems;
  std::array<RangeBoxes, 5> m_ranges{};  // by FixedList
  std::array<QCheckBox*, 3> m_levels{};

  int m_page = 0;
  int m_boardType = converter::kNoBoardType;
  converter::UnitSystem m_units = converter::UnitSystem::Imperial;
  bool m_boardRead = false;
  board::BoardRecord m_board{};
  std::string m_baseName;
  QString m_boardFolder;
  converter::WebSaleDetails m_company;  // the company fields only
  // Empty entries the user chose to go on without, asked once per run.
  std::set<converter::OptionalEntry> m_confirmed;
  bool m_converted = false;
  QString m_offeredVolume;  // the board's own volume, put in the volume list for this run
};

}  // namespace kor::qt

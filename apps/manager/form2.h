#pragma once
// Form2, "M.B.Q. Order Wizard": the choices for one board of an order
// (delivery time, oversize, number of boards, blank, bevels, notes) over four
// pages; Number Off, Finish and Cancel go to the catalogue session, which
// keeps the order. The page and Number Off start afresh only when a new board's
// order starts (startBoard), so clicking back into the window loses nothing.

#include <QWidget>
#include <filesystem>
#include <functional>

#include "apps/common/prompter.h"
#include "core/manager/catalogue_session.h"
#include "core/manager/order_choices.h"
#include "core/settings/settings_store.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace kor::qt {

class Form2 : public QWidget {
  Q_OBJECT

 public:
  Form2(settings::SettingsStore& store, Prompter& prompter, manager::CatalogueSession& session,
        QWidget* parent = nullptr);

  // Starts the wizard for a board: first page, Number Off 1, the remembered
  // choices.
  void startBoard(const std::filesystem::path& board);

  int page() const { return m_page; }
  void next();
  void back();
  void cancel();

  QLineEdit* numberOffBox() const { return m_numberOff; }
  QLineEdit* requiredBox() const { return m_required; }
  QLineEdit* oversizeBox() const { return m_oversize; }
  QLineEdit* bevelBox() const { return m_bevel; }
  QListWidget* bottomList() const { return m_bottom; }
  QListWidget* deckList() const { return m_deck; }
  QPushButton* nextButton() const { return m_next; }
  QPushButton* backButton() const { return m_back; }
  QComboBox* makeBox() const { return m_make; }
  QComboBox* sizeBox() const { return m_size; }
  QPlainTextEdit* notesBox() const { return m_notes; }
  // The bevel Add buttons: true for Bottom, false for Deck.
  void addBevel(bool bottom);
  void saveDefaults();

  // Told when the order has changed (a board added, the order ended).
  std::function<void()> onOrderChanged;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showPage();
  void finish();
  manager::OrderForm form() const;
  manager::OrderChoices choices() const;
  void storeBlankLists();

  settings::SettingsStore& m_store;
  Prompter& m_prompter;
  manager::CatalogueSession& m_session;
  std::filesystem::path m_board;
  int m_page = 0;
  QStackedWidget* m_pages = nullptr;
  QLineEdit* m_required = nullptr;
  QLineEdit* m_oversize = nullptr;
  QLineEdit* m_numberOff = nullptr;
  QComboBox* m_size = nullptr;
  QComboBox* m_make = nullptr;
  QLineEdit* m_bevel = nullptr;
  QListWidget* m_bottom = nullptr;
  QListWidget* m_deck = nullptr;
  QPlainTextEdit* m_notes = nullptr;
  QLabel* m_summary = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
};

}  // namespace kor::qt

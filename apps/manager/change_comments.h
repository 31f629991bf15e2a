#pragma once
// "Change Comments": the description and comments of one board file, tied to
// that file for as long as it is open (the grid's selection may move on). OK
// hands the texts to the grid; nothing is written to the file until Save.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "core/manager/catalogue_columns.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kor::qt {

class ChangeComments : public QDialog {
  Q_OBJECT

 public:
  using Apply = std::function<void(const std::filesystem::path&, const manager::GridTexts&)>;
  ChangeComments(std::filesystem::path file, const manager::GridTexts& texts, Apply apply,
                 QWidget* parent = nullptr);

  const std::filesystem::path& file() const { return m_file; }
  QLineEdit* descriptionBox() const { return m_description; }
  QPlainTextEdit* commentsBox() const { return m_comments; }
  QLabel* counter() const { return m_counter; }
  QPushButton* okButton() const { return m_ok; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepToTheField();

  std::filesystem::path m_file;
  Apply m_apply;
  QLineEdit* m_description = nullptr;
  QPlainTextEdit* m_comments = nullptr;
  QLabel* m_counter = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace kor::qt

#pragma once
// Frm_Company, "Change Company Details": the shop's contact details, shared by
// the designer, the file manager and the converter through the designer's
// settings. OK stores the nine boxes, Cancel stores nothing.
//
// Given a logo folder (the designer), the dialog also shows the shop logo
// kept there; a double click on the picture chooses a new one.

#include <QDialog>
#include <QString>
#include <array>

#include "apps/common/prompter.h"
#include "core/converter/company_details.h"
#include "core/settings/settings_store.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kor::qt {

class Frm_Company : public QDialog {
  Q_OBJECT

 public:
  Frm_Company(settings::SettingsStore& store, Prompter& prompter, QString logoFolder = {},
              QWidget* parent = nullptr);

  QLineEdit* detailBox(int index) const { return m_boxes.at(index); }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }
  // Nothing when the dialog was made without a logo folder.
  QLabel* logoPicture() const { return m_logo; }

  // Asks for a picture and stores it as the logo; what a double click on the
  // picture does.
  void changeLogo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void storeDetails();
  void showLogo();

  settings::SettingsStore& m_store;
  Prompter& m_prompter;
  QString m_logoFolder;
  std::array<QLineEdit*, converter::kCompanyFieldCount> m_boxes{};
  QLabel* m_logo = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

// True when the details have been confirmed once in any of the programs.
inline bool companyDetailsEntered(const settings::SettingsStore& store) {
  return converter::companyDetailsEntered(store);
}

}  // namespace kor::qt

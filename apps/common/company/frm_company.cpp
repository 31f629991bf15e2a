#include "apps/common/company/frm_company.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "apps/common/company/company_logo.h"
#include "apps/common/image_file.h"

namespace kor::qt {
namespace {

// Passes the length along because a string_view need not end in a null character.
QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The logo box keeps the proportions the question recommends, 400 by 190.
constexpr int kLogoWidth = 200;
constexpr int kLogoHeight = 95;

const char* const kLogoCaption = "Company Logo\n\r(Double click on image to change it)";
const char* const kLoadLogoTitle = "Load Company Logo";
const char* const kLoadLogoQuestion =
    "You are about to load a logo for your company. The file must be a bitmap or another "
    "picture (PNG, JPEG). If the file is a bitmap (created with paintbrush for example) the logo "
    "should be "
    "approximately 400 pixels wide, by 190 pixels high for the best results. Do you want to "
    "continue now?";
const char* const kOpenLogoTitle = "Open Company Logo";
const char* const kUnreadableLogo =
    "This file is not a picture the program can read, so the logo was not changed:\n%1\n\n"
    "Choose a bitmap, PNG or JPEG file.";

// Only the picture kinds this program can read are offered (Windows metafiles
// are not among them), bitmaps first as the logo is stored as one.
QString openLogoFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << "*." + QString::fromLatin1(format);
  }
  return "Bitmap Files (*.BMP *.bmp);;Picture Files (" + patterns.join(' ') + ");;All Files (*)";
}

// Lines of the system's texts end with a line feed and a carriage return; a
// label shows the carriage return as a blank line start, so it is dropped.
QString labelText(const char* text) { return QString::fromUtf8(text).replace("\n\r", "\n"); }

}  // namespace

Frm_Company::Frm_Company(settings::SettingsStore& store, Prompter& prompter, QString logoFolder,
                         QWidget* parent)
    : QDialog(parent), m_store(store), m_prompter(prompter), m_logoFolder(std::move(logoFolder)) {
  setObjectName("Frm_Company");
  setWindowTitle(fromView(converter::kCompanyDialogTitle));

  const converter::CompanyDetails details = converter::readCompanyDetails(m_store);
  auto* form = new QFormLayout;
  // The index ties together the stored detail, the label, the object name and the slot in m_boxes;
  // storeDetails reads the boxes back by the same index.
  for (int i = 0; i < converter::kCompanyFieldCount; ++i) {
    auto* box = new QLineEdit(QString::fromStdString(details[i]), this);
    box->setObjectName(QString("Txt_Company%1").arg(i));
    box->setMinimumWidth(260);
    form->addRow(fromView(converter::kCompanyFields[i].label), box);
    m_boxes[i] = box;
  }

  auto* top = new QHBoxLayout;
  top->addLayout(form, 1);
  // Without a folder m_logo stays null, and showLogo and changeLogo test for that before doing
  // anything.
  if (!m_logoFolder.isEmpty()) {
    auto* logoColumn = new QVBoxLayout;
    m_logo = new QLabel(this);
    m_logo->setObjectName("Img_Logo");
    m_logo->setFixedSize(kLogoWidth, kLogoHeight);
    // Stretches a picture of any size to fill the fixed box, so one with other proportions than
    // 200 by 95 looks distorted here.
    m_logo->setScaledContents(true);
    m_logo->setFrameShape(QFrame::StyledPanel);
    m_logo->setFrameShadow(QFrame::Sunken);
    // QLabel has no double click signal, so the dialog watches the label's events itself.
    m_logo->installEventFilter(this);
    auto* caption = new QLabel(labelText(kLogoCaption), this);
    caption->setObjectName("Lbl_Logo");
    caption->setAlignment(Qt::AlignHCenter);
    logoColumn->addWidget(m_logo, 0, Qt::AlignHCenter);
    logoColumn->addWidget(caption);
    logoColumn->addStretch();
    top->addSpacing(12);
    top->addLayout(logoColumn);
    showLogo();
  }

  auto* buttons = new QDialogButtonBox(this);
  m_ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  m_ok->setObjectName("Cmd_OK");
  m_ok->setDefault(true);
  m_cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  m_cancel->setObjectName("Cmd_Cancel");
  // The details are stored before accept closes the dialog, so a caller that goes on after it
  // finds the new values in the store.
  connect(m_ok, &QPushButton::clicked, this, [this] {
    storeDetails();
    accept();
  });
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addWidget(buttons);
}

void Frm_Company::storeDetails() {
  converter::CompanyDetails details;
  for (int i = 0; i < converter::kCompanyFieldCount; ++i) {
    details[i] = m_boxes[i]->text().toStdString();
  }
  // A settings store that cannot be written is passed over: the dialog always
  // closes, and the programs ask again next time.
  (void)converter::writeCompanyDetails(m_store, details);
}

void Frm_Company::showLogo() {
  if (m_logo == nullptr) return;
  const QImage image = readImageFile(companyLogoPath(m_logoFolder).toStdString());
  if (image.isNull()) {
    m_logo->clear();
  } else {
    m_logo->setPixmap(QPixmap::fromImage(image));
  }
}

void Frm_Company::changeLogo() {
  if (m_logo == nullptr) return;
  if (m_prompter.message(kLoadLogoTitle, kLoadLogoQuestion, QMessageBox::Ok | QMessageBox::Cancel,
                         Icon::Question) != QMessageBox::Ok) {
    return;
  }
  FileDialogRequest request;
  request.title = kOpenLogoTitle;
  request.filter = openLogoFilter();
  request.initialPath = QDir(m_logoFolder).exists() ? m_logoFolder : QDir::homePath();
  request.defaultSuffix = "BMP";
  const auto chosen = m_prompter.openFile(request);
  if (!chosen) return;
  // A picture that cannot be read or stored leaves the old logo in place; one
  // that cannot be read is named, so a choice is never silently dropped.
  const QImage picture = readImageFile(chosen->path.toStdString());
  if (picture.isNull()) {
    m_prompter.message(kOpenLogoTitle, QString(kUnreadableLogo).arg(chosen->path), QMessageBox::Ok,
                       Icon::Exclamation);
    return;
  }
  if (saveCompanyLogo(picture, m_logoFolder)) showLogo();
}

bool Frm_Company::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_logo && event->type() == QEvent::MouseButtonDblClick) {
    changeLogo();
    // The double click is used up here; other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Frm_Company::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen()) {
    // Centres the dialog in the part of the screen left free by task bars. With a free area of
    // 1920 by 1040 at (0, 0) and a dialog of 600 by 400, the centres are (959, 519) and (299,
    // 199), so it moves to (660, 320).
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace kor::qt

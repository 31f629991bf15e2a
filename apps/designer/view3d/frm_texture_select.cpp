/*
 * Edits one texture set held in m_set, with the list as its picture. A click on an item puts its
 * title in m_chosen, and Apply and Remove find the texture by that title. Each change of the set
 * raises m_modified, which only a successful save, a new set or a freshly read one lowers. New,
 * Open, OK and closing all pass through changesHandled() first, so the user can save, drop the
 * changes or stay.
 */
#include "apps/designer/view3d/frm_texture_select.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/view3d/texture_folder.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "core/view3d/texture_set_file.h"
#include "core/view3d/view3d_settings.h"

namespace kor::designer {

namespace {

// A thumbnail from the texture's own pixels (rows stored bottom first).
QIcon thumbnail(const view3d::OpenGLTexture& texture) {
  // A texture without a usable picture gets a plain grey square, so it can still be chosen and
  // removed.
  if (!texture.usable()) {
    QPixmap none(48, 48);
    none.fill(Qt::lightGray);
    return QIcon(none);
  }
  // The image only borrows the texture's square pixel buffer, four bytes a pixel: 64 pixels a side
  // make rows of 256 bytes. mirrored() makes a copy with the top row first, so the icon does not
  // depend on the buffer.
  const QImage image(texture.pixels.data(), texture.n, texture.n, texture.n * 4,
                     QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(
      image.mirrored().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

Frm_TextureSelect::Frm_TextureSelect(DesignShell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell) {
  setObjectName("Frm_TextureSelect");
  setWindowTitle("Texture Editor");
  setModal(true);

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu("&File");
  file->addAction("&New", this, &Frm_TextureSelect::newSet);
  file->addAction("&Open", this, &Frm_TextureSelect::openSet);
  file->addSeparator();
  file->addAction("&Save", this, [this] { save(); });
  file->addAction("Save &As", this, [this] { saveAs(); });

  m_list = new QListWidget(this);
  m_list->setObjectName("ListView1");
  m_list->setViewMode(QListView::IconMode);
  m_list->setIconSize(QSize(48, 48));
  m_list->setResizeMode(QListView::Adjust);
  m_list->setMinimumSize(260, 220);
  // Follows clicks rather than the current item, so refilling the list does not choose a texture.
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showTexture(item->text()); });

  auto* properties = new QGroupBox("Properties", this);
  m_properties = properties;
  auto* form = new QFormLayout(properties);
  m_width = new QLineEdit(properties);
  m_width->setObjectName("Txt_Width");
  m_height = new QLineEdit(properties);
  m_height->setObjectName("Txt_Height");
  m_distance = new QLineEdit(properties);
  m_distance->setObjectName("Txt_FromMid");
  form->addRow("Width", m_width);
  form->addRow("Length", m_height);
  form->addRow("Distance", m_distance);
  m_fromStern = new QRadioButton("Measured from the stern", properties);
  m_fromStern->setObjectName("Opt_Measured(0)");
  m_fromBow = new QRadioButton("Measured from the bow", properties);
  m_fromBow->setObjectName("Opt_Measured(1)");
  form->addRow(m_fromStern);
  form->addRow(m_fromBow);
  auto* remove = new QPushButton("Remove", properties);
  auto* apply = new QPushButton("Apply", properties);
  auto* row = new QHBoxLayout;
  row->addWidget(remove);
  row->addWidget(apply);
  form->addRow(row);
  connect(remove, &QPushButton::clicked, this, &Frm_TextureSelect::removeTexture);
  connect(apply, &QPushButton::clicked, this, &Frm_TextureSelect::applyProperties);
  // Nothing is chosen yet; showTexture() enables the group and listTextures() disables it again.
  properties->setEnabled(false);

  auto* add = new QPushButton("Add New Bitmap", this);
  connect(add, &QPushButton::clicked, this, &Frm_TextureSelect::addBitmap);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Finished(0)");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &Frm_TextureSelect::finish);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Loaded Textures", this));
  left->addWidget(m_list, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(properties);
  right->addWidget(add);
  right->addStretch(1);
  right->addWidget(ok);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(body);

  const auto settings = view3d::readView3DSettings(shell.settingsStore());
  const QString name = QString::fromStdString(settings.textures);
  const QString found = findTextureSet(shell.shippedFolder(), name);
  // A set found nowhere gets a path in the user's folder. readSet() then starts empty under that
  // name, and the first Save creates the file.
  readSet(found.isEmpty() ? userTexturesFolder() + "/" + name : found);
}

// Shows the reason followed by the action that failed, in quotes.
void Frm_TextureSelect::report(const QString& text, const QString& action) {
  m_shell.prompter().message(texts::qtText("K.O.R. Error"), text + " \"" + action + "\"",
                             QMessageBox::Ok, kor::qt::Icon::Exclamation);
}

// A missing file is no error: the set is empty but carries the path. After a successful read the
// whole set is replaced, and each duplicate title left out gets its own message. The set counts as
// unchanged in every case.
void Frm_TextureSelect::readSet(const QString& path) {
  m_set.clear();
  m_set.FileName = path.toStdString();
  m_modified = false;
  if (QFileInfo::exists(path)) {
    auto read = view3d::readTextureSetFile(path.toStdString());
    if (!read) {
      // The editor starts with an empty set, still named after the file.
      report(QString::fromStdString(read.error().message), "Reading " + QFileInfo(path).fileName());
    } else {
      m_set = std::move(read->set);
      for (const std::string& title : read->duplicateTitles) {
        report("A second texture titled '" + QString::fromStdString(title) + "' was left out.",
               "Reading " + QFileInfo(path).fileName());
      }
    }
  }
  listTextures();
}

// Run after every change to the set's members. The choice is dropped with the old items, because
// its title may no longer exist.
void Frm_TextureSelect::listTextures() {
  m_list->clear();
  for (const view3d::OpenGLTexture& t : m_set.textures()) {
    m_list->addItem(new QListWidgetItem(thumbnail(t), QString::fromStdString(t.Title)));
  }
  m_chosen.clear();
  m_properties->setEnabled(false);
}

// Fills the boxes in the user's display units. A title that is not in the set leaves the boxes and
// the choice as they were.
void Frm_TextureSelect::showTexture(const QString& title) {
  const view3d::OpenGLTexture* t = m_set.find(title.toStdString());
  if (!t) return;
  m_chosen = title;
  const auto units = m_shell.displayUnits();
  auto show = [&](QLineEdit* box, float value) {
    box->setText(
        QString::fromStdString(units::FormatLength(units, units::LengthKind::Short, value)));
  };
  show(m_width, t->Width);
  show(m_height, t->Height);
  show(m_distance, t->CentreY);
  (t->FromBack != 0 ? m_fromStern : m_fromBow)->setChecked(true);
  m_properties->setEnabled(true);
}

// Checks all three boxes before writing any, so a bad length leaves the texture as it was even
// when the distance and width were good.
void Frm_TextureSelect::applyProperties() {
  view3d::OpenGLTexture* t = m_set.find(m_chosen.toStdString());
  if (!t) return;
  float values[3];
  // The distance must come first: index 0 selects the bounds and message for a place, the others
  // those for a size, which must also be above zero.
  QLineEdit* boxes[3] = {m_distance, m_width, m_height};
  for (int k = 0; k < 3; ++k) {
    const auto parsed =
        units::ParseLength(boxes[k]->text().toStdString(), units::ParseContext::Short);
    // The same bounds as the set file's reader, so what is saved reads back.
    const bool fits = parsed && (k == 0 ? view3d::plausibleTexturePlace(*parsed)
                                        : *parsed > 0.0f && view3d::plausibleTextureSize(*parsed));
    if (!fits) {
      const QString limit = QString::number(double(view3d::kMaxTextureExtent));
      // Text that is no length gets the parser's own message; a length out of bounds gets the
      // limit instead.
      report(!parsed  ? QString::fromStdString(parsed.error().message)
             : k == 0 ? QString("The distance must be no more than %1 cm.").arg(limit)
                      : QString("The size must be more than 0 and no more than %1 cm.").arg(limit),
             "Applying the texture's size");
      // The cursor goes to the first box that failed, and the later ones are not checked.
      boxes[k]->setFocus();
      return;
    }
    values[k] = *parsed;
  }
  t->CentreY = values[0];
  t->Width = values[1];
  t->Height = values[2];
  // Writes -1 for the stern and 0 for the bow; showTexture() takes any value other than 0 as the
  // stern.
  t->FromBack = m_fromStern->isChecked() ? -1 : 0;
  m_modified = true;
}

void Frm_TextureSelect::removeTexture() {
  // With no choice, or a title the set does not hold, neither the set nor m_modified changes.
  if (m_chosen.isEmpty() || !m_set.remove(m_chosen.toStdString())) return;
  m_modified = true;
  listTextures();
}

// Cancelling either question leaves the set as it was, as nothing is added before both are
// answered.
void Frm_TextureSelect::addBitmap() {
  const auto file = m_shell.prompter().openFile(
      {"Load Texture", texts::qtFileFilter("Texture Files (*.bmp)|*.bmp|"),
       m_shell.shippedFolder() + "/*.bmp", "BMP", false, false});
  if (!file || file->path.isEmpty()) return;
  const auto description = m_shell.prompter().input(
      "Texture Description", "Please enter a description of this picture.", {});
  if (!description) return;
  auto texture = view3d::textureFromPicture(file->path.toStdString());
  // Stays without pixels when the picture cannot be read; it is then added under its file name and
  // description, after a message.
  view3d::OpenGLTexture made;
  if (texture) {
    made = std::move(*texture);
  } else {
    // Listed without a picture; the 3D view never lays it.
    made.FileName = file->path.toStdString();
    report(QString::fromStdString(texture.error().message),
           "Loading the picture " + QFileInfo(file->path).fileName());
  }
  m_set.add(std::move(made), description->toStdString());
  m_modified = true;
  listTextures();
}

// True means the caller may go on: nothing was changed, the user said No, or the save succeeded.
// Cancel, a failed save and a cancelled Save As all give false. After No, m_modified stays set
// until the caller really replaces the set.
bool Frm_TextureSelect::changesHandled() {
  if (!m_modified) return true;
  const QString name = m_set.FileName.empty()
                           ? QString("(new set)")
                           : QString::fromStdString(m_set.FileName.filename().string());
  const auto answer = m_shell.prompter().message(
      "Texture File",
      "The texture file '" + name + "' appears to have changed, do you want to save the changes?",
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, kor::qt::Icon::Question);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::No) return true;
  return save();
}

void Frm_TextureSelect::newSet() {
  if (!changesHandled()) return;
  m_set.clear();
  m_modified = false;
  listTextures();
}

void Frm_TextureSelect::openSet() {
  // Asked before the file is chosen. If the user answers No and then cancels the file box, the
  // changed set is still there and still counts as changed.
  if (!changesHandled()) return;
  const auto file = m_shell.prompter().openFile(
      {"Load Texture Set", texts::qtFileFilter("Texture Set Files (*.ttt)|*.ttt|"),
       userTexturesFolder() + "/*.ttt", "TTT", false, false});
  if (!file || file->path.isEmpty()) return;
  readSet(file->path);
}

// A set without a file name goes to saveAs(), which gives it one and calls back here, so the two
// do not call each other endlessly.
bool Frm_TextureSelect::save() {
  if (m_set.FileName.empty()) return saveAs();
  // The result is not checked: if the folder cannot be made, the write below fails and is
  // reported.
  QDir().mkpath(QString::fromStdString(m_set.FileName.parent_path().string()));
  const Status written = view3d::writeTextureSetFile(m_set);
  if (!written) {
    report(QString::fromStdString(written.error().message),
           "Saving " + QString::fromStdString(m_set.FileName.filename().string()));
    return false;
  }
  m_modified = false;
  return true;
}

bool Frm_TextureSelect::saveAs() {
  const auto answer = m_shell.prompter().input(
      "Texture Set Description", "Please enter a description of this set of textures.",
      QString::fromStdString(m_set.description));
  // A cancelled or blank description saves nothing and counts as not saved, which also stops a
  // caller waiting in changesHandled().
  if (!answer || answer->trimmed().isEmpty()) return false;
  const auto path =
      view3d::textureSetPath(userTexturesFolder().toStdString(), answer->trimmed().toStdString());
  if (!path) {
    report(QString::fromStdString(path.error().message), "Saving the texture set");
    return false;
  }
  // Saving under the set's own file name needs no question, since that file is already this set's.
  if (std::filesystem::exists(*path) && *path != m_set.FileName) {
    const auto overwrite = m_shell.prompter().message(
        "Texture File",
        "The texture set '" + QString::fromStdString(path->filename().string()) +
            "' already exists, do you want to replace it?",
        QMessageBox::Yes | QMessageBox::No, kor::qt::Icon::Question);
    if (overwrite != QMessageBox::Yes) return false;
  }
  // save() writes to m_set.FileName, so the new path must be in place before the call. If the
  // write fails, the old path returns and a later Save goes to the former file.
  const auto previous = m_set.FileName;
  m_set.description = answer->trimmed().toStdString();
  m_set.FileName = *path;
  if (!save()) {
    m_set.FileName = previous;
    return false;
  }
  return true;
}

void Frm_TextureSelect::finish() {
  // accept() does not pass through reject(), so the question comes only once.
  if (changesHandled()) accept();
}

void Frm_TextureSelect::reject() {
  // The close box and Escape: changes are not dropped without asking.
  if (changesHandled()) QDialog::reject();
}

}  // namespace kor::designer

#pragma once
// Frm_TextureSelect, the "Texture Editor": builds and saves texture sets.
// Pictures are added as textures, sized and placed on the deck (width,
// length, distance from the stern or the bow), removed, and the set is saved
// through the safe file writer into the user's Textures folder. Changes are
// never dropped without asking: New, Open, OK and the close box offer to save
// them, and a failed save keeps the editor open.

#include <QDialog>

#include "core/view3d/opengl_texture_set.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kor::designer {

class DesignShell;

class Frm_TextureSelect : public QDialog {
  Q_OBJECT
 public:
  Frm_TextureSelect(DesignShell& shell, QWidget* parent);

  const view3d::OpenGLTextureSet& set() const { return m_set; }
  bool modified() const { return m_modified; }
  QListWidget* list() const { return m_list; }

  // The menu's and buttons' commands.
  void newSet();
  void openSet();
  bool save();
  bool saveAs();
  void addBitmap();
  void applyProperties();
  void removeTexture();
  void finish();  // OK

 public slots:
  void reject() override;

 private:
  void readSet(const QString& path);
  void listTextures();
  void showTexture(const QString& title);
  // Offers to save changes; false when the user cancels or the save failed.
  bool changesHandled();
  void report(const QString& text, const QString& action);

  DesignShell& m_shell;
  view3d::OpenGLTextureSet m_set;
  bool m_modified = false;
  QString m_chosen;
  QListWidget* m_list;
  QLineEdit* m_width;
  QLineEdit* m_height;
  QLineEdit* m_distance;
  QRadioButton* m_fromStern;
  QRadioButton* m_fromBow;
  QWidget* m_properties;
};

}  // namespace kor::designer

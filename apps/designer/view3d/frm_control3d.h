#pragma once
// Frm_Control3D, "3D Model Options": which pictures the 3D view builds, the
// detail of the model, the antialias level, one or two lights and the texture
// set. Every control saves its choice in "3D Setup" at once; OK then enters
// the 3D view, Cancel leaves what was saved. The choices take effect when the
// 3D view next opens.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QTabWidget;

namespace kor::designer {

class DesignShell;

class Frm_Control3D : public QDialog {
  Q_OBJECT
 public:
  Frm_Control3D(DesignShell& shell, QWidget* parent);

  QTabWidget* tabs() const { return m_tabs; }
  // The antialias option shown selected: the level the view will use.
  int antiAliasShown() const;
  // Refills the list of texture sets (after the editor saved one).
  void refreshTextureSets();

 private:
  void save(std::string_view key, const QString& value);

  DesignShell& m_shell;
  QTabWidget* m_tabs;
  QButtonGroup* m_detail;
  QButtonGroup* m_antiAlias;
  QListWidget* m_textureSets;
  QLabel* m_selectedTexture;
};

}  // namespace kor::designer

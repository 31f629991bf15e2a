#pragma once
// The light and material dialogs of the 3D view: "Light Properties"
// (Frm_Light: ambient, diffuse and specular colours and the position pad) and
// "Material Properties" (Frm_Materials: colour, specular colour and
// shininess). Both edit a working copy: OK and Apply copy it back, save it in
// the settings and repaint the view; Cancel keeps what an Apply gave.
//
// Sliders show hundredths of a colour component, rounded. A component is
// stored only when its slider is moved, so OK without a change leaves every
// value exactly as it was.

#include <QDialog>
#include <array>
#include <functional>

#include "core/view3d/opengl_lighting.h"

class QLabel;
class QSlider;
class QStackedWidget;
class QTabBar;

namespace kor::designer {

class DesignShell;

// The tab strip, the colour page with its preview and four sliders, the
// second page, and OK, Cancel and Apply.
class ColourGroupsDialog : public QDialog {
  Q_OBJECT
 public:
  QTabBar* tabs() const { return m_tabs; }
  QSlider* slider(int k) const { return m_sliders[std::size_t(k)]; }
  QLabel* preview() const { return m_preview; }
  void apply();

 protected:
  ColourGroupsDialog(const QString& title, const QStringList& tabs, QWidget* secondPage,
                     std::function<void()> repaint, QWidget* parent);
  // The colour of a group (nullptr for the second page's group).
  virtual std::array<float, 4>* group(int g) = 0;
  virtual void store() = 0;
  void showGroup(int g);

 private:
  void sliderMoved(int k, int value);
  void updatePreview();

  QTabBar* m_tabs;
  QStackedWidget* m_pages;
  QLabel* m_preview;
  std::array<QSlider*, 4> m_sliders{};
  std::array<QLabel*, 4> m_numbers{};  // each slider's value beside it
  bool m_suppress = false;
  std::function<void()> m_repaint;
};

class Frm_Light : public ColourGroupsDialog {
  Q_OBJECT
 public:
  Frm_Light(DesignShell& shell, view3d::OpenGLLight& light, std::function<void()> repaint,
            QWidget* parent);
  const view3d::OpenGLLight& working() const { return m_working; }
  void movePadTo(QPoint at);  // as a drag over the pad does

 protected:
  std::array<float, 4>* group(int g) override;
  void store() override;

 private:
  DesignShell& m_shell;
  view3d::OpenGLLight& m_light;
  view3d::OpenGLLight m_working;
  QWidget* m_pad;
};

class Frm_Materials : public ColourGroupsDialog {
  Q_OBJECT
 public:
  Frm_Materials(DesignShell& shell, view3d::OpenGLMaterial& material, std::function<void()> repaint,
                QWidget* parent);
  const view3d::OpenGLMaterial& working() const { return m_working; }
  QSlider* shininess() const { return m_shiny; }

 protected:
  std::array<float, 4>* group(int g) override;
  void store() override;

 private:
  DesignShell& m_shell;
  view3d::OpenGLMaterial& m_material;
  view3d::OpenGLMaterial m_working;
  QSlider* m_shiny;
};

}  // namespace kor::designer

#pragma once
// OpenGLWindow: the 3D view of the board. A QOpenGLWidget on a compatibility
// context that draws the model with legacy OpenGL and GLU: the model is
// compiled once into up to five display lists (wireframe, rendered, volume,
// solid overlay, textured) and every frame replays one or two of them under
// the camera's transform. It never processes events while it paints, so no
// model build starts inside another.

#include <QImage>
#include <QOpenGLWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/view3d/board_model.h"
#include "core/view3d/opengl_lighting.h"
#include "core/view3d/view3d_settings.h"
#include "core/view3d/view_camera.h"

class QOpenGLFramebufferObject;

namespace kor::designer {

// The view modes and the display lists they show.
enum class View3DMode : int { Wireframe = 0, Volume = 1, Rendered = 2, Solid = 3, Textured = 4 };

using view3d::PlotSettings;

class OpenGLWindow : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit OpenGLWindow(QWidget* parent = nullptr);
  ~OpenGLWindow() override;

  // Requests the compatibility profile with a depth buffer for every GL
  // widget; call before the QApplication exists.
  static void useCompatibilityProfile();

  // Takes a new model (and the textures its deck strips index); its display
  // lists are compiled at the next frame. Returns the starting view mode
  // and whether lighting is on with it, or nothing when no list is built.
  struct Start {
    View3DMode mode = View3DMode::Wireframe;
    bool lighting = true;
  };
  std::optional<Start> setModel(view3d::BoardModel model,
                                std::vector<view3d::OpenGLTexture> textures,
                                const PlotSettings& plot);
  bool hasModel() const { return m_hasModel; }
  // The compared board's model, drawn as a light wire frame through the
  // board (none: nothing is compared); its list is compiled at the next frame.
  void setGhost(std::optional<view3d::BoardModel> ghost);
  bool hasGhost() const { return m_ghost.has_value(); }
  // Whether the ghost is drawn (the tool bar's "Compared Board" button).
  void setGhostShown(bool on);
  bool ghostShown() const { return m_ghostShown; }
  // Whether the mode's list is built (the tool bar enables its button).
  bool modeBuilt(View3DMode mode) const;

  View3DMode viewMode() const { return m_mode; }
  void setViewMode(View3DMode mode);
  bool lighting() const { return m_lighting; }
  void setLighting(bool on);
  bool antiAlias() const { return m_antiAlias; }
  void setAntiAlias(bool on) { m_antiAlias = on; }
  void setAntiAliasLevel(int level);
  int antiAliasLevel() const { return m_antiAliasLevel; }
  // True while a frame draws (compiling the lists, the antialias pass): its
  // progress must not paint the window then (a paint in the middle of the
  // frame spoils it).
  bool painting() const { return m_painting; }

  view3d::ViewCamera& camera() { return m_camera; }
  std::vector<view3d::OpenGLLight>& lights() { return m_lights; }
  view3d::OpenGLMaterial& material() { return m_material; }

  // Draws the scene offscreen at the given size on the given background,
  // with the antialias pass when it is on; a null image when it fails.
  QImage renderImage(QSize size, const QColor& background);

 signals:
  // The steps of compiling the lists and of an antialias pass: a status
  // text and a percentage (empty text and 100 at the end).
  void progress(const QString& status, int percent);
  // The camera changed by the mouse or the keys.
  void cameraMoved();
  // The snapshot key (the pad's *) was pressed.
  void snapshotRequested();

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void compileLists();
  void freeLists();
  void drawScene(int width, int height, const QColor& background);
  void boardPass();
  void replay();
  void ghostPass();
  void setProjection(int width, int height, double pixelDx, double pixelDy);
  void antiAliasPass(int width, int height, unsigned target);

  view3d::BoardModel m_model;
  std::vector<view3d::OpenGLTexture> m_textures;
  std::vector<unsigned> m_textureIds;
  PlotSettings m_plot;
  bool m_hasModel = false;
  bool m_listsStale = false;
  unsigned m_listBase = 0;  // lists m_listBase + 0..4 are lists 1..5
  std::array<bool, 5> m_listBuilt{};
  std::optional<view3d::BoardModel> m_ghost;
  unsigned m_ghostList = 0;
  bool m_ghostStale = false;
  bool m_ghostShown = true;

  View3DMode m_mode = View3DMode::Wireframe;
  bool m_lighting = true;
  bool m_antiAlias = false;
  int m_antiAliasLevel = 0;
  bool m_painting = false;
  view3d::ViewCamera m_camera;
  std::vector<view3d::OpenGLLight> m_lights;
  view3d::OpenGLMaterial m_material;
  std::unique_ptr<QOpenGLFramebufferObject> m_sampleBuffer, m_sumBuffer;
  Qt::MouseButtons m_dragButtons;
  Qt::KeyboardModifiers m_dragModifiers;
};

}  // namespace kor::designer

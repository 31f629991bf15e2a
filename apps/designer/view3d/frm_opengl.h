#pragma once
// Frm_OpenGL: the designer's 3D view, shown in place of the design view in
// the "3D Viewer" mode. It holds the OpenGL window and, below it, the light
// panel Pnl_LightPosControl: the build's progress bar Progress3D and the two
// light handles DragLight(0) and DragLight(1), dragged over the view to move
// a light.
//
// The model is sampled and built here, outside any paint: a sampling error is
// reported and the view stays empty; the program goes on.

#include <QLabel>
#include <QWidget>
#include <filesystem>

#include "apps/designer/view3d/opengl_window.h"
#include "core/designer/compare_ghost.h"
#include "core/result.h"
#include "core/shapelib/shape3d.h"

class QPrinter;
class QProgressBar;

namespace kor::designer {

class DesignShell;

// A light handle: pressed and dragged over the 3D view, it moves its light.
class DragLight : public QLabel {
  Q_OBJECT
 public:
  DragLight(int lightIndex, QWidget* parent);
  int lightIndex() const { return m_light; }

 signals:
  void dragged(int lightIndex, QPoint globalPosition);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int m_light;
};

class Frm_OpenGL : public QWidget {
  Q_OBJECT
 public:
  Frm_OpenGL(DesignShell& shell, QWidget* parent);

  OpenGLWindow* view() const { return m_view; }
  QProgressBar* progressBar() const { return m_progress; }

  // Samples the current board and builds the model; false (after telling the
  // user) when the board cannot be sampled or no picture is switched on.
  bool rebuild();
  // Builds the compared board's model again when the board compared or its
  // alignment changed since the last build.
  void followCompared();

  // The view as a Windows bitmap through the safe file writer.
  Status saveBitmap(const std::filesystem::path& path);
  // The snapshot key: the next free "fr_N.bmp" in the user's pictures folder.
  void saveSnapshot();
  // The printout: a heading with the board's name, designer and main sizes,
  // then the view drawn offscreen on white, fitted to the rest of the page.
  // False when the view could not be drawn or the page not painted.
  bool printView(QPrinter& printer);

 signals:
  // The model was rebuilt: the tool bar's picture buttons follow it.
  void modelBuilt(std::optional<OpenGLWindow::Start> start);

 private:
  void loadLightsAndMaterial();
  void moveLight(int index, QPoint globalPosition);
  void showProgress(const QString& status, int percent);
  void buildGhost(const board::BoardRecord& current, const shapelib::StationTables& tables,
                  int detail);

  DesignShell& m_shell;
  OpenGLWindow* m_view;
  QWidget* m_lightPanel;
  QProgressBar* m_progress;
  DragLight* m_handles[2];
  // What the ghost model was built from.
  CompareGhost m_ghostBuilt;
};

}  // namespace kor::designer

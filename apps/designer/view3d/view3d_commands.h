#pragma once
// The designer's 3D commands: the "3D Viewer" button, the 3D tool bar
// (Toolbar3D), File > Export VRML 2.0, and the 3D view shown in the design
// view's place while the "3D Viewer" mode lasts. The view is rebuilt when
// another board becomes current and closed when no board is left.

#include <QObject>
#include <QPointer>

#include "apps/designer/view3d/frm_opengl.h"

class QAction;
class QActionGroup;

namespace kor::designer {

class DesignShell;

class View3DCommands : public QObject {
  Q_OBJECT
 public:
  explicit View3DCommands(DesignShell& shell);

  // Enters the 3D mode with the current board; false (after saying why)
  // when the board cannot be shown.
  bool enter3DView();
  Frm_OpenGL* form() const { return m_form; }
  // Asks for a file and writes the current board as a VRML 2.0 world.
  void exportVrml();

 private:
  // The window closed as its mode is left (the shell gives the design view back).
  void closeForm();
  void buildToolbar();
  void followModel(std::optional<OpenGLWindow::Start> start);
  void setMode(View3DMode mode, bool lighting);
  // The "Compared Board" button is offered while a board is compared, and
  // the view follows its state.
  void followGhost();
  // Light 1 and 2 are offered while lighting is on and the view has them.
  void followLighting(bool toView);
  QAction* addButton(const QString& key, const QString& tip, std::function<void()> handler,
                     bool checkable = false);

  DesignShell& m_shell;
  QPointer<Frm_OpenGL> m_form;
  QActionGroup* m_modes = nullptr;
};

// Installs the commands on the shell; the object lives as long as its window.
View3DCommands* installView3DCommands(DesignShell& shell);

}  // namespace kor::designer

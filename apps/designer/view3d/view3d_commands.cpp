/*
 * Connects the 3D view to the designer's shell: its commands, its tool bar and the opening and
 * closing of its window. enter3DView() creates the form and has it build the model; the form's
 * modelBuilt signal then brings the buttons in line with what was built. The button handlers work
 * through m_form, which is null while no 3D window is open, so they test it first. A change or
 * edit of the board builds the model again, and the shell goes back to the design when that fails.
 */
#include "apps/designer/view3d/view3d_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/designer_icons.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/text_button.h"
#include "apps/designer/view3d/frm_control3d.h"
#include "apps/designer/view3d/frm_light.h"
#include "core/designer/design_mode.h"
#include "core/files/file_error.h"
#include "core/printing/printer_setup.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/view3d_settings.h"
#include "core/view3d/vrml_file.h"

namespace kor::designer {

namespace {

// One view mode's button, with the lighting state that choosing it sets. Solid is the one mode
// that switches lighting off; the user can still change it afterwards with the Lights button.
struct ModeButton {
  const char* key;
  const char* tip;
  View3DMode mode;
  bool lighting;
};
constexpr ModeButton kModeButtons[] = {
    {"Wireframe", "Wireframe Model", View3DMode::Wireframe, true},
    {"Solid", "Solid Model", View3DMode::Solid, false},
    {"Volume", "Volume Distribution", View3DMode::Volume, true},
    {"Rendered", "Rendered", View3DMode::Rendered, true},
    {"Textured", "Textured", View3DMode::Textured, true},
};

}  // namespace

View3DCommands* installView3DCommands(DesignShell& shell) { return new View3DCommands(shell); }

// The shell's widget is the QObject parent and so deletes this object. The tool bar is built
// before any handler is registered, because the handlers look its actions up by key.
View3DCommands::View3DCommands(DesignShell& shell) : QObject(shell.widget()), m_shell(shell) {
  setObjectName("View3DCommands");
  buildToolbar();
  shell.setCommandHandler(CommandId::Viewer3D, [this] {
    if (!m_shell.boards().current()) return;
    Frm_Control3D options(m_shell, m_shell.widget());
    // The 3D mode is entered only when the options dialog is accepted; cancelling it leaves the
    // design view as it is.
    if (options.exec() == QDialog::Accepted) enter3DView();
  });
  shell.setCommandHandler(CommandId::ExportVRML, [this] { exportVrml(); });
  // Boards > Compare With redraws: the 3D view takes the compared board.
  shell.whenRedrawn(this, [this] {
    if (!m_form) return;
    m_form->followCompared();
    followGhost();
  });
  // Another board, or an edit of this one in any window: the model is
  // built again from the board as it now is.
  const auto rebuild = [this] {
    if (!m_form) return;
    // Without a current board rebuild() isn't called at all; that case and a failed build both
    // lead back to the design.
    if (!m_shell.boards().current() || !m_form->rebuild()) m_shell.returnToDesign();
  };
  shell.whenBoardChanges(this, rebuild);
  shell.whenBoardEdited(this, rebuild);
  // The mode gets the same rebuild as the board events, and closeForm() to take the window down.
  shell.setModeWindow(DesignMode::Viewer3D, {rebuild, [this] { closeForm(); }});
}

QAction* View3DCommands::addButton(const QString& key, const QString& tip,
                                   std::function<void()> handler, bool checkable) {
  QAction* action =
      addTextButton(m_shell.toolbar("Toolbar3D"), this, key, tip, std::move(handler), checkable);
  // The 3D buttons' pictures are kept apart from the design buttons' by a
  // prefix: "Antialias" names a button on both tool bars.
  action->setIcon(designerIcon("3D" + key));
  return action;
}

void View3DCommands::buildToolbar() {
  KeyedToolBar* bar = m_shell.toolbar("Toolbar3D");
  if (!bar) return;
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  addButton("PrintOpenGL", "Print View", [this] {
    if (!m_form) return;
    // The "3D Printout" settings go on the printer before the dialog, so the
    // user's choices there stand.
    QPrinter printer(QPrinter::HighResolution);
    const printing::PrinterSetup setup =
        printing::loadPrinterSetup(m_shell.settingsStore(), printing::kPrint3D);
    applyPrinterSetup(printer, setup);
    QPrintDialog dialog(&printer, m_shell.widget());
    if (dialog.exec() != QDialog::Accepted) return;
    keepKindPaperForPdf(printer, setup);
    if (!m_form->printView(printer)) {
      m_shell.prompter().message("K.O.R. Error",
                                 "The 3D view could not be printed. \"Printing the 3D view\"",
                                 QMessageBox::Ok, kor::qt::Icon::Exclamation);
    }
  });
  // A QActionGroup is exclusive by default: checking one mode button unchecks the one before,
  // which followModel() relies on when it checks only the starting mode.
  m_modes = new QActionGroup(this);
  for (const ModeButton& button : kModeButtons) {
    QAction* action = addButton(
        button.key, button.tip, [this, button] { setMode(button.mode, button.lighting); }, true);
    m_modes->addAction(action);
  }
  bar->addKeyedSeparator();
  addButton(
      "Lights", "Lighting On/Off",
      [this] {
        if (!m_form) return;
        m_form->view()->setLighting(
            m_shell.toolbar("Toolbar3D")->keyedAction("Lights")->isChecked());
      },
      true);
  addButton(
      "Antialias", "Antialias Scene",
      [this] {
        if (!m_form) return;
        m_form->view()->setAntiAlias(
            m_shell.toolbar("Toolbar3D")->keyedAction("Antialias")->isChecked());
        // setAntiAlias() only stores the flag, so the repaint has to be asked for here.
        m_form->view()->update();
      },
      true);
  addButton("Material", "Material Colours", [this] {
    if (!m_form) return;
    OpenGLWindow* view = m_form->view();
    // material() returns a reference to the view's own material; the callback repaints the view
    // while the dialog is still open.
    Frm_Materials dialog(
        m_shell, view->material(), [view] { view->update(); }, m_shell.widget());
    dialog.exec();
  });
  for (int n = 0; n < 2; ++n) {
    addButton(QString("Light%1").arg(n + 1), QString("Light %1").arg(n + 1), [this, n] {
      // The button number is one above the index: n = 0 makes "Light1" and edits lights()[0]. The
      // size test keeps the index in range when the view has fewer than two lights.
      if (!m_form || std::size_t(n) >= m_form->view()->lights().size()) return;
      OpenGLWindow* view = m_form->view();
      Frm_Light dialog(
          m_shell, view->lights()[std::size_t(n)], [view] { view->update(); }, m_shell.widget());
      dialog.exec();
    });
  }
  // Starts checked, matching the view's own initial state, in which the ghost is shown.
  addButton(
      "Compare", "Show the Compared Board",
      [this] {
        if (!m_form) return;
        m_form->view()->setGhostShown(
            m_shell.toolbar("Toolbar3D")->keyedAction("Compare")->isChecked());
      },
      true)
      ->setChecked(true);
  bar->addKeyedSeparator();
  // Makes a button handler from a ViewCamera member function. The form is looked up at each click
  // rather than captured, so the handler also works with a form opened later.
  auto camera = [this](void (view3d::ViewCamera::*move)()) {
    return [this, move] {
      if (!m_form) return;
      (m_form->view()->camera().*move)();
      m_form->view()->update();
    };
  };
  addButton("ZoomIn", "Zoom In", camera(&view3d::ViewCamera::ZoomIn));
  addButton("ZoomOut", "Zoom Out", camera(&view3d::ViewCamera::ZoomOut));
  addButton("PanLeft", "Pan Left", camera(&view3d::ViewCamera::Pan_Left));
  addButton("PanRight", "Pan Right", camera(&view3d::ViewCamera::Pan_Right));
  addButton("PanUp", "Pan Up", camera(&view3d::ViewCamera::Pan_Up));
  addButton("PanDown", "Pan Down", camera(&view3d::ViewCamera::Pan_Down));
  addButton("Tail", "Tail View", camera(&view3d::ViewCamera::TailView));
  addButton("Top", "Top View", camera(&view3d::ViewCamera::TopView));
  addButton("Side", "Side View", camera(&view3d::ViewCamera::SideView));
  bar->addKeyedSeparator();
  addButton("Return", "Return to Design", [this] { m_shell.returnToDesign(); });
}

// Applies a mode together with its lighting. The Lights button is set first because
// followLighting() reads the state from that button, then passes it to the view. Choosing Solid,
// for instance, unchecks Lights, turns the view's lighting off and disables Light 1 and Light 2.
void View3DCommands::setMode(View3DMode mode, bool lighting) {
  if (!m_form) return;
  m_shell.toolbar("Toolbar3D")->keyedAction("Lights")->setChecked(lighting);
  followLighting(true);
  m_form->view()->setViewMode(mode);
}

// The Lights button is the source of the state; toView says whether the view must be told too.
// Without a form the light count is 0, so both light buttons are disabled. With lighting on and
// one light, Light1 is enabled and Light2 isn't.
void View3DCommands::followLighting(bool toView) {
  KeyedToolBar* bar = m_shell.toolbar("Toolbar3D");
  const bool on = bar->keyedAction("Lights")->isChecked();
  if (toView && m_form) m_form->view()->setLighting(on);
  const std::size_t lights = m_form ? m_form->view()->lights().size() : 0;
  bar->keyedAction("Light1")->setEnabled(on && lights >= 1);
  bar->keyedAction("Light2")->setEnabled(on && lights >= 2);
}

// Runs on the form's modelBuilt signal. A mode button is enabled only if the view built that
// mode's list, and the buttons then take over the starting mode and lighting.
void View3DCommands::followModel(std::optional<OpenGLWindow::Start> start) {
  KeyedToolBar* bar = m_shell.toolbar("Toolbar3D");
  for (const ModeButton& button : kModeButtons) {
    bar->keyedAction(button.key)->setEnabled(m_form && m_form->view()->modeBuilt(button.mode));
  }
  followGhost();
  if (!start) return;  // nothing built: the buttons stay as they were
  for (const ModeButton& button : kModeButtons) {
    if (button.mode == start->mode) bar->keyedAction(button.key)->setChecked(true);
  }
  bar->keyedAction("Lights")->setChecked(start->lighting);
  // The starting lighting came from the view itself, so it is not sent back; only the light
  // buttons are adjusted.
  followLighting(false);
}

void View3DCommands::followGhost() {
  QAction* compare = m_shell.toolbar("Toolbar3D")->keyedAction("Compare");
  if (!compare) return;
  compare->setEnabled(m_form && m_form->view()->hasGhost());
  // The button keeps its state from one form to the next while a new view starts with the ghost
  // shown. Passing the state on here keeps the ghost hidden in a new view if the user had switched
  // it off.
  if (m_form) m_form->view()->setGhostShown(compare->isChecked());
}

// Calling this with the view already open returns true and changes nothing. Otherwise m_form and
// the modelBuilt connection are set before rebuild() is called, so that followModel() finds the
// form when the first model is ready.
bool View3DCommands::enter3DView() {
  if (!m_shell.boards().current()) return false;
  if (m_form) return true;
  QWidget* area = m_shell.view()->parentWidget();
  auto* form = new Frm_OpenGL(m_shell, area);
  m_form = form;
  connect(form, &Frm_OpenGL::modelBuilt, this, &View3DCommands::followModel);
  m_shell.SetDesignMode(DesignMode::Viewer3D, true, true);
  // In the design view's place, taking nearly all the height from the panel
  // area below it (whose panels the 3D mode hides).
  if (auto* box = qobject_cast<QBoxLayout*>(area->layout())) {
    // The form goes directly after the design view in the box; the large stretch factor is what
    // claims the height.
    box->insertWidget(box->indexOf(m_shell.view()) + 1, form, 1000);
  } else {
    area->layout()->addWidget(form);
  }
  form->show();
  // On failure returnToDesign() may already have closed the form through the mode's callback;
  // closeForm() then finds m_form null and does nothing.
  if (!form->rebuild()) {
    m_shell.returnToDesign();
    closeForm();  // when the mode was not entered
    return false;
  }
  form->view()->setFocus();
  return true;
}

// Safe to call twice. The form is hidden at once but deleted only from the event loop, so a call
// still running inside it can finish. m_form is cleared straight away, so handlers treat the
// window as gone before it is deleted.
void View3DCommands::closeForm() {
  if (!m_form) return;
  m_form->hide();
  m_form->deleteLater();
  m_form = nullptr;
}

void View3DCommands::exportVrml() {
  const board::BoardList::Slot* slot = m_shell.boards().current();
  if (!slot) return;
  const auto answer = m_shell.prompter().saveFile(
      {"Export VRML 2.0 file", texts::qtFileFilter("VRML 2.0 (*.WRL)|*.WRL|All Files(*.*)|*.*|"),
       m_shell.shippedFolder() + "/*.WRL", "WRL", true, false});
  // The dialog opens with "*.WRL" as the proposed name; getting it back unchanged means no name
  // was chosen and counts as a cancel.
  if (!answer || answer->path.isEmpty() || QFileInfo(answer->path).fileName() == "*.WRL") return;
  const view3d::View3DSettings settings = view3d::readView3DSettings(m_shell.settingsStore());
  const auto tables = view3d::SampleBoard3D(slot->record, settings.detailLevel);
  // A failure to build the board's tables becomes a Status too, so it and a failed write share the
  // message below. The file is written only when the tables exist.
  Status written = tables ? view3d::writeVrmlFile(answer->path.toStdString(), *tables,
                                                  board::designerName(slot->record))
                          : Status(tables.error());
  m_shell.SetStatus({});
  if (!written) {
    const Error& error = written.error();
    m_shell.prompter().message(QString::fromStdString(error.title),
                               QString::fromStdString(error.message) + " \"Exporting " +
                                   QFileInfo(answer->path).fileName() + "\"",
                               QMessageBox::Ok, kor::qt::Icon::Exclamation);
  }
}

}  // namespace kor::designer

// manual_shots: the help pages' screenshots, taken from the real windows of
// the designer, the file manager and the web converter on a bundled blank
// board, with fresh settings, as PNG files:
//   manual_shots OUT_FOLDER
// Run it on a screen of 1600 x 1000 (scripts/manual-screenshots does, under
// Xvfb). Each window is opened by its own menu command, grabbed once it is
// shown and closed again, so a shot shows what a user sees on opening it.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <iostream>

#include "apps/common/prompter.h"
#include "apps/converter/form1.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/view3d/opengl_window.h"
#include "apps/manager/spreed.h"
#include "core/settings/ini_settings_store.h"

namespace {

QString g_out;
int g_failed = 0;

void settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Whole-screen pictures are kept at a width a help page shows at once.
constexpr int kMaxWidth = 1000;  // pixels

void save(QWidget* window, const QString& name) {
  const QString path = QDir(g_out).filePath(name + ".png");
  QImage picture = window ? window->grab().toImage() : QImage();
  if (picture.width() > kMaxWidth) {
    picture = picture.scaledToWidth(kMaxWidth, Qt::SmoothTransformation);
  }
  if (picture.isNull() || !picture.save(path)) {
    std::cerr << "manual_shots: no picture of " << name.toStdString() << "\n";
    ++g_failed;
    return;
  }
  std::cout << path.toStdString() << "\n";
}

// The window a command opened: the modal one, or else the newest shown
// top-level window that is not one of `before`.
QWidget* openedWindow(const QList<QWidget*>& before) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->isWindow() && !before.contains(w) &&
        !(w->windowFlags() & Qt::ToolTip) && w->width() > 40) {
      return w;
    }
  }
  return nullptr;
}

void closeWindow(QWidget* window, bool accept) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    accept ? dialog->accept() : dialog->reject();
  } else if (window) {
    window->close();
  }
}

// Runs `open`, grabs the window it opens as `name` and closes it (accepted
// when `accept`), whether the window is modal or not. A command that shows
// its window inside `host` is grabbed as the host's picture.
void shootOpened(const QString& name, const std::function<void()>& open, bool accept = false,
                 QWidget* host = nullptr) {
  const QList<QWidget*> before = QApplication::topLevelWidgets();
  bool done = false;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* window = openedWindow(before);
    if (!window && waited.elapsed() < (host ? 1500 : 4000)) return;
    poll.stop();
    if (!window && host) {
      // The window sits inside the host: the host's newest child window.
      const auto inside = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* child : inside) {
        if (child->isVisible() && child->isWindow()) window = child;
      }
      if (!window) {
        settle(600);
        save(host, name);
        done = true;
        return;
      }
    }
    if (window) {
      settle(600);
      save(window, name);
      closeWindow(window, accept);
    } else {
      std::cerr << "manual_shots: " << name.toStdString() << " opened no window\n";
      ++g_failed;
    }
    done = true;
  });
  poll.start(100);
  open();
  while (!done) settle(50);
  settle(300);
}

void trigger(kor::designer::Mf& mf, const char* key) {
  if (QAction* action = mf.action(key)) {
    action->trigger();
  } else {
    std::cerr << "manual_shots: no command " << key << "\n";
    ++g_failed;
  }
}

// The 3D view and the charts go back to the plan by their own tool button
// (each one's button does nothing in the other's mode).
void returnToDesign(kor::designer::Mf& mf) {
  int found = 0;
  for (QAction* action : mf.findChildren<QAction*>()) {
    if (action->text() != "Return to Design") continue;
    action->trigger();
    settle(800);
    ++found;
  }
  if (found == 0) {
    std::cerr << "manual_shots: no way back to the design\n";
    ++g_failed;
  }
}

void designer(kor::settings::SettingsStore& store, kor::qt::Prompter& prompter,
              const QString& data) {
  using namespace kor::designer;
  DesignerContext context;
  context.store = &store;
  context.prompter = &prompter;
  context.programFolder = data;
  context.endProgram = [] {};
  Mf mf(context);
  mf.LoadMainWindow(data + "/blanks/Shortboard 6'0.KVB");
  settle(1500);
  save(&mf, "designer-plan");
  trigger(mf, "Foil");
  settle(800);
  save(&mf, "designer-foil");
  trigger(mf, "Plan");
  settle(500);

  // The windows of the menus, each as it opens.
  const struct {
    const char* key;
    const char* shot;
  } windows[] = {
      {"PlanProperties", "plan-shape-properties"},
      {"FoilProperties", "foil-shape-properties"},
      {"RailDesigner", "rail-designer"},
      {"VDesigner", "v-designer"},
      {"Fittings", "fittings"},
      {"Comments", "comments"},
      {"CompanyDetails", "company-details"},
      {"DatumLines", "datum-lines"},
      {"PrintoutSetup", "printout-setup"},
      {"FullSizePlan", "full-size-plan"},
      {"CalibratePrinter", "calibrate-printer"},
      {"ResizeWizard", "resize-wizard"},
      {"ScaleLength", "scale-length"},
  };
  for (const auto& w : windows)
    shootOpened(
        w.shot, [&] { trigger(mf, w.key); }, false, &mf);

  // The 3D view: its options, then the board in 3D in the view's place.
  shootOpened(
      "view3d-options", [&] { trigger(mf, "Viewer3D"); }, true);
  settle(2500);
  save(&mf, "view3d");
  returnToDesign(mf);

  // The curvature analysis on the plan, then the shape analysis charts.
  trigger(mf, "Analysis");
  settle(800);
  save(&mf, "curve-analysis");
  trigger(mf, "Analysis");
  trigger(mf, "Shape");
  settle(2500);
  save(&mf, "shape-analysis");
  returnToDesign(mf);
  shootOpened(
      "measure", [&] { trigger(mf, "Measure"); }, false, &mf);

  // The Fish laid under the shortboard, and the Specs window comparing them.
  mf.OpenBoard(OpenSource::CommandLine, data + "/blanks/Fish 5'8.KVB");
  mf.SelectBoard(0);
  settle(800);
  QAction* compareWith = mf.findChild<QAction*>("CompareWith");
  emit compareWith->menu()->aboutToShow();
  if (auto* fish = compareWith->menu()->findChild<QAction*>("CompareBoard2")) fish->trigger();
  settle(800);
  save(&mf, "compare");
  shootOpened(
      "specs", [&] { mf.findChild<QAction*>("Specs")->trigger(); }, false, &mf);
}

void manager(kor::settings::SettingsStore& store, kor::qt::Prompter& prompter,
             const QString& data) {
  kor::qt::Spreed window(store, prompter, QCoreApplication::applicationDirPath());
  window.openFolder((data + "/blanks").toStdString());
  window.show();
  settle(1500);
  save(&window, "manager");
}

void converter(kor::settings::SettingsStore& store, kor::qt::Prompter& prompter) {
  kor::qt::Form1 wizard(store, prompter);
  // The first start asks for the company details first.
  shootOpened(
      "converter-company-details", [&] { wizard.start(); }, true);
  settle(800);
  if (wizard.isVisible()) save(&wizard, "converter");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: manual_shots OUT_FOLDER\n";
    return 2;
  }
  kor::designer::OpenGLWindow::useCompatibilityProfile();
  QApplication app(argc, argv);
  g_out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(g_out);
  QTemporaryDir settings;
  kor::settings::IniSettingsStore store(settings.filePath("config").toStdString());
  kor::qt::DialogPrompter prompter;
  const QString data = QStringLiteral(KOR_SOURCE_DATA_DIR);
  designer(store, prompter, data);
  manager(store, prompter, data);
  converter(store, prompter);
  return g_failed == 0 ? 0 : 1;
}

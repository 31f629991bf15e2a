// The 3D view in the designer, drawn by Mesa under Xvfb: entering the
// "3D Viewer" mode shows the board, the mouse turns it, a bitmap is saved,
// another board rebuilds the model, and Return goes back to the plan view.
// File > Export VRML 2.0 writes the world file.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "apps/designer/rails/frm_rail_design.h"
#include "apps/designer/rails/frm_v_design.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/view3d/frm_control3d.h"
#include "apps/designer/view3d/frm_light.h"
#include "apps/designer/view3d/frm_opengl.h"
#include "apps/designer/view3d/frm_texture_select.h"
#include "apps/designer/view3d/opengl_window.h"
#include "apps/designer/view3d/texture_folder.h"
#include "core/designer/compare_ghost.h"
#include "core/rails/rail_sliders.h"
#include "core/view3d/texture_set_file.h"
#include "core/view3d/view3d_settings.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

namespace {

struct Pixels {
  int count = 0;
  QPointF centre;
};

// The pixels that are not the black background, and their centre.
Pixels boardPixels(const QImage& image) {
  Pixels p;
  double sx = 0, sy = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) > 20) {
        ++p.count;
        sx += x;
        sy += y;
      }
    }
  }
  if (p.count > 0) p.centre = {sx / p.count, sy / p.count};
  return p;
}

// The pixels in the compared board's light colour.
int ghostPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - kor::designer::kGhostColour.r) <= 3 &&
               std::abs(c.green() - kor::designer::kGhostColour.g) <= 3 &&
               std::abs(c.blue() - kor::designer::kGhostColour.b) <= 3;
    }
  }
  return count;
}

QAction* compareEntry(Mf& window, const QString& name) {
  auto* menu = window.findChild<QAction*>("CompareWith")->menu();
  emit menu->aboutToShow();
  return menu->findChild<QAction*>(name);
}

void drag(QWidget* widget, QPoint from, QPoint to) {
  auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step) {
    send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// What the screen shows in the middle half of the widget, where the board
// is: the frame the window last put up, not one drawn again for the test.
QImage middleOnScreen(QWidget* widget) {
  const QSize half = widget->size() / 2;
  const QPoint at = widget->mapToGlobal(QPoint(half.width() / 2, half.height() / 2));
  return widget->screen()->grabWindow(0, at.x(), at.y(), half.width(), half.height()).toImage();
}

// Viewer3D with its options accepted: the 3D view's form, or nullptr.
Frm_OpenGL* enter3DView(Mf& window) {
  QTimer::singleShot(0, [] {
    auto* options = qobject_cast<Frm_Control3D*>(QApplication::activeModalWidget());
    QVERIFY(options);
    options->accept();
  });
  window.action("Viewer3D")->trigger();
  return window.findChild<Frm_OpenGL*>("Frm_OpenGL");
}

}  // namespace

class View3DTest : public QObject {
  Q_OBJECT
 public:
  static void initMain() {
    OpenGLWindow::useCompatibilityProfile();
    // The texture sets the editor saves go to a data folder of the test's own.
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
  }

 private slots:
  void showsTurnsSavesAndReturns();
  void exportsVrml();
  void optionsSaveEachChoiceAtOnce();
  void lightAndMaterialDialogs();
  void keysMoveTheCamera();
  void lightHandlesMoveTheLights();
  void textureEditorBuildsAndSavesASet();
  void comparedBoardIsAWireFrameThatCanBeSwitchedOff();
  void aDesignerClosingInThe3DViewComesBackToIt();
  void railSliderRebuildsTheModel();
};

void View3DTest::showsTurnsSavesAndReturns() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  window.showMaximized();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // The bundled texture set in the program folder.
  QVERIFY(QDir(window.shippedFolder()).mkpath("Textures"));
  QVERIFY(QFile::copy(KOR_SOURCE_DIR "/data/Textures/kor.ttt",
                      window.shippedFolder() + "/Textures/kor.ttt"));
  // The options come first; their OK enters the 3D view.
  QTimer::singleShot(0, [] {
    auto* options = qobject_cast<Frm_Control3D*>(QApplication::activeModalWidget());
    QVERIFY(options);
    options->accept();
  });
  window.action("Viewer3D")->trigger();
  QCOMPARE(window.designMode(), DesignMode::Viewer3D);
  auto* form = window.findChild<Frm_OpenGL*>("Frm_OpenGL");
  QVERIFY(form);
  QVERIFY(form->isVisible());
  QVERIFY(!window.view()->isVisible());
  QCOMPARE(form->progressBar()->value(), 100);
  OpenGLWindow* view = form->view();
  QTRY_VERIFY(view->isValid());

  // The board stands out of the black background.
  const Pixels first = boardPixels(view->grabFramebuffer());
  QVERIFY2(first.count > 500, qPrintable(QString::number(first.count)));

  // Dragging to the right turns it: its pixels move.
  drag(view, view->rect().center(), view->rect().center() + QPoint(250, 0));
  QVERIFY(view->camera().yaw != 180.0f);
  const Pixels turned = boardPixels(view->grabFramebuffer());
  QVERIFY(turned.count > 500);
  QVERIFY2(std::abs(turned.count - first.count) > first.count / 10 ||
               QLineF(turned.centre, first.centre).length() > 5.0,
           "the picture did not change");

  // The rendered picture, lit.
  KeyedToolBar* bar = window.toolbar("Toolbar3D");
  QVERIFY(bar->isVisible());
  QVERIFY(bar->keyedAction("Rendered")->isEnabled());
  bar->keyedAction("Rendered")->trigger();
  const QImage lit = view->grabFramebuffer();
  QVERIFY(boardPixels(lit).count > turned.count);

  // Antialiased, the same picture with softened edges: the board where it
  // was, the background still black.
  bar->keyedAction("Antialias")->trigger();
  QVERIFY(view->antiAlias());
  const QImage smooth = view->grabFramebuffer();
  const Pixels soft = boardPixels(smooth);
  QCOMPARE(smooth.pixelColor(2, 2), QColor(Qt::black));
  QVERIFY2(std::abs(soft.count - boardPixels(lit).count) < boardPixels(lit).count / 10,
           qPrintable(QString::number(soft.count)));
  QVERIFY(QLineF(soft.centre, boardPixels(lit).centre).length() < 3.0);
  QVERIFY(smooth != lit);
  // Inside the board the frames agree: the average is the lit colour.
  const QPoint middle(smooth.width() / 2, smooth.height() / 2 + 20);
  for (const QPoint at : {middle, middle - QPoint(0, 20)}) {
    const QColor a = lit.pixelColor(at), b = smooth.pixelColor(at);
    QVERIFY2(std::abs(a.red() - b.red()) <= 3 && std::abs(a.blue() - b.blue()) <= 3,
             qPrintable(a.name() + " " + b.name()));
  }
  // Showing the pass's progress paints the window, which makes the window's
  // own context current between frames; the pass must still draw in its own.
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext other;
  QVERIFY(other.create());
  const auto meddle =
      connect(view, &OpenGLWindow::progress, view, [&] { other.makeCurrent(&surface); });
  const QImage meddled = view->grabFramebuffer();
  disconnect(meddle);
  QCOMPARE(meddled, smooth);
  bar->keyedAction("Antialias")->trigger();
  QVERIFY(!view->antiAlias());

  // Seen from above, the textured picture carries the logo's dark blue ink.
  auto inkPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.blue() > 80 && c.red() < 50 && c.green() < 90 ? 1 : 0;
      }
    }
    return count;
  };
  view->camera().TopView();
  const int plain = inkPixels(view->grabFramebuffer());
  bar->keyedAction("Textured")->trigger();
  QVERIFY2(inkPixels(view->grabFramebuffer()) > plain + 200, qPrintable(QString::number(plain)));

  // File > Save Picture in the 3D mode saves the 3D view, not the hidden
  // design view.
  QTemporaryDir dir;
  const QString bitmap = dir.filePath("view.bmp");
  designer.prompter.fileAnswers = {kor::qt::FileDialogAnswer{bitmap, false}};
  window.action("SavePicture")->trigger();
  const QImage saved(bitmap, "BMP");
  QCOMPARE(saved.size(), view->size() * view->devicePixelRatio());
  QVERIFY(boardPixels(saved).count > 500);

  // The printout, to a PDF: a heading and the view on white; the window's
  // own picture stays black.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("view.pdf"));
  QVERIFY(form->printView(printer));
  QVERIFY(QFileInfo(dir.filePath("view.pdf")).size() > 10000);
  QCOMPARE(kor::testing::readPdf(dir.filePath("view.pdf")).count, 1);
  // The page as a reader shows it: the logo and heading in its top quarter,
  // the board well below them, not a blank picture.
  if (const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm"); !pdftoppm.isEmpty()) {
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "30", "-gray", "-png", "-singlefile",
                                          dir.filePath("view.pdf"), dir.filePath("page")}),
             0);
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    auto inkBetween = [&page](double top, double bottom) {
      int count = 0;
      for (int y = static_cast<int>(top * page.height()); y < bottom * page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) count += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
      }
      return count;
    };
    QVERIFY2(inkBetween(0.0, 0.25) > 100, "no heading");
    QVERIFY2(inkBetween(0.3, 1.0) > 1000, qPrintable(QString::number(inkBetween(0.3, 1.0))));
  }
  // The pictures keep their pixels: none is stored with lossy compression.
  if (const QString pdfimages = QStandardPaths::findExecutable("pdfimages"); !pdfimages.isEmpty()) {
    QProcess list;
    list.start(pdfimages, {"-list", dir.filePath("view.pdf")});
    QVERIFY(list.waitForFinished());
    const QString images = QString::fromUtf8(list.readAllStandardOutput());
    QVERIFY2(images.contains(" image ") && !images.contains("jpeg"), qPrintable(images));
  }
  QCOMPARE(view->grabFramebuffer().pixelColor(2, 2), QColor(Qt::black));

  // Another board while the view is shown rebuilds the model: the box is
  // wider and square-ended, so the picture differs.
  const QImage before = view->grabFramebuffer();
  const QString box = dir.filePath("Box.KV5");
  QVERIFY(kor::board::WriteBoardFile(box.toStdString(), kor::testing::boxBoard()).ok());
  QVERIFY(window.OpenBoard(OpenSource::CommandLine, box));
  QCOMPARE(window.findChild<Frm_OpenGL*>("Frm_OpenGL"), form);
  QVERIFY(view->grabFramebuffer() != before);

  // Back to the plan view.
  bar->keyedAction("Return")->trigger();
  QTRY_VERIFY(!window.findChild<Frm_OpenGL*>("Frm_OpenGL"));
  QCOMPARE(window.designMode(), DesignMode::PlanShape);
  QVERIFY(window.view()->isVisible());
  QVERIFY(!bar->isVisible());
}

void View3DTest::exportsVrml() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  QTemporaryDir dir;
  const QString path = dir.filePath("board.wrl");
  designer.prompter.fileAnswers.push_back(kor::qt::FileDialogAnswer{path, false});
  window.action("ExportVRML")->trigger();
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readLine(), QByteArray("#VRML V2.0 utf8\r\n"));
  QCOMPARE(designer.prompter.asked.back().title, QString("Export VRML 2.0 file"));

  // A folder that is not there: reported, nothing written.
  designer.prompter.fileAnswers.push_back(
      kor::qt::FileDialogAnswer{dir.filePath("no/b.wrl"), false});
  designer.prompter.messageAnswers.push_back(QMessageBox::Ok);
  window.action("ExportVRML")->trigger();
  QCOMPARE(designer.prompter.asked.back().kind, QString("message"));
  QVERIFY(designer.prompter.asked.back().text.contains("That path doesn't exist."));
}

void View3DTest::optionsSaveEachChoiceAtOnce() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  Frm_Control3D options(window, &window);
  // No level saved: the view uses 0, and that is the option shown.
  QCOMPARE(options.antiAliasShown(), 0);
  QCOMPARE(options.tabs()->count(), 5);
  const auto radios = options.findChildren<QRadioButton*>();
  auto option = [&](const QString& text) {
    for (QRadioButton* r : radios) {
      if (r->text() == text) return r;
    }
    return static_cast<QRadioButton*>(nullptr);
  };
  option("Highest / Slowest")->click();
  option("3")->click();
  options.findChild<QCheckBox*>("Chk_Solid")->click();
  options.reject();  // Cancel keeps what was saved
  const auto saved = kor::view3d::readView3DSettings(window.settingsStore());
  QCOMPARE(saved.detailLevel, 5);
  QCOMPARE(saved.antiAliasLevel, 3);
  QVERIFY(!saved.plot.solid);
  QCOMPARE(Frm_Control3D(window, &window).antiAliasShown(), 3);
}

void View3DTest::lightAndMaterialDialogs() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  int repaints = 0;

  kor::view3d::OpenGLMaterial material{{0.873f, 0.5f, 0.25f, 1.0f}, {1, 1, 1, 1}, 55.5f};
  const auto original = material;
  Frm_Materials materials(
      window, material, [&] { ++repaints; }, &window);
  QCOMPARE(materials.slider(0)->value(), 87);  // rounded hundredths
  // Each slider shows its number beside it.
  QCOMPARE(materials.findChild<QLabel*>("Lbl_Component(0)")->text(), QString("87%"));
  QCOMPARE(materials.findChild<QLabel*>("Lbl_Shiny")->text(), QString("56"));
  materials.apply();  // nothing moved: nothing changes
  QCOMPARE(material, original);
  QCOMPARE(repaints, 1);
  materials.slider(2)->setValue(60);
  materials.tabs()->setCurrentIndex(2);
  materials.shininess()->setValue(100);
  QCOMPARE(materials.findChild<QLabel*>("Lbl_Shiny")->text(), QString("100"));
  QCOMPARE(materials.findChild<QLabel*>("Lbl_Component(2)")->text(), QString("60%"));
  materials.apply();
  materials.reject();  // Cancel keeps the applied values
  QCOMPARE(material.colour[2], 0.6f);
  QCOMPARE(material.colour[0], 0.873f);
  QCOMPARE(material.Shiny, 100.0f);
  kor::view3d::OpenGLMaterial stored;
  kor::view3d::LoadMaterial(window.settingsStore(), stored);
  QCOMPARE(stored, material);

  kor::view3d::OpenGLLight light = kor::view3d::standardLight(1);
  {
    // At its own size every tab shows its whole name.
    Frm_Light fresh(
        window, light, [] {}, &window);
    fresh.show();
    QTabBar* tabs = fresh.tabs();
    for (int i = 0; i < tabs->count(); ++i) {
      const QRect tab = tabs->tabRect(i);
      QVERIFY2(
          tab.right() < tabs->width() && tabs->mapTo(&fresh, tab.topRight()).x() < fresh.width(),
          qPrintable(tabs->tabText(i)));
      QVERIFY(tab.width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    }
  }
  Frm_Light lights(
      window, light, [&] { ++repaints; }, &window);
  lights.resize(400, 300);
  lights.show();
  QCOMPARE(lights.slider(0)->value(), 25);  // ambient 0.25
  lights.tabs()->setCurrentIndex(1);        // diffuse (0, 0, 1)
  QCOMPARE(lights.slider(2)->value(), 100);
  lights.slider(0)->setValue(50);
  lights.tabs()->setCurrentIndex(3);
  auto* pad = lights.findChild<QWidget*>("Picture2");
  QVERIFY(pad->isVisible());
  lights.movePadTo(QPoint(pad->width() / 2 + 10, pad->height() / 2 - 5));
  lights.apply();
  QCOMPARE(light.diffuse[0], 0.5f);
  QCOMPARE(light.X, 100.0f);
  QCOMPARE(light.Y, 50.0f);
  QCOMPARE(light.Z, 0.5f);  // no control: as it was
  QCOMPARE(light.id, 16385);
  kor::view3d::OpenGLLight loaded;
  loaded.setNumber(1);
  kor::view3d::LoadLight(window.settingsStore(), loaded);
  QCOMPARE(loaded, light);
}

void View3DTest::keysMoveTheCamera() {
  // The arrows turn the board by a degree, or pan it by a centimetre with
  // Shift, Ctrl or Alt; Insert and Delete roll it; the pad's + and - zoom.
  // The pad's digits do what the arrows do, with NumLock off (they arrive as
  // arrows) and on (as digits); the same characters off the pad do nothing.
  struct Move {
    float yaw = 0, pitch = 0, roll = 0, panX = 0, panY = 0, field = 0;
  };
  const Qt::KeyboardModifier pad = Qt::KeypadModifier;
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    Move move;
  } cases[] = {
      {"Left", Qt::Key_Left, {}, {.yaw = -1}},
      {"Right", Qt::Key_Right, {}, {.yaw = 1}},
      {"Up", Qt::Key_Up, {}, {.pitch = 1}},
      {"Down", Qt::Key_Down, {}, {.pitch = -1}},
      {"Shift Left", Qt::Key_Left, Qt::ShiftModifier, {.panX = -1}},
      {"Ctrl Right", Qt::Key_Right, Qt::ControlModifier, {.panX = 1}},
      {"Alt Up", Qt::Key_Up, Qt::AltModifier, {.panY = 1}},
      {"Shift Down", Qt::Key_Down, Qt::ShiftModifier, {.panY = -1}},
      {"Insert", Qt::Key_Insert, {}, {.roll = -1}},
      {"Delete", Qt::Key_Delete, {}, {.roll = 1}},
      {"Shift Insert", Qt::Key_Insert, Qt::ShiftModifier, {}},
      {"pad Left, NumLock off", Qt::Key_Left, pad, {.yaw = -1}},
      {"pad Delete, NumLock off", Qt::Key_Delete, pad, {.roll = 1}},
      {"pad 4", Qt::Key_4, pad, {.yaw = -1}},
      {"pad 6", Qt::Key_6, pad, {.yaw = 1}},
      {"pad 8", Qt::Key_8, pad, {.pitch = 1}},
      {"pad 2", Qt::Key_2, pad, {.pitch = -1}},
      {"pad 0", Qt::Key_0, pad, {.roll = -1}},
      {"pad decimal point", Qt::Key_Period, pad, {.roll = 1}},
      {"pad decimal comma", Qt::Key_Comma, pad, {.roll = 1}},
      {"Ctrl pad 4", Qt::Key_4, pad | Qt::ControlModifier, {.panX = -1}},
      {"pad 5", Qt::Key_5, pad, {}},
      {"pad +", Qt::Key_Plus, pad, {.field = -1}},
      {"pad -", Qt::Key_Minus, pad, {.field = 1}},
      {"4 off the pad", Qt::Key_4, {}, {}},
      {"+ off the pad", Qt::Key_Plus, {}, {}},
      {"pad *", Qt::Key_Asterisk, pad, {}},
  };
  OpenGLWindow view;
  int moved = 0, snapshots = 0;
  connect(&view, &OpenGLWindow::cameraMoved, [&] { ++moved; });
  connect(&view, &OpenGLWindow::snapshotRequested, [&] { ++snapshots; });
  for (const auto& c : cases) {
    view.camera() = kor::view3d::ViewCamera{};
    const kor::view3d::ViewCamera before = view.camera();
    moved = 0;
    QTest::keyClick(&view, Qt::Key(c.key), c.modifiers);
    const kor::view3d::ViewCamera& after = view.camera();
    const Move got{after.yaw - before.yaw,   after.pitch - before.pitch,
                   after.roll - before.roll, after.panX - before.panX,
                   after.panY - before.panY, after.fieldOfView - before.fieldOfView};
    const float want[] = {c.move.yaw,  c.move.pitch, c.move.roll,
                          c.move.panX, c.move.panY,  c.move.field};
    const float seen[] = {got.yaw, got.pitch, got.roll, got.panX, got.panY, got.field};
    for (int k = 0; k < 6; ++k) {
      QVERIFY2(std::abs(seen[k] - want[k]) < 1e-4f,
               qPrintable(QString("%1: value %2 moved %3, not %4")
                              .arg(c.name)
                              .arg(k)
                              .arg(double(seen[k]))
                              .arg(double(want[k]))));
    }
    const bool moves =
        std::any_of(std::begin(want), std::end(want), [](float v) { return v != 0; });
    QVERIFY2(moved == (moves ? 1 : 0), c.name);
  }
  QCOMPARE(snapshots, 1);
}

void View3DTest::lightHandlesMoveTheLights() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  Frm_OpenGL form(window, nullptr);
  form.resize(800, 600);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(form.rebuild());
  OpenGLWindow* view = form.view();
  QTRY_VERIFY(view->isValid());
  view->setViewMode(View3DMode::Rendered);
  view->setLighting(true);
  QCOMPARE(view->lights().size(), std::size_t(2));  // two lights unless set otherwise

  // The handle is pressed on the panel and dragged over the view: the light
  // follows the pointer, ten units a pixel from the view's centre, up for
  // up, and the lit picture changes with it.
  auto dragHandle = [&](int index, QPoint overView) {
    auto* handle = form.findChild<DragLight*>(QString("DragLight(%1)").arg(index));
    QVERIFY(handle && handle->isVisible());
    auto send = [handle](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
      QMouseEvent event(type, handle->mapFromGlobal(QPointF(global)), QPointF(global),
                        Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(handle, &event);
    };
    const QPoint start = handle->mapToGlobal(handle->rect().center());
    const QPoint end = view->mapToGlobal(overView);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, (start + end) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, end, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
  };
  const kor::view3d::OpenGLLight second = view->lights()[1];
  const QImage before = view->grabFramebuffer();
  const QPoint centre(view->width() / 2, view->height() / 2);
  dragHandle(0, centre + QPoint(-30, 20));
  QCOMPARE(view->lights()[0].X, -300.0f);
  QCOMPARE(view->lights()[0].Y, -200.0f);
  QCOMPARE(view->lights()[1], second);
  QVERIFY(view->grabFramebuffer() != before);

  dragHandle(1, centre + QPoint(50, -40));
  QCOMPARE(view->lights()[1].X, 500.0f);
  QCOMPARE(view->lights()[1].Y, 400.0f);
  QCOMPARE(view->lights()[0].X, -300.0f);
}

void View3DTest::textureEditorBuildsAndSavesASet() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  QTemporaryDir dir;
  const QString picture = dir.filePath("logo.bmp");
  QImage image(40, 20, QImage::Format_RGB888);
  image.fill(QColor(200, 30, 30));
  QVERIFY(image.save(picture, "BMP"));
  auto& prompter = designer.prompter;

  Frm_TextureSelect editor(window, &window);
  QCOMPARE(editor.list()->count(), 0);  // no set saved yet
  for (int k = 0; k < 2; ++k) {
    prompter.fileAnswers.push_back(kor::qt::FileDialogAnswer{picture, false});
    prompter.inputAnswers.push_back(QString("Logo"));
    editor.addBitmap();
  }
  QCOMPARE(editor.list()->count(), 2);
  QCOMPARE(editor.list()->item(1)->text(), QString("Logo (2)"));
  QVERIFY(editor.set().textures()[0].usable());
  QVERIFY(editor.modified());

  QTest::mouseClick(editor.list()->viewport(), Qt::LeftButton, {},
                    editor.list()->visualItemRect(editor.list()->item(0)).center());
  auto* width = editor.findChild<QLineEdit*>("Txt_Width");
  QVERIFY(width->isEnabled());
  width->setText("30");
  editor.applyProperties();
  QCOMPARE(editor.set().textures()[0].Width, 30.0f);
  // A width no board could hold is refused with a message and changes
  // nothing, so the saved set always reads back.
  width->setText("7e28");
  editor.applyProperties();
  QCOMPARE(editor.set().textures()[0].Width, 30.0f);
  QVERIFY(prompter.asked.back().text.startsWith("The size must be more than 0 and no more than"));

  // Save As with a name that tries to leave the folder: one safe file name.
  prompter.inputAnswers.push_back(QString("../Logos"));
  QVERIFY(editor.saveAs());
  const QString saved = userTexturesFolder() + "/_Logos.ttt";
  const auto read = kor::view3d::readTextureSetFile(saved.toStdString());
  QVERIFY(read.ok());
  QCOMPARE(read->set.size(), std::size_t(2));
  QCOMPARE(read->set.textures()[0].Width, 30.0f);
  QVERIFY(!editor.modified());

  // A change, then OK: asked, Yes saves to the same file.
  editor.removeTexture();
  QVERIFY(editor.modified());
  prompter.messageAnswers.push_back(QMessageBox::Yes);
  editor.finish();
  QCOMPARE(editor.result(), int(QDialog::Accepted));
  QCOMPARE(kor::view3d::readTextureSetFile(saved.toStdString())->set.size(), std::size_t(1));

  // Closing with changes and answering Cancel keeps the editor and the changes.
  prompter.fileAnswers.push_back(kor::qt::FileDialogAnswer{picture, false});
  prompter.inputAnswers.push_back(QString("Logo"));
  editor.setResult(0);
  editor.show();
  editor.addBitmap();
  prompter.messageAnswers.push_back(QMessageBox::Cancel);
  editor.reject();
  QVERIFY(editor.isVisible());
  QVERIFY(editor.modified());
}

// Boards > Compare With in the 3D view: the compared Fish is a light wire
// frame through the Shortboard, the tool bar's "Compare" button hides it, and
// "None" takes it away and the button with it.
void View3DTest::comparedBoardIsAWireFrameThatCanBeSwitchedOff() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  window.OpenBoard(OpenSource::CommandLine, KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB");
  window.SelectBoard(0);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  KeyedToolBar* bar = window.toolbar("Toolbar3D");
  QAction* compare = bar->keyedAction("Compare");
  QVERIFY(compare && compare->isChecked());

  compareEntry(window, "CompareBoard2")->trigger();
  auto* form = enter3DView(window);
  QVERIFY(form);
  OpenGLWindow* view = form->view();
  QTRY_VERIFY(view->isValid());
  QVERIFY(view->hasGhost());
  QVERIFY(compare->isEnabled());
  const int shown = ghostPixels(view->grabFramebuffer());
  QVERIFY2(shown > 200, qPrintable(QString::number(shown)));

  compare->trigger();
  QVERIFY(!view->ghostShown());
  QCOMPARE(ghostPixels(view->grabFramebuffer()), 0);
  compare->trigger();
  QCOMPARE(ghostPixels(view->grabFramebuffer()), shown);

  compareEntry(window, "CompareNone")->trigger();
  QVERIFY(!view->hasGhost());
  QVERIFY(!compare->isEnabled());
  QCOMPARE(ghostPixels(view->grabFramebuffer()), 0);
}

// Change > Rail Designer (or V Designer) from the 3D view, then Cancel: the
// 3D view stays, its model rebuilt, with no plan panel over it, and its
// "Return to Design" gives the design view and the main tool bar back.
void View3DTest::aDesignerClosingInThe3DViewComesBackToIt() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const auto enter3D = [&window] {
    QTimer::singleShot(0, [] {
      auto* options = qobject_cast<Frm_Control3D*>(QApplication::activeModalWidget());
      QVERIFY(options);
      options->accept();
    });
    window.action("Viewer3D")->trigger();
  };
  enter3D();
  QCOMPARE(window.designMode(), DesignMode::Viewer3D);
  auto* form = window.findChild<Frm_OpenGL*>("Frm_OpenGL");
  QVERIFY(form);
  QTRY_VERIFY(form->view()->isValid());

  // The rail designer changes the rails and is cancelled.
  window.action("RailDesigner")->trigger();
  auto* rails = window.findChild<Frm_RailDesign*>();
  QVERIFY(rails && rails->isVisible());
  form->progressBar()->setValue(0);
  auto* cancel = rails->findChild<QPushButton*>("Cmd_Cancel");
  QVERIFY(cancel);
  cancel->click();
  QTRY_VERIFY(!rails->isVisible());
  QCOMPARE(window.designMode(), DesignMode::Viewer3D);
  QCOMPARE(window.findChild<Frm_OpenGL*>("Frm_OpenGL"), form);
  QVERIFY(form->isVisible());
  QCOMPARE(form->progressBar()->value(), 100);  // the model was built again
  QVERIFY(!window.view()->isVisible());
  QVERIFY(!window.toolbar("ToolbarMain")->isVisible());
  QVERIFY(window.toolbar("Toolbar3D")->isVisible());
  for (PanelId id : {PanelId::kPlanLengths, PanelId::kWidths, PanelId::kFoilLengths}) {
    QVERIFY(!window.panel(id)->isVisible() || window.panel(id)->isMinimized());
  }

  window.toolbar("Toolbar3D")->keyedAction("Return")->trigger();
  QTRY_VERIFY(!window.findChild<Frm_OpenGL*>("Frm_OpenGL"));
  QCOMPARE(window.designMode(), DesignMode::PlanShape);
  QVERIFY(window.view()->isVisible());
  QVERIFY(window.toolbar("ToolbarMain")->isVisible());
  QVERIFY(!window.toolbar("Toolbar3D")->isVisible());
  QVERIFY(window.panel(PanelId::kPlanLengths)->isVisible());

  // The V designer, closed in the 3D view, likewise.
  enter3D();
  form = window.findChild<Frm_OpenGL*>("Frm_OpenGL");
  QVERIFY(form);
  window.action("VDesigner")->trigger();
  auto* vee = window.findChild<Frm_VDesign*>();
  QVERIFY(vee && vee->isVisible());
  form->progressBar()->setValue(0);
  vee->reject();
  QCOMPARE(window.designMode(), DesignMode::Viewer3D);
  QCOMPARE(form->progressBar()->value(), 100);
  QVERIFY(!window.view()->isVisible());
  window.toolbar("Toolbar3D")->keyedAction("Return")->trigger();
  QTRY_VERIFY(!window.findChild<Frm_OpenGL*>("Frm_OpenGL"));
  QVERIFY(window.view()->isVisible());
  QVERIFY(window.toolbar("ToolbarMain")->isVisible());
}

// A rail slider moved while the 3D view is shown reaches the model at once,
// not only when the view is left, and the view on screen shows it while the
// rail designer is the active window.
void View3DTest::railSliderRebuildsTheModel() {
  testing::Designer designer;
  Mf& window = designer.start(kor::testing::shortboard());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* form = enter3DView(window);
  QVERIFY(form);
  QSignalSpy built(form, &Frm_OpenGL::modelBuilt);

  window.action("RailDesigner")->trigger();
  Frm_RailDesign* rail = nullptr;
  for (Frm_RailDesign* open : window.findChildren<Frm_RailDesign*>()) {
    if (open->isVisible()) rail = open;
  }
  QVERIFY(rail);
  OpenGLWindow* view = form->view();
  QTRY_VERIFY(view->isValid());
  // The rail designer kept off the middle half of the view.
  rail->move(view->mapToGlobal(QPoint(view->width() * 3 / 4, view->height() * 3 / 4)));
  rail->activateWindow();
  QTRY_VERIFY(rail->isActiveWindow());
  QTRY_VERIFY(boardPixels(middleOnScreen(view)).count > 500);
  rail->setCurrentSection(2);
  const auto before = window.boards().current()->record.SectionRails;
  QSlider* tuck = rail->slider(kor::rails::kRailTuck);
  QSignalSpy painted(view, &QOpenGLWidget::frameSwapped);
  tuck->setValue(tuck->value() + 150);
  QVERIFY(window.boards().current()->record.SectionRails != before);
  QCOMPARE(built.count(), 1);
  // The frame painted after each rebuild is what the screen shows: the
  // rebuilt board, not a black view. A few moves, as a lost frame depends
  // on when the window's flush falls.
  for (const int step : {0, -60, 60, -60, 60, -60}) {
    if (step != 0) tuck->setValue(tuck->value() + step);
    QTRY_VERIFY(painted.count() > 0);
    QTRY_VERIFY2(boardPixels(middleOnScreen(view)).count > 500,
                 qPrintable(QString::number(boardPixels(middleOnScreen(view)).count)));
    painted.clear();
  }
  QCOMPARE(built.count(), 6);
  const Pixels drawn = boardPixels(view->grabFramebuffer());
  QVERIFY2(drawn.count > 500, qPrintable(QString::number(drawn.count)));
  const int moved = tuck->value();
  tuck->setValue(moved - 100);
  QCOMPARE(tuck->value(), moved - 100);
  QCOMPARE(built.count(), 7);
  rail->exitSaving();
}

QTEST_MAIN(View3DTest)
#include "view3d_test.moc"

/*
 * Samples the current board, builds its 3D model and hands it to the OpenGL window, together with
 * the textures and the model of the compared board. The lights live in the view's own list, and
 * the two handles write to them directly by index. Progress from the build and from the view ends
 * in showProgress(), which must stay out of the view's painting. Snapshots and prints are drawn by
 * the view into an image and then written or laid on a page.
 */
#include "apps/designer/view3d/frm_opengl.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <vector>

#include "apps/common/picture_printout.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/view3d/texture_folder.h"
#include "core/designer/ghost_model.h"
#include "core/files/safe_file_writer.h"
#include "core/units/length_format.h"
#include "core/view3d/board_model.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/snapshot_name.h"
#include "core/view3d/view3d_settings.h"

namespace kor::designer {

namespace {

// A small light bulb drawn for the handles.
QPixmap bulbPicture(const QColor& colour) {
  QPixmap picture(22, 22);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(4, 1, 14, 14));
  painter.setBrush(Qt::gray);
  painter.drawRect(QRectF(8, 15, 6, 5));
  return picture;
}

}  // namespace

// The index counts from 0 and is the light's place in the view's list; the tool tip counts from 1.
DragLight::DragLight(int lightIndex, QWidget* parent) : QLabel(parent), m_light(lightIndex) {
  setObjectName(QString("DragLight(%1)").arg(lightIndex));
  setPixmap(bulbPicture(lightIndex == 0 ? QColor(255, 230, 60) : QColor(90, 120, 255)));
  setToolTip(QString("Drag over the view to move light %1").arg(lightIndex + 1));
  setCursor(Qt::OpenHandCursor);
}

// The position is sent in global coordinates, because the receiver measures it against the view
// and not against this handle.
void DragLight::mousePressEvent(QMouseEvent* event) {
  setCursor(Qt::ClosedHandCursor);
  emit dragged(m_light, event->globalPosition().toPoint());
}
// Qt keeps sending moves to the widget that took the press, so the drag goes on after the pointer
// has left the handle for the view.
void DragLight::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit dragged(m_light, event->globalPosition().toPoint());
}
void DragLight::mouseReleaseEvent(QMouseEvent*) { setCursor(Qt::OpenHandCursor); }

Frm_OpenGL::Frm_OpenGL(DesignShell& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_view(new OpenGLWindow(this)) {
  setObjectName("Frm_OpenGL");
  setWindowTitle("OpenGL Viewing Window");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_view, 1);

  m_lightPanel = new QWidget(this);
  m_lightPanel->setObjectName("Pnl_LightPosControl");
  auto* panel = new QHBoxLayout(m_lightPanel);
  panel->setContentsMargins(4, 2, 4, 2);
  m_progress = new QProgressBar(m_lightPanel);
  m_progress->setObjectName("Progress3D");
  m_progress->setRange(0, 100);
  m_progress->setValue(0);
  m_progress->setTextVisible(false);
  panel->addWidget(m_progress, 1);
  panel->addWidget(new QLabel("Lights:", m_lightPanel));
  for (int k = 0; k < 2; ++k) {
    m_handles[k] = new DragLight(k, m_lightPanel);
    panel->addWidget(m_handles[k]);
    connect(m_handles[k], &DragLight::dragged, this, &Frm_OpenGL::moveLight);
  }
  layout->addWidget(m_lightPanel);

  // This class reads the antialias level and the number of lights only at construction, while
  // rebuild() reads the detail, textures and pictures afresh each time. The second handle always
  // exists and is merely hidden when there is one light.
  const view3d::View3DSettings settings = view3d::readView3DSettings(shell.settingsStore());
  m_view->setAntiAliasLevel(settings.antiAliasLevel);
  m_handles[1]->setVisible(settings.twoLights);
  loadLightsAndMaterial();
  connect(m_view, &OpenGLWindow::progress, this, &Frm_OpenGL::showProgress);
  connect(m_view, &OpenGLWindow::snapshotRequested, this, &Frm_OpenGL::saveSnapshot);
}

// Fills the list anew so that index n is light n, which moveLight() relies on. The number is set
// before loading, as LoadLight() gets nothing else to tell the lights apart.
void Frm_OpenGL::loadLightsAndMaterial() {
  const view3d::View3DSettings settings = view3d::readView3DSettings(m_shell.settingsStore());
  std::vector<view3d::OpenGLLight>& lights = m_view->lights();
  lights.clear();
  for (int n = 0; n < (settings.twoLights ? 2 : 1); ++n) {
    view3d::OpenGLLight light;
    light.setNumber(n);
    view3d::LoadLight(m_shell.settingsStore(), light);
    lights.push_back(light);
  }
  view3d::LoadMaterial(m_shell.settingsStore(), m_view->material());
}

void Frm_OpenGL::showProgress(const QString& status, int percent) {
  // Not while the view itself paints: a progress bar repaints itself at once
  // when its value changes, and a paint in the middle of the view's frame
  // spoils the frame. The bar follows when the frame is done.
  if (m_view->painting()) {
    // The text and the percentage are copied into the queued call. With this window as its
    // context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, status, percent] { showProgress(status, percent); }, Qt::QueuedConnection);
    return;
  }
  m_progress->setValue(percent);
  m_shell.SetStatus(status);
  // Painted at once (no events are run): the build goes on after it.
  m_progress->repaint();
}

// Without a current board nothing happens and no message appears. A sampling error is reported,
// the bar goes back to 0, and the model already in the view is left alone.
bool Frm_OpenGL::rebuild() {
  const board::BoardList::Slot* slot = m_shell.boards().current();
  if (!slot) return false;
  const view3d::View3DSettings settings = view3d::readView3DSettings(m_shell.settingsStore());
  const auto tables = view3d::SampleBoard3D(slot->record, settings.detailLevel);
  if (!tables) {
    m_shell.prompter().message("K.O.R. Error", QString::fromStdString(tables.error().message),
                               QMessageBox::Ok, kor::qt::Icon::Exclamation);
    showProgress({}, 0);
    return false;
  }
  // Stays empty when textures are switched off, and the model is then built without them.
  std::vector<view3d::OpenGLTexture> textures;
  if (settings.plot.textured) {
    textures = loadTextureSet(m_shell, settings.textures, slot->record);
  }
  // The build runs to its end within this call and reports its progress through the function. The
  // textures are moved to the view only afterwards, since the build still reads them.
  view3d::BoardModel model =
      view3d::buildBoardModel(*tables, textures, [this](int percent, std::string_view status) {
        showProgress(QString::fromUtf8(status.data(), qsizetype(status.size())), percent);
      });
  const auto start = m_view->setModel(std::move(model), std::move(textures), settings.plot);
  // Uses the same tables and detail as the board itself, so the board is not sampled a second
  // time.
  buildGhost(slot->record, *tables, settings.detailLevel);
  // Without a start value the view mode and lighting stay as they are; modelBuilt is still sent,
  // with the empty value.
  if (start) {
    m_view->setViewMode(start->mode);
    m_view->setLighting(start->lighting);
  }
  showProgress({}, 100);
  emit modelBuilt(start);
  return true;
}

// Keeps a copy of the comparison it builds from, so followCompared() can tell later whether the
// session has moved on.
void Frm_OpenGL::buildGhost(const board::BoardRecord& current,
                            const shapelib::StationTables& tables, int detail) {
  const CompareGhost& ghost = m_shell.session().compare();
  m_ghostBuilt = ghost;
  m_view->setGhost(ghostModel(current, tables, ghost, detail));
}

// Leaves the board's own model alone and renews only the ghost. If there is no board or sampling
// fails, m_ghostBuilt keeps its old value, so the next call tries again.
void Frm_OpenGL::followCompared() {
  const CompareGhost& ghost = m_shell.session().compare();
  if (ghost.board == m_ghostBuilt.board && ghost.align == m_ghostBuilt.align) return;
  const board::BoardList::Slot* slot = m_shell.boards().current();
  if (!slot) return;
  const int detail = view3d::readView3DSettings(m_shell.settingsStore()).detailLevel;
  const auto tables = view3d::SampleBoard3D(slot->record, detail);
  if (tables) buildGhost(slot->record, *tables, detail);
}

void Frm_OpenGL::moveLight(int index, QPoint globalPosition) {
  std::vector<view3d::OpenGLLight>& lights = m_view->lights();
  // With a single light the list has one entry, and index 1 is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= lights.size()) return;
  const QPoint at = m_view->mapFromGlobal(globalPosition);
  // Ten units per pixel from the view's centre, with Y upwards. In a view of 800 by 600 the point
  // (500, 200) gives X 1000 and Y 1000. The settings are not written here.
  lights[std::size_t(index)].X = float(at.x() - m_view->width() / 2) * 10;
  lights[std::size_t(index)].Y = float(at.y() - m_view->height() / 2) * -10;
  m_view->update();
}

Status Frm_OpenGL::saveBitmap(const std::filesystem::path& path) {
  // The size is in device pixels: a view of 800 by 600 at a ratio of 1.5 gives a picture of 1200
  // by 900.
  const QImage image = m_view->renderImage(m_view->size() * m_view->devicePixelRatio(), Qt::black);
  if (image.isNull()) return Error{"The 3D view could not be drawn for the picture."};
  // The bitmap is first made in memory, so a failure to encode it leaves the target file
  // untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    return Error{"The picture could not be made."};
  }
  return files::writeFileSafely(path,
                                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

bool Frm_OpenGL::printView(QPrinter& printer) {
  const board::BoardList::Slot* slot = m_shell.boards().current();
  if (!slot) return false;
  // Drawn offscreen on white at twice the view's size, so the window's own
  // picture is untouched and the print is sharp.
  const QSizeF viewSize = m_view->size();
  // A view of 1000 by 700 is drawn at 2000 by 1400; neither side goes beyond 3000 pixels.
  const QSize pixels = (viewSize.toSize() * 2).boundedTo(QSize(3000, 3000));
  const QImage image = m_view->renderImage(pixels, Qt::white);
  const auto units = m_shell.displayUnits();
  return qt::printView3D(
             printer,
             printing::view3dPage(slot->record, units, viewSize.width(), viewSize.height()), image)
      .ok();
}

void Frm_OpenGL::saveSnapshot() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const std::filesystem::path path = view3d::nextSnapshotPath(folder.toStdString());
  // Starts as an error, which stands when the system names no pictures folder.
  Status saved = Error{"There is no folder for pictures."};
  if (!folder.isEmpty()) {
    // A folder that cannot be created is not reported here; writing the file then fails and gives
    // the message.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    saved = saveBitmap(path);
  }
  if (!saved) {
    m_shell.prompter().message("K.O.R. Error",
                               QString::fromStdString(saved.error().message) +
                                   " \"Saving the snapshot " +
                                   QString::fromStdString(path.filename().string()) + "\"",
                               QMessageBox::Ok, kor::qt::Icon::Exclamation);
    return;
  }
  m_shell.SetStatus("Snapshot saved as " + QString::fromStdString(path.string()));
}

}  // namespace kor::designer

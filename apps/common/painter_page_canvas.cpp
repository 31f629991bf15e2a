/*
 * Draws the core's page canvas through one QPainter that is opened on the paged device in the
 * constructor and stays open from page to page. The line, circle and text methods first call
 * prepare(), which loads pen, brush and mapping from the canvas state; filled boxes and pictures
 * work in plain device pixels instead. A clip to the printable area is set at the start and again
 * after each page change. finish() ends the job and reports the result, and the destructor ends a
 * job that is still open. The device must outlive the canvas.
 */
#include "apps/common/painter_page_canvas.h"

#include <QFontMetricsF>
#include <vector>

#include "apps/common/canvas_style.h"
#include "core/view3d/logo_texture.h"

namespace kor::qt {
namespace {

QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QImage programLogoImage() {
  const kor::view3d::OpenGLTexture logo = kor::view3d::logoTexture();
  // This QImage only wraps the texture's bytes, so it may not outlive `logo`; the mirrored image
  // returned below has its own pixels. A row is n * 4 bytes, 256 for n = 64.
  const QImage rows(logo.pixels.data(), logo.n, logo.n, logo.n * 4, QImage::Format_RGBA8888);
  // The texture's rows run from the bottom up.
  return rows.mirrored(false, true);
}

PainterPageCanvas::PainterPageCanvas(QPagedPaintDevice* device) : m_device(device) {
  m_painter.begin(device);
  // Pictures (the logos) keep their exact pixels in a PDF, not JPEG's.
  m_painter.setRenderHint(QPainter::LosslessImageRendering);
  clipToPrintableArea();
  // An ordinary map entry, so setPicture() can replace or remove the logo.
  m_pictures[kor::printing::Picture::ProgramLogo] = programLogoImage();
}

void PainterPageCanvas::setPicture(kor::printing::Picture which, const QImage& image) {
  if (image.isNull()) {
    m_pictures.erase(which);
  } else {
    m_pictures[which] = image;
  }
}

void PainterPageCanvas::setDrawing(kor::printing::Picture which, Drawing drawing) {
  // An empty function removes the entry, so picture() never calls one, which would throw.
  if (drawing) {
    m_drawings[which] = std::move(drawing);
  } else {
    m_drawings.erase(which);
  }
}

void PainterPageCanvas::fillRect(kor::canvas::Point topLeft, double width, double height,
                                 kor::canvas::Color color) {
  // Only the corner goes through toDevice(); width and height are taken as device pixels.
  const kor::canvas::Point at = toDevice(topLeft);
  // prepare() leaves a shift on the painter, and `at` already includes it. With a shift of (100,
  // 50), a corner mapped to (120, 60) would land at (220, 110) without this reset.
  m_painter.resetTransform();
  m_painter.fillRect(QRectF(at.x, at.y, width, height), toQColor(color));
}

void PainterPageCanvas::picture(kor::printing::Picture which, kor::canvas::Point topLeft,
                                double width, double height) {
  const kor::canvas::Point at = toDevice(topLeft);
  if (const auto drawing = m_drawings.find(which); drawing != m_drawings.end()) {
    // The drawing may change pen, font, clip or mapping; save and restore keep that from the calls
    // that follow.
    m_painter.save();
    m_painter.resetTransform();
    drawing->second(m_painter, QRectF(at.x, at.y, width, height));
    m_painter.restore();
    return;
  }
  const auto found = m_pictures.find(which);
  // A picture nobody supplied leaves its box blank and is no error.
  if (found == m_pictures.end()) return;
  m_painter.resetTransform();
  m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The image is stretched to fill the box, so the caller's width and height decide its
  // proportions.
  m_painter.drawImage(QRectF(at.x, at.y, width, height), found->second);
}

PainterPageCanvas::~PainterPageCanvas() {
  if (m_painter.isActive()) m_painter.end();
}

// A second call returns false, since the painter is no longer active after the first.
bool PainterPageCanvas::finish() { return m_painter.isActive() && m_painter.end(); }

bool PainterPageCanvas::newPage() {
  // The painter is tested first, so a job that never started or has ended asks the device for no
  // page.
  if (!m_painter.isActive() || !m_device->newPage()) return false;
  clipToPrintableArea();
  return true;
}

void PainterPageCanvas::clipToPrintableArea() {
  // Nothing lands in the margins: a template sheet shows exactly its own
  // stretch of the board, so neighbours join without repeating any of it.
  if (!m_painter.isActive()) return;
  // The clip rectangle is read in the current mapping, so a shift left by prepare() would move it
  // off the printable area.
  m_painter.resetTransform();
  m_painter.setClipRect(QRect(0, 0, width(), height()));
}

// Dots per inch over 2.54 cm: 300 dpi gives about 118.1 pixels per cm. The two axes are kept apart
// because a device may differ between them.
double PainterPageCanvas::pixelsPerCmX() const { return m_device->logicalDpiX() / 2.54; }
double PainterPageCanvas::pixelsPerCmY() const { return m_device->logicalDpiY() / 2.54; }

double PainterPageCanvas::lineHeight() const {
  // The metrics are taken for the device, not the screen, so that measured text matches the text
  // drawn by drawText().
  return QFontMetricsF(toQFont(font()), m_device).lineSpacing();
}

double PainterPageCanvas::textWidth(std::string_view utf8) const {
  return QFontMetricsF(toQFont(font()), m_device).horizontalAdvance(toQString(utf8));
}

int PainterPageCanvas::width() const { return m_device->width(); }
int PainterPageCanvas::height() const { return m_device->height(); }

// Each draw method calls this first, so changes to the canvas's pen, fill or origin take effect
// with the next shape.
void PainterPageCanvas::prepare() {
  QPen pen(toQColor(this->pen().color));
  pen.setWidthF(this->pen().width);
  pen.setStyle(toQtStyle(this->pen().style));
  m_painter.setPen(pen);
  m_painter.setBrush(fillTransparent() ? QBrush(Qt::NoBrush) : QBrush(toQColor(fillColor())));
  m_painter.setRenderHint(QPainter::Antialiasing, antialias());
  // The device position of the canvas's origin becomes the painter's shift, after which shapes can
  // be drawn in canvas coordinates. There is no scaling: one canvas unit is one device pixel.
  const kor::canvas::Point shift = toDevice({0, 0});
  m_painter.resetTransform();
  m_painter.translate(shift.x, shift.y);
}

void PainterPageCanvas::drawLine(kor::canvas::Point a, kor::canvas::Point b) {
  prepare();
  m_painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

void PainterPageCanvas::drawPolyline(std::span<const kor::canvas::Point> points) {
  prepare();
  std::vector<QPointF> qpoints;
  qpoints.reserve(points.size());
  for (auto pt : points) qpoints.emplace_back(pt.x, pt.y);
  m_painter.drawPolyline(qpoints.data(), static_cast<int>(qpoints.size()));
}

void PainterPageCanvas::drawCircle(kor::canvas::Point centre, double radius) {
  prepare();
  m_painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
}

void PainterPageCanvas::drawText(kor::canvas::Point at, std::string_view utf8) {
  prepare();
  const QFont font = toQFont(this->font());
  m_painter.setFont(font);
  // Qt draws text with the pen, and prepare() has just set the line colour there, so the text
  // colour must come after it.
  m_painter.setPen(toQColor(textColor()));
  // Qt places text by its baseline while `at` is the top of the line: a top of 100 with an ascent
  // of 12 puts the baseline at 112.
  m_painter.drawText(QPointF(at.x, at.y + QFontMetricsF(font, m_device).ascent()), toQString(utf8));
}

void PainterPageCanvas::doClear(kor::canvas::Color color) {
  m_painter.resetTransform();
  m_painter.fillRect(QRect(0, 0, width(), height()), toQColor(color));
}

}  // namespace kor::qt

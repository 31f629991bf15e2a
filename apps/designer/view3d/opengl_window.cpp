/*
 * Draws a board model with fixed-function OpenGL in a Qt widget, on screen or into an image of a
 * chosen size, and turns mouse and key input into camera moves. The setters store state and leave
 * the GL work to drawScene(), which runs with the context current and first compiles a changed
 * model into display lists. boardPass() then sets lights, camera and material, replays the list of
 * the current mode and adds the ghost. With antialiasing on, antiAliasPass() runs boardPass() once
 * per shifted projection and averages the frames.
 */
#include "apps/designer/view3d/opengl_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <cmath>

#include "core/designer/compare_ghost.h"
#include "core/view3d/jitter.h"

namespace kor::designer {

namespace {

using view3d::BoardModel;
using view3d::ModelLine;
using view3d::OpenGLTriangleStrip;
using view3d::OpenGLVertex;

// List numbers 1..5 as offsets from the base.
constexpr int kWireframeList = 0;
// These offsets also index m_listBuilt, so the flags in setModel() must stand in this same order.
// compileLists() reserves five list names and freeLists() deletes five; another list means
// changing both counts as well.
constexpr int kRenderedList = 1;
constexpr int kVolumeList = 2;
constexpr int kSolidList = 3;
constexpr int kTexturedList = 4;

constexpr GLenum kRgba16F = 0x881A;
constexpr GLenum kClampToEdge = 0x812F;

// A zero normal is not sent: the vertex then keeps the last normal GL was given, where a zero one
// would lose its directional shading.
void issue(const OpenGLVertex& v) {
  const auto& n = v.norm();
  if (n[0] != 0.0f || n[1] != 0.0f || n[2] != 0.0f) glNormal3f(n[0], n[1], n[2]);
  glVertex3f(v.x, v.y, v.z);
}

// The vertex pushed out along its normal by an eighth: the solid picture's
// lines stand just off the white surface.
void issuePushed(const OpenGLVertex& v) {
  const auto& n = v.norm();
  if (n[0] != 0.0f || n[1] != 0.0f || n[2] != 0.0f) glNormal3f(n[0], n[1], n[2]);
  // A vertex at z = 2 with normal (0, 0, 1) lands at z = 2.125. One with a zero normal stays where
  // it is.
  glVertex3f(v.x + n[0] / 8, v.y + n[1] / 8, v.z + n[2] / 8);
}

// Sets no colour of its own, so a list made from it takes whatever colour is current when it is
// replayed. The solid picture and the ghost both depend on that.
void drawLines(const BoardModel& model, bool pushed) {
  for (const ModelLine& line : view3d::wireframeLines(model)) {
    glBegin(line.closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const std::uint32_t v : line.vertices) {
      pushed ? issuePushed(model.vertices[v]) : issue(model.vertices[v]);
    }
    glEnd();
  }
}

void drawCaps(const BoardModel& model) {
  for (const ModelLine& cap : view3d::endCaps(model)) {
    // GL_POLYGON needs a convex outline, and the cap's vertices must be wound like the strips, or
    // face culling would drop the cap.
    glBegin(GL_POLYGON);
    for (const std::uint32_t v : cap.vertices) issue(model.vertices[v]);
    glEnd();
  }
}

// With textured false neither the ids nor GL's texture state are touched, which is why callers may
// pass an empty id list.
void drawStrip(const BoardModel& model, const OpenGLTriangleStrip& strip, bool textured,
               const std::vector<unsigned>& textureIds) {
  bool withCoords = false;
  if (textured) {
    const int t = strip.texture();
    // A negative or too large index, or an id of 0 for a picture that was not uploaded, means the
    // strip is drawn plain.
    if (t >= 0 && static_cast<std::size_t>(t) < textureIds.size() && textureIds[std::size_t(t)]) {
      glBindTexture(GL_TEXTURE_2D, textureIds[std::size_t(t)]);
      glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      glEnable(GL_TEXTURE_2D);
      // Coordinates are sent only when there is exactly one per vertex, because the loop below
      // reads both arrays with the same index.
      withCoords = strip.textureCoords().size() == strip.Vertices().size();
    } else {
      // The strip before this one may have left texturing on.
      glDisable(GL_TEXTURE_2D);
    }
  }
  glBegin(GL_TRIANGLE_STRIP);
  const auto& vertices = strip.Vertices();
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    if (withCoords) glTexCoord2f(strip.textureCoords()[k].u, strip.textureCoords()[k].v);
    issue(model.vertices[vertices[k]]);
  }
  glEnd();
}

void setMaterialColour(float r, float g, float b, float a) {
  const GLfloat colour[4] = {r, g, b, a};
  // The strips show their GL back faces, yet the front material is the right one to set: two-sided
  // lighting is not turned on here, and GL then lights both sides with the front material.
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour);
}

// A full-view quad of a framebuffer's texture, for summing and showing the
// antialias frames.
void drawTextureQuad(GLuint texture) {
  // With both matrices at the identity, the corners at -1 and 1 fall on the edges of the viewport.
  // The matrices and the disabled depth test, lighting and culling are not restored;
  // setProjection() and boardPass() set them again before the next board is drawn.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Modulating multiplies the picture by the current colour, so the caller must set that colour
  // first: the frame's weight when summing, white when showing the sum.
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

}  // namespace

// The format has to be set before the widget is first shown, as the context is created from it.
// Display lists and glBegin need the compatibility profile.
OpenGLWindow::OpenGLWindow(QWidget* parent) : QOpenGLWidget(parent) {
  setObjectName("OpenGLWindow");
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setDepthBufferSize(24);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  setFormat(format);
}

OpenGLWindow::~OpenGLWindow() {
  // Without a context nothing was ever created in GL. Otherwise the context must be current while
  // lists, textures and framebuffers are deleted, so the two buffers are reset here instead of
  // being left to the member destructors, which run after doneCurrent().
  if (isValid()) {
    makeCurrent();
    freeLists();
    m_sampleBuffer.reset();
    m_sumBuffer.reset();
    doneCurrent();
  }
}

// Changes the default that later surfaces start from, the constructor's format included, so it has
// to run before the first window is created.
void OpenGLWindow::useCompatibilityProfile() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
}

// Takes over the model and its textures, marks the lists stale and returns the mode and lighting
// to start with, or nothing when no picture was asked for. It does not switch the mode itself.
// With solid and volume chosen but no wireframe, the answer is Solid, unlit.
std::optional<OpenGLWindow::Start> OpenGLWindow::setModel(
    BoardModel model, std::vector<view3d::OpenGLTexture> textures, const PlotSettings& plot) {
  m_model = std::move(model);
  m_textures = std::move(textures);
  m_plot = plot;
  m_hasModel = true;
  m_listsStale = true;
  // The solid picture replays the rendered list for its white surface, so choosing solid builds
  // that list too.
  m_listBuilt = {plot.wireframe, plot.rendered || plot.solid, plot.volume, plot.solid,
                 plot.textured};
  update();
  // The first built picture in this order, with its lighting.
  if (plot.wireframe) return Start{View3DMode::Wireframe, true};
  // Solid starts unlit because replay() paints it with glColor, which GL ignores while lighting is
  // on.
  if (plot.solid) return Start{View3DMode::Solid, false};
  if (plot.volume) return Start{View3DMode::Volume, true};
  if (plot.rendered) return Start{View3DMode::Rendered, true};
  if (plot.textured) return Start{View3DMode::Textured, true};
  return std::nullopt;
}

// Passing nothing removes the ghost: the next ghostPass() deletes the old list and compiles no new
// one.
void OpenGLWindow::setGhost(std::optional<BoardModel> ghost) {
  m_ghost = std::move(ghost);
  m_ghostStale = true;
  update();
}

void OpenGLWindow::setGhostShown(bool on) {
  m_ghostShown = on;
  update();
}

bool OpenGLWindow::modeBuilt(View3DMode mode) const {
  if (!m_hasModel) return false;
  switch (mode) {
    case View3DMode::Wireframe:
      return m_listBuilt[kWireframeList];
    case View3DMode::Volume:
      return m_listBuilt[kVolumeList];
    case View3DMode::Rendered:
      // The list flag will not do here: it is also true when the rendered list was built merely to
      // serve the solid picture.
      return m_plot.rendered;
    case View3DMode::Solid:
      return m_listBuilt[kSolidList];
    case View3DMode::Textured:
      return m_listBuilt[kTexturedList];
  }
  return false;
}

// Choosing a mode whose list was not built is allowed; replay() then draws no board, leaving the
// background and any ghost.
void OpenGLWindow::setViewMode(View3DMode mode) {
  m_mode = mode;
  update();
}

void OpenGLWindow::setLighting(bool on) {
  m_lighting = on;
  update();
}

// Levels outside 0 to 6 are pulled to the nearer end, so 9 becomes 6. No repaint is requested; the
// level takes effect with the next antialiased frame.
void OpenGLWindow::setAntiAliasLevel(int level) { m_antiAliasLevel = std::clamp(level, 0, 6); }

void OpenGLWindow::initializeGL() {
  glEnable(GL_DEPTH_TEST);
  // The model's strips are wound so that their outer side is the GL back
  // face: that is the side drawn.
  glFrontFace(GL_CCW);
  glCullFace(GL_FRONT);
  glEnable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 1);
  // A new context holds no lists, so a model set before this point is compiled at the next draw.
  m_listsStale = m_hasModel;
}

// Must run with the context current. Names are zeroed after deletion so that a second call does
// nothing harmful and replay() can tell that there is no list.
void OpenGLWindow::freeLists() {
  if (m_listBase != 0) glDeleteLists(m_listBase, 5);
  m_listBase = 0;
  if (m_ghostList != 0) glDeleteLists(m_ghostList, 1);
  m_ghostList = 0;
  // The ghost's list goes too, so a ghost that is still set has to be compiled again by
  // ghostPass().
  m_ghostStale = m_ghost.has_value();
  if (!m_textureIds.empty()) {
    // Entries of 0, left for pictures that were not uploaded, are ignored by GL.
    glDeleteTextures(static_cast<GLsizei>(m_textureIds.size()), m_textureIds.data());
  }
  m_textureIds.clear();
}

// Rebuilds textures and lists from the stored model. The lists keep copies of the vertices as they
// are now, so a later change to the model shows only after another compile.
void OpenGLWindow::compileLists() {
  freeLists();
  m_listsStale = false;
  m_listBase = glGenLists(5);
  if (m_listBase == 0) return;

  // One texture object per texture that can be laid on the board.
  m_textureIds.assign(m_textures.size(), 0);
  for (std::size_t t = 0; t < m_textures.size(); ++t) {
    const view3d::OpenGLTexture& texture = m_textures[t];
    // The id stays 0 here, which drawStrip() reads as no texture.
    if (!m_listBuilt[kTexturedList] || !texture.usable()) continue;
    glGenTextures(1, &m_textureIds[t]);
    glBindTexture(GL_TEXTURE_2D, m_textureIds[t]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.n, texture.n, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    const GLint wrap = texture.Repeat() ? GL_REPEAT : GLint(kClampToEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Only the full-size level is uploaded, so the filter must be one without mipmaps; with GL's
    // default minifying filter the texture would be incomplete and not applied.
    const auto filter = [](std::int32_t f) {
      return f == view3d::kGlLinear ? GL_LINEAR : GL_NEAREST;
    };
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(texture.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(texture.minFilter));
  }

  auto allStrips = [this](bool texturedDeck) {
    for (const auto& strip : m_model.deckStrips)
      drawStrip(m_model, strip, texturedDeck, m_textureIds);
    // The last deck strip may leave texturing on, and the bottom and the caps are to be plain.
    if (texturedDeck) glDisable(GL_TEXTURE_2D);
    for (const auto& strip : m_model.leftBottomStrips) drawStrip(m_model, strip, false, {});
    for (const auto& strip : m_model.rightBottomStrips) drawStrip(m_model, strip, false, {});
    drawCaps(m_model);
  };
  const struct {
    int list;
    const char* status;
    int percent;
  } steps[] = {{kWireframeList, "Preparing Wireframe Model", 80},
               {kSolidList, "Preparing Solid Model", 84},
               {kVolumeList, "Preparing Volume Model", 88},
               {kRenderedList, "Preparing Rendered Model", 92},
               {kTexturedList, "Preparing Texture Model", 96}};
  for (const auto& step : steps) {
    // Skipped lists keep their reserved name but have no content; the checks in replay() keep them
    // from being called.
    if (!m_listBuilt[static_cast<std::size_t>(step.list)]) continue;
    emit progress(step.status, step.percent);
    // GL_COMPILE records without drawing, so nothing appears on the target while the lists are
    // built.
    glNewList(m_listBase + GLuint(step.list), GL_COMPILE);
    switch (step.list) {
      case kWireframeList:
        drawLines(m_model, false);
        break;
      case kSolidList:
        drawLines(m_model, true);
        break;
      case kVolumeList: {
        for (const auto* group :
             {&m_model.deckStrips, &m_model.leftBottomStrips, &m_model.rightBottomStrips}) {
          for (std::size_t k = 0; k < group->size(); ++k) {
            // The colour runs from blue at shade 0 to yellow at shade 1; a shade of 0.25 gives
            // (0.25, 0.25, 0.75). The index starts again in each group, so strips with the same
            // position on deck and bottom share a colour.
            const float r = m_model.sizeShade(k);
            setMaterialColour(r, r, 1 - r, 1);
            drawStrip(m_model, (*group)[k], false, {});
          }
        }
        // The caps take the colour of the last strip drawn, since material settings stay in force
        // within the list.
        drawCaps(m_model);
        break;
      }
      case kRenderedList:
        allStrips(false);
        break;
      case kTexturedList:
        allStrips(true);
        break;
    }
    glEndList();
  }
  emit progress({}, 100);
}

// Loads the projection and leaves the model-view matrix at the identity, which boardPass() relies
// on to place the lights. Sizes below 1 count as 1 to avoid dividing by zero.
void OpenGLWindow::setProjection(int width, int height, double pixelDx, double pixelDy) {
  const double aspect = double(std::max(width, 1)) / double(std::max(height, 1));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (pixelDx == 0.0 && pixelDy == 0.0) {
    gluPerspective(m_camera.fieldOfView, aspect, view3d::kNearPlane, view3d::kFarPlane);
  } else {
    // The same frustum shifted by a fraction of a pixel.
    const double half = m_camera.fieldOfView * M_PI / 180.0 / 2.0;
    // The field of view is the vertical angle, so half of it gives the top edge, and the aspect
    // ratio gives the right one.
    const double top = view3d::kNearPlane * std::tan(half);
    const double right = top * aspect;
    // The near plane is 2 * right wide over width pixels. With a near plane of 1, a 90 degree
    // field and 800 by 600 pixels, right is 1.333 and one pixel 0.00333, so an offset of 0.5 moves
    // both sides by -0.00167. Moving the frustum left moves the picture right.
    const double dx = -(pixelDx * 2 * right / std::max(width, 1));
    const double dy = -(pixelDy * 2 * top / std::max(height, 1));
    glFrustum(-right + dx, right + dx, -top + dy, top + dy, view3d::kNearPlane, view3d::kFarPlane);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void OpenGLWindow::replay() {
  if (m_listBase == 0) return;
  switch (m_mode) {
    case View3DMode::Wireframe:
      if (m_listBuilt[kWireframeList]) glCallList(m_listBase + kWireframeList);
      break;
    case View3DMode::Volume:
      if (m_listBuilt[kVolumeList]) glCallList(m_listBase + kVolumeList);
      break;
    case View3DMode::Rendered:
      if (m_listBuilt[kRenderedList]) glCallList(m_listBase + kRenderedList);
      break;
    case View3DMode::Solid:
      if (m_listBuilt[kSolidList]) {
        // The lines list carries no colour, so red set here applies to it, and white to the
        // surface after it. The depth test hides the lines behind the surface.
        glColor3f(1, 0, 0);
        glCallList(m_listBase + kSolidList);
        glColor3f(1, 1, 1);
        glCallList(m_listBase + kRenderedList);
      }
      break;
    case View3DMode::Textured:
      if (m_listBuilt[kTexturedList]) glCallList(m_listBase + kTexturedList);
      glDisable(GL_TEXTURE_2D);
      break;
  }
}

void OpenGLWindow::boardPass() {
  // Both are switched on in every pass because drawTextureQuad() turns them off between antialias
  // frames.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  if (m_lighting) {
    glEnable(GL_LIGHTING);
    // Set with the model-view matrix at the identity: the lights stay with
    // the camera.
    for (const view3d::OpenGLLight& light : m_lights) {
      const GLenum id = GLenum(light.id);
      glLightfv(id, GL_AMBIENT, light.ambient.data());
      glLightfv(id, GL_DIFFUSE, light.diffuse.data());
      glLightfv(id, GL_SPECULAR, light.specular.data());
      // The fourth value is GL's w: 0 makes a directional light, any other value one with a
      // position.
      const GLfloat position[4] = {light.X, light.Y, light.Z, light.Direction};
      glLightfv(id, GL_POSITION, position);
      glEnable(id);
    }
  } else {
    glDisable(GL_LIGHTING);
  }
  glPushMatrix();
  // GL applies these to a vertex in reverse: roll first, then pitch, then yaw, and last the pan
  // and the step back from the eye. Another order would turn the board about different axes.
  glTranslatef(m_camera.panX, m_camera.panY, -float(view3d::kViewDistance));
  glRotatef(m_camera.yaw, 0, 1, 0);
  glRotatef(m_camera.pitch, 1, 0, 0);
  glRotatef(m_camera.roll, 0, 0, 1);
  // Set again in each pass, as the volume list leaves its own strip colours behind.
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, m_material.colour.data());
  // GL rejects a shininess outside 0 to 128 and would keep the previous one.
  glMaterialf(GL_FRONT, GL_SHININESS, std::clamp(m_material.Shiny, 0.0f, 128.0f));
  glMaterialfv(GL_FRONT, GL_SPECULAR, m_material.specular.data());
  replay();
  ghostPass();
  glPopMatrix();
}

// The ghost's wire frame in its light colour, unlit and dashed, seen through
// the board so a smaller compared board shows inside a larger one.
void OpenGLWindow::ghostPass() {
  // Compiled here rather than in setGhost(), because the context is sure to be current while
  // painting.
  if (m_ghostStale) {
    if (m_ghostList != 0) glDeleteLists(m_ghostList, 1);
    m_ghostList = 0;
    m_ghostStale = false;
    if (m_ghost && (m_ghostList = glGenLists(1)) != 0) {
      glNewList(m_ghostList, GL_COMPILE);
      drawLines(*m_ghost, false);
      glEndList();
    }
  }
  if (!m_ghostShown || m_ghostList == 0) return;
  // Saves the enabled states, the colour and the stipple, so the next pass over the board finds
  // them unchanged.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_LINE_STIPPLE);
  // The pattern draws four pixels and skips four.
  glLineStipple(1, 0x0F0F);
  glColor3ub(kGhostColour.r, kGhostColour.g, kGhostColour.b);
  glCallList(m_ghostList);
  glPopAttrib();
}

// Renders the board once per offset into the sample buffer, adds each frame times its weight to
// the sum buffer, then copies the sum to the target framebuffer. With 8 offsets the weight is
// 0.125, and a white edge covering a pixel in 2 frames on black ends at 0.25.
void OpenGLWindow::antiAliasPass(int width, int height, unsigned target) {
  const QSize size(width, height);
  if (!m_sampleBuffer || m_sampleBuffer->size() != size) {
    m_sampleBuffer = std::make_unique<QOpenGLFramebufferObject>(
        size, QOpenGLFramebufferObject::CombinedDepthStencil);
    // Half-float channels keep the small weighted parts; with 8 bits each addition would be
    // rounded and dark tones would be lost.
    m_sumBuffer = std::make_unique<QOpenGLFramebufferObject>(
        size, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D, kRgba16F);
  }
  const auto offsets = view3d::jitterOffsets(m_antiAliasLevel);
  const float weight = 1.0f / float(offsets.size());
  GLfloat clear[4];
  // Kept because the sum starts from transparent black while each sample frame needs the caller's
  // background.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  m_sumBuffer->bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    m_sampleBuffer->bind();
    glViewport(0, 0, width, height);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setProjection(width, height, offsets[i].first, offsets[i].second);
    boardPass();
    // Add this frame, weighted, to the sum.
    m_sumBuffer->bind();
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    // Plain addition: the weight is already in the quad's colour, so blending must not scale
    // anything again.
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(weight, weight, weight, weight);
    drawTextureQuad(m_sampleBuffer->texture());
    glDisable(GL_BLEND);
    emit progress(QStringLiteral("Antialiasing"), int(100 * (i + 1) / offsets.size()));
    // A listener that paints the window at once makes the window's own
    // context current: the next frame must still go to ours.
    if (QOpenGLContext::currentContext() != context()) makeCurrent();
  }
  // The target is bound by its number, since it may be renderImage()'s buffer and not the widget's
  // own.
  QOpenGLContext::currentContext()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  // The view is opaque whatever alpha the frames summed to.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // With alpha writes off, the 1 from the clear above stays in the target.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glColor4f(1, 1, 1, 1);
  drawTextureQuad(m_sumBuffer->texture());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  emit progress({}, 0);
  if (QOpenGLContext::currentContext() != context()) makeCurrent();
}

void OpenGLWindow::drawScene(int width, int height, const QColor& background) {
  // The whole frame, the lists compiled for it included, counts as painting:
  // a listener that repainted the window at once from its progress would
  // flush the window in the middle of the frame, leave another context
  // current and lose the rest of the frame, a black view until the next.
  m_painting = true;
  if (m_listsStale) compileLists();
  glClearColor(GLfloat(background.redF()), GLfloat(background.greenF()),
               GLfloat(background.blueF()), 1);
  GLint target = 0;
  // The widget paints into a framebuffer of its own and renderImage() binds another, so the number
  // is asked for instead of assuming 0.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  if (m_antiAlias) {
    antiAliasPass(width, height, GLuint(target));
  } else {
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setProjection(width, height, 0, 0);
    boardPass();
  }
  m_painting = false;
}

void OpenGLWindow::paintGL() {
  const qreal ratio = devicePixelRatioF();
  // GL works in device pixels: a width of 801 at a ratio of 1.5 becomes 1202.
  drawScene(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)), Qt::black);
}

// Draws the current view through drawScene() into an off-screen buffer. An uninitialised widget,
// an empty size or a buffer that cannot be created gives a null image.
QImage OpenGLWindow::renderImage(QSize size, const QColor& background) {
  if (!isValid() || size.isEmpty()) return {};
  makeCurrent();
  QOpenGLFramebufferObject buffer(size, QOpenGLFramebufferObject::CombinedDepthStencil);
  QImage image;
  if (buffer.isValid() && buffer.bind()) {
    drawScene(size.width(), size.height(), background);
    image = buffer.toImage();
    buffer.release();
  }
  glClearColor(0, 0, 0, 1);
  doneCurrent();
  return image;
}

// ---------------------------------------------------------------------------
// The mouse and the keys turn, pan and zoom the camera.

void OpenGLWindow::mousePressEvent(QMouseEvent* event) {
  setCursor(Qt::ClosedHandCursor);
  const QPointF p = event->position();
  const Qt::KeyboardModifiers mods = event->modifiers();
  m_dragButtons = event->buttons();
  // The modifiers of the press decide the whole drag, so letting go of Alt or Shift halfway does
  // not change what it does.
  m_dragModifiers = mods;
  const bool alt = mods & Qt::AltModifier;
  const bool shift = mods & Qt::ShiftModifier;
  // The cases must match those in mouseMoveEvent() and mouseReleaseEvent(), so that an axis moved
  // there has had its Down call here.
  if (event->button() == Qt::LeftButton && !alt) {
    m_camera.YawDown(float(p.x()));
    m_camera.PitchDown(float(p.y()));
  } else if (event->button() == Qt::LeftButton && alt) {
    m_camera.XDown(float(p.x()));
    m_camera.YDown(float(p.y()));
  } else if (event->button() == Qt::RightButton && shift) {
    m_camera.FieldDown(float(p.y()));
  } else if (event->button() == Qt::RightButton && !alt) {
    m_camera.RollDown(float(p.x()));
  }
}

void OpenGLWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const bool alt = m_dragModifiers & Qt::AltModifier;
  const bool shift = m_dragModifiers & Qt::ShiftModifier;
  if (event->buttons() & Qt::LeftButton) {
    if (alt) {
      m_camera.X(float(p.x()));
      m_camera.Y(float(p.y()));
    } else {
      m_camera.Yaw(float(p.x()));
      m_camera.Pitch(float(p.y()));
    }
  } else if ((event->buttons() & Qt::RightButton) && !shift && !alt) {
    m_camera.Roll(float(p.x()));
  } else {
    // Nothing moved, so there is no signal or repaint. A right drag with Shift ends up here until
    // the button is released.
    return;
  }
  emit cameraMoved();
  update();
}

void OpenGLWindow::mouseReleaseEvent(QMouseEvent* event) {
  setCursor(Qt::OpenHandCursor);
  if (event->button() == Qt::RightButton && (m_dragModifiers & Qt::ShiftModifier)) {
    // The field of view changes when the button is let go.
    m_camera.Field_of_View(float(event->position().y()));
    emit cameraMoved();
    update();
  }
}

namespace {

// With NumLock on, the pad's digits and decimal point arrive as characters;
// they move the camera as the arrow keys, Insert and Delete they carry with
// NumLock off.
int padNavigationKey(int key) {
  switch (key) {
    case Qt::Key_4:
      return Qt::Key_Left;
    case Qt::Key_6:
      return Qt::Key_Right;
    case Qt::Key_8:
      return Qt::Key_Up;
    case Qt::Key_2:
      return Qt::Key_Down;
    case Qt::Key_0:
      return Qt::Key_Insert;
    case Qt::Key_Period:
    // Some keyboard layouts send a comma from the pad's decimal key.
    case Qt::Key_Comma:
      return Qt::Key_Delete;
    default:
      return key;
  }
}

}  // namespace

void OpenGLWindow::keyPressEvent(QKeyEvent* event) {
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  const bool modified =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  view3d::ViewCamera& c = m_camera;
  // Only pad keys are translated; the digits of the main row must not move the camera.
  switch (keypad ? padNavigationKey(event->key()) : event->key()) {
    case Qt::Key_Left:
      // A key press imitates a drag from 0 to 10 units either way, using the same camera calls as
      // the mouse. A modifier pans instead of turning.
      modified ? (c.XDown(0), c.X(-10)) : (c.YawDown(0), c.Yaw(-10));
      break;
    case Qt::Key_Right:
      modified ? (c.XDown(0), c.X(10)) : (c.YawDown(0), c.Yaw(10));
      break;
    case Qt::Key_Up:
      modified ? (c.YDown(0), c.Y(10)) : (c.PitchDown(0), c.Pitch(-10));
      break;
    case Qt::Key_Down:
      modified ? (c.YDown(0), c.Y(-10)) : (c.PitchDown(0), c.Pitch(10));
      break;
    case Qt::Key_Insert:
      if (modified) return;
      c.RollDown(0), c.Roll(-10);
      break;
    case Qt::Key_Delete:
      if (modified) return;
      c.RollDown(0), c.Roll(10);
      break;
    case Qt::Key_Asterisk:
      if (keypad) emit snapshotRequested();
      // The camera has not moved, so the signal and repaint at the end are passed over.
      return;
    case Qt::Key_Plus:
      if (!keypad) return;
      c.ZoomIn();
      break;
    case Qt::Key_Minus:
      if (!keypad) return;
      c.ZoomOut();
      break;
    default:
      QOpenGLWidget::keyPressEvent(event);
      return;
  }
  // Reached only by the cases that changed the camera.
  emit cameraMoved();
  update();
}

}  // namespace kor::designer

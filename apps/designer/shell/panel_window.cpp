/*
 * Builds the panel windows from one table of captions, object names and sizes, and converts
 * between places kept in twips and windows laid out in pixels. The calls have an order: construct,
 * then settleIn to join the panel area, then place to put a stored position and state back.
 * placeTwips reads the position out again for storing, whether or not the window is minimised at
 * that moment.
 */
#include "apps/designer/shell/panel_window.h"

#include <QIcon>
#include <QMdiArea>
#include <QPixmap>

#include "core/designer/shell_rules.h"

namespace kor::designer {
namespace {

struct PanelInfo {
  const char* caption;
  const char* objectName;
  QSize size;  // the content's size in pixels until the panel's controls set it
};

// An id outside the listed cases gets empty names and a 100 by 100 content area.
PanelInfo info(PanelId id) {
  switch (id) {
    case PanelId::kPlanLengths:
      return {"Plan Lengths", "PlanLengths", {158, 128}};
    case PanelId::kWidths:
      return {"Widths", "Widths", {140, 148}};
    case PanelId::kPlanAngles:
      return {"Plan Angles", "PlanAngles", {150, 96}};
    case PanelId::kPlanRoundness:
      return {"Plan Roundness", "PlanRound", {145, 18}};
    case PanelId::kFoilLengths:
      return {"Foil Lengths", "FoilLengths", {150, 148}};
    case PanelId::kThickness:
      return {"Thickness", "Thickness", {130, 168}};
    case PanelId::kRockerLift:
      return {"Rocker Lift", "Lifts", {130, 148}};
    case PanelId::kDeckAngles:
      return {"Deck Angles", "DeckAngles", {130, 168}};
    case PanelId::kKickAngles:
      return {"Kick Angles", "KickAngles", {130, 148}};
    case PanelId::kWingers:
      return {"Wingers", "Wingers", {158, 96}};
    case PanelId::kWatchWindow:
      return {"Watch Window", "Frm_Watch", {220, 128}};
  }
  return {"", "", {100, 100}};
}

}  // namespace

QString panelCaption(PanelId id) { return QString::fromLatin1(info(id).caption); }
QString panelObjectName(PanelId id) { return QString::fromLatin1(info(id).objectName); }

PanelWindow::PanelWindow(PanelId id, QWidget* parent)
    : QMdiSubWindow(parent), m_id(id), m_content(new QWidget) {
  setObjectName(panelObjectName(id));
  setWindowTitle(panelCaption(id));
  // With a null icon Qt may draw a default one, so one transparent pixel keeps the caption free of
  // a picture.
  QPixmap noIcon(1, 1);
  noIcon.fill(Qt::transparent);
  setWindowIcon(QIcon(noIcon));
  // A close then just hides the window, so pointers to it and to its content stay valid.
  setAttribute(Qt::WA_DeleteOnClose, false);
  m_content->setObjectName(panelObjectName(id) + "Content");
  // An empty widget has no size hint of its own; the minimum gives adjustSize and the later resize
  // something to work from.
  m_content->setMinimumSize(info(id).size);
  setWidget(m_content);
  adjustSize();
}

void PanelWindow::settleIn(QMdiArea* area) {
  area->addSubWindow(this);
  // A caption and a minimise button: the panels belong to the main window
  // for its whole life and are never closed by the user. Set once the panel
  // area owns the window, which gives a child window its standard buttons.
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint);
  setSystemMenu(nullptr);
  // The new flags change the frame, so the size is worked out again. expandedTo takes the larger
  // value per direction: 150 by 90 with 120 by 100 gives 150 by 100.
  resize(sizeHint().expandedTo(minimumSizeHint()));
}

// Any value but kPanelMinimised counts as normal, and a window already in the wanted state is left
// alone.
void PanelWindow::setPanelState(int state) {
  if (state == kPanelMinimised) {
    if (!isMinimized()) showMinimized();
  } else if (isMinimized() || isMaximized()) {
    showNormal();
  }
}

void PanelWindow::place(int state, int xTwips, int yTwips) {
  hide();
  // Moving a minimised window would shift its small title bar and leave the place it restores to
  // unchanged.
  if (isMinimized() || isMaximized()) showNormal();
  move(pixelsFromTwips(xTwips), pixelsFromTwips(yTwips));
  show();
  // Minimising comes last, so the place just set becomes the normal geometry that placeTwips
  // reads.
  setPanelState(state);
}

QPoint PanelWindow::placeTwips() const {
  const QRect normal = isMinimized() ? normalGeometry() : geometry();
  return {twipsFromPixels(normal.x()), twipsFromPixels(normal.y())};
}

}  // namespace kor::designer

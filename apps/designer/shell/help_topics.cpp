/*
 * Finds the help page for a window by comparing its class name with a table, then doing the same
 * for its parent, and so on up the chain. When no window of the chain has an entry, the design
 * mode picks the page. The main window has no entry of its own, so its page always comes from the
 * mode.
 */
#include "apps/designer/shell/help_topics.h"

#include <QMetaObject>
#include <QWidget>
#include <iterator>

namespace kor::designer {
namespace {

struct Topic {
  const char* windowClass;  // without its namespace
  const char* page;
};

// The names must match the class names exactly; a window whose class is renamed falls back to its
// parent's page or the mode's.
constexpr Topic kTopics[] = {
    {"Frm_Specs", "analysis.html#compare"},
    {"Frm_PlanOpt", "shape-options.html"},
    {"Frm_FoilOpt", "shape-options.html"},
    {"Frm_RailDesign", "rails.html"},
    {"Frm_VDesign", "rails.html#v"},
    {"ManInfo", "fittings.html"},
    {"Frm_Comments", "fittings.html#comments"},
    {"DatumChange", "fittings.html#datum"},
    {"Frm_Order", "printing.html#order"},
    {"Frm_PrintSetup", "printing.html#setup"},
    {"Frm_FullSize", "printing.html#fullsize"},
    {"Frm_Calibrate", "printing.html#fullsize"},
    {"Frm_Company", "printing.html#company"},
    {"Frm_Resize_Wiz", "resizing.html"},
    {"Frm_AddWatch", "panels.html#watch"},
    {"Frm_Control3D", "view3d.html#options"},
    {"Frm_Light", "view3d.html#lights"},
    {"Frm_Materials", "view3d.html#lights"},
    {"Frm_TextureSelect", "view3d.html#options"},
};

QString className(const QWidget* window) {
  const QString full = QString::fromLatin1(window->metaObject()->className());
  // lastIndexOf gives -1 for a name without a colon, and mid(0) then keeps it whole;
  // "kor::designer::ManInfo" becomes "ManInfo".
  return full.mid(full.lastIndexOf(':') + 1);
}

}  // namespace

QString helpTopic(const QWidget* window, DesignMode mode) {
  // A window opened by another (a message, a file dialog) is explained with
  // the window it belongs to.
  for (const QWidget* w = window; w; w = w->parentWidget()) {
    const QString name = className(w);
    for (const Topic& topic : kTopics) {
      if (name == QLatin1String(topic.windowClass)) return QString::fromLatin1(topic.page);
    }
  }
  switch (mode) {
    case DesignMode::Viewer3D:
      return "view3d.html";
    case DesignMode::ShapeAnalysis:
      return "analysis.html";
    default:
      return "panels.html";
  }
}

}  // namespace kor::designer

#pragma once
// Which help page belongs to which of the designer's windows, for F1: the
// page (and the place on it) that explains the window. The main window's
// page follows the design mode it shows.

#include <QString>

#include "core/designer/design_mode.h"

class QWidget;

namespace kor::designer {

// A page of the help folder, "rails.html" or "rails.html#v".
QString helpTopic(const QWidget* window, DesignMode mode);

}  // namespace kor::designer

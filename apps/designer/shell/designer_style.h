#pragma once
// The designer's look: the Fusion style with a light palette and a few
// style rules for the tool bars, the status bar and the panel windows.

class QApplication;

namespace kor::designer {

void applyDesignerStyle(QApplication& app);

}  // namespace kor::designer

#pragma once
// F1 anywhere in a program opens the help for the window it was typed in
// (the window of the box that has the focus, a modal dialog included). The key
// is taken before any box or shortcut sees it, so it works in modal dialogs
// too, where the main window's shortcuts are blocked.

#include <QObject>
#include <functional>

class QWidget;

namespace kor::qt {

// Installs the key on the application for as long as `owner` lives; `show`
// is given the window F1 was typed in.
void installHelpKey(QObject* owner, std::function<void(QWidget* window)> show);

}  // namespace kor::qt

#pragma once
// Pieces the two curve option windows share: a tab page of check boxes, the
// row of OK, Cancel and Apply buttons, showing a core check-box state, and
// centring a window on its screen.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/designer/curve_options.h"

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kor::designer {

// A page holding one check box per caption, top to bottom, each with its
// object name.
struct CheckBoxPage {
  QWidget* page = nullptr;
  std::vector<QCheckBox*> boxes;
};
CheckBoxPage makeCheckBoxPage(const QStringList& captions, const QStringList& objectNames);

// "OK", "Cancel" and "Apply", named namePrefix + 0, 1, 2, right aligned.
struct DialogButtons {
  QHBoxLayout* row = nullptr;
  std::array<QPushButton*, 3> buttons{};
};
DialogButtons makeDialogButtons(QDialog& dialog, const QString& namePrefix);

// The box shows the state; setting it programmatically emits no click.
void showOptionBox(QCheckBox* box, const designer::OptionBox& state);

void centreOnScreen(QWidget& window);

}  // namespace kor::designer

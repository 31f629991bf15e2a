/*
 * Builds the widgets common to the option windows and hands them over unplaced: the caller puts
 * the page in a tab widget and the row in a layout, which then take them over.
 */
#include "apps/designer/options/option_widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kor::designer {

CheckBoxPage makeCheckBoxPage(const QStringList& captions, const QStringList& objectNames) {
  CheckBoxPage result;
  result.page = new QWidget;
  auto* layout = new QVBoxLayout(result.page);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(8);
  for (qsizetype i = 0; i < captions.size(); ++i) {
    auto* box = new QCheckBox(captions[i], result.page);
    // value() gives an empty name, not a failed index, when there are fewer names than captions.
    box->setObjectName(objectNames.value(i));
    layout->addWidget(box);
    result.boxes.push_back(box);
  }
  layout->addStretch(1);
  return result;
}

DialogButtons makeDialogButtons(QDialog& dialog, const QString& namePrefix) {
  DialogButtons result;
  result.row = new QHBoxLayout;
  result.row->addStretch(1);
  const char* const captions[] = {"OK", "Cancel", "Apply"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(captions[i], &dialog);
    button->setObjectName(namePrefix + QString::number(i));
    // Without this, a focused button would take over as default; Enter now goes to OK.
    button->setAutoDefault(false);
    result.row->addWidget(button);
    result.buttons[static_cast<std::size_t>(i)] = button;
  }
  result.buttons[0]->setDefault(true);
  QObject::connect(result.buttons[1], &QPushButton::clicked, &dialog, &QDialog::reject);
  return result;
}

void showOptionBox(QCheckBox* box, const designer::OptionBox& state) {
  box->setChecked(state.checked);
  box->setEnabled(state.enabled);
}

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window.frameGeometry().size();
  // The frame's middle is set on the middle of the usable area: with 1920 x 1040 at the origin the
  // centre is (959, 519), so a 400 x 300 frame goes to (759, 369).
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace kor::designer

#pragma once
// The picture down the left side of the converter wizard: a board riding a
// wave, painted rather than loaded so the program needs no image files.

#include <QWidget>

namespace kor::qt {

class WizardBanner : public QWidget {
 public:
  explicit WizardBanner(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kor::qt

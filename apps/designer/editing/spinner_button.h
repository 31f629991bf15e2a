#pragma once
// SpinnerButton: one half of the up/down spinner beside a parameter box. It is
// as tall as half the box, so it draws its own small frame and arrow instead of
// the style's tool button, whose margins leave no room for an arrow at that
// size. The up half has no bottom edge: it shares the down half's top edge.

#include <QToolButton>

namespace kor::designer {

class SpinnerButton : public QToolButton {
  Q_OBJECT
 public:
  // arrow: Qt::UpArrow or Qt::DownArrow.
  SpinnerButton(Qt::ArrowType arrow, QWidget* parent);

  static constexpr int kWidth = 14;
  static constexpr int kHeight = 9;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kor::designer

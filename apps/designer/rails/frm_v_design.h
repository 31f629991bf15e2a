#pragma once
// Frm_VDesign ("Board V Design"): sets the board's V. It shows the section
// at the maximum V position with the V cut into it, redrawn as the angle's
// slider moves; the boxes take where the V starts, peaks and ends and the
// smoothing between. Accept checks the values and stores them in the board;
// a refused value is reported and the window stays open.

#include <QDialog>
#include <array>
#include <memory>

#include "core/designer/design_session.h"
#include "core/rails/v_design.h"

class QLineEdit;
class QRadioButton;
class QSlider;

namespace kor::designer {

class DesignShell;
class RailPicture;
class WindowPrompts;

class Frm_VDesign : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_VDesign(DesignShell& shell, QWidget* parent = nullptr);
  ~Frm_VDesign() override;

  QSlider* slider() const { return m_slider; }
  // 0 the maximum angle, 1 V start, 2 maximum V position, 3 V end.
  QLineEdit* box(int i) const { return m_boxes[static_cast<std::size_t>(i)]; }
  QRadioButton* smoothing(int i) const { return m_smoothing[static_cast<std::size_t>(i)]; }
  RailPicture* picture() const { return m_pic; }
  // The angle the section is drawn with, degrees.
  double drawnAngle() const { return m_angle; }
  // The section drawn: the board's half-width and thickness at the position read.
  const rails::VSection& drawnSection() const { return m_section; }

  void accept() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const board::BoardRecord* board() const;
  void readSection();
  void fit();
  void draw();
  void showWarnings();

  DesignShell& m_shell;
  std::unique_ptr<WindowPrompts> m_prompts;
  BoardTarget m_target;  // the board the window was opened on
  rails::VSection m_section;
  rails::VScales m_scales;
  double m_angle = 0;
  bool m_finished = false;
  bool m_opened = false;
  bool m_loading = false;

  RailPicture* m_pic = nullptr;
  QSlider* m_slider = nullptr;
  std::array<QLineEdit*, 4> m_boxes{};
  std::array<QRadioButton*, 3> m_smoothing{};
};

}  // namespace kor::designer

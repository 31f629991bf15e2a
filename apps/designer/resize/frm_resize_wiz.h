#pragma once
// Frm_Resize_Wiz ("Board Resize Wizard"): changes the size of the current
// board in a few pages, by measurements (one or more of length, width,
// thickness and rocker lift, each by a percentage or to a new measurement at
// a station the user picks) or to a volume (by length, width or thickness).
// It shows a ResizeWizardFlow (core/designer), which holds the pages, the
// choices and the rules, and forwards every click and typed text to it. It
// changes nothing until Finish: the measurement path then applies every
// chosen change as one step, the volume path runs the volume fit with a
// progress bar. It closes when the activation moves to another of the
// designer's windows; its own boxes do not count.

#include <QDialog>
#include <array>
#include <memory>

#include "core/designer/resize_wizard_flow.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kor::designer {

class DesignShell;
class WindowPrompts;

class Frm_Resize_Wiz : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_Resize_Wiz(DesignShell& shell, QWidget* parent = nullptr);
  ~Frm_Resize_Wiz() override;

  // The wizard's pages and choices; none when no board was open.
  const ResizeWizardFlow* flow() const { return m_flow.get(); }

  void reject() override;

 protected:
  bool event(QEvent* event) override;

 private:
  enum Button { kBack = 0, kNext = 1, kFinish = 2, kCancel = 3 };
  QWidget* buildScaleTypePage();
  QWidget* buildDimensionsPage();
  QWidget* buildPointPage();
  QWidget* buildMethodPage();

  void chooseScaleType(ResizeScaleType type);
  void pointClicked(int option);
  void methodClicked(int method);
  void back();
  void next();
  void finish();

  void showPage();
  void showPointPage();
  void showMethodPage();
  void showButtons();
  void showPicture();
  void clearOptions(QButtonGroup* group);
  void report(const ResizeRefusal& refusal);
  void apply();
  void showSummary();

  DesignShell& m_shell;
  std::unique_ptr<WindowPrompts> m_prompts;
  std::unique_ptr<ResizeWizardFlow> m_flow;
  bool m_finishing = false;
  bool m_loading = false;

  QStackedWidget* m_pages = nullptr;
  QWidget* m_scaleTypePage = nullptr;
  QWidget* m_dimensionsPage = nullptr;
  QWidget* m_pointPage = nullptr;
  QWidget* m_methodPage = nullptr;
  std::array<QLabel*, 5> m_instruct{};
  std::array<QRadioButton*, 2> m_scaleType{};
  QLineEdit* m_volume = nullptr;
  QWidget* m_volumeRow = nullptr;
  QLineEdit* m_tolerance = nullptr;
  std::array<QCheckBox*, 4> m_dims{};
  QButtonGroup* m_pointGroup = nullptr;
  std::array<QRadioButton*, scaling::kPointOptions> m_points{};
  QButtonGroup* m_methodGroup = nullptr;
  std::array<QRadioButton*, 2> m_methods{};
  std::array<QLineEdit*, 2> m_values{};
  QLabel* m_picture = nullptr;
  QProgressBar* m_progress = nullptr;
  std::array<QPushButton*, 4> m_buttons{};
};

}  // namespace kor::designer

#pragma once
// Frm_Resize_Wiz ("Board Resize Wizard"): changes the size of the current
// board in a few pages, by measurements (one or more of length, width,
// thickness and rocker lift, each by a percentage or to a new measurement at
// a station the user picks) or to a volume (by length, width or thickness).
// It changes nothing until Finish: the measurement path then applies every
// chosen change as one step, the volume path runs the volume fit with a
// progress bar. Typed values are kept quietly while typing and reported at
// Next or Finish. It closes when the activation moves to another of the
// designer's windows; its own boxes do not count.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/board/board_record.h"
#include "core/scaling/scale_info.h"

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

  // The wizard's choices for one dimension (the length, width, thickness
  // and rocker lift objects).
  scaling::ScaleInfo& scaleInfo(scaling::ScaleDimension d) {
    return *m_infos[static_cast<std::size_t>(d)];
  }
  int page() const { return m_page; }

  void reject() override;

 protected:
  bool event(QEvent* event) override;

 private:
  enum Button { kBack = 0, kNext = 1, kFinish = 2, kCancel = 3 };
  QWidget* buildScaleTypePage();
  QWidget* buildDimensionsPage();
  QWidget* buildPointPage();
  QWidget* buildMethodPage();

  void chooseScaleType(int type);
  void dimensionClicked();
  void pointClicked(int option);
  void methodClicked(int method);
  void valueEdited(int method);
  void back();
  void next();
  void finish();
  void cancel();
  void restoreCopy();

  void showPage();
  void showVolumeChoice();
  void updateSelected();
  void display(scaling::ScaleInfo& info);
  void showPicture(bool front);
  void clearOptions(QButtonGroup* group);
  bool reportProblem(const scaling::ScaleInfo& info);
  bool readVolume(double& litres, double& tolerance);
  void showSummary(const board::BoardRecord& before);
  void fitVolume();
  void applyMeasurements();
  void setButton(Button b, bool on);
  scaling::ScaleInfo& current() { return scaleInfo(m_selected[m_current]); }
  units::DisplayUnits units() const;

  DesignShell& m_shell;
  std::unique_ptr<WindowPrompts> m_prompts;
  board::BoardRecord m_copy;
  std::array<std::unique_ptr<scaling::ScaleInfo>, 4> m_infos;
  std::vector<scaling::ScaleDimension> m_selected;  // the measurement path's list
  std::size_t m_current = 0;
  int m_page = 0;
  bool m_lastPage = false;
  bool m_volumePath = false;
  int m_volumeDimension = -1;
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

#pragma once
// Frm_RailDesign: the rail designer. Eight sliders shape the current board's
// section rails one section at a time; the picture shows the section (whole
// or half), a slice anywhere along the board, the values table or the flow
// of one parameter from tail to nose; a rail library lends and keeps rails.
//
// The window's changes are one edit transaction of the board: every slider
// move is shown at once (the 3D view and charts follow), leaving commits it as
// one undo point. Leaving with "discard" puts back the five rails as they
// were when the window opened. The window closes when
// another of the designer's windows is activated, never for its own boxes;
// the steps of opening run once per opening.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "core/board/board_record.h"
#include "core/rails/rail_library_workspace.h"
#include "core/rails/rail_pictures.h"
#include "core/rails/rail_sections.h"
#include "core/rails/rail_sliders.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace kor::designer {

class DesignShell;
class KeyedToolBar;
class RailLibraryList;
class RailPicture;
class WindowPrompts;

class Frm_RailDesign : public QDialog {
  Q_OBJECT
 public:
  enum class View { Whole, Half, Values, Flow };

  explicit Frm_RailDesign(DesignShell& shell, QWidget* parent = nullptr);
  ~Frm_RailDesign() override;

  // What the window shows and holds, for the program's tests.
  int currentSection() const;  // 0..4, or 5 for the slice
  void setCurrentSection(int tab);
  View view() const { return m_view; }
  void setView(View view);
  QSlider* slider(int k) const { return m_sliders[static_cast<std::size_t>(k)]; }
  QSlider* sliceSlider() const { return m_slice; }
  RailPicture* picture() const { return m_rail; }
  RailPicture* flowPicture() const { return m_flow; }
  RailLibraryList* libraryList() const { return m_list; }
  const rails::RailLibraryWorkspace& library() const { return *m_library; }
  KeyedToolBar* toolbar() const { return m_toolbar; }
  QAction* command(const QString& key) const;

  // The library commands and the two exits, as the buttons and menus run them.
  void newLibrary();
  void openLibrary(const QString& name);
  void saveLibrary();
  void deleteLibrary();
  void addToLibrary();
  void removeFromLibrary();
  void renameLibrary();
  void renameRail();
  void importOldLibrary();
  // Copies the named library rail into the current section (a drop).
  void dropRail(const QString& name);
  void exitSaving();
  void exitDiscarding();

  // The caption's read-out for a point of the picture (Whole and Half views).
  void showPointer(QPoint at);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  board::BoardRecord* board() const;
  // The working copy's change handed to the session and shown everywhere.
  void showEdit();
  void buildWindow();
  void buildMenus(QWidget* bar);
  void buildToolbar();
  void loadSliders();
  void sliderMoved(int k);
  void redraw();
  void drawSection();
  void drawSlice();
  void drawFlow();
  rails::RailSection previewSection() const;
  void showLibrary();
  void fillLibraryMenu();
  void previewSelected();
  void showLibraryPanel(bool on);
  void updateEnabled();
  void activationLost();
  // The steps every way of closing takes: the save question, the settings,
  // the plan mode. False when a wanted save did not happen: stay open.
  bool finish();

  DesignShell& m_shell;
  std::unique_ptr<WindowPrompts> m_prompts;
  std::unique_ptr<rails::RailLibraryWorkspace> m_library;
  bool m_editing = false;  // the window's edit of its board is open
  std::array<board::RailShape, rails::kSectionCount> m_savedRails{};
  std::array<rails::RailSection, rails::kSectionCount> m_sections{};
  View m_view = View::Whole;
  QPushButton* m_apply = nullptr;
  rails::RailFrame m_frame;  // of the section or slice drawn last
  bool m_loading = false;
  bool m_finished = false;

  QTabBar* m_tabs = nullptr;
  QTabBar* m_flowTabs = nullptr;
  QStackedWidget* m_pages = nullptr;
  RailPicture* m_rail = nullptr;
  RailPicture* m_flow = nullptr;
  RailPicture* m_preview = nullptr;
  QSlider* m_slice = nullptr;
  std::array<QSlider*, rails::kRailSliderCount> m_sliders{};
  std::array<QLabel*, rails::kRailSliderCount> m_sliderValues{};
  QWidget* m_sliderBox = nullptr;
  QWidget* m_libraryPanel = nullptr;
  QLabel* m_libraryCaption = nullptr;
  QLabel* m_previewCaption = nullptr;
  RailLibraryList* m_list = nullptr;
  KeyedToolBar* m_toolbar = nullptr;
  QMenu* m_loadMenu = nullptr;
  QActionGroup* m_views = nullptr;
};

}  // namespace kor::designer

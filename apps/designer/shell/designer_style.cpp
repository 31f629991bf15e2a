/*
 * Sets the look in three layers: the Fusion style, a palette built on that style's standard one,
 * and a style sheet for borders, spacing and hover states. All three are set on the application,
 * so widgets made later take them too. Some rules select by object name or by a property, and
 * those names must agree with the code that builds the widgets.
 */
#include "apps/designer/shell/designer_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace kor::designer {

void applyDesignerStyle(QApplication& app) {
  app.setStyle(QStyleFactory::create("Fusion"));
  // Starting from the style's own palette leaves usable colours in the roles not set below.
  QPalette palette = app.style()->standardPalette();
  // Given no colour group, setColor sets the role for active, inactive and disabled widgets alike.
  palette.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf9));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xee, 0xf2, 0xf7));
  palette.setColor(QPalette::Button, QColor(0xf4, 0xf6, 0xf9));
  palette.setColor(QPalette::Highlight, QColor(0x1e, 0x88, 0xe5));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0x34, 0x49, 0x5e));
  palette.setColor(QPalette::ToolTipText, Qt::white);
  app.setPalette(palette);
  // Rules with statusPanel="true" match labels carrying that property. Qt reads it when the widget
  // is styled, so a later change needs the style applied again.
  app.setStyleSheet(R"(
    QMenuBar { background: #ffffff; border-bottom: 1px solid #dde3ea; padding: 2px 4px; }
    QMenuBar::item { padding: 4px 10px; border-radius: 4px; }
    QMenuBar::item:selected { background: #e3f2fd; }
    QMenu { background: #ffffff; border: 1px solid #d0d7df; padding: 4px; }
    QMenu::item { padding: 5px 28px 5px 26px; border-radius: 4px; }
    QMenu::item:selected { background: #e3f2fd; color: #0d47a1; }
    QMenu::item:disabled { color: #a0aab4; }
    QMenu::separator { height: 1px; background: #e3e8ee; margin: 4px 8px; }
    QToolBar { background: #ffffff; border: none; border-bottom: 1px solid #e1e6ec;
               spacing: 2px; padding: 3px 6px; }
    QToolBar::separator { width: 1px; background: #dde3ea; margin: 4px 6px; }
    QToolButton { border: 1px solid transparent; border-radius: 5px; padding: 3px; }
    QToolButton:hover { background: #eef5fd; border-color: #cfe3f8; }
    QToolButton:checked { background: #dbeafb; border-color: #90c2f3; }
    QToolButton:pressed { background: #c9e0f8; }
    QStatusBar { background: #f7f9fb; border-top: 1px solid #dde3ea; }
    QStatusBar::item { border: none; }
    QLabel[statusPanel="true"] { color: #34495e; padding: 2px 10px;
                                 border-left: 1px solid #dde3ea; }
    QLabel[statusPanel="true"]:disabled { color: #a0aab4; }
    QMdiSubWindow { background: #ffffff; }
    QWidget#AnalysisPanel { background: #ffffff; border-top: 1px solid #e1e6ec; }
    QToolTip { border: none; padding: 4px 6px; }
  )");
}

}  // namespace kor::designer

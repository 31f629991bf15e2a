#pragma once
// KeyedToolBar: a tool bar whose buttons are known by key, whose layout (the
// buttons shown and their order) the user can change, and which is saved and
// restored by name. A double click opens the customise dialog.

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QToolBar>

class QListWidget;

namespace kor::designer {

class KeyedToolBar : public QToolBar {
  Q_OBJECT
 public:
  // name: the object name ("ToolbarMain"); layoutKey: the name the layout is
  // saved under ("Main Toolbar").
  KeyedToolBar(const QString& name, const QString& layoutKey, QWidget* parent = nullptr);

  const QString& layoutKey() const { return m_layoutKey; }

  // Adds a button at the end of the default layout.
  void addKeyedAction(const QString& key, QAction* action);
  void addKeyedSeparator();

  QAction* keyedAction(const QString& key) const { return m_actions.value(key); }
  QStringList keys() const { return m_keys; }
  QString keyOf(const QAction* action) const;

  // The layout as shown now, and the one the tool bar was built with; "|"
  // stands for a separator.
  QStringList layoutItems() const;
  const QStringList& defaultLayout() const { return m_defaultLayout; }
  void applyLayout(const QStringList& items);

  // The layout as saved text, and restoring one; a text naming none of the
  // buttons leaves the layout as it is.
  QString layoutText() const;
  void restoreLayoutText(const QString& text);

 signals:
  // The user changed the layout in the customise dialog.
  void layoutChanged();
  void rightButtonPressed();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void actionEvent(QActionEvent* event) override;

 private:
  void customise();

  QString m_layoutKey;
  QStringList m_keys;
  QStringList m_defaultLayout;
  QHash<QString, QAction*> m_actions;
  int m_separatorCount = 0;
};

// The customise dialog: every button with a check box (shown or not), in
// the tool bar's order, reordered by dragging; Reset brings back the layout
// the tool bar was built with.
class ToolbarCustomizeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ToolbarCustomizeDialog(KeyedToolBar* toolbar, QWidget* parent = nullptr);
  QStringList chosenLayout() const;

 private:
  void fill(const QStringList& layout);

  KeyedToolBar* m_toolbar;
  QListWidget* m_list;
};

}  // namespace kor::designer

/*
 * Keeps a tool bar whose buttons are known by keys, so that their order can be saved as text,
 * restored and changed by the user. A layout is a list of keys with kSeparator for each gap.
 * Actions are registered through addKeyedAction and stay in m_actions even while a layout leaves
 * them off the bar, so they must be registered before a layout is restored. Saved text and the
 * customize dialog both end in applyLayout, which rebuilds the bar.
 */
#include "apps/designer/shell/keyed_toolbar.h"

#include <QActionEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/designer/toolbar_layout.h"

namespace kor::designer {
namespace {

const QString kSeparator = QString::fromLatin1(kToolbarSeparator.data(), kToolbarSeparator.size());

std::vector<std::string> toStd(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

QStringList fromStd(const std::vector<std::string>& list) {
  QStringList out;
  for (const auto& s : list) out << QString::fromStdString(s);
  return out;
}

}  // namespace

KeyedToolBar::KeyedToolBar(const QString& name, const QString& layoutKey, QWidget* parent)
    : QToolBar(parent), m_layoutKey(layoutKey) {
  setObjectName(name);
  setWindowTitle(layoutKey);
  setIconSize(QSize(24, 24));
  setAllowedAreas(Qt::TopToolBarArea);
  // Also stops the request from passing to the parent, where a main window would offer its own
  // list of tool bars.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

// The order of these calls, together with addKeyedSeparator, is the default layout that the
// dialog's Reset brings back.
void KeyedToolBar::addKeyedAction(const QString& key, QAction* action) {
  m_keys << key;
  m_actions.insert(key, action);
  m_defaultLayout << key;
  addAction(action);
}

void KeyedToolBar::addKeyedSeparator() {
  m_defaultLayout << kSeparator;
  addSeparator();
}

// Looks the key up backwards by searching the map; an action that was not added by key gives an
// empty string.
QString KeyedToolBar::keyOf(const QAction* action) const {
  for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
    if (it.value() == action) return it.key();
  }
  return {};
}

QStringList KeyedToolBar::layoutItems() const {
  QStringList items;
  for (QAction* action : actions()) {
    if (action->isSeparator()) {
      items << kSeparator;
    } else {
      const QString key = keyOf(action);
      if (!key.isEmpty()) items << key;
    }
  }
  return items;
}

void KeyedToolBar::applyLayout(const QStringList& items) {
  const QList<QAction*> old = actions();
  for (QAction* action : old) {
    removeAction(action);
    // Each layout makes its own separators, so the old ones are deleted or they would pile up as
    // children of the bar. Keyed actions are only taken off, ready to be put back.
    if (action->isSeparator() && action->parent() == this) action->deleteLater();
  }
  // A key without a registered action is passed over.
  for (const QString& item : items) {
    if (item == kSeparator) {
      addSeparator();
    } else if (QAction* action = m_actions.value(item)) {
      addAction(action);
    }
  }
}

QString KeyedToolBar::layoutText() const {
  return QString::fromStdString(formatToolbarLayout(toStd(layoutItems())));
}

void KeyedToolBar::restoreLayoutText(const QString& text) {
  const auto items = parseToolbarLayout(text.toStdString(), toStd(m_keys));
  // A text that yields no items leaves the present layout alone instead of emptying the bar.
  if (!items.empty()) applyLayout(fromStd(items));
}

void KeyedToolBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    customise();
    return;
  }
  QToolBar::mouseDoubleClickEvent(event);
}

void KeyedToolBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightButtonPressed();
  QToolBar::mousePressEvent(event);
}

bool KeyedToolBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) emit rightButtonPressed();
  }
  return QToolBar::eventFilter(watched, event);
}

void KeyedToolBar::actionEvent(QActionEvent* event) {
  // The base class must run first, since it makes the button that widgetForAction then finds.
  // Applying a layout adds the actions anew, so the filter is installed here for each new button.
  QToolBar::actionEvent(event);
  if (event->type() == QEvent::ActionAdded) {
    if (QWidget* button = widgetForAction(event->action())) button->installEventFilter(this);
  }
}

void KeyedToolBar::customise() {
  ToolbarCustomizeDialog dialog(this, window());
  if (dialog.exec() != QDialog::Accepted) return;
  applyLayout(dialog.chosenLayout());
  // Sent only for a change the user accepted; restoring a saved layout is silent.
  emit layoutChanged();
}

ToolbarCustomizeDialog::ToolbarCustomizeDialog(KeyedToolBar* toolbar, QWidget* parent)
    : QDialog(parent), m_toolbar(toolbar), m_list(new QListWidget(this)) {
  setWindowTitle("Customize " + toolbar->layoutKey());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Tick the buttons to show; drag them to change their order.", this));
  m_list->setDragDropMode(QAbstractItemView::InternalMove);
  m_list->setIconSize(QSize(24, 24));
  m_list->setMinimumSize(300, 380);
  layout->addWidget(m_list);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Reset only refills the list. The bar changes when the dialog is accepted, so Cancel still
  // undoes a reset.
  connect(buttons->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
          [this] { fill(m_toolbar->defaultLayout()); });
  layout->addWidget(buttons);
  fill(toolbar->layoutItems());
}

// Lists the layout's items ticked and in order, then the remaining keys unticked, then one spare
// separator. With keys A, B, C and the layout A, separator, C, the rows are those three ticked,
// then B and a separator unticked.
void ToolbarCustomizeDialog::fill(const QStringList& layout) {
  m_list->clear();
  auto addItem = [this](const QString& key, bool shown) {
    // Passing the list to the constructor appends the row and makes the list its owner.
    auto* item = new QListWidgetItem(m_list);
    if (key == kSeparator) {
      item->setText(QStringLiteral("— Separator —"));
    } else {
      QAction* action = m_toolbar->keyedAction(key);
      item->setIcon(action->icon());
      item->setText(action->toolTip());
    }
    item->setData(Qt::UserRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    // With drops onto a row forbidden, a dragged row lands between two others and cannot replace
    // one.
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
  };
  for (const QString& key : layout) addItem(key, true);
  for (const QString& key : m_toolbar->keys()) {
    if (!layout.contains(key)) addItem(key, false);
  }
  addItem(kSeparator, false);
}

QStringList ToolbarCustomizeDialog::chosenLayout() const {
  QStringList items;
  for (int i = 0; i < m_list->count(); ++i) {
    const QListWidgetItem* item = m_list->item(i);
    // Rows are read from top to bottom, so dragging sets the order. The key comes from the user
    // data because the text shown is only the tool tip.
    if (item->checkState() == Qt::Checked) items << item->data(Qt::UserRole).toString();
  }
  return items;
}

}  // namespace kor::designer

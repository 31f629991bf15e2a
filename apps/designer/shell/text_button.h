#pragma once
// A button of a window's own tool bar (the 3D and the shape analysis
// tool bars): known by its key, its tip as its text, running the handler
// when pressed while the context object lives.

#include <QAction>
#include <functional>

#include "apps/designer/shell/keyed_toolbar.h"

namespace kor::designer {

inline QAction* addTextButton(KeyedToolBar* bar, QObject* context, const QString& key,
                              const QString& tip, std::function<void()> handler,
                              bool checkable = false) {
  auto* action = new QAction(tip, bar);
  action->setObjectName(key);
  action->setToolTip(tip);
  action->setIconText(tip);
  action->setCheckable(checkable);
  QObject::connect(action, &QAction::triggered, context,
                   [handler = std::move(handler)] { handler(); });
  bar->addKeyedAction(key, action);
  return action;
}

}  // namespace kor::designer

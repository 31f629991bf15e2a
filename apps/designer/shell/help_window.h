#pragma once
// HelpWindow: the designer's help pages (the program folder's help/*.html)
// shown inside the program, so help works on a machine without a web
// browser. A page's links to the other pages open in the window; Back,
// Forward and Contents move through them. Links that leave the help pages
// (web addresses, mail) go to the desktop through the given opener.

#include <QUrl>
#include <QWidget>
#include <functional>

class QTextBrowser;
class QToolButton;

namespace kor::designer {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  using ExternalOpener = std::function<bool(const QUrl&)>;

  // The help window belonging to `owner` showing `page` and brought to the
  // front; made the first time. The window stays until its owner goes.
  // `topic`, when given, is shown instead: a page beside `page` ("rails.html",
  // "rails.html#v"), with `page` still the window's Contents.
  static HelpWindow* showPage(QWidget* owner, const QString& page, ExternalOpener openExternal,
                              const QString& topic = {});

  QTextBrowser* browser() const { return m_browser; }
  // The page shown.
  QUrl page() const;

 private:
  HelpWindow(QWidget* owner, ExternalOpener openExternal);
  void go(const QUrl& link);

  QTextBrowser* m_browser;
  QToolButton* m_back;
  QToolButton* m_forward;
  QUrl m_contents;
  ExternalOpener m_openExternal;
};

}  // namespace kor::designer

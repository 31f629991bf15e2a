/*
 * Shows the help pages inside the program, in one window per owner. showPage finds or makes that
 * window, sets its Contents page and loads the page asked for. After that a clicked link passes
 * through go, which scrolls, loads another page or hands the address to the outside opener. The
 * Back and Forward buttons and the title follow the browser's own signals, so no page history is
 * kept here.
 */
#include "apps/designer/shell/help_window.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "apps/designer/shell/designer_texts.h"

namespace kor::designer {
namespace {

// The pages are written for a web browser; the rich-text viewer knows neither
// colour gradients nor the page sections, so these rules give the same look
// with what it knows.
const char* const kViewerStyle = R"(
  header, h1 { background-color: #1e88e5; color: #ffffff; }
  nav a { color: #1565c0; }
)";

// A link without a scheme, such as "rails.html#v", and a file address count as help; "https:" and
// "mailto:" links do not.
bool isHelpPage(const QUrl& link) { return link.isRelative() || link.isLocalFile(); }

}  // namespace

HelpWindow* HelpWindow::showPage(QWidget* owner, const QString& page, ExternalOpener openExternal,
                                 const QString& topic) {
  auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  // The opener is taken only when the window is made; on later calls the first one stays in use.
  if (!window) window = new HelpWindow(owner, std::move(openExternal));
  window->m_contents = QUrl::fromLocalFile(page);
  // The topic is resolved beside the Contents page: with help/index.html, "rails.html#v" becomes
  // help/rails.html#v.
  window->m_browser->setSource(topic.isEmpty() ? window->m_contents
                                               : window->m_contents.resolved(QUrl(topic)));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

HelpWindow::HelpWindow(QWidget* owner, ExternalOpener openExternal)
    : QWidget(owner, Qt::Window),
      m_browser(new QTextBrowser(this)),
      m_back(new QToolButton(this)),
      m_forward(new QToolButton(this)),
      m_openExternal(std::move(openExternal)) {
  setObjectName("HelpWindow");
  // Closing only hides the window, so the next showPage finds it again with its page history.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(820, 620);

  auto* contents = new QToolButton(this);
  const struct {
    QToolButton* button;
    const char* text;
    const char* name;
  } buttons[] = {{m_back, "Back", "HelpBack"},
                 {m_forward, "Forward", "HelpForward"},
                 {contents, "Contents", "HelpContents"}};
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(6, 4, 6, 4);
  bar->setSpacing(4);
  for (const auto& b : buttons) {
    b.button->setText(b.text);
    b.button->setObjectName(b.name);
    b.button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b.button);
  }
  bar->addStretch(1);

  m_browser->setObjectName("HelpPages");
  // The browser then follows no click itself but still sends anchorClicked, which go answers.
  m_browser->setOpenLinks(false);
  // A default style sheet affects only pages loaded after it, so it is set before showPage calls
  // setSource.
  m_browser->document()->setDefaultStyleSheet(kViewerStyle);
  m_browser->document()->setDocumentMargin(10);
  m_back->setEnabled(false);
  m_forward->setEnabled(false);
  connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
  connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
  connect(contents, &QToolButton::clicked, this, [this] { go(m_contents); });
  connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
  connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::go);
  connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? texts::kProgramTitle + " Help" : title);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(m_browser, 1);
}

QUrl HelpWindow::page() const { return m_browser->source(); }

void HelpWindow::go(const QUrl& link) {
  if (link.isEmpty()) return;
  if (!isHelpPage(link)) {
    if (m_openExternal) m_openExternal(link);
    return;
  }
  // A link such as "#v" names a place on the page shown, so the page is scrolled and not loaded
  // again.
  if (link.path().isEmpty() && link.hasFragment()) {
    m_browser->scrollToAnchor(link.fragment());
    return;
  }
  m_browser->setSource(m_browser->source().resolved(link));
}

}  // namespace kor::designer

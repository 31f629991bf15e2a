/*
 * Translates between a core session's questions and the program's Prompter. Each ask method
 * converts the question's texts, buttons and icon to their Qt forms, calls the prompter and
 * converts the answer back. Status texts take a separate way, straight to the callback given at
 * construction. The prompter is held by reference and must outlive this object.
 */
#include "apps/common/session_prompter.h"

#include <array>
#include <utility>

#include "apps/common/qt_file_filter.h"

namespace kor::qt {

using namespace prompts;

namespace {

QString qtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One table serves both directions, qtButtons() and sessionButton(), so a new button needs only
// one entry here.
constexpr std::array<std::pair<Button, QMessageBox::StandardButton>, 7> kButtons = {{
    {Button::Ok, QMessageBox::Ok},
    {Button::Cancel, QMessageBox::Cancel},
    {Button::Yes, QMessageBox::Yes},
    {Button::No, QMessageBox::No},
    {Button::Retry, QMessageBox::Retry},
    {Button::Ignore, QMessageBox::Ignore},
    {Button::Abort, QMessageBox::Abort},
}};

FileDialogRequest request(const FileQuestion& question) {
  // The values are matched to FileDialogRequest's fields by position, so the order must follow
  // that struct.
  return {qtText(question.title),       qtFileFilter(qtText(question.filter)),
          qtText(question.initialPath), qtText(question.defaultSuffix),
          question.confirmOverwrite,    question.showReadOnly};
}

std::optional<FileAnswer> answer(const std::optional<FileDialogAnswer>& given) {
  // A cancelled dialog stays nullopt and does not become an answer with an empty path.
  if (!given) return std::nullopt;
  return FileAnswer{given->path.toStdString(), given->readOnly};
}

}  // namespace

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
  QMessageBox::StandardButtons out;
  for (const auto& [ours, theirs] : kButtons) {
    // The session's buttons are a bit set: each one present adds its Qt flag, so Yes with No
    // becomes QMessageBox::Yes | QMessageBox::No.
    if (buttons & static_cast<Buttons>(ours)) out |= theirs;
  }
  return out;
}

Button sessionButton(QMessageBox::StandardButton button) {
  for (const auto& [ours, theirs] : kButtons) {
    if (button == theirs) return ours;
  }
  // A Qt button outside the table, such as NoButton, has no session form and comes back as None.
  return Button::None;
}

Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return Icon::None;
    case MessageIcon::Information:
      return Icon::Information;
    case MessageIcon::Question:
      return Icon::Question;
    case MessageIcon::Exclamation:
      return Icon::Exclamation;
    case MessageIcon::Critical:
      return Icon::Critical;
  }
  // Reached only by a value that is none of the listed icons.
  return Icon::None;
}

Button SessionPrompter::ask(const Question& question) {
  return sessionButton(m_prompter.message(qtText(question.title), qtText(question.text),
                                          qtButtons(question.buttons), qtIcon(question.icon)));
}

std::optional<std::string> SessionPrompter::askText(const std::string& title,
                                                    const std::string& prompt,
                                                    const std::string& proposal) {
  const auto text = m_prompter.input(qtText(title), qtText(prompt), qtText(proposal));
  // Keeps a cancel apart from an empty text that the user confirmed.
  if (!text) return std::nullopt;
  return text->toStdString();
}

std::optional<FileAnswer> SessionPrompter::askOpenFile(const FileQuestion& question) {
  return answer(m_prompter.openFile(request(question)));
}

std::optional<FileAnswer> SessionPrompter::askSaveFile(const FileQuestion& question) {
  return answer(m_prompter.saveFile(request(question)));
}

void SessionPrompter::status(std::string_view text) { m_showStatus(qtText(text)); }

}  // namespace kor::qt

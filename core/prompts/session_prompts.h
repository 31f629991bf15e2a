#pragma once
// What a session asks the user while a command runs: message boxes with their
// buttons, a line of text, the file to open or save to, and the status line.
// The designer answers through its dialogs, tests through a script; the
// session (the design session, the rail library workspace) never shows
// anything itself.

#include <optional>
#include <string>
#include <string_view>

namespace kor::prompts {

// A message box's buttons, combined as flags, and the one that was pressed.
enum class Button : unsigned {
  None = 0,
  Ok = 1u << 0,
  Cancel = 1u << 1,
  Yes = 1u << 2,
  No = 1u << 3,
  Retry = 1u << 4,
  Ignore = 1u << 5,
  Abort = 1u << 6,
};
using Buttons = unsigned;
constexpr Buttons operator|(Button a, Button b) {
  return static_cast<Buttons>(a) | static_cast<Buttons>(b);
}
constexpr Buttons operator|(Buttons a, Button b) { return a | static_cast<Buttons>(b); }

enum class MessageIcon { None, Information, Question, Exclamation, Critical };

struct Question {
  std::string title;
  std::string text;
  Buttons buttons = static_cast<Buttons>(Button::Ok);
  MessageIcon icon = MessageIcon::None;
  bool operator==(const Question&) const = default;
};

// A file dialog: filter pairs as "Name(*.EXT)|*.EXT|...|".
struct FileQuestion {
  std::string title;
  std::string filter;
  std::string initialPath;    // folder or file proposed
  std::string defaultSuffix;  // without the dot
  bool confirmOverwrite = true;
  bool showReadOnly = false;  // offer a "read-only" choice
};

struct FileAnswer {
  std::string path;
  bool readOnly = false;
};

class SessionPrompts {
 public:
  virtual ~SessionPrompts() = default;
  // A message box; gives the button pressed.
  virtual Button ask(const Question& question) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                             const std::string& proposal) = 0;
  // The file dialogs; nothing when cancelled.
  virtual std::optional<FileAnswer> askOpenFile(const FileQuestion& question) = 0;
  virtual std::optional<FileAnswer> askSaveFile(const FileQuestion& question) = 0;
  // The status line while a command works; empty when it is idle again.
  virtual void status(std::string_view text) { (void)text; }
};

}  // namespace kor::prompts

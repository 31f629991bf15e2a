/*
 * Converts between a SettingsDocument and its INI text. formatIni escapes each name and value
 * before joining them, and parseIni splits on the unescaped marks first and unescapes the pieces
 * afterwards; the other order would take a '=' or ']' inside a name for a separator. Comments and
 * skipped lines do not enter the document, so text formatted from it no longer has them.
 */
#include "core/settings/ini_text.h"

#include <optional>

namespace kor::settings {
namespace {

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      case '=':
      case '[':
      case ']':
        out += '\\';
        out += c;
        break;
      case ';':
      case '#':
        // Only the first character of a line can start a comment: "#1" becomes "\#1", while "No
        // #1" stays as it is.
        if (i == 0) out += '\\';
        out += c;
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    switch (next) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      case '\\':
      case '=':
      case '[':
      case ']':
      case ';':
      case '#':
        out += next;
        break;
      default:  // not an escape of ours: keep both characters
        out += '\\';
        out += next;
    }
    ++i;
  }
  return out;
}

// Index of the first occurrence of c that no backslash escapes, from `from`.
std::optional<std::size_t> findUnescaped(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    // Steps over the escaped character as well: in a\=b=c the '=' at index 2 is passed over and
    // index 4 is returned, giving the key a=b.
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == c) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

SettingsDocument parseIni(std::string_view text) {
  SettingsDocument document;
  std::optional<std::string> section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Accepts files with CR LF line ends. A carriage return that belongs to a value is written as
    // an escape, so it is not lost here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const auto close = findUnescaped(line, ']', 1);
      // An unreadable header drops the keys under it rather than filing them
      // in the section before.
      section = close ? std::optional(unescape(line.substr(1, *close - 1))) : std::nullopt;
      continue;
    }
    const auto equals = findUnescaped(line, '=', 0);
    if (!section || !equals) continue;
    // A section comes into being with its first key, so a header without keys leaves no trace, and
    // a repeated header adds to the earlier section.
    document.set(*section, unescape(line.substr(0, *equals)), unescape(line.substr(*equals + 1)));
  }
  return document;
}

std::string formatIni(const SettingsDocument& document) {
  std::string out;
  for (const auto& section : document.sections()) {
    if (!out.empty()) out += '\n';
    out += '[' + escape(section.name) + "]\n";
    for (const auto& [key, value] : section.entries) {
      // escape leaves no bare '=' in the key, so the first unescaped one is the separator.
      out += escape(key) + '=' + escape(value) + '\n';
    }
  }
  return out;
}

}  // namespace kor::settings

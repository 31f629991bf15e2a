/*
 * Reads one JSON document into a tree of JsonValue by recursive descent over a single cursor.
 * parseValue looks at the next character and picks the method for it; arrays and objects call back
 * into parseValue for their contents. A method that succeeds leaves the cursor just past what it
 * read. One that fails returns false up the whole chain, and parseDocument then returns the
 * recorded error instead of the partly built tree.
 */
#include "core/text/json_reader.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace kor::text {

// Linear scan in document order. The pointer refers into members, so adding members may leave it
// dangling.
const JsonValue* JsonValue::find(std::string_view key) const {
  for (const auto& [name, value] : members) {
    if (name == key) return &value;
  }
  return nullptr;
}

namespace {

// Serves a single document: neither the cursor nor the failure flag is reset. It keeps only a
// view, so the text must outlive it.
class Parser {
 public:
  Parser(std::string_view document, int maxDepth) : m_doc(document), m_maxDepth(maxDepth) {}

  Result<JsonValue> parseDocument() {
    if (m_doc.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
    JsonValue value;
    if (!parseValue(value, 0)) return m_error;
    skipSpace();
    if (m_pos != m_doc.size()) {
      fail("unexpected text after the value");
      return m_error;
    }
    return value;
  }

 private:
  bool atEnd() const { return m_pos >= m_doc.size(); }
  // At the end this gives a NUL, which matches no expected character, so callers can compare
  // without testing for the end first.
  char peek() const { return atEnd() ? '\0' : m_doc[m_pos]; }

  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
      ++m_pos;
    }
  }

  // Records the first error with the line and column of the current position.
  bool fail(std::string_view what) {
    if (!m_failed) {
      int line = 1;
      std::size_t lineStart = 0;
      const std::size_t end = std::min(m_pos, m_doc.size());
      for (std::size_t i = 0; i < end; ++i) {
        if (m_doc[i] == '\n') {
          ++line;
          lineStart = i + 1;
        }
      }
      m_error.message = "JSON error at line " + std::to_string(line) + ", column " +
                        std::to_string(end - lineStart + 1) + ": " + std::string(what);
      m_failed = true;
    }
    return false;
  }

  bool expectWord(std::string_view word) {
    // Only the prefix is compared: in truex the word passes and the caller then trips over the x.
    if (m_doc.substr(m_pos, word.size()) != word) return fail("unknown word");
    m_pos += word.size();
    return true;
  }

  bool parseValue(JsonValue& out, int depth) {
    skipSpace();
    if (atEnd()) return fail("unexpected end of input");
    switch (peek()) {
      case '{':
        // The root has depth 0 and its bracket depth 1, so a limit of 1 takes [1] but refuses
        // [[1]].
        return parseObject(out, depth + 1);
      case '[':
        return parseArray(out, depth + 1);
      case '"':
        out.kind = JsonValue::Kind::String;
        return parseString(out.text);
      case 't':
        out.kind = JsonValue::Kind::Boolean;
        out.boolean = true;
        return expectWord("true");
      case 'f':
        out.kind = JsonValue::Kind::Boolean;
        out.boolean = false;
        return expectWord("false");
      case 'n':
        out.kind = JsonValue::Kind::Null;
        return expectWord("null");
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parseNumber(out);
        return fail("unexpected character");
    }
  }

  bool enter(int depth) {
    // Checked before the bracket is consumed, so the error points at it; the limit also bounds the
    // recursion.
    if (depth > m_maxDepth) return fail("nesting too deep");
    ++m_pos;  // the opening bracket
    skipSpace();
    return true;
  }

  bool parseArray(JsonValue& out, int depth) {
    if (!enter(depth)) return false;
    out.kind = JsonValue::Kind::Array;
    // Only an empty array may close here. After a comma parseValue must find a value, so [1,]
    // fails.
    if (peek() == ']') {
      ++m_pos;
      return true;
    }
    while (true) {
      // The element is added first and parsed in place; deeper calls grow only its own lists, so
      // the reference stays valid.
      out.items.emplace_back();
      if (!parseValue(out.items.back(), depth)) return false;
      skipSpace();
      if (peek() == ',') {
        ++m_pos;
      } else if (peek() == ']') {
        ++m_pos;
        return true;
      } else {
        return fail(atEnd() ? "unexpected end of input" : "expected ',' or ']'");
      }
    }
  }

  bool parseObject(JsonValue& out, int depth) {
    if (!enter(depth)) return false;
    out.kind = JsonValue::Kind::Object;
    if (peek() == '}') {
      ++m_pos;
      return true;
    }
    while (true) {
      skipSpace();
      if (peek() != '"') return fail(atEnd() ? "unexpected end of input" : "expected a key");
      const std::size_t keyPos = m_pos;
      std::string key;
      if (!parseString(key)) return false;
      if (out.find(key) != nullptr) {
        m_pos = keyPos;
        return fail("duplicate key \"" + key + "\"");
      }
      skipSpace();
      if (peek() != ':') return fail("expected ':'");
      ++m_pos;
      out.members.emplace_back(std::move(key), JsonValue{});
      if (!parseValue(out.members.back().second, depth)) return false;
      skipSpace();
      if (peek() == ',') {
        ++m_pos;
      } else if (peek() == '}') {
        ++m_pos;
        return true;
      } else {
        return fail(atEnd() ? "unexpected end of input" : "expected ',' or '}'");
      }
    }
  }

  // Walks the JSON grammar by hand before converting, because from_chars would also take forms
  // such as 1. that JSON forbids. text keeps the spelling as written.
  bool parseNumber(JsonValue& out) {
    const std::size_t start = m_pos;
    auto digits = [&] {
      const std::size_t from = m_pos;
      while (!atEnd() && peek() >= '0' && peek() <= '9') ++m_pos;
      return m_pos - from;
    };
    if (peek() == '-') ++m_pos;
    // A leading zero stands alone: in 01 the 1 is left over and the caller refuses it.
    if (peek() == '0') {
      ++m_pos;
    } else if (digits() == 0) {
      return fail("bad number");
    }
    if (peek() == '.') {
      ++m_pos;
      if (digits() == 0) return fail("bad number");
    }
    if (peek() == 'e' || peek() == 'E') {
      ++m_pos;
      if (peek() == '+' || peek() == '-') ++m_pos;
      if (digits() == 0) return fail("bad number");
    }
    out.kind = JsonValue::Kind::Number;
    out.text = std::string(m_doc.substr(start, m_pos - start));
    const auto [ptr, ec] =
        std::from_chars(out.text.data(), out.text.data() + out.text.size(), out.number);
    // Too large or too small for a double: refused rather than read as a
    // different value.
    if (ec != std::errc() || ptr != out.text.data() + out.text.size()) {
      m_pos = start;
      return fail("number out of range");
    }
    return true;
  }

  // Leaves the cursor wherever it stopped on a bad digit, so parseEscape resets it before
  // reporting. 00e9 gives 0xE9.
  std::optional<std::uint32_t> hex4() {
    if (m_pos + 4 > m_doc.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = m_doc[m_pos++];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return value;
  }

  bool parseEscape(std::string& out) {
    ++m_pos;  // the backslash
    if (atEnd()) return fail("unexpected end of input");
    const char c = m_doc[m_pos++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        // Back over the letter and the backslash, so the error points at the escape's start.
        m_pos -= 2;
        return fail("bad escape");
    }
    const std::size_t escapeStart = m_pos - 2;
    auto unit = hex4();
    if (!unit) {
      m_pos = escapeStart;
      return fail("bad \\u escape");
    }
    std::uint32_t cp = *unit;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate must be followed by an escaped low surrogate.
      std::optional<std::uint32_t> low;
      if (m_doc.substr(m_pos, 2) == "\\u") {
        m_pos += 2;
        low = hex4();
      }
      if (!low || *low < 0xDC00 || *low > 0xDFFF) {
        m_pos = escapeStart;
        return fail("unpaired surrogate in \\u escape");
      }
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      m_pos = escapeStart;
      return fail("unpaired surrogate in \\u escape");
    }
    appendUtf8(out, static_cast<char32_t>(cp));
    return true;
  }

  // One UTF-8 character of a string, checked: no overlong forms, no
  // surrogates, nothing above U+10FFFF.
  bool copyUtf8(std::string& out) {
    // parseString has already dealt with the end, quotes, backslashes and control characters below
    // 0x20.
    const auto lead = static_cast<unsigned char>(m_doc[m_pos]);
    int length = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07u;
    } else {
      return fail("invalid UTF-8 in string");
    }
    if (m_pos + static_cast<std::size_t>(length) > m_doc.size()) {
      return fail("invalid UTF-8 in string");
    }
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(m_doc[m_pos + static_cast<std::size_t>(i)]);
      if ((next & 0xC0) != 0x80) return fail("invalid UTF-8 in string");
      cp = (cp << 6) | (next & 0x3Fu);
    }
    // Two-byte overlong forms are already excluded by the lead range; E0 80 80 decodes to 0 and is
    // caught here.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      return fail("invalid UTF-8 in string");
    }
    out.append(m_doc.substr(m_pos, static_cast<std::size_t>(length)));
    m_pos += static_cast<std::size_t>(length);
    return true;
  }

  // Appends to out without clearing it, so callers pass an empty string. Keys and values both come
  // through here.
  bool parseString(std::string& out) {
    ++m_pos;  // the opening quote
    while (true) {
      if (atEnd()) return fail("unterminated string");
      const char c = peek();
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
      if (c == '\\') {
        if (!parseEscape(out)) return false;
      } else if (!copyUtf8(out)) {
        return false;
      }
    }
  }

  std::string_view m_doc;
  int m_maxDepth;
  std::size_t m_pos = 0;
  bool m_failed = false;
  // The title is preset; fail() fills in the message.
  Error m_error{"", "JSON Error"};
};

}  // namespace

Result<JsonValue> parseJson(std::string_view document, int maxDepth) {
  return Parser(document, maxDepth).parseDocument();
}

}  // namespace kor::text

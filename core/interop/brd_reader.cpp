/*
 * Turns .brd text into a BrdDocument in one pass, a line at a time. readBrd refuses the encoded
 * form, then feeds each line to a Reader, whose state is the group now open: the same kind of knot
 * line lands in the outline, the bottom, the deck or the latest section depending on what was
 * opened before it. Lines that cannot be used do not end the read. finish must follow the last
 * line, since it turns the counts kept on the way into notes; only then are the three main curves
 * checked.
 */
#include "core/interop/brd_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kor::interop {

namespace {

constexpr const char* kNotBrd = "This is not a readable .brd board file: ";

Error notBrd(const std::string& why) { return Error{kNotBrd + why, "File Error"}; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Only s is lowered, so the prefix must be given in lower case or it can never match.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// No figure of a board file comes near this (its lengths are centimetres):
// a number beyond it is not one of a board's, and is read as unreadable.
constexpr double kLargestNumber = 1e9;

std::optional<double> parseNumber(std::string_view s) {
  s = trim(s);
  // from_chars does not accept a leading plus sign, though it does accept a minus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up: "12.5" is read, "12.5cm" is not.
  if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value) ||
      std::abs(value) > kLargestNumber) {
    return std::nullopt;
  }
  return value;
}

// The numbers of "[a,b,c]" (spaces allowed); nothing when one cannot be read.
std::optional<std::vector<double>> parseArray(std::string_view s) {
  const auto open = s.find('['), close = s.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  std::vector<double> values;
  std::string_view inside = s.substr(open + 1, close - open - 1);
  while (true) {
    const auto comma = inside.find(',');
    // Without a comma the rest of the text is taken as the last number. An empty item, as in "[]"
    // or "[1,,2]", makes the whole array unreadable.
    const auto value = parseNumber(inside.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  return values;
}

// The six numbers are three points in the order end, previous, next; further numbers are ignored.
// Of the flags behind the bracket only the first counts, so "(cp [0,0,0,0,5,2] true false)" is a
// smooth knot.
std::optional<BrdKnot> parseKnot(std::string_view line) {
  const auto values = parseArray(line);
  if (!values || values->size() < 6) return std::nullopt;
  const auto& v = *values;
  BrdKnot knot{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, false};
  const std::string_view flags = trim(line.substr(line.find(']') + 1));
  knot.smooth = startsWithNoCase(flags, "true");
  return knot;
}

// The reverse of the writer's escaping. Other backslash pairs, and a backslash at the very end,
// pass through unchanged.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Ids accepted without a note, including those whose values set does not store.
bool knownId(int id) { return (id >= 1 && id <= 57) || id == 99; }

class Reader {
 public:
  explicit Reader(BrdDocument& document) : m_doc(document) {}

  void line(std::string_view raw) {
    const std::string_view text = trim(raw);
    if (text.empty()) return;
    // Only a bracket alone on its line closes something; the one that ends a knot line does not.
    if (text == ")") {
      close();
      return;
    }
    // Inside a skipped group only nesting matters: a line ending in "(" goes one level deeper and
    // each lone ")" comes back up, so a nested group cannot end the skipping early. This must come
    // before the tests below, or the group's contents would be read as the board's.
    if (m_skipDepth > 0) {
      if (text.back() == '(') ++m_skipDepth;
      return;
    }
    if (startsWithNoCase(text, "(cp")) {
      knot(text);
    } else if (startsWithNoCase(text, "(p36")) {
      section(text.substr(4));
    } else if (startsWithNoCase(text, "gps")) {
      if (m_inGuides) closeGuides();
      // Guides have their own flag beside m_group, so a guide block within a curve leaves that
      // curve open when it ends.
      m_inGuides = true;
      ++m_guideBlocks;
    } else if (startsWithNoCase(text, "(gp")) {
      // A guide point: a drawing aid of the program that wrote the file.
    } else if (text.size() >= 3 && (text.front() == 'p' || text.front() == 'P') &&
               text.find(':') != std::string_view::npos) {
      scalar(text);
    }
  }

  void finish() {
    // Anything still open at the end of the text lacks its bracket; what was read into it is kept.
    if (m_group != Group::None || m_inGuides || m_skipDepth > 0) {
      m_unclosed = true;
      closeAll();
    }
    if (m_unreadKnots > 0) {
      m_doc.notes.push_back(std::to_string(m_unreadKnots) + " knot line(s) could not be read");
    }
    if (m_guideBlocks > 0) {
      m_doc.notes.push_back(std::to_string(m_guideBlocks) + " guide-point block(s) not used");
    }
    if (m_unclosed) m_doc.notes.push_back("a group was not closed with ')'");
    if (!m_unknown.empty()) {
      std::string ids;
      for (const std::string& id : m_unknown) ids += (ids.empty() ? "" : ", ") + id;
      m_doc.notes.push_back("unknown ids skipped: " + ids);
    }
  }

 private:
  enum class Group { None, Outline, Bottom, Deck, Sections, Section };

  BrdCurve* currentCurve() {
    switch (m_group) {
      case Group::Outline:
        return &m_doc.outline;
      case Group::Bottom:
        return &m_doc.bottom;
      case Group::Deck:
        return &m_doc.deck;
      case Group::Section:
        // Safe because the Section state is entered only after a section has been added. The
        // pointer is good only until the next one is added, which may move the vector's contents.
        return &m_doc.sections.back().knots;
      default:
        return nullptr;
    }
  }

  void knot(std::string_view text) {
    if (m_inGuides) return;
    BrdCurve* curve = currentCurve();
    // A knot outside any curve, such as one directly under p35 before the first section, has
    // nowhere to go and is counted as unread.
    if (!curve) {
      ++m_unreadKnots;
      return;
    }
    if (const auto k = parseKnot(text)) {
      curve->push_back(*k);
    } else {
      ++m_unreadKnots;
    }
  }

  void section(std::string_view positionText) {
    closeGuides();
    // A new section while one is open means the last one was not closed; it simply ends here and
    // the new one follows it.
    if (m_group == Group::Section) {
      m_unclosed = true;
    } else if (m_group != Group::Sections) {
      closeAll();
    }
    // Some writers put the knot count or more after the position.
    positionText = trim(positionText);
    // Cutting at the first blank makes "20.5 8" give 20.5; with no blank the whole text is the
    // position.
    const auto space = positionText.find_first_of(" \t");
    const auto position = parseNumber(positionText.substr(0, space));
    // An unreadable position becomes 0, so the knots that follow still have a section of their
    // own.
    m_doc.sections.push_back({position.value_or(0.0), {}});
    m_group = Group::Section;
  }

  void scalar(std::string_view text) {
    const auto colon = text.find(':');
    // Reading the id as a number makes "p1", "p01" and "p 1" the same.
    const auto id = parseNumber(text.substr(1, colon - 1));
    const std::string_view value = trim(text.substr(colon + 1));
    // The range is checked before the cast to int, which would be undefined for a value that does
    // not fit. It also comes before the closing below, so a line that merely looks like an id
    // cannot end an open group.
    if (!id || *id != std::floor(*id) || *id < 0 || *id > 1e6) return;
    const int n = static_cast<int>(*id);
    // Ids do not occur inside a curve or section, so meeting one means a closing bracket was left
    // out; the value is still read.
    if (m_group != Group::None || m_inGuides) {
      m_unclosed = true;
      closeAll();
    }
    if (!value.empty() && value.front() == '(') {
      switch (n) {
        case 32:
          m_group = Group::Outline;
          break;
        case 33:
          m_group = Group::Bottom;
          break;
        case 34:
          m_group = Group::Deck;
          break;
        case 35:
          m_group = Group::Sections;
          break;
        // The opening line is already consumed, hence a depth of 1: the matching bracket brings it
        // to 0.
        default:
          m_skipDepth = 1;
          unknown(n);
      }
      return;
    }
    set(n, value);
  }

  void set(int n, std::string_view value) {
    const auto num = [&](double& field) {
      // An unreadable number leaves the field as it was.
      if (const auto v = parseNumber(value)) field = *v;
    };
    switch (n) {
      case 1:
        return num(m_doc.length);
      case 2:
        return num(m_doc.lengthOverCurve);
      case 3:
        return num(m_doc.thickness);
      case 4:
        return num(m_doc.centreWidth);
      case 5:
        return num(m_doc.noseRocker);
      case 6:
        return num(m_doc.tailRocker);
      case 7:
        m_doc.version = unescape(value);
        return;
      case 8:
        m_doc.name = unescape(value);
        return;
      case 9:
        m_doc.author = unescape(value);
        return;
      case 45:
        m_doc.designer = unescape(value);
        return;
      case 48:
        m_doc.surfer = unescape(value);
        return;
      case 49:
        m_doc.comments = unescape(value);
        return;
      case 50:
        // Fewer than nine numbers, or one unreadable, leaves the fins unset; numbers after the
        // ninth are ignored.
        if (const auto v = parseArray(value); v && v->size() >= 9) {
          BrdFins fins{};
          std::copy_n(v->begin(), 9, fins.begin());
          m_doc.fins = fins;
        }
        return;
      case 51:
        m_doc.finType = unescape(value);
        return;
      case 52:
        m_doc.description = unescape(value);
        return;
      case 54:
        m_doc.model = unescape(value);
        return;
      default:
        if (!knownId(n)) unknown(n);
    }
  }

  void unknown(int n) {
    const std::string id = "p" + std::to_string(n);
    // Each id is listed once, in the order first met, however often it occurs.
    if (std::find(m_unknown.begin(), m_unknown.end(), id) == m_unknown.end()) {
      m_unknown.push_back(id);
    }
  }

  void closeGuides() { m_inGuides = false; }

  void close() {
    // The innermost open thing closes first: a section returns to the section list, and only the
    // next bracket leaves that. A stray bracket with nothing open changes nothing.
    if (m_skipDepth > 0) {
      --m_skipDepth;
    } else if (m_inGuides) {
      m_inGuides = false;
    } else if (m_group == Group::Section) {
      m_group = Group::Sections;
    } else {
      m_group = Group::None;
    }
  }

  void closeAll() {
    m_inGuides = false;
    m_skipDepth = 0;
    m_group = Group::None;
  }

  BrdDocument& m_doc;
  Group m_group = Group::None;
  bool m_inGuides = false;
  int m_skipDepth = 0;
  bool m_unclosed = false;
  int m_unreadKnots = 0;
  int m_guideBlocks = 0;
  std::vector<std::string> m_unknown;
};

}  // namespace

Result<BrdDocument> readBrd(std::string_view text) {
  if (trim(text.substr(0, std::min<std::size_t>(text.size(), 64))).starts_with("%BRD-")) {
    return notBrd(
        "it is in the encoded form (%BRD-1.0x). Save it as a plain .brd file in the program "
        "that wrote it.");
  }
  BrdDocument document;
  // The version stays empty unless the file gives one.
  document.version.clear();
  Reader reader(document);
  // A carriage return stays on the line's end here and is trimmed by the Reader.
  while (!text.empty()) {
    const auto end = text.find('\n');
    reader.line(text.substr(0, end));
    // The last line may lack a line break. Leaving here is needed: npos + 1 wraps to 0, so nothing
    // would be removed and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  reader.finish();
  // Sections are not required, so a document can pass with none; brdVolume then gives 0.
  const std::pair<const BrdCurve*, const char*> curves[] = {
      {&document.outline, "the outline (p32)"},
      {&document.bottom, "the bottom (p33)"},
      {&document.deck, "the deck (p34)"}};
  for (const auto& [curve, what] : curves) {
    if (curve->size() < 2) return notBrd(std::string(what) + " has fewer than two knots.");
  }
  return document;
}

}  // namespace kor::interop

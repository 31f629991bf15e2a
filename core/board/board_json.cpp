/*
 * Turns a board record into JSON text and back. Both directions are visitors run over the codec's
 * field table, so writer and reader share the same names and order. The writer appends text field
 * by field, while the reader looks up each field by name in the parsed object and recurses into
 * lists and element objects. All nested readers share one error slot: once it is set, the
 * remaining fields are skipped. Unknown keys can only be checked after the visit, because the
 * check relies on the names the visit collected.
 */
#include "core/board/board_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/board/board_record_fields.h"
#include "core/text/json_document.h"

namespace kor::board {
namespace {

using nlohmann::json;

// The field that holds its text up to a NUL rather than to its padding.
constexpr std::string_view kDesignerName = "DesignerName";

// FixedText is itself a std::array of char, so both type chains below must test for text before
// they test for arrays; otherwise a name would be treated as a list of characters.
template <class T>
constexpr bool kIsText = false;
template <std::size_t N>
constexpr bool kIsText<FixedText<N>> = true;

// ---- Writing -------------------------------------------------------------

template <class T>
std::string valueText(const T& value);

// An element record as an inline object: {"X": 1, "Y": 2}.
class InlineObjectWriter {
 public:
  template <class T>
  void member(const T& value, std::string_view name) {
    // The opening brace counts as one character, so a longer text means a member has already been
    // written and needs a comma.
    m_text += m_text.size() > 1 ? ", " : "";
    m_text += jsonString(name);
    m_text += ": ";
    m_text += valueText(value);
  }
  std::string finish() { return m_text + "}"; }

 private:
  std::string m_text = "{";
};

// Recurses by type: a list of RailShape becomes a list of inline objects, each holding two lists
// of numbers.
template <class T>
std::string valueText(const T& value) {
  if constexpr (std::is_same_v<T, Integer>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, Single>) {
    return jsonSingle(value);
  } else if constexpr (kIsText<T>) {
    return jsonString(getText(value));
  } else if constexpr (codec::IsStdArray<T>::value) {
    std::string s = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i != 0) s += ", ";
      s += valueText(value[i]);
    }
    return s + "]";
  } else {
    InlineObjectWriter object;
    codec::visitElement(object, value);
    return object.finish();
  }
}

// The top-level object, one "key": value line per field of the table.
class RecordWriter {
 public:
  explicit RecordWriter(const BoardRecord& record) : m_record(record) {}

  template <class T>
  void operator()(const T& field, std::string_view name, std::size_t /*fileOffset*/,
                  std::size_t /*libraryOffset*/) {
    m_out += m_out.empty() ? "{\n" : ",\n";
    m_out += "  ";
    m_out += jsonString(name);
    m_out += ": ";
    // getText would strip only the right padding and keep whatever follows the NUL, so this one
    // field is taken from the whole record instead.
    m_out += name == kDesignerName ? jsonString(designerName(m_record)) : valueText(field);
  }
  void libraryGap(std::size_t /*bytes*/) {}
  void unused(std::size_t /*bytes*/) {}

  std::string finish() { return m_out + "\n}\n"; }

 private:
  const BoardRecord& m_record;
  std::string m_out;
};

// ---- Reading -------------------------------------------------------------

// A JSON whole number in the range of an Integer.
std::optional<Integer> integerOf(const json& value) {
  constexpr auto kMin = std::numeric_limits<Integer>::min();
  constexpr auto kMax = std::numeric_limits<Integer>::max();
  // The library also counts unsigned values as integers, so this test must come first. Read as
  // int64, 18446744073709551615 would become -1 and pass the range check; here it exceeds 32767
  // and gives nullopt.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<Integer>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= kMin && n <= kMax) return static_cast<Integer>(n);
  }
  return std::nullopt;
}

// Reads the members of one JSON object into a record's fields; the first
// error is kept and stops the rest.
class ObjectReader {
 public:
  // `record` is the record being read for the top-level object, else null.
  ObjectReader(const json& object, std::string path, std::optional<Error>& error,
               BoardRecord* record = nullptr)
      : m_object(object), m_path(std::move(path)), m_error(error), m_record(record) {}

  template <class T>
  void operator()(T& field, std::string_view name, std::size_t /*fileOffset*/,
                  std::size_t /*libraryOffset*/) {
    member(field, name);
  }
  void libraryGap(std::size_t /*bytes*/) {}
  void unused(std::size_t /*bytes*/) {}

  template <class T>
  void member(T& field, std::string_view name) {
    if (m_error) return;
    // Noted before the lookup, so that refuseUnknownKeys can tell the object's known keys from the
    // rest.
    m_names.emplace_back(name);
    const std::string path = m_path + std::string(name);
    const auto found = m_object.find(std::string(name));
    if (found == m_object.end()) {
      fail(path, "is missing.");
    } else if (m_record && name == kDesignerName) {
      if (found->is_string()) {
        setDesignerName(*m_record, found->get<std::string>());
      } else {
        fail(path, "must be a text.");
      }
    } else {
      read(*found, field, path);
    }
  }

  // After the visit: a key that names no field is an error, not ignored.
  void refuseUnknownKeys() {
    // After an error the visit has skipped fields without noting their names, so valid keys would
    // look unknown here.
    if (m_error) return;
    for (const auto& [key, value] : m_object.items()) {
      if (std::find(m_names.begin(), m_names.end(), key) == m_names.end()) {
        fail(m_path + key, "is not a field of the board record.");
        return;
      }
    }
  }

 private:
  // Keeps an earlier error. The path is quoted in front of the reason, as in "BezierKnot[3].X" is
  // missing.
  void fail(const std::string& path, std::string_view what) {
    if (!m_error) m_error = Error{"\"" + path + "\" " + std::string(what), "JSON Error"};
  }

  template <class T>
  void read(const json& value, T& field, const std::string& path) {
    if constexpr (std::is_same_v<T, Integer>) {
      if (const auto n = integerOf(value)) {
        field = *n;
      } else {
        fail(path, "must be a whole number from -32768 to 32767.");
      }
    } else if constexpr (std::is_same_v<T, Single>) {
      // Below the midpoint between the largest float and infinity, a double
      // rounds to a finite float.
      constexpr double kBeyondFloat = 0x1.ffffffp127;
      if (value.is_null()) {
        // Infinite values are also written as null, so they come back as NaN, not as infinity.
        field = std::numeric_limits<Single>::quiet_NaN();
      } else if (value.is_number() && std::abs(value.get<double>()) < kBeyondFloat) {
        // The limit itself is excluded because it would round to infinity. A double just above the
        // largest float still passes and is stored as that largest float.
        field = static_cast<Single>(value.get<double>());
      } else {
        fail(path, "must be a number in the range of a Single, or null.");
      }
    } else if constexpr (kIsText<T>) {
      if (value.is_string()) {
        setText(field, value.get<std::string>());
      } else {
        fail(path, "must be a text.");
      }
    } else if constexpr (codec::IsStdArray<T>::value) {
      // The exact size match also keeps value[i] within the list in the loop below.
      if (!value.is_array() || value.size() != field.size()) {
        fail(path, "must be a list of " + std::to_string(field.size()) + " elements.");
        return;
      }
      for (std::size_t i = 0; i < field.size() && !m_error; ++i) {
        read(value[i], field[i], path + "[" + std::to_string(i) + "]");
      }
    } else {
      if (!value.is_object()) {
        fail(path, "must be an object.");
        return;
      }
      // The element reader has its own name list, so keys are checked per object, but it shares
      // m_error, so a failure inside also stops the enclosing loop and visit. Its record pointer
      // stays null.
      ObjectReader element(value, path + ".", m_error);
      codec::visitElement(element, field);
      element.refuseUnknownKeys();
    }
  }

  // Held by reference, so the parsed document must outlive the reader.
  const json& m_object;
  std::string m_path;  // the names around this object, as "BezierKnot[3]."
  std::optional<Error>& m_error;
  BoardRecord* m_record;
  std::vector<std::string> m_names;  // the fields visited so far
};

}  // namespace

// Without a format argument, to_chars gives the shortest text that reads back to the same float:
// 0.1f gives 0.1 and 1.0f gives 1. That always fits in 32 characters. No NUL is added, so the
// string is built from the end pointer.
std::string jsonSingle(Single value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string jsonString(std::string_view utf8) {
  std::string s = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\b':
        s += "\\b";
        break;
      case '\f':
        s += "\\f";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        // Bytes of multi-byte UTF-8 characters are 0x80 or more and would be negative in a signed
        // char; the cast keeps them out of this branch, so they are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          s += escape;
        } else {
          s += c;
        }
    }
  }
  return s + "\"";
}

std::string boardToJson(const BoardRecord& record) {
  RecordWriter writer(record);
  codec::visitBoardRecord(writer, record);
  return writer.finish();
}

Result<BoardRecord> boardFromJson(std::string_view jsonText) {
  auto document =
      text::parseJsonDocument(jsonText, text::kJsonMaxDepth, text::JsonFractions::Single);
  if (!document) return document.error();
  if (!document->is_object()) return Error{"The board must be one JSON object.", "JSON Error"};
  // Filled in place during the visit and returned only when no error was set, so a partly read
  // record never reaches the caller.
  BoardRecord record;
  std::optional<Error> error;
  // The empty path leaves top-level names without a prefix, and passing the record enables the
  // DesignerName case.
  ObjectReader reader(*document, "", error, &record);
  codec::visitBoardRecord(reader, record);
  reader.refuseUnknownKeys();
  if (error) return *error;
  return record;
}

}  // namespace kor::board

#include "core/text/json_document.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace kor::text {
namespace {

using nlohmann::json;

Error jsonError(std::string message) { return Error{std::move(message), "JSON Error"}; }

// "line L, column C" of the byte just read when `position` bytes have been.
std::string whereAfter(std::string_view document, std::size_t position) {
  const std::size_t end = std::min(position, document.size());
  const std::string_view read = document.substr(0, end);
  const auto line = 1 + std::count(read.begin(), read.end(), '\n');
  const std::size_t lastNewline = read.rfind('\n');
  const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
  const std::size_t column = std::max<std::size_t>(1, end - lineStart);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's description without its "[json.exception...] parse error at
// line L, column C: " head, which we word ourselves.
std::string descriptionOf(const std::string& what) {
  std::string text = what;
  if (const auto idEnd = text.find("] ");
      text.starts_with("[json.exception.") && idEnd != std::string::npos) {
    text.erase(0, idEnd + 2);
  }
  if (text.starts_with("parse error")) {
    if (const auto head = text.find(": "); head != std::string::npos) text.erase(0, head + 2);
  }
  return text;
}

// Builds the document value from the parser's events, refusing a key that its
// object already holds and nesting deeper than the limit.
class StrictBuilder : public nlohmann::json_sax<json> {
 public:
  StrictBuilder(std::string_view document, int maxDepth, JsonFractions fractions)
      : m_document(document), m_maxDepth(maxDepth), m_fractions(fractions) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t& asWritten) override {
    if (m_fractions == JsonFractions::Single) {
      // Out of the float range the double stays, for the reader to refuse.
      float single = 0;
      const char* end = asWritten.data() + asWritten.size();
      if (std::from_chars(asWritten.data(), end, single).ec == std::errc()) value = single;
    }
    return add(value);
  }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(std::move(value)); }

  bool start_object(std::size_t /*elements*/) override { return open(json::object()); }
  bool key(string_t& name) override {
    json& object = *m_open.back();
    if (object.contains(name)) return fail("JSON error: the key \"" + name + "\" is given twice");
    m_slot = &object[name];
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t /*elements*/) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& e) override {
    return fail("JSON error at " + whereAfter(m_document, position) + ": " +
                descriptionOf(e.what()));
  }

  Result<json> result(bool parsed) && {
    if (m_error) return jsonError(std::move(*m_error));
    if (!parsed) return jsonError("JSON error: the document could not be read");
    return std::move(m_root);
  }

 private:
  // Places a value where the document is: the root, the next array element
  // or the member named by the last key.
  json* place(json value) {
    if (m_open.empty()) {
      m_root = std::move(value);
      return &m_root;
    }
    json& parent = *m_open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    *m_slot = std::move(value);
    return m_slot;
  }

  bool add(json value) {
    place(std::move(value));
    return true;
  }

  bool open(json container) {
    if (static_cast<int>(m_open.size()) >= m_maxDepth) {
      return fail("JSON error: nested deeper than " + std::to_string(m_maxDepth) + " levels");
    }
    m_open.push_back(place(std::move(container)));
    return true;
  }

  bool close() {
    m_open.pop_back();
    return true;
  }

  bool fail(std::string message) {
    if (!m_error) m_error = std::move(message);
    return false;
  }

  std::string_view m_document;
  int m_maxDepth;
  JsonFractions m_fractions;
  json m_root;
  std::vector<json*> m_open;  // the open arrays and objects, innermost last
  json* m_slot = nullptr;     // the member the last key named
  std::optional<std::string> m_error;
};

}  // namespace

Result<json> parseJsonDocument(std::string_view document, int maxDepth, JsonFractions fractions) {
  StrictBuilder builder(document, maxDepth, fractions);
  try {
    const bool parsed = json::sax_parse(document.begin(), document.end(), &builder);
    return std::move(builder).result(parsed);
  } catch (const json::exception& e) {
    // The parser reports its errors as events; this only guards the edge.
    return jsonError("JSON error: " + descriptionOf(e.what()));
  }
}

}  // namespace kor::text

#pragma once
// A small, strict JSON reader (RFC 8259) for configuration and detail files
// that scripts hand to the tools. Strict: no comments, no trailing commas, no
// duplicate keys, strings must be valid UTF-8, numbers must fit a double;
// nesting is limited so hostile input cannot exhaust the stack. A UTF-8 byte
// order mark at the start is skipped.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace kor::text {

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's UTF-8 value, or a number as written
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in document order

  bool isNull() const { return kind == Kind::Null; }
  bool isBoolean() const { return kind == Kind::Boolean; }
  bool isNumber() const { return kind == Kind::Number; }
  bool isString() const { return kind == Kind::String; }
  bool isArray() const { return kind == Kind::Array; }
  bool isObject() const { return kind == Kind::Object; }

  // The member named `key` of an object, or nullptr.
  const JsonValue* find(std::string_view key) const;

  bool operator==(const JsonValue&) const = default;
};

constexpr int kJsonMaxDepth = 64;

// The one value of `document`. Errors read "JSON error at line L, column C: ..."
// with title "JSON Error"; columns count bytes from 1.
Result<JsonValue> parseJson(std::string_view document, int maxDepth = kJsonMaxDepth);

}  // namespace kor::text

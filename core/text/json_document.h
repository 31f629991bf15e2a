#pragma once
// One JSON document that a script hands to the tools, read strictly by
// nlohmann::json (RFC 8259: no comments, no trailing commas, valid UTF-8 only,
// numbers that fit a double; a UTF-8 byte order mark at the start is skipped),
// with two rules of our own: no key twice in one object, so a repeated key is
// never silently dropped, and a nesting limit. Nothing throws: every error
// comes back as a value.

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/result.h"

namespace kor::text {

constexpr int kJsonMaxDepth = 64;

// How numbers with a fraction or an exponent are read. Single: to the nearest
// float (held exactly in the double), for documents of single-precision
// values; going through the nearest double first would round some of them
// twice and miss the float they were written from.
enum class JsonFractions { Double, Single };

// The one value of `document`. Errors have the title "JSON Error"; syntax
// errors read "JSON error at line L, column C: ..." (columns count bytes).
Result<nlohmann::json> parseJsonDocument(std::string_view document, int maxDepth = kJsonMaxDepth,
                                         JsonFractions fractions = JsonFractions::Double);

}  // namespace kor::text

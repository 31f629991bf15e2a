/*
 * Exercises parseJsonDocument, which turns text into an nlohmann::json value or an error with a
 * message and a title. One test reads a document that mixes value kinds, escapes and white space,
 * a parameterised suite feeds texts that must be refused, and the others fix the nesting limit and
 * the exact wording of errors.
 */
#include "core/text/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace kor::text {
namespace {

TEST(JsonDocumentTest, ReadsADocument) {
  // The text opens with a UTF-8 byte order mark, which has to be skipped. Escapes must come out as
  // UTF-8: the surrogate pair d83d de00 is the single code point U+1F600, so four bytes F0 9F 98
  // 80.
  const auto doc = parseJsonDocument(
      "\xEF\xBB\xBF {\"name\": \"Caf\\u00e9 \\\"Gun\\\"\\n\\/\", \"list\": [1, -0.5e2, 0, true, "
      "false, null, []],\r\n\t\"emoji\": \"\\ud83d\\ude00\", \"raw\": \"\xE2\x82\xAC\", "
      "\"empty\": {}}");
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  ASSERT_TRUE(doc->is_object());
  EXPECT_EQ(doc->size(), 5u);
  EXPECT_EQ((*doc)["name"], "Caf\xC3\xA9 \"Gun\"\n/");
  const nlohmann::json& list = (*doc)["list"];
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0], 1);
  EXPECT_EQ(list[1], -50.0);
  EXPECT_EQ(list[3], true);
  EXPECT_EQ(list[4], false);
  EXPECT_TRUE(list[5].is_null());
  EXPECT_TRUE(list[6].is_array() && list[6].empty());
  EXPECT_EQ((*doc)["emoji"], "\xF0\x9F\x98\x80");
  EXPECT_EQ((*doc)["raw"], "\xE2\x82\xAC");
  EXPECT_TRUE((*doc)["empty"].is_object());
}

class JsonDocumentBadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonDocumentBadTest, IsRefusedWithAMessage) {
  const auto doc = parseJsonDocument(GetParam());
  ASSERT_FALSE(doc.ok()) << GetParam();
  // rfind from position 0 can match only at the start, so a result of 0 means the message has this
  // prefix. The prefix stops before any position because depth and duplicate-key errors carry no
  // line and column.
  EXPECT_EQ(doc.error().message.rfind("JSON error", 0), 0u) << doc.error().message;
  EXPECT_EQ(doc.error().title, "JSON Error");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDocumentBadTest,
    ::testing::Values("", "   ", "{", "[1,]", "{\"a\":1,}", "{'a':1}", "{a:1}", "{\"a\" 1}", "01",
                      "1.", ".5", "-", "+1", "1e", "0x10", "NaN", "Infinity", "1e999", "tru", "nul",
                      "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\ud800\\u0041\"",
                      "\"\\udc00\"", std::string("\"a\tb\""), std::string("\"a\0b\"", 5),
                      "\"\xC3\x28\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
                      "\"\xE2\x82\"", "{\"a\":1,\"a\":2}", "{\"b\":{\"a\":1,\"a\":1}}", "1 2",
                      "[1] x", "// note\n{}", "/* note */ {}", "[1 2]"));

TEST(JsonDocumentTest, LimitsTheNesting) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJsonDocument(nested(kJsonMaxDepth)).ok());
  const auto tooDeep = parseJsonDocument(nested(kJsonMaxDepth + 1));
  ASSERT_FALSE(tooDeep.ok());
  EXPECT_EQ(tooDeep.error().message, "JSON error: nested deeper than 64 levels");
  // Far beyond the limit must fail cleanly, not run out of stack.
  EXPECT_FALSE(parseJsonDocument(nested(1000000)).ok());
  // Objects and arrays count alike: this text opens two objects and one array, so it needs a limit
  // of 3.
  EXPECT_FALSE(parseJsonDocument("{\"a\":{\"b\":[1]}}", 2).ok());
  EXPECT_TRUE(parseJsonDocument("{\"a\":{\"b\":[1]}}", 3).ok());
}

TEST(JsonDocumentTest, ErrorsSayWhereAndWhat) {
  const auto syntax = parseJsonDocument("{\n  \"a\": x\n}");
  ASSERT_FALSE(syntax.ok());
  EXPECT_EQ(syntax.error().message,
            "JSON error at line 2, column 8: syntax error while parsing value - invalid literal; "
            "last read: '\"a\": x'");
  const auto overflow = parseJsonDocument("[1,\n 1e999]");
  ASSERT_FALSE(overflow.ok());
  EXPECT_EQ(overflow.error().message,
            "JSON error at line 2, column 6: number overflow parsing '1e999'");
  const auto duplicate = parseJsonDocument("{\"a\": 1, \"a\": 2}");
  ASSERT_FALSE(duplicate.ok());
  EXPECT_EQ(duplicate.error().message, "JSON error: the key \"a\" is given twice");
}

}  // namespace
}  // namespace kor::text

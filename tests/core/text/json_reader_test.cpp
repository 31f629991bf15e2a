/*
 * Exercises parseJson, which builds a tree of JsonValue nodes or returns an error with its
 * position. A node's kind is asked with the is... methods, and its content then read from text,
 * number, boolean, items or members. Refused texts run through a parameterised suite, and the last
 * tests cover nesting depth and error positions.
 */
#include "core/text/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace kor::text {
namespace {

TEST(JsonReaderTest, ReadsADocument) {
  const auto doc = parseJson(
      "\xEF\xBB\xBF {\"name\": \"Caf\\u00e9 \\\"Gun\\\"\\n\\/\", \"list\": [1, -0.5e2, 0, true, "
      "false, null, []],\r\n\t\"emoji\": \"\\ud83d\\ude00\", \"raw\": \"\xE2\x82\xAC\", "
      "\"empty\": {}}");
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  ASSERT_TRUE(doc->isObject());
  EXPECT_EQ(doc->members.size(), 5u);
  EXPECT_EQ(doc->find("name")->text, "Caf\xC3\xA9 \"Gun\"\n/");
  const JsonValue& list = *doc->find("list");
  ASSERT_EQ(list.items.size(), 7u);
  EXPECT_EQ(list.items[0].number, 1);
  EXPECT_EQ(list.items[1].number, -50);
  // A number keeps its source spelling in text beside the parsed value, so -0.5e2 is not rewritten
  // as -50.
  EXPECT_EQ(list.items[1].text, "-0.5e2");
  EXPECT_TRUE(list.items[3].isBoolean() && list.items[3].boolean);
  EXPECT_TRUE(list.items[4].isBoolean() && !list.items[4].boolean);
  EXPECT_TRUE(list.items[5].isNull());
  EXPECT_TRUE(list.items[6].isArray() && list.items[6].items.empty());
  EXPECT_EQ(doc->find("emoji")->text, "\xF0\x9F\x98\x80");
  EXPECT_EQ(doc->find("raw")->text, "\xE2\x82\xAC");
  EXPECT_TRUE(doc->find("empty")->isObject());
  // A missing key gives a null pointer and no error, so callers must test the result before using
  // it unless the key is known to exist.
  EXPECT_EQ(doc->find("missing"), nullptr);
}

class JsonReaderBadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonReaderBadTest, IsRefused) {
  const auto doc = parseJson(GetParam());
  ASSERT_FALSE(doc.ok()) << GetParam();
  // The prefix includes "at line", so each refusal here must carry a position, even for empty
  // input, a number overflow or a repeated key.
  EXPECT_EQ(doc.error().message.rfind("JSON error at line ", 0), 0u) << doc.error().message;
}

// The explicit length of 5 keeps the zero byte inside that string; built from the literal alone,
// it would end after "a" and test an unclosed string instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderBadTest,
    ::testing::Values("", "   ", "{", "[1,]", "{\"a\":1,}", "{'a':1}", "{a:1}", "{\"a\" 1}", "01",
                      "1.", ".5", "-", "+1", "1e", "0x10", "NaN", "Infinity", "1e999", "tru", "nul",
                      "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\ud800\\u0041\"",
                      "\"\\udc00\"", std::string("\"a\tb\""), std::string("\"a\0b\"", 5),
                      "\"\xC3\x28\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
                      "\"\xE2\x82\"", "{\"a\":1,\"a\":2}", "1 2", "[1] x", "// note\n{}", "[1 2]"));

TEST(JsonReaderTest, LimitsTheNesting) {
  // The innermost array is empty, so a depth of n gives exactly n levels.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJson(nested(kJsonMaxDepth)).ok());
  EXPECT_FALSE(parseJson(nested(kJsonMaxDepth + 1)).ok());
  // Far beyond the limit must fail cleanly, not run out of stack.
  EXPECT_FALSE(parseJson(nested(1000000)).ok());
  EXPECT_FALSE(parseJson("{\"a\":{\"b\":[1]}}", 2).ok());
  EXPECT_TRUE(parseJson("{\"a\":{\"b\":[1]}}", 3).ok());
}

TEST(JsonReaderTest, ErrorsSayWhere) {
  const auto doc = parseJson("{\n  \"a\": x\n}");
  ASSERT_FALSE(doc.ok());
  EXPECT_EQ(doc.error().message, "JSON error at line 2, column 8: unexpected character");
  const auto duplicate = parseJson("{\"a\": 1, \"a\": 2}");
  // Column 10 is the opening quote of the second "a", not its value: the first pair and its comma
  // fill columns 2 to 8, and a blank column 9.
  EXPECT_EQ(duplicate.error().message, "JSON error at line 1, column 10: duplicate key \"a\"");
}

}  // namespace
}  // namespace kor::text

/*
 * Checks the reader that turns a JSON object into sale details, and how strict it is. "units" must
 * be given, other keys may be left out, and an unknown, repeated or wrongly typed key refuses the
 * whole input. The tests compare complete results and complete messages, so a change of wording
 * fails here too.
 */
#include "core/converter/web_details_json.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kor::converter {
namespace {

TEST(WebDetailsJsonTest, ReadsEveryKey) {
  const auto details = parseWebSaleDetails(R"({
    "units": "imperial",
    "company": "Quill Surf", "email": "shop@example.com", "telephone": "123", "fax": "456",
    "conditions": "Waves", "strongPoint": "Jumping",
    "volume": "85 litres", "weight": 14.5, "price": "900",
    "riderWeight": ["150", "200"], "waveHeight": ["2", "10"], "finSize": [9.5, "12"],
    "wind": ["3", "6"], "sail": ["45", "70"],
    "boardType": 2, "levels": [false, true, true]
  })");
  ASSERT_TRUE(details.ok()) << details.error().message;
  // Nearly every field gets a value of its own, so a key read into the wrong field shows up in the
  // single comparison at the end. The bare numbers 14.5 and 9.5 must arrive as texts.
  WebSaleDetails expected;
  expected.units = UnitSystem::Imperial;
  expected.company = "Quill Surf";
  expected.email = "shop@example.com";
  expected.telephone = "123";
  expected.fax = "456";
  expected.conditions = "Waves";
  expected.strongPoint = "Jumping";
  expected.volume = "85 litres";
  expected.weight = "14.5";
  expected.price = "900";
  expected.riderWeight = {"150", "200"};
  expected.waveHeight = {"2", "10"};
  expected.finSize = {"9.5", "12"};
  expected.wind = {"3", "6"};
  expected.sail = {"45", "70"};
  expected.boardType = kSailboard;
  expected.levels = {false, true, true};
  EXPECT_EQ(*details, expected);
}

TEST(WebDetailsJsonTest, LeftOutKeysAreEmpty) {
  const auto details = parseWebSaleDetails(R"({"units": "metric"})");
  ASSERT_TRUE(details.ok()) << details.error().message;
  // This also fixes metric as the unit system of a default WebSaleDetails.
  EXPECT_EQ(*details, WebSaleDetails{});
}

TEST(WebDetailsJsonTest, NumbersGiveTextsOfTheSameValue) {
  const auto details = parseWebSaleDetails(
      R"({"units": "metric", "volume": 1e2, "weight": 14.50, "price": -3, "wind": [0.1, 25]})");
  ASSERT_TRUE(details.ok()) << details.error().message;
  EXPECT_EQ(details->volume, "100");
  EXPECT_EQ(details->weight, "14.5");
  EXPECT_EQ(details->price, "-3");
  EXPECT_EQ(details->wind.from, "0.1");
  EXPECT_EQ(details->wind.to, "25");
}

struct BadCase {
  const char* json;
  const char* message;
};

// Names the case in test listings.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.json; }

class WebDetailsJsonBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(WebDetailsJsonBadTest, IsRefused) {
  const auto details = parseWebSaleDetails(GetParam().json);
  // Stops the test here when the input was accepted, as there would be no error to read below.
  ASSERT_FALSE(details.ok()) << GetParam().json;
  EXPECT_EQ(details.error().message, GetParam().message);
}

// Keys and values are matched with their case, so "Metric" and "strongpoint" are refused.
// "company" takes a text only, while "price" also takes a number, and null is not the same as
// leaving the key out. A number in quotes is no boardType. A repeated key is an error even though
// each value alone would be valid. In the last case the closing brace after the comma is the 20th
// character, which gives column 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebDetailsJsonBadTest,
    ::testing::Values(
        BadCase{R"({})", R"("units" is missing: give "metric" or "imperial".)"},
        BadCase{R"({"units": "Metric"})", R"("units" must be "metric" or "imperial".)"},
        BadCase{R"({"units": "metric", "strongpoint": "x"})",
                R"("strongpoint" is not a known key.)"},
        BadCase{R"({"units": "metric", "company": 5})", R"("company" must be a text.)"},
        BadCase{R"({"units": "metric", "price": null})", R"("price" must be a text or a number.)"},
        BadCase{R"({"units": "metric", "wind": ["3"]})",
                R"("wind" must be two texts: from and to.)"},
        BadCase{R"({"units": "metric", "sail": ["3", true]})",
                R"("sail" must be two texts: from and to.)"},
        BadCase{R"({"units": "metric", "boardType": 4})",
                R"("boardType" must be 1 (surfboard), 2 (sailboard) or 3 (other).)"},
        BadCase{R"({"units": "metric", "boardType": "1"})",
                R"("boardType" must be 1 (surfboard), 2 (sailboard) or 3 (other).)"},
        BadCase{R"({"units": "metric", "levels": [true, false]})",
                R"("levels" must be three booleans: beginner, intermediate, pro.)"},
        BadCase{R"(["metric"])", "The details must be one JSON object."},
        BadCase{R"({"units": "metric", "units": "imperial"})",
                R"(JSON error: the key "units" is given twice)"},
        BadCase{R"({"units": "metric",})",
                "JSON error at line 1, column 20: syntax error while parsing object key - "
                "unexpected '}'; expected string literal"}));

}  // namespace
}  // namespace kor::converter

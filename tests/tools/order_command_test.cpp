/*
 * Runs the order command in-process against a temporary folder and an in-memory settings store,
 * and checks exit codes, printed text and the order file on disk. The helper order() turns a call
 * into an Outcome, and the tests build up state through the order file that successive calls
 * share. The shop's details have to be in the store before the add that creates the order, since
 * the listing is expected to show them.
 */
#include "tools/kor/order_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "core/converter/company_details.h"
#include "core/settings/memory_settings_store.h"
#include "core/text/json_document.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::tool {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

// New streams for every call keep the text of one command out of the next one's Outcome.
Outcome order(const std::vector<std::string>& args, const settings::SettingsStore& store) {
  std::ostringstream out, err;
  const int code = runOrderCommand(args, out, err, store);
  return {code, out.str(), err.str()};
}

TEST(KorOrder, AddCreatesTheOrderWithTheShopAndListPrintsItAsJson) {
  kor::testing::TempFolder folder;
  // The record is kept after it is written, because the listed entry is later compared with it
  // field for field through boardToJson.
  board::BoardRecord record = kor::testing::shortboard();
  board::setText(record.BoardName, "Thruster");
  const auto boardPath = folder / "My Board.kv5";
  ASSERT_TRUE(board::WriteBoardFile(boardPath, record).ok());
  settings::MemorySettingsStore store;
  converter::CompanyDetails company{};
  company[converter::kCompanyName] = "Surf Co";
  company[converter::kCompanyTelephone] = "0123";
  ASSERT_TRUE(converter::writeCompanyDetails(store, company).ok());
  const std::string file = (folder / "order.MBQ").string();

  ASSERT_EQ(order({"add", file, boardPath.string(), "--number-off", "3", "--oversize", "2.5",
                   "--make", "Clark", "--notes", "Heavy glass"},
                  store)
                .code,
            0);
  // The same board added again without options becomes a second entry rather than a change to the
  // first, and shows the default number off, 1.
  ASSERT_EQ(order({"add", file, boardPath.string()}, store).code, 0);

  const Outcome listed = order({"list", file, "--json"}, store);
  ASSERT_EQ(listed.code, 0) << listed.err;
  const auto json = text::parseJsonDocument(listed.out);
  ASSERT_TRUE(json.ok()) << json.error().message << listed.out;
  EXPECT_EQ((*json)["name"], "Surf Co");
  // Details left unset in the store come out as empty strings, not as null or as missing keys.
  EXPECT_EQ((*json)["contact"], "");
  EXPECT_EQ((*json)["telephone"], "0123");
  EXPECT_EQ((*json)["fax"], "");
  const auto& entries = (*json)["entries"];
  ASSERT_EQ(entries.size(), 2u);
  const auto& first = entries[0];
  // The entry holds the file's name without its folder, space included.
  EXPECT_EQ(first["file"], "My Board.kv5");
  EXPECT_EQ(first["numberOff"], 3);
  // 2.5 has an exact binary form, so an exact comparison holds even if it was stored as a float.
  EXPECT_EQ(first["oversize"], 2.5);
  EXPECT_EQ(first["make"], "Clark");
  EXPECT_EQ(first["size"], "");
  EXPECT_EQ(first["notes"], "Heavy glass");
  EXPECT_EQ(first["bottomBevels"], nlohmann::json::array());
  EXPECT_EQ(first["board"], nlohmann::json::parse(board::boardToJson(record)));
  // Ten characters of date, the T and eight of time make 19; the length is checked because the
  // value depends on when the test runs.
  EXPECT_EQ(first["date"].template get<std::string>().size(), 19u);  // YYYY-MM-DDTHH:MM:SS
  EXPECT_EQ(entries[1]["numberOff"], 1);

  // The text form carries what the JSON does: make, size, bevels and notes.
  const Outcome text = order({"list", file}, store);
  ASSERT_EQ(text.code, 0) << text.err;
  // A size that was not given is an empty string in the JSON but a dash in the text form.
  for (const char* part : {"My Board.kv5  x3", "oversize 2.5mm", "blank: make Clark, size -",
                           "bevels: bottom none; deck none", "notes: Heavy glass"}) {
    EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
  }
}

TEST(KorOrder, BadInputIsReportedAndTheOrderKept) {
  kor::testing::TempFolder folder;
  settings::MemorySettingsStore store;
  const auto boardPath = folder / "b.kv5";
  ASSERT_TRUE(board::WriteBoardFile(boardPath, kor::testing::shortboard()).ok());
  const std::string file = (folder / "order.MBQ").string();
  ASSERT_EQ(order({"add", file, boardPath.string()}, store).code, 0);
  // The bytes of a good order, taken before the failing calls, so that any rewrite by them shows
  // up even if it would still list the same.
  const auto bytes = kor::testing::readAll(file);

  EXPECT_EQ(order({"add", file, (folder / "missing.kv5").string()}, store).code, 1);
  // A number off of 0 is well-formed but refused, so it gives 1, while the list without a file
  // further down is a usage error and gives 2.
  EXPECT_EQ(order({"add", file, boardPath.string(), "--number-off", "0"}, store).code, 1);
  EXPECT_EQ(kor::testing::readAll(file), bytes);
  // A board file is no order: neither listed nor added to.
  EXPECT_EQ(order({"list", boardPath.string()}, store).code, 1);
  EXPECT_EQ(order({"add", boardPath.string(), boardPath.string()}, store).code, 1);
  EXPECT_EQ(order({"list"}, store).code, 2);
  const Outcome summary = order({"list", file}, store);
  EXPECT_NE(summary.out.find("b.kv5  x1"), std::string::npos) << summary.out;
}

}  // namespace
}  // namespace kor::tool

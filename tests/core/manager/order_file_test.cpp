/*
 * Pins down the byte layout of an order file: a header followed by entries up to the end of the
 * file. Small helpers build the expected bytes piece by piece, and these are compared with what
 * the encoders and the file functions produce. The reader is then given whole, shortened and
 * damaged byte sequences, where it must return either the full order or an error. Entries hold a
 * complete board record between their own fields.
 */
#include "core/manager/order_file.h"

#include <bit>
#include <cstring>

#include <gtest/gtest.h>

#include "core/board/board_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::manager {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Low byte first, so 7 becomes 07 00. The masks also make -1 come out as FF FF.
Bytes int16(std::int16_t v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}

template <class T>
Bytes little(T value) {
  Bytes out(sizeof(T));
  std::memcpy(out.data(), &value, sizeof(T));  // the test machine is little-endian
  return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Numbers such as 45678.25 and 2.5 are exact in binary, so entries read back can be compared for
// equality. One bottom bevel against two deck bevels makes swapped lists show.
OrderEntry sampleEntry(std::string name) {
  OrderEntry entry;
  entry.dateRequired = 45678.25;
  entry.fileName = std::move(name);
  entry.board = testing::shortboard();
  entry.numberOff = 3;
  entry.oversize = 2.5f;
  entry.bottomBevels = {30.0f};
  entry.deckBevels = {45.0f, 60.0f};
  entry.make = "Clark";
  entry.size = "6'4";
  entry.notes = "Glass heavy";
  return entry;
}

TEST(OrderFile, HeaderLaysOutSignatureVersionAndFourCountedStrings) {
  const OrderHeader header{"Surf Co", "Al", "0123", ""};
  const Bytes expected = concat({ascii("M.B.Q. Order"),
                                 {0x00, 0x00, 0x80, 0x3F},
                                 int16(7),
                                 ascii("Surf Co"),
                                 int16(2),
                                 ascii("Al"),
                                 int16(4),
                                 ascii("0123"),
                                 int16(0)});
  EXPECT_EQ(encodeOrderHeader(header), expected);
  // Empty details are four zero counts.
  EXPECT_EQ(encodeOrderHeader({}).size(), 12u + 4u + 4 * 2u);
}

TEST(OrderFile, EntryLaysOutEveryFieldInOrder) {
  const OrderEntry entry = sampleEntry("Fish.KV5");
  // The record is embedded in the same form that the board encoder gives, with no count in front
  // of it.
  const auto record = board::encodeFileForm(entry.board);
  const Bytes expected = concat(
      {little(45678.25), int16(8), ascii("Fish.KV5"), Bytes(record.begin(), record.end()), int16(3),
       little(2.5f), int16(1), little(30.0f), int16(2), little(45.0f), little(60.0f), int16(5),
       ascii("Clark"), int16(3), ascii("6'4"), int16(11), ascii("Glass heavy")});
  EXPECT_EQ(encodeOrderEntry(entry), expected);
}

TEST(OrderFile, TextsAreWindows1252AndCutToTheLongestCount) {
  OrderEntry entry = sampleEntry("Caf\u00e9.KV5");
  entry.notes = std::string(40000, 'x');
  const Bytes bytes = encodeOrderEntry(entry);
  // Past the 8 byte date come the count and the name. The accented letter takes two bytes in UTF-8
  // but one here, so the count is 8 and not 9.
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 18),
            concat({int16(8), ascii("Caf"), {0xE9}, ascii(".KV5")}));
  // The notes are the last field, so their count sits just before the final 32767 bytes. That is
  // the largest value a signed 16-bit count can hold, and the other 7233 characters are cut.
  EXPECT_EQ(Bytes(bytes.end() - 32767 - 2, bytes.end() - 32767), int16(32767));

  const auto read = readOrderBytes(concat({encodeOrderHeader({}), bytes}));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->entries.at(0).fileName, "Caf\u00e9.KV5");
  EXPECT_EQ(read->entries.at(0).notes.size(), 32767u);
}

TEST(OrderFile, TwoEntriesAppendedToOneFileReadBackToTheEnd) {
  testing::TempFolder folder;
  const auto path = folder / "order.MBQ";
  const OrderHeader header{"Surf Co", "Al", "0123", "0456"};
  ASSERT_TRUE(createOrderFile(path, header).ok());
  OrderEntry second = sampleEntry("Gun.KV5");
  // Empty lists are written as zero counts with no values after them.
  second.bottomBevels.clear();
  second.deckBevels.clear();
  ASSERT_TRUE(appendOrderEntry(path, sampleEntry("Fish.KV5")).ok());
  ASSERT_TRUE(appendOrderEntry(path, second).ok());

  // Appending leaves the earlier bytes as they are. The header keeps no number of entries, so
  // nothing in it needs updating.
  EXPECT_EQ(testing::readAll(path),
            concat({encodeOrderHeader(header), encodeOrderEntry(sampleEntry("Fish.KV5")),
                    encodeOrderEntry(second)}));
  const auto read = readOrderFile(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read->header, header);
  ASSERT_EQ(read->entries.size(), 2u);
  EXPECT_EQ(read->entries[0], sampleEntry("Fish.KV5"));
  EXPECT_EQ(read->entries[1], second);
}

TEST(OrderFile, EveryCutOfAWholeFileIsAnErrorNotACrash) {
  const Bytes whole =
      concat({encodeOrderHeader({"A", "B", "C", "D"}), encodeOrderEntry(sampleEntry("F.KV5"))});
  const std::size_t headerSize = encodeOrderHeader({"A", "B", "C", "D"}).size();
  for (std::size_t n = 0; n < whole.size(); ++n) {
    if (n == headerSize) continue;  // the header alone is a whole order with no boards
    // The span ends at n, so a reader that trusts a count beyond it would run past the data it was
    // given.
    const auto read = readOrderBytes(std::span(whole.data(), n));
    EXPECT_FALSE(read.ok()) << n;
  }
  EXPECT_TRUE(readOrderBytes(whole).ok());
}

TEST(OrderFile, NegativeOrOverlongCountsAreRefused) {
  Bytes bytes = concat({encodeOrderHeader({}), encodeOrderEntry(sampleEntry("F.KV5"))});
  // The sum steps over the 24 byte empty header, the date, the counted name "F.KV5", the record,
  // the number off and the oversize, which gives 1964.
  const std::size_t bevelCount = 16 + 8 + 8 + 2 + 5 + 1919 + 2 + 4;
  // Confirms the offset first. If the layout moved, the damage below would land in another field
  // and the test would prove nothing about counts.
  ASSERT_EQ(Bytes(bytes.begin() + bevelCount, bytes.begin() + bevelCount + 2), int16(1));
  // -1 would become 65535 if taken as unsigned, and 32767 bevels of four bytes need 131068 bytes,
  // far more than remain.
  for (const std::int16_t count : {std::int16_t{-1}, std::int16_t{32767}}) {
    Bytes damaged = bytes;
    const Bytes c = int16(count);
    std::copy(c.begin(), c.end(), damaged.begin() + bevelCount);
    EXPECT_FALSE(readOrderBytes(damaged).ok()) << count;
  }
  Bytes foreign = encodeOrderHeader({});
  // Index 11 is the last letter of the 12 character signature, so a comparison that stops early
  // would miss it.
  foreign[11] = 'x';
  EXPECT_FALSE(readOrderBytes(foreign).ok());
}

TEST(OrderFile, AppendingToAFileThatIsNoOrderChangesNothing) {
  testing::TempFolder folder;
  const auto path = folder / "board.MBQ";
  // This text is 24 bytes long, as long as an empty header, so its size alone does not give it
  // away.
  const Bytes foreign = ascii("not an order file at all");
  testing::writeAll(path, foreign);
  const Status appended = appendOrderEntry(path, sampleEntry("F.KV5"));
  EXPECT_FALSE(appended.ok());
  EXPECT_EQ(testing::readAll(path), foreign);
}

}  // namespace
}  // namespace kor::manager

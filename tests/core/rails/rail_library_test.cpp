/*
 * Checks the rail library in memory and the two byte layouts it is read from: the library file,
 * which has a header, and the older rail file, which is bare entries. The helpers build such bytes
 * by hand, so that a test can damage one part and leave the rest well formed. Decoding a library
 * file gives a new library, while importing an older file adds to an existing one. The tests also
 * follow the changed flag, which adding a rail sets, so they clear it before the step they
 * measure.
 */
#include "core/rails/rail_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/rails/rail_library_file.h"

namespace kor::rails {
namespace {

// Gives a shape whose eight values differ, so swapped or shifted values show up in a comparison. A
// base of 0.2 gives A = 0.20 to 0.23 and B = 0.30 to 0.33.
board::RailShape railOf(float base) {
  board::RailShape r;
  for (int i = 0; i < 4; ++i) {
    r.A[static_cast<std::size_t>(i)] = base + 0.01f * static_cast<float>(i);
    r.B[static_cast<std::size_t>(i)] = base + 0.1f + 0.01f * static_cast<float>(i);
  }
  return r;
}

// Ready answers to the question asked when a name is taken. Setup calls pass kNo and expect Done,
// which they would not get if the name clashed.
const ReplaceQuestion kYes = [](const std::string&) { return true; };
const ReplaceQuestion kNo = [](const std::string&) { return false; };

// Joins encoded entries with nothing before or between them. That is a complete older rail file,
// and also the part of a library file that follows its header.
std::vector<std::uint8_t> entries(const std::vector<RailDescription>& rails) {
  std::vector<std::uint8_t> bytes;
  for (const auto& rail : rails) {
    const auto entry = encodeRailEntry(rail);
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

// Builds a library header of 6 bytes plus the description: version, description length,
// description, rail count. The count is taken as given and not checked against any entries, which
// lets a test make the two disagree.
std::vector<std::uint8_t> header(std::int16_t version, std::string_view desc, std::int16_t count) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(6 + desc.size());
  // Writes 16 bits, low byte first. A count of -1 becomes FF FF.
  const auto put = [&bytes](std::int16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  };
  put(version);
  put(static_cast<std::int16_t>(desc.size()));
  bytes.insert(bytes.end(), desc.begin(), desc.end());
  put(count);
  return bytes;
}

TEST(RailLibraryFile, RoundTripKeepsDescriptionsValuesAndOrder) {
  RailLibrary library;
  library.setDesc("Shop rails");
  ASSERT_EQ(library.addRail(railOf(0.2f), "Soft 50/50", kNo), RailChange::Done);
  ASSERT_EQ(library.addRail(railOf(0.5f), "  Down rail  ", kNo), RailChange::Done);
  ASSERT_EQ(library.addRail(railOf(0.7f), "Tucked edge \u00e9", kNo), RailChange::Done);
  const auto bytes = encodeRailLibrary(library);
  // Header 6, "Shop rails" 10, three entries of 70: 226 bytes. Entries have a fixed size, so name
  // length does not matter.
  ASSERT_EQ(bytes.size(), 6u + 10u + 3u * 70u);

  const auto read = decodeRailLibrary(bytes, "KOR98");
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read->library.Desc(), "Shop rails");
  EXPECT_EQ(read->library.descriptions(),
            (std::vector<std::string>{"Soft 50/50", "Down rail", "Tucked edge \u00e9"}));
  EXPECT_EQ(read->library.rails(), library.rails());
  // Filling the library while reading must not leave it marked as changed.
  EXPECT_FALSE(read->library.changed());
  EXPECT_TRUE(read->skipped.empty());
}

TEST(RailLibraryFile, LaterVersionIsRefusedWithItsMessage) {
  // Count and entry agree here, so only the version number can cause the refusal.
  auto bytes = header(2, "Future", 1);
  const auto body = entries({RailDescription(railOf(0.3f), "A")});
  bytes.insert(bytes.end(), body.begin(), body.end());
  const auto read = decodeRailLibrary(bytes, "KOR98");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message,
            "This rail library was saved by a later version of K.O.R. Designer, it is "
            "incompatible with KOR98.");
  EXPECT_EQ(read.error().title, "Rail Library");
}

TEST(RailLibraryFile, DamagedHeadersAreRefused) {
  const auto two =
      entries({RailDescription(railOf(0.3f), "A"), RailDescription(railOf(0.4f), "B")});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Each case breaks one thing. The second claims a description of 50 bytes with 2 present, and in
  // the third FF FF reads as length -1.
  std::vector<Case> cases = {
      {"empty", {}},
      {"description past the end", {1, 0, 50, 0, 'a', 'b'}},
      {"negative description length", {1, 0, 0xFF, 0xFF, 0, 0}},
      {"no count", {1, 0, 1, 0, 'a'}},
      {"negative count", header(1, "x", -1)},
  };
  auto counted = header(1, "x", 3);  // three counted, two present
  counted.insert(counted.end(), two.begin(), two.end());
  cases.push_back({"count past the end", counted});
  for (const Case& c : cases) {
    const auto read = decodeRailLibrary(c.bytes, "KOR98");
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.error().title, "Rail Library") << c.name;
    EXPECT_NE(read.error().message.find("damaged"), std::string::npos) << c.name;
  }
}

TEST(RailLibraryFile, DuplicateNameIsSkippedReportedAndReadingGoesOn) {
  // The count covers the two entries that get skipped, since it says how many to read and not how
  // many are kept.
  auto bytes = header(1, "Dupes", 4);
  const auto body =
      entries({RailDescription(railOf(0.1f), "Boxy"), RailDescription(railOf(0.2f), "boxy "),
               RailDescription(railOf(0.3f), "Pinched"), RailDescription(railOf(0.4f), "   ")});
  bytes.insert(bytes.end(), body.begin(), body.end());
  const auto read = decodeRailLibrary(bytes, "KOR98");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->library.descriptions(), (std::vector<std::string>{"Boxy", "Pinched"}));
  // The first rail with a name keeps its shape; the later one does not overwrite it.
  EXPECT_EQ(read->library.GetRail("Boxy")->shape(), railOf(0.1f));
  EXPECT_EQ(read->skipped, (std::vector<std::string>{"boxy", "(no name)"}));
  EXPECT_NE(skippedRailsMessage(read->skipped).find("'boxy'"), std::string::npos);
}

TEST(OldRailFile, CountsWholeEntriesOnly) {
  std::vector<RailDescription> ten;
  for (int i = 0; i < 10; ++i) {
    ten.emplace_back(railOf(0.05f * static_cast<float>(i)), "Rail " + std::to_string(i));
  }
  const auto bytes = entries(ten);
  ASSERT_EQ(bytes.size(), 700u);
  EXPECT_EQ(decodeOldRailFile(bytes), ten);
  // One byte short of ten entries leaves nine whole ones, and the 69 bytes left over are dropped.
  EXPECT_EQ(decodeOldRailFile(std::span(bytes).first(699)).size(), 9u);
  EXPECT_TRUE(decodeOldRailFile(std::span(bytes).first(69)).empty());
}

TEST(OldRailFile, ImportAppendsSkipsTakenNamesAndMarksChanged) {
  RailLibrary library;
  ASSERT_EQ(library.addRail(railOf(0.9f), "Rail 3", kNo), RailChange::Done);
  // Clears the flag set by addRail, so that a set flag at the end can only come from the import.
  library.setChanged(false);
  std::vector<RailDescription> old;
  for (int i = 0; i < 6; ++i) old.emplace_back(railOf(0.1f), "Rail " + std::to_string(i));
  const auto imported = importOldRails(library, entries(old));
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  const RailImport& report = *imported;
  EXPECT_EQ(report.added, 5);
  EXPECT_EQ(report.skipped, (std::vector<std::string>{"Rail 3"}));
  // One rail was there and five of the six came in, in the order Rail 3, 0, 1, 2, 4, 5.
  EXPECT_EQ(library.Count(), 6);
  EXPECT_EQ(library.GetRail("Rail 3")->shape(), railOf(0.9f));  // the library's own stays
  EXPECT_EQ(library.descriptions().back(), "Rail 5");           // and the rails after it came in
  EXPECT_TRUE(library.changed());
}

// The start of a PNG picture, made here: its signature and a header chunk,
// then bytes of every value, as compressed pixels are.
std::vector<std::uint8_t> pictureBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::size_t i = 0; bytes.size() < size; ++i) {
    bytes.push_back(static_cast<std::uint8_t>((i * 2654435761u) >> 13));
  }
  return bytes;
}

std::vector<std::uint8_t> textBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Makes a sound entry followed by one with a single value replaced. Index 0 to 3 goes to A and 4
// to 7 to B, so 5 sets B[1]. With the sound entry first, a refusal shows that one bad value
// rejects the whole file.
std::vector<std::uint8_t> withValue(int index, float value) {
  RailDescription rail(railOf(0.2f), "Good");
  if (index < 4) {
    rail.setA(index, value);
  } else {
    rail.setB(index - 4, value);
  }
  return entries({RailDescription(railOf(0.3f), "First"), rail});
}

TEST(OldRailFile, FilesThatAreNotRailFilesAreRefusedWhole) {
  // Grows to at least 700 bytes, room for ten entries, so length alone cannot rule the text out.
  std::string json = "{\n  \"rails\": [\n";
  while (json.size() < 700) json += "    {\"name\": \"Soft\", \"a\": [0.25, 0.5]},\n";
  auto controlName = entries({RailDescription(railOf(0.3f), "Tab\tName")});
  // The number cases mark the limits: not finite, below 0, above 1, or so tiny that it is no
  // plausible fraction although it lies between 0 and 1.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"shorter than an entry", std::vector<std::uint8_t>(69, 'a')},
      {"picture", pictureBytes(1452 * 70 + 17)},
      {"JSON text", textBytes(json)},
      {"board file", textBytes(std::string("K.O.R. Version 4.1") + std::string(1901, ' '))},
      {"NaN", withValue(1, std::nanf(""))},
      {"above 1", withValue(5, 1.5f)},
      {"negative", withValue(7, -0.25f)},
      {"tiny", withValue(3, 1.35e-19f)},
      {"infinite", withValue(0, INFINITY)},
      {"control character in a name", controlName},
  };
  for (const auto& c : cases) {
    RailLibrary library;
    ASSERT_EQ(library.addRail(railOf(0.9f), "Mine", kNo), RailChange::Done);
    library.setChanged(false);
    const auto imported = importOldRails(library, c.bytes);
    ASSERT_FALSE(imported.ok()) << c.name;
    EXPECT_EQ(imported.error().title, "Rail Library") << c.name;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the reason after it free.
    EXPECT_EQ(imported.error().message.rfind("This is not an older K.O.R. rail file: ", 0), 0u)
        << c.name << ": " << imported.error().message;
    // A refused import leaves the library as it was, even where the file began with a usable
    // entry.
    EXPECT_EQ(library.descriptions(), std::vector<std::string>{"Mine"}) << c.name;
    EXPECT_FALSE(library.changed()) << c.name;
  }
}

TEST(OldRailFile, TakesTheWholeRangeOfFractionsAndNamesInTheCodePage) {
  board::RailShape edges;
  // The end points 0 and 1, negative zero and a small value such as 0.0001 are valid and must not
  // be caught by the checks for negative or tiny numbers.
  edges.A = {0, 1, 0.001f, -0.0f};
  edges.B = {1, 0, 0.5f, 0.0001f};
  auto bytes = entries({RailDescription(edges, "Caf\u00e9 edge")});
  // A name another program ended with a NUL, leftovers after it.
  auto cut = entries({RailDescription(railOf(0.4f), "Cut")});
  // The name starts at byte 32, after eight 4-byte values, so the NUL follows "Cut" directly. The
  // control character behind it would get the file refused if it counted as part of the name.
  cut[32 + 3] = 0;
  cut[32 + 4] = 0x07;
  bytes.insert(bytes.end(), cut.begin(), cut.end());
  RailLibrary library;
  const auto imported = importOldRails(library, bytes);
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  EXPECT_EQ(imported->added, 2);
  EXPECT_EQ(library.GetRail("Caf\u00e9 edge")->shape(), edges);
  EXPECT_NE(library.GetRail("Cut"), nullptr);
}

// The first two bytes of other files can look like a high version number: '{' and '"' read as
// 0x227B, which is 8827. Such files must get the plain message and not the one about a later
// version.
TEST(RailLibraryFile, OtherKindsOfFileAreNotCalledALaterVersion) {
  std::string json = "{\"version\": 1}";
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"version 0", {0, 0, 1, 0, 'x', 0, 0}},
      {"negative version", {0xFD, 0xFF, 1, 0, 'x', 0, 0}},
      {"picture", pictureBytes(5000)},
      {"JSON text", textBytes(json)},
      {"board file", textBytes(std::string("K.O.R. Version 4.1") + std::string(1901, ' '))},
  };
  for (const auto& c : cases) {
    const auto read = decodeRailLibrary(c.bytes, "KOR98");
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.error(), (Error{"This is not a K.O.R. rail library.", "Rail Library"}))
        << c.name << ": " << read.error().message;
  }
}

TEST(RailLibrary, NameIsCutTo38CharactersBeforeItBecomesAKey) {
  RailLibrary library;
  // The two leading blanks count towards the 38, so the cut comes before the trim and 36
  // characters remain. Trimming first would give a key ending in "pas".
  const std::string longName = "  A very long rail name that goes on past the entry's room";
  ASSERT_EQ(library.addRail(railOf(0.2f), longName, kNo), RailChange::Done);
  const std::string key = library.descriptions().front();
  EXPECT_EQ(key, "A very long rail name that goes on p");  // 38 characters, 2 of them blanks
  // The same cut name finds it: a file read back files it under the same key.
  EXPECT_NE(library.GetRail(longName), nullptr);
  const auto read = decodeRailLibrary(encodeRailLibrary(library), "KOR98");
  ASSERT_TRUE(read.ok());
  EXPECT_NE(read->library.GetRail(key), nullptr);
}

TEST(RailLibrary, BlankNameDoesNothing) {
  RailLibrary library;
  // Even with a yes ready, a blank name ends the call before anything is stored or marked.
  EXPECT_EQ(library.addRail(railOf(0.2f), "   ", kYes), RailChange::Blank);
  EXPECT_EQ(library.Count(), 0);
  EXPECT_FALSE(library.changed());
}

TEST(RailLibrary, ReplaceQuestion) {
  RailLibrary library;
  ASSERT_EQ(library.addRail(railOf(0.1f), "Boxy", kNo), RailChange::Done);
  ASSERT_EQ(library.addRail(railOf(0.2f), "Soft", kNo), RailChange::Done);
  library.setChanged(false);
  std::string asked;
  EXPECT_EQ(library.addRail(railOf(0.5f), " boxy",
                            [&](const std::string& key) {
                              asked = key;
                              return false;
                            }),
            RailChange::Kept);
  // The question gets the new name, trimmed but in the letter case typed, not the stored "Boxy".
  EXPECT_EQ(asked, "boxy");
  EXPECT_EQ(library.GetRail("Boxy")->shape(), railOf(0.1f));
  EXPECT_FALSE(library.changed());

  EXPECT_EQ(library.addRail(railOf(0.5f), "Boxy", kYes), RailChange::Replaced);
  // A replaced rail does not keep its place: the old entry goes and the new one is added at the
  // end.
  EXPECT_EQ(library.descriptions(), (std::vector<std::string>{"Soft", "Boxy"}));
  EXPECT_EQ(library.GetRail("Boxy")->shape(), railOf(0.5f));
  EXPECT_TRUE(library.changed());
}

TEST(RailLibrary, RenameOntoATakenNameAsksAndNeverLosesARail) {
  RailLibrary library;
  for (const char* name : {"Boxy", "Soft", "Pinched"}) {
    // The first letter sets the shape, 'B' (66) giving 0.33 and 'P' (80) giving 0.40, so a shape
    // tells which rail it came from after a rename.
    ASSERT_EQ(library.addRail(railOf(name[0] / 200.0f), name, kNo), RailChange::Done);
  }
  EXPECT_EQ(library.renameRail("Pinched", "Boxy", kNo), RailChange::Kept);
  EXPECT_EQ(library.descriptions(), (std::vector<std::string>{"Boxy", "Soft", "Pinched"}));

  EXPECT_EQ(library.renameRail("Pinched", "Boxy", kYes), RailChange::Replaced);
  EXPECT_EQ(library.descriptions(), (std::vector<std::string>{"Soft", "Boxy"}));
  // The rail that was "Pinched" lives on under the new name, and the former "Boxy" is the one
  // removed.
  EXPECT_EQ(library.GetRail("Boxy")->shape(), railOf('P' / 200.0f));

  // Its own name in another letter case is no other rail's.
  EXPECT_EQ(library.renameRail("soft", "SOFT", kNo), RailChange::Done);
  EXPECT_EQ(library.descriptions(), (std::vector<std::string>{"SOFT", "Boxy"}));
  EXPECT_EQ(library.renameRail("Gone", "x", kYes), RailChange::Missing);
  EXPECT_EQ(library.renameRail("Boxy", "  ", kYes), RailChange::Blank);
}

TEST(RailLibrary, ChangedFlag) {
  RailLibrary library;
  EXPECT_FALSE(library.changed());
  library.setDesc("x");
  EXPECT_TRUE(library.changed());
  library.setChanged(false);
  ASSERT_EQ(library.addRail(railOf(0.1f), "a", kNo), RailChange::Done);
  library.setChanged(false);
  // Removing a name that is not there returns false and leaves the flag alone.
  EXPECT_FALSE(library.removeRail("b"));
  EXPECT_FALSE(library.changed());
  // Removal trims the name and ignores letter case, as lookup does, so " A " finds "a".
  EXPECT_TRUE(library.removeRail(" A "));
  EXPECT_TRUE(library.changed());
}

}  // namespace
}  // namespace kor::rails

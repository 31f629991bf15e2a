// The .brd reader on the variations real files hold, and on files it must
// refuse. The fixture is our own writer's file of a small board; each case
// rewrites it the way another program would.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "core/interop/brd_export.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

// The sample board's strict text is written once and handed out as a copy, so each case can edit
// it freely. An edited copy must read to exactly the curves of the unedited text, with a note
// where the case expects one. Other tests feed hand-written text for number forms and refusals,
// and the last puts an oversized number into the strict text and sends whatever reads through the
// writer again.
std::string strictText() {
  static const std::string text = writeBrd(brdFromBoard(testing::shortboard()));
  return text;
}

// Searches on after the inserted text, so a replacement that holds the pattern, such as "," to ",
// ", doesn't loop. An empty pattern would never end, and one that isn't found leaves the text as
// it was.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// Exact equality, with no tolerance, since the rewritten files hold the same digits. Name and
// notes are checked apart.
bool sameCurves(const BrdDocument& a, const BrdDocument& b) {
  return a.outline == b.outline && a.bottom == b.bottom && a.deck == b.deck &&
         a.sections == b.sections;
}

TEST(BrdReader, ReadsTheVariationsOfRealFiles) {
  const auto strict = readBrd(strictText());
  ASSERT_TRUE(strict.ok());
  EXPECT_TRUE(strict->notes.empty());
  const struct {
    const char* what;
    std::function<std::string(std::string)> change;
    const char* note;  // expected among the notes, or "" for none
  } cases[] = {
      {"CRLF line ends", [](std::string t) { return replaceAll(t, "\n", "\r\n"); }, ""},
      {"indented lines", [](std::string t) { return replaceAll(t, "\n(", "\n    ("); }, ""},
      {"spaces after commas", [](std::string t) { return replaceAll(t, ",", ", "); }, ""},
      {"TRUE and False",
       [](std::string t) {
         // "] true" is the flag right after the bracket and "false)" the one that ends the knot,
         // so both positions change case.
         return replaceAll(replaceAll(t, "] true", "] TRUE"), "false)", "False)");
       },
       ""},
      {"ids not zero-padded, no spaces round the colon",
       [](std::string t) { return replaceAll(replaceAll(t, "p08 : ", "p8:"), "p32 : (", "p32:("); },
       ""},
      {"guide points",
       [](std::string t) {
         // The group sits inside p33 ahead of its knots, so the reader must get past its closing
         // bracket without ending p33.
         return replaceAll(t, "p33 : (\n", "p33 : (\ngps : (\n(gp [1,2])\n(gp [3,4])\n)\n");
       },
       "guide-point"},
      {"unknown ids and groups",
       [](std::string t) { return "p60 : 3\np88 : (\n(cp [1,2,3,4,5,6] true false)\n)\n" + t; },
       "unknown ids skipped: p60, p88"},
      {"the sections' final bracket missing",
       [](std::string t) { return replaceAll(t, ")\n)\np38", ")\np38"); }, "not closed"},
      {"the file ending inside the sections",
       [](std::string t) { return t.substr(0, t.find(")\n)\np38") + 2); }, "not closed"},
  };
  // The last two cases cut at the end of the sections: the final section keeps its own bracket and
  // the group's is gone, so no knot is lost.
  for (const auto& c : cases) {
    const auto read = readBrd(c.change(strictText()));
    ASSERT_TRUE(read.ok()) << c.what << ": " << read.error().message;
    EXPECT_TRUE(sameCurves(*read, *strict)) << c.what;
    EXPECT_EQ(read->name, strict->name) << c.what;
    if (*c.note) {
      bool found = false;
      for (const std::string& n : read->notes) found |= n.find(c.note) != std::string::npos;
      EXPECT_TRUE(found) << c.what;
    } else {
      EXPECT_TRUE(read->notes.empty()) << c.what;
    }
  }
}

TEST(BrdReader, ReadsExponentsAndEscapedLineBreaks) {
  const std::string text =
      "p08 : Gun\np49 : first\\nsecond\np32 : (\n(cp [0,0,0,0,0,0] false false)\n"
      "(cp [1.5E2,2.5e1,1.4E2,2.5E+1,1.6e2,25] true false)\n)\n"
      "p33 : (\n(cp [0,1,0,1,1,1] false false)\n(cp [3e2,-1.47E-7,299,0,300,0] false false)\n)\n"
      "p34 : (\n(cp [0,1,0,1,1,1] false false)\n(cp [300,9,299,9,300,9] false false)\n)\n";
  const auto read = readBrd(text);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read->comments, "first\nsecond");
  // Exact comparison works: 1.5E2 is 150 and 2.5e1 is 25, both whole. The six numbers are the end
  // point, the previous handle and the next one.
  EXPECT_EQ(read->outline[1].end, (Point2{150, 25}));
  EXPECT_EQ(read->outline[1].previous, (Point2{140, 25}));
  EXPECT_TRUE(read->outline[1].smooth);
  EXPECT_DOUBLE_EQ(read->bottom[1].end.y, -1.47e-7);
  EXPECT_TRUE(read->sections.empty());
}

TEST(BrdReader, RefusesWhatIsNotABoard) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"%BRD-1.02\n\x13\x7f\x01garbage", "encoded form"},
      {"", "outline (p32) has fewer than two knots"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "outline (p32)"},
      {replaceAll(strictText(), "p34 : (", "p94 : ("), "deck (p34) has fewer than two knots"},
  };
  for (const auto& c : cases) {
    const auto read = readBrd(c.text);
    ASSERT_FALSE(read.ok()) << c.message;
    EXPECT_NE(read.error().message.find(c.message), std::string::npos) << read.error().message;
    EXPECT_EQ(read.error().message.rfind("This is not a readable .brd board file: ", 0), 0u);
  }
}

// A number of a hundred digits is no board's: the knot that holds it is not
// read, so what reads always writes back in a form that reads again (the
// writer once cut such a number off in the middle of its digits).
TEST(BrdReader, ANumberNoBoardHasIsNotRead) {
  const std::string huge = "5" + std::string(120, '5') + ".9792";
  std::string text = strictText();
  const std::size_t knot = text.find("(cp [", text.find("p33"));
  // The knot's first comma follows its end x, so the text up to the second comma is its end y.
  const std::size_t comma = text.find(',', knot);
  text.replace(comma + 1, text.find(',', comma + 1) - comma - 1, huge);
  const auto read = readBrd(text);
  // Either outcome passes: a refusal, or a document that reads again once written.
  if (read) {
    EXPECT_TRUE(readBrd(writeBrd(*read)).ok());
  }
  for (const double value : {5.5e129, -3e40, 1e9, 123.456789}) {
    const std::string written = formatBrdNumber(value);
    // The fixed part allows rounding at the fifth decimal, as for 123.456789; the relative part
    // takes over for 5.5e129.
    EXPECT_NEAR(std::stod(written), value, std::abs(value) * 1e-12 + 5e-6) << written;
  }
}

}  // namespace
}  // namespace kor::interop

// Every verb and sub-verb of kor answers --help, and words its parser cannot
// take give the verb's usage and the bad-usage exit code without running it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/kor/board_commands.h"
#include "tools/kor/draw_command.h"
#include "tools/kor/fair_command.h"
#include "tools/kor/geometry_commands.h"
#include "tools/kor/rails_command.h"
#include "tools/kor/specs_command.h"
#include "tools/kor/units_command.h"
#include "tools/kor/web_command.h"

namespace kor::tool {
namespace {

using Verb = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// One row of either suite below: the verb's entry point, the words that follow the verb on the
// command line, and a piece of text the run must print. The text is looked up as a substring, so a
// row need not spell out the whole help or usage.
struct Case {
  Verb verb;
  std::vector<std::string> args;
  std::string expected;  // in the help on out, or in the usage on err
};

// GoogleTest finds this overload through the argument's namespace and uses it to name a failing
// row by its words instead of its raw bytes. The verb is not printed, so rows that hold just
// --help look alike and are told apart by their index.
void PrintTo(const Case& c, std::ostream* os) {
  for (const auto& word : c.args) *os << word << " ";
}

class KorHelpTest : public ::testing::TestWithParam<Case> {};

// Help is a success: it goes to out with kExitOk, and err must stay empty so that a script can
// tell it from a complaint.
TEST_P(KorHelpTest, PrintsTheVerbsHelp) {
  std::ostringstream out, err;
  EXPECT_EQ(GetParam().verb(GetParam().args, out, err), kExitOk);
  EXPECT_NE(out.str().find(GetParam().expected), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("--help"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
}

// The row with board.KVB before --help shows that help wins even after a file name; no such file
// is created here.
INSTANTIATE_TEST_SUITE_P(
    Verbs, KorHelpTest,
    ::testing::Values(Case{runInfoCommand, {"--help"}, "Usage: kor info [OPTIONS] FILE"},
                      Case{runConvertCommand, {"-h"}, "Usage: kor convert [OPTIONS] IN OUT"},
                      Case{runEvalCommand, {"board.KVB", "--help"}, "--at TEXT REQUIRED"},
                      Case{runVolumeCommand, {"--help"}, "Usage: kor volume"},
                      Case{runMeshCommand, {"--help"}, "--detail"},
                      Case{runDrawCommand, {"--help"}, "--rail"},
                      Case{runFairCommand, {"--help"}, "Usage: kor fair"},
                      Case{runSpecsCommand, {"--help"}, "Usage: kor specs"},
                      Case{runWebCommand, {"--help"}, "--details TEXT REQUIRED"},
                      Case{runUnitsCommand, {"--help"}, "Usage: kor units"},
                      Case{runRailsCommand, {"add", "--help"}, "--section"},
                      Case{runUnitsCommand, {"parse", "--help"}, "--context"},
                      Case{runUnitsCommand, {"format", "--help"}, "--kind TEXT REQUIRED"}));

// A fixture of its own lets these rows be checked against the opposite outcome. Both suites can be
// instantiated as Verbs because GoogleTest keeps instantiation names apart by fixture.
class KorBadUsageTest : public ::testing::TestWithParam<Case> {};

// The mirror of the help test: the text is expected on err, and out must stay empty so that
// redirected output holds no usage text.
TEST_P(KorBadUsageTest, GivesTheUsage) {
  std::ostringstream out, err;
  EXPECT_EQ(GetParam().verb(GetParam().args, out, err), kExitUsage);
  EXPECT_NE(err.str().find(GetParam().expected), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}

// The rows cover unknown options, missing or surplus words, an option without its value, and
// values out of range: a width of 8 lies below the 16 to 20000 allowed. None of the boards named
// is created, so the usage code is expected without a readable file. The first row ends in a
// newline to pin the whole usage line.
INSTANTIATE_TEST_SUITE_P(
    Verbs, KorBadUsageTest,
    ::testing::Values(
        Case{runInfoCommand, {"board.KVB", "--frobnicate"}, "usage: kor info FILE [--json]\n"},
        Case{runInfoCommand, {"a.KVB", "b.KVB"}, "usage: kor info"},
        Case{runInfoCommand,
             {"-leading.KV5"},
             "kor info: '-leading.KV5' is no option of this command; a file whose name begins "
             "with '-' is given as ./-leading.KV5 or after --\nusage: kor info"},
        Case{runConvertCommand, {"in.KVB"}, "usage: kor convert IN OUT\n"},
        Case{runEvalCommand, {"board.KVB", "--at"}, "usage: kor eval"},
        Case{runVolumeCommand, {"board.KVB", "--at", "5"}, "usage: kor volume"},
        Case{runMeshCommand, {"board.KVB", "out.stl", "--json"}, "usage: kor mesh"},
        Case{runDrawCommand, {"board.KVB", "out.svg"}, "usage: kor draw"},
        Case{runFairCommand, {"board.KVB", "--png", "x.png"}, "kor-print draw board.KVB"},
        Case{runFairCommand, {"board.KVB", "--svg"}, "usage: kor fair"},
        Case{runSpecsCommand, {}, "usage: kor specs"},
        Case{runDrawCommand, {"board.KVB", "out.svg", "--plan", "--rail", "90"}, "usage: kor draw"},
        Case{runDrawCommand, {"board.KVB", "out.svg", "--foil", "--width", "8"}, "16 to 20000"},
        Case{runUnitsCommand, {}, "usage: kor units"},
        Case{runUnitsCommand, {"frobnicate"}, "usage: kor units"},
        Case{runUnitsCommand, {"parse", "1", "2"}, "usage: kor units"},
        Case{runUnitsCommand, {"parse", "1", "--bogus", "2"}, "kor units: "},
        Case{runUnitsCommand, {"format", "--units", "metric", "30"}, "--kind is required"},
        Case{runUnitsCommand, {"format", "--units", "si", "--kind", "1", "30"}, "unknown units"},
        Case{runRailsCommand, {}, "usage: kor rails list"},
        Case{runRailsCommand, {"list"}, "usage: kor rails list"}));

}  // namespace
}  // namespace kor::tool

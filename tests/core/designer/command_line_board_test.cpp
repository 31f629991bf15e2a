// The board named on the designer's command line.

#include "core/designer/command_line_board.h"

#include <gtest/gtest.h>

namespace kor::designer {
namespace {

// The first argument is the program's own name. An empty board means that the arguments name none.
struct Case {
  std::vector<std::string> arguments;
  std::string startFolder;
  std::string board;
};

// The remaining arguments are joined with a space, so "My" and "Board.KV5" name one file; then
// quotes come off, and a relative path is resolved from the start folder, with "." and ".." folded
// away: "../Gun.KV5" from /home/shaper gives /home/Gun.KV5.
TEST(CommandLineBoard, IsJoinedUnquotedAndMadeAbsoluteAgainstTheStartFolder) {
  const std::vector<Case> cases = {
      {{"KOR98"}, "/home/shaper", ""},
      {{"KOR98", "  "}, "/home/shaper", ""},
      {{"KOR98", "\"\""}, "/b", ""},
      {{"KOR98", "boards/Gun.KV5"}, "/home/shaper", "/home/shaper/boards/Gun.KV5"},
      {{"KOR98", "My", "Board.KV5"}, "/b", "/b/My Board.KV5"},
      {{"KOR98", "\"/data/Fish 5'8.KVB\""}, "/b", "/data/Fish 5'8.KVB"},
      {{"KOR98", "/abs/../x.KV5"}, "/b", "/x.KV5"},
      {{"KOR98", "./a//b/../Gun.KV5"}, "/home/shaper/", "/home/shaper/a/Gun.KV5"},
      {{"KOR98", "../Gun.KV5"}, "/home/shaper", "/home/Gun.KV5"},
  };
  for (const Case& c : cases) {
    std::string line;
    // Brackets around each argument show in a failure where the arguments were split.
    for (const std::string& a : c.arguments) line += "[" + a + "]";
    SCOPED_TRACE(line);
    EXPECT_EQ(commandLineBoard(c.arguments, c.startFolder), c.board);
  }
}

}  // namespace
}  // namespace kor::designer

#pragma once
// Board files for the file manager's tests, written by the core writer.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/board/board_file.h"
#include "tests/support/test_boards.h"

namespace kor::manager::testing {

inline void writeBoard(const std::filesystem::path& path, board::BoardRecord record,
                       const std::string& name = "Test board") {
  board::setText(record.BoardName, name);
  ASSERT_TRUE(board::WriteBoardFile(path, record).ok()) << path;
}

}  // namespace kor::manager::testing

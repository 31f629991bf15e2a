// make_blanks: writes the bundled blank boards into a folder.
//   make_blanks OUTDIR
// The boards come from the table in blank_table.cpp. Writing is deterministic
// (unused elements zero, text padded with spaces), so running it again over
// data/blanks gives byte-identical files.

#include <filesystem>
#include <iostream>

#include "core/board/board_file.h"
#include "tools/blanks/blank_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_blanks OUTDIR\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "make_blanks: " << folder.string() << ": " << ec.message() << "\n";
    return 1;
  }
  for (const auto& spec : kor::blanks::blankTable()) {
    const auto record = kor::blanks::buildBlank(spec);
    if (!record) {
      std::cerr << "make_blanks: " << record.error().message << "\n";
      return 1;
    }
    const auto path = folder / std::filesystem::path(spec.fileName);
    const kor::Status written = kor::board::WriteBoardFile(path, *record);
    if (!written) {
      std::cerr << "make_blanks: " << path.string() << ": " << written.error().message << "\n";
      return 1;
    }
    std::cout << path.string() << "\n";
  }
  return 0;
}

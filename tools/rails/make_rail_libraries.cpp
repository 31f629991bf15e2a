// make_rail_libraries: writes the bundled rail libraries into a folder.
//   make_rail_libraries OUTDIR
// The libraries come from the table in rail_table.cpp; running it again gives
// byte-identical files.

#include <filesystem>
#include <iostream>

#include "core/rails/rail_library_file.h"
#include "core/rails/rail_library_folder.h"
#include "tools/rails/rail_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_rail_libraries OUTDIR\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "make_rail_libraries: " << folder.string() << ": " << ec.message() << "\n";
    return 1;
  }
  for (const auto& table : kor::rail_table::shippedRailLibraries()) {
    const auto name = kor::rails::railLibraryFileName(table.description);
    if (!name) {
      std::cerr << "make_rail_libraries: " << name.error().message << "\n";
      return 1;
    }
    const auto path = kor::rails::userRailLibraryPath({{}, folder}, *name);
    const kor::Status written =
        kor::rails::writeRailLibraryFile(path, kor::rail_table::buildRailLibrary(table));
    if (!written) {
      std::cerr << "make_rail_libraries: " << path.string() << ": " << written.error().message
                << "\n";
      return 1;
    }
    std::cout << path.string() << "\n";
  }
  return 0;
}

#pragma once
// The rail library file and the older headerless rail file, as pure functions
// over bytes, plus reading and writing them on disk.
//
// Library file, little-endian, no padding:
//   version      int16   1
//   descLength   int16   bytes of the description
//   description  descLength bytes, Windows-1252
//   count        int16   number of rails
//   rails        count entries of 70 bytes (rail_description.h)
// The older file is only a sequence of 70-byte entries; a short piece at its
// end is no entry.
//
// Reading never stops at a rail whose name is already in the library (or is
// blank): it is skipped, named in the report and reading goes on.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rails/rail_library.h"
#include "core/result.h"

namespace kor::rails {

inline constexpr std::int16_t kRailLibraryVersion = 1;
inline constexpr std::string_view kRailLibraryTitle = "Rail Library";

struct RailLibraryRead {
  RailLibrary library;               // unchanged
  std::vector<std::string> skipped;  // names of the rails left out (duplicates, blank names)
};

// A library file's bytes. A version from 2 to 255 gives the later-version
// message (programTitle is the program's title in it); any other number than
// 1 is the start of some other kind of file and gives "This is not a K.O.R.
// rail library."; a header or count that runs past the end of the bytes, or
// a negative length, gives the damaged-file message. Every error is titled
// "Rail Library".
Result<RailLibraryRead> decodeRailLibrary(std::span<const std::uint8_t> bytes,
                                          std::string_view programTitle);
// The file's bytes: version 1, the description, the rails in collection order.
// A description longer than a 16-bit length is cut.
std::vector<std::uint8_t> encodeRailLibrary(const RailLibrary& library);

// The rails of an older rail file: floor(size / 70) entries, in file order.
std::vector<RailDescription> decodeOldRailFile(std::span<const std::uint8_t> bytes);

struct RailImport {
  int added = 0;
  std::vector<std::string> skipped;  // names already in the library, or blank
};
// Appends an older file's rails to the library (marking it changed when any
// was added). A file that is not one is refused whole, the library left as it
// was: one without a whole entry, or with an entry whose values are not all
// fractions from 0 to 1 (0 or at least a ten-thousandth: text and numbers
// read as values give tiny, huge or NaN ones) or whose name is not text.
Result<RailImport> importOldRails(RailLibrary& library, std::span<const std::uint8_t> bytes);

// The message of a read that skipped rails, or empty when none was skipped.
std::string skippedRailsMessage(const std::vector<std::string>& skipped);

// Files on disk. Reading a file larger than any library could be is refused
// as damaged; writing goes through the safe file writer.
Result<std::vector<std::uint8_t>> readRailFileBytes(const std::filesystem::path& path);
Result<RailLibraryRead> readRailLibraryFile(const std::filesystem::path& path,
                                            std::string_view programTitle);
Status writeRailLibraryFile(const std::filesystem::path& path, const RailLibrary& library);

// The damaged-file error, for a reason in a few words.
Error damagedRailFile(std::string_view reason);

}  // namespace kor::rails

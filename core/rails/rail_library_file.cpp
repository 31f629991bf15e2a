/*
 * Converts rail libraries to and from their file bytes, and imports older files that are nothing
 * but a row of 70-byte entries. A library file holds a version, a description length, the
 * description, a rail count and the entries, with the numbers as little-endian 16-bit integers.
 * Decoding checks each length against the bytes that remain before taking them. Both kinds of
 * input end in the same filing step, which leaves out rails with a blank or taken name and gathers
 * their names for a message to the user.
 */
#include "core/rails/rail_library_file.h"

#include <algorithm>
#include <cstdio>

#include "core/files/file_error.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"
#include "core/text/ansi.h"

namespace kor::rails {
namespace {

constexpr std::size_t kEntry = RailDescription::kEntrySize;
// A library of the most rails a count can hold, with the longest description.
constexpr std::uintmax_t kLargestFile = 6 + 32767 + 32767 * kEntry;

// Walks once through bytes it does not own, so they must outlive the reader and the pieces it
// hands out.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  std::size_t remaining() const { return m_bytes.size() - m_at; }
  // Low byte first. The result is signed, so FF FF reads as -1 and callers have to test for
  // negative lengths and counts. With fewer than two bytes left, neither the value nor the
  // position changes.
  bool int16(std::int16_t& value) {
    if (remaining() < 2) return false;
    value = static_cast<std::int16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
    m_at += 2;
    return true;
  }
  // Does not check the length itself: the caller must have compared n with remaining() first, as
  // taking more than is left is undefined behaviour.
  std::span<const std::uint8_t> take(std::size_t n) {
    const auto piece = m_bytes.subspan(m_at, n);
    m_at += n;
    return piece;
  }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_at = 0;
};

// Keeps just the low 16 bits: 300 becomes 2C 01. Callers hold lengths and counts to 32767, so that
// they read back as positive numbers.
void putInt16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// A later version counts up from 1; a larger number is the start of some
// other kind of file (a picture, a text, a board).
constexpr std::int16_t kLatestPlausibleVersion = 255;

// The smallest fraction other than 0 that a rail holds: the designer's
// sliders step by a thousandth.
constexpr float kSmallestFraction = 1e-4f;

Error notARailLibrary() {
  return Error{"This is not a K.O.R. rail library.", std::string(kRailLibraryTitle)};
}

Error notAnOldRailFile(std::string_view reason) {
  return Error{"This is not an older K.O.R. rail file: " + std::string(reason) + ".",
               std::string(kRailLibraryTitle)};
}

// The lower limit does the real work of telling files apart, because unrelated bytes often read as
// tiny floats. Four spaces, for instance, come to about 1.4e-19, which lies between 0 and 1 but is
// refused here.
bool plausibleFraction(float value) {
  return value == 0 || (value >= kSmallestFraction && value <= 1);  // false for NaN
}

// Bytes of the code page that stand for no character, and control codes.
bool textByte(std::uint8_t b) {
  return b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

// Why a 70-byte entry cannot be a rail, or empty when it can: its eight
// values are fractions from 0 to 1 and its name (up to a NUL) is text.
std::string implausibleEntry(std::span<const std::uint8_t, kEntry> bytes, std::size_t number) {
  const RailDescription rail = decodeRailEntry(bytes);
  for (int i = 0; i < 4; ++i) {
    for (const float value : {rail.A(i), rail.B(i)}) {
      if (!plausibleFraction(value)) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
        return "rail " + std::to_string(number) + " holds the value " + shown +
               " where a fraction from 0 to 1 belongs";
      }
    }
  }
  // The eight four-byte values take up 32 bytes, which leaves the 38 bytes of the name.
  const auto name = bytes.subspan<32>();
  for (const std::uint8_t b : name) {
    if (b == 0) break;
    if (!textByte(b)) return "the name of rail " + std::to_string(number) + " is not text";
  }
  return {};
}

std::string laterVersionMessage(std::string_view programTitle) {
  return "This rail library was saved by a later version of K.O.R. Designer, it is "
         "incompatible with " +
         std::string(programTitle) + ".";
}

// Where several rails share a key the first one stays, since appendRead refuses a taken key
// without asking. A null added means the caller does not need the number.
void fileRails(RailLibrary& library, const std::vector<RailDescription>& rails,
               std::vector<std::string>& skipped, int* added) {
  for (const RailDescription& rail : rails) {
    if (library.appendRead(rail)) {
      if (added) ++*added;
    } else {
      skipped.push_back(rail.description().empty() ? "(no name)" : rail.description());
    }
  }
}

}  // namespace

Error damagedRailFile(std::string_view reason) {
  return Error{"This rail library is damaged and cannot be read: " + std::string(reason) + ".",
               std::string(kRailLibraryTitle)};
}

Result<RailLibraryRead> decodeRailLibrary(std::span<const std::uint8_t> bytes,
                                          std::string_view programTitle) {
  ByteReader in(bytes);
  std::int16_t version = 0, descLength = 0, count = 0;
  if (!in.int16(version)) return damagedRailFile("the file is empty");
  // Versions above the current one, up to 255, get the message about a later program; other
  // unknown numbers mean a different kind of file. A text starting with "RA" reads as 16722 and is
  // therefore no rail library.
  if (version > kRailLibraryVersion && version <= kLatestPlausibleVersion) {
    return Error{laterVersionMessage(programTitle), std::string(kRailLibraryTitle)};
  }
  if (version != kRailLibraryVersion) return notARailLibrary();
  // The sign is tested before the cast, because a negative length turned into size_t would become
  // enormous.
  if (!in.int16(descLength) || descLength < 0 ||
      in.remaining() < static_cast<std::size_t>(descLength)) {
    return damagedRailFile("its description runs past the end of the file");
  }
  const auto desc = in.take(static_cast<std::size_t>(descLength));
  if (!in.int16(count) || count < 0) return damagedRailFile("it has no count of rails");
  // This check is what allows the loop below to take entries without looking. A count of 3 needs
  // 210 bytes; with 150 left, the message says 3 counted and 2 held. Bytes after the last counted
  // entry are ignored.
  if (in.remaining() < static_cast<std::size_t>(count) * kEntry) {
    return damagedRailFile("it counts " + std::to_string(count) + " rails but holds " +
                           std::to_string(in.remaining() / kEntry));
  }
  RailLibraryRead read;
  read.library.setDesc(
      text::fromAnsi(std::string_view(reinterpret_cast<const char*>(desc.data()), desc.size())));
  std::vector<RailDescription> rails;
  rails.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rails.push_back(decodeRailEntry(in.take(kEntry).first<kEntry>()));
  }
  fileRails(read.library, rails, read.skipped, nullptr);
  // Must come after setDesc, which marks the library changed; a library that has just been read
  // counts as unchanged, even when some of its rails were skipped.
  read.library.setChanged(false);
  return read;
}

std::vector<std::uint8_t> encodeRailLibrary(const RailLibrary& library) {
  std::string desc = text::toAnsi(library.Desc());
  // Cut after the conversion, because the stored length counts bytes of the code page and has to
  // fit a signed 16-bit integer.
  if (desc.size() > 32767) desc.resize(32767);
  // The count written and the number of entries that follow must agree, so both use this capped
  // value.
  const std::size_t count = std::min<std::size_t>(library.rails().size(), RailLibrary::kMaxRails);
  std::vector<std::uint8_t> out;
  out.reserve(6 + desc.size() + count * kEntry);
  putInt16(out, static_cast<std::size_t>(kRailLibraryVersion));
  putInt16(out, desc.size());
  out.insert(out.end(), desc.begin(), desc.end());
  putInt16(out, count);
  for (std::size_t i = 0; i < count; ++i) {
    const RailEntryBytes entry = encodeRailEntry(library.rails()[i]);
    out.insert(out.end(), entry.begin(), entry.end());
  }
  return out;
}

// Checks nothing about the contents. An incomplete entry at the end is dropped: 150 bytes give two
// rails and the last 10 bytes are ignored.
std::vector<RailDescription> decodeOldRailFile(std::span<const std::uint8_t> bytes) {
  std::vector<RailDescription> rails;
  rails.reserve(bytes.size() / kEntry);
  for (std::size_t at = 0; at + kEntry <= bytes.size(); at += kEntry) {
    rails.push_back(decodeRailEntry(bytes.subspan(at).first<kEntry>()));
  }
  return rails;
}

Result<RailImport> importOldRails(RailLibrary& library, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kEntry) return notAnOldRailFile("it holds no rails");
  // Every entry is tested before the first one is filed, so a refused file leaves the library
  // untouched. The number counts from 1 because it appears in the message.
  for (std::size_t at = 0, number = 1; at + kEntry <= bytes.size(); at += kEntry, ++number) {
    const std::string reason = implausibleEntry(bytes.subspan(at).first<kEntry>(), number);
    if (!reason.empty()) return notAnOldRailFile(reason);
  }
  RailImport report;
  fileRails(library, decodeOldRailFile(bytes), report.skipped, &report.added);
  // Set only when something was added, and never cleared here, so earlier unsaved changes keep
  // their mark.
  if (report.added > 0) library.setChanged(true);
  return report;
}

std::string skippedRailsMessage(const std::vector<std::string>& skipped) {
  if (skipped.empty()) return {};
  std::string text = skipped.size() == 1
                         ? "One rail was left out, its description is already in the library "
                           "or blank: "
                         : std::to_string(skipped.size()) +
                               " rails were left out, their descriptions are already in the "
                               "library or blank: ";
  // Names at most ten rails, to keep the message short: with 12 skipped it gives the full number,
  // ten quoted names and then ", ...".
  for (std::size_t i = 0; i < skipped.size() && i < 10; ++i) {
    text += (i ? ", '" : "'") + skipped[i] + "'";
  }
  if (skipped.size() > 10) text += ", ...";
  return text + ".";
}

// The size limit goes along with the error to report, so a file too big to be a library is
// described as damaged.
Result<std::vector<std::uint8_t>> readRailFileBytes(const std::filesystem::path& path) {
  return files::readFileBytes(path, kLargestFile,
                              damagedRailFile("it is larger than any rail library"));
}

Result<RailLibraryRead> readRailLibraryFile(const std::filesystem::path& path,
                                            std::string_view programTitle) {
  const auto bytes = readRailFileBytes(path);
  if (!bytes) return bytes.error();
  return decodeRailLibrary(*bytes, programTitle);
}

// The library is encoded completely in memory before writing starts. Its changed flag is not
// cleared here, as the library is const; that is left to the caller once the status is good.
Status writeRailLibraryFile(const std::filesystem::path& path, const RailLibrary& library) {
  return files::writeFileSafely(path, encodeRailLibrary(library));
}

}  // namespace kor::rails

#pragma once
// The M.B.Q. order file: the boards a shop sends to the shaping-machine
// service. Little-endian, strictly sequential: a header, then board entries
// to the end of the file (no count, no end marker).
//
//   header: "M.B.Q. Order" (12 bytes, no count), Single 1.0, then four strings:
//           company name, contact person, telephone, fax
//   entry:  Double date required (OLE Automation date), string board file name,
//           the 1919-byte board record as stored in its file, Int16 number of
//           boards, Single oversize (mm), Int16 k + k Singles bottom bevel
//           angles, Int16 m + m Singles deck bevel angles, strings blank make,
//           blank size, notes
//
// A string is an Int16 count of bytes and that many Windows-1252 bytes, no
// terminator. Texts here are UTF-8; they are converted on the way in and out,
// and cut to 32767 bytes, the most a count can say.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::manager {

inline constexpr std::string_view kOrderSignature = "M.B.Q. Order";
inline constexpr float kOrderVersion = 1.0f;
inline constexpr std::size_t kMaxOrderText = 32767;
inline constexpr std::string_view kOrderTitle = "M.B.Q. Order";

struct OrderHeader {
  std::string name, contact, telephone, fax;
  bool operator==(const OrderHeader&) const = default;
};

struct OrderEntry {
  double dateRequired = 0;  // OLE Automation date
  std::string fileName;     // the board's file name without its folder
  board::BoardRecord board;
  std::int16_t numberOff = 1;
  float oversize = 0;  // mm
  std::vector<float> bottomBevels, deckBevels;
  std::string make, size, notes;
  bool operator==(const OrderEntry&) const = default;
};

struct OrderFile {
  float version = kOrderVersion;
  OrderHeader header;
  std::vector<OrderEntry> entries;
};

std::vector<std::uint8_t> encodeOrderHeader(const OrderHeader& header);
// Bevel lists longer than an Int16 count can say are cut to 32767 angles.
std::vector<std::uint8_t> encodeOrderEntry(const OrderEntry& entry);

// The whole file. Every count and length is checked against the bytes that
// remain, so a cut or foreign file is an error (titled "M.B.Q. Order"), never
// a read past the end.
Result<OrderFile> readOrderBytes(std::span<const std::uint8_t> bytes);

Result<OrderFile> readOrderFile(const std::filesystem::path& path);

// Writes a new order file holding only the header, replacing any file of
// that name (through the safe file writer).
Status createOrderFile(const std::filesystem::path& path, const OrderHeader& header);

// Appends one entry in a single write: the file is read, checked to be a
// whole order file, and replaced by itself plus the entry through the safe
// file writer, so a failure leaves the file as it was.
Status appendOrderEntry(const std::filesystem::path& path, const OrderEntry& entry);

}  // namespace kor::manager

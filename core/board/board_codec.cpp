// The file and library byte forms of BoardRecord, both driven by one field table.

#include "core/board/board_file.h"
#include "core/board/board_record_fields.h"

namespace kor::board {
namespace {

// Walks the field table at compile time with a visitor that tracks offsets, so the asserts below
// stop the build when a field change alters a form's size.
constexpr std::size_t checkedSize(codec::Form form) {
  codec::OffsetCheck check(form);
  const BoardRecord record{};
  codec::visitBoardRecord(check, record);
  return check.position();
}
static_assert(checkedSize(codec::Form::File) == kFileFormSize);
static_assert(checkedSize(codec::Form::Library) == kLibraryFormSize);

template <class Bytes>
Bytes encode(const BoardRecord& record, codec::Form form) {
  // Starts as all zeros, so a byte the writer leaves alone stays 0.
  Bytes bytes{};
  codec::ByteWriter writer(bytes, form);
  codec::visitBoardRecord(writer, record);
  return bytes;
}

// Does not check the length itself; the fixed-size spans of its two callers guarantee it.
BoardRecord decode(std::span<const std::uint8_t> bytes, codec::Form form) {
  BoardRecord record;
  codec::ByteReader reader(bytes, form);
  codec::visitBoardRecord(reader, record);
  return record;
}

}  // namespace

FileForm encodeFileForm(const BoardRecord& record) {
  return encode<FileForm>(record, codec::Form::File);
}

// Any 1919 bytes give a record; readBoardBytes tests the signature afterwards.
BoardRecord decodeFileForm(std::span<const std::uint8_t, kFileFormSize> bytes) {
  return decode(bytes, codec::Form::File);
}

LibraryForm encodeLibraryForm(const BoardRecord& record) {
  return encode<LibraryForm>(record, codec::Form::Library);
}

BoardRecord decodeLibraryForm(std::span<const std::uint8_t, kLibraryFormSize> bytes) {
  return decode(bytes, codec::Form::Library);
}

}  // namespace kor::board

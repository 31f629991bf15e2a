/*
 * Turns orders into bytes and back. The writer and reader classes hold the encoding of single
 * fields, while the encode functions and their reading counterparts must go through the fields in
 * the same order, because nothing in the bytes marks where a field begins. Reading takes the
 * signature and header once, then entries until the bytes run out. Appending runs that same parse
 * before it adds anything, so a new entry is not put behind a damaged one.
 */
#include "core/manager/order_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iterator>
#include <limits>
#include <optional>

#include "core/board/board_file.h"
#include "core/files/file_error.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"
#include "core/text/ansi.h"

namespace kor::manager {
namespace {

class OrderWriter {
 public:
  void bytes(std::span<const std::uint8_t> b) { m_out.insert(m_out.end(), b.begin(), b.end()); }
  void int16(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
  void single(float v) { put(std::bit_cast<std::uint32_t>(v), 4); }
  void dbl(double v) { put(std::bit_cast<std::uint64_t>(v), 8); }
  void text(std::string_view utf8) {
    // The cut comes after the conversion because the count is of stored bytes: "é" is two bytes in
    // UTF-8 but one here.
    std::string ansi = text::toAnsi(utf8);
    if (ansi.size() > kMaxOrderText) ansi.resize(kMaxOrderText);
    int16(static_cast<std::int16_t>(ansi.size()));
    m_out.insert(m_out.end(), ansi.begin(), ansi.end());
  }
  void singles(const std::vector<float>& values) {
    const std::size_t n = std::min<std::size_t>(values.size(), 32767);
    int16(static_cast<std::int16_t>(n));
    for (std::size_t i = 0; i < n; ++i) single(values[i]);
  }
  std::vector<std::uint8_t> take() { return std::move(m_out); }

 private:
  void put(std::uint64_t bits, int n) {
    // Shifting puts the low byte first whatever the host's own byte order: 300 as two bytes
    // becomes 44, 1.
    for (int i = 0; i < n; ++i) m_out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  std::vector<std::uint8_t> m_out;
};

// Reads forward through the bytes; every read first checks that the bytes
// are there and otherwise leaves the reader failed.
class OrderReader {
 public:
  explicit OrderReader(std::span<const std::uint8_t> in) : m_in(in) {}

  bool atEnd() const { return m_pos == m_in.size(); }
  bool failed() const { return m_failed; }

  std::span<const std::uint8_t> take(std::size_t n) {
    // m_pos never passes the end, so this subtraction cannot wrap, whatever n is. Failure is
    // lasting: later reads give empty spans, zeros and empty texts, which lets a caller read
    // several fields and test failed() once.
    if (m_failed || m_in.size() - m_pos < n) {
      m_failed = true;
      return {};
    }
    const auto part = m_in.subspan(m_pos, n);
    m_pos += n;
    return part;
  }
  std::uint64_t bits(std::size_t n) {
    const auto part = take(n);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < part.size(); ++i) value |= std::uint64_t{part[i]} << (8 * i);
    return value;
  }
  std::int16_t int16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits(2))); }
  float single() { return std::bit_cast<float>(static_cast<std::uint32_t>(bits(4))); }
  double dbl() { return std::bit_cast<double>(bits(8)); }
  // A count that is negative makes the reader fail.
  std::size_t count() {
    const std::int16_t n = int16();
    if (n < 0) m_failed = true;
    // Zero after a failure keeps callers from sizing anything by a bad count.
    return m_failed ? 0 : static_cast<std::size_t>(n);
  }
  std::string text() {
    const auto part = take(count());
    return text::fromAnsi(
        std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
  }
  std::vector<float> singles() {
    const std::size_t n = count();
    // Tested before the reserve, so a count of 32767 with too few bytes behind it fails without
    // setting aside 131068 bytes.
    if (m_in.size() - m_pos < 4 * n) m_failed = true;
    std::vector<float> values;
    if (m_failed) return values;
    values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) values.push_back(single());
    return values;
  }

 private:
  std::span<const std::uint8_t> m_in;
  std::size_t m_pos = 0;
  bool m_failed = false;
};

Error notAnOrderFile() {
  return Error{"This is not an M.B.Q. Order File!", std::string(kOrderTitle)};
}

Error cutShort(std::size_t entries) {
  return Error{
      "The order file ends in the middle of board entry " + std::to_string(entries + 1) + ".",
      std::string(kOrderTitle)};
}

std::optional<OrderEntry> readEntry(OrderReader& in) {
  OrderEntry entry;
  entry.dateRequired = in.dbl();
  entry.fileName = in.text();
  const auto record = in.take(board::kFileFormSize);
  // This test must come before the record is decoded: a failed take gives an empty span, and
  // first() on it would be undefined.
  if (in.failed()) return std::nullopt;
  entry.board = board::decodeFileForm(record.first<board::kFileFormSize>());
  entry.numberOff = in.int16();
  entry.oversize = in.single();
  entry.bottomBevels = in.singles();
  entry.deckBevels = in.singles();
  entry.make = in.text();
  entry.size = in.text();
  entry.notes = in.text();
  if (in.failed()) return std::nullopt;
  return entry;
}

// More than a shop orders in years (a board entry is about 2 KB); a larger
// file is no order file.
constexpr std::uintmax_t kMaxOrderFileBytes = 256u << 20;

Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) {
  return files::readFileBytes(
      path, kMaxOrderFileBytes,
      Error{"This order file is too large to be an M.B.Q. Order File.", std::string(kOrderTitle)});
}

}  // namespace

std::vector<std::uint8_t> encodeOrderHeader(const OrderHeader& header) {
  OrderWriter out;
  // Written raw, with no count before it, unlike the texts that follow.
  out.bytes(
      {reinterpret_cast<const std::uint8_t*>(kOrderSignature.data()), kOrderSignature.size()});
  out.single(kOrderVersion);
  out.text(header.name);
  out.text(header.contact);
  out.text(header.telephone);
  out.text(header.fax);
  return out.take();
}

std::vector<std::uint8_t> encodeOrderEntry(const OrderEntry& entry) {
  OrderWriter out;
  out.dbl(entry.dateRequired);
  out.text(entry.fileName);
  out.bytes(board::encodeFileForm(entry.board));
  out.int16(entry.numberOff);
  out.single(entry.oversize);
  out.singles(entry.bottomBevels);
  out.singles(entry.deckBevels);
  out.text(entry.make);
  out.text(entry.size);
  out.text(entry.notes);
  return out.take();
}

Result<OrderFile> readOrderBytes(std::span<const std::uint8_t> bytes) {
  OrderReader in(bytes);
  const auto signature = in.take(kOrderSignature.size());
  // failed() has to be tested as well, since comparing an empty range succeeds and a file shorter
  // than the signature would otherwise match.
  if (in.failed() || !std::equal(signature.begin(), signature.end(), kOrderSignature.begin())) {
    return notAnOrderFile();
  }
  OrderFile file;
  file.version = in.single();
  file.header.name = in.text();
  file.header.contact = in.text();
  file.header.telephone = in.text();
  file.header.fax = in.text();
  if (in.failed()) return notAnOrderFile();
  // An entry takes at least 1945 bytes even with empty texts and lists, so the loop always moves
  // on; a single stray byte after the last entry is reported as an entry cut short.
  while (!in.atEnd()) {
    auto entry = readEntry(in);
    if (!entry) return cutShort(file.entries.size());
    file.entries.push_back(std::move(*entry));
  }
  return file;
}

Result<OrderFile> readOrderFile(const std::filesystem::path& path) {
  auto bytes = readBytes(path);
  if (!bytes) return bytes.error();
  return readOrderBytes(*bytes);
}

Status createOrderFile(const std::filesystem::path& path, const OrderHeader& header) {
  return files::writeFileSafely(path, encodeOrderHeader(header));
}

Status appendOrderEntry(const std::filesystem::path& path, const OrderEntry& entry) {
  auto bytes = readBytes(path);
  if (!bytes) return bytes.error();
  // The parsed order is used only as a check. The bytes as read are what gets written back, so
  // existing entries are not re-encoded.
  if (auto file = readOrderBytes(*bytes); !file) return file.error();
  const auto added = encodeOrderEntry(entry);
  bytes->insert(bytes->end(), added.begin(), added.end());
  return files::writeFileSafely(path, *bytes);
}

}  // namespace kor::manager

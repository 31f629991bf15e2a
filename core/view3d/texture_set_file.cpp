/*
 * Turns textures and whole texture sets into little-endian bytes and back, and reads or writes a
 * set as a file. Encoding appends field after field to one growing byte vector, so a set is its
 * own header followed by the texture records. Decoding hands one Reader along in the same field
 * order; the header and the records share its position and failure flag, so a short read surfaces
 * at the next check. Both directions must change together, since nothing in the bytes names a
 * field.
 */
#include "core/view3d/texture_set_file.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/files/file_error.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"
#include "core/text/ansi.h"

namespace kor::view3d {

namespace {

// The set signature begins with this text, so a set file's bytes would pass the texture check; the
// next two, a space and "S", would then read as version 21280 and be refused.
constexpr std::string_view kTextureSignature = "K.O.R. Texture";
constexpr std::string_view kSetSignature = "K.O.R. Texture Set";
constexpr std::int16_t kVersion = 1;
// Larger files are not texture sets: 64 textures of the largest side.
constexpr std::uint64_t kMaxSetFileBytes = 64ull * 1024 * 1024 * 4 + 1024 * 1024;

Error textureError(int code) {
  std::string_view text;
  switch (code) {
    case kNotATextureFile:
      text = "Not a K.O.R. Texture File.";
      break;
    case kWrongTextureVersion:
      text = "Wrong K.O.R. Texture File version.";
      break;
    case kNotATextureSetFile:
      text = "Not a K.O.R. Texture Set File.";
      break;
    case kWrongTextureSetVersion:
      text = "Wrong K.O.R. Texture Set File version.";
      break;
    default:
      text = "Damaged K.O.R. Texture File.";
      break;
  }
  return Error{std::string(text), "K.O.R. Error", code};
}

void putBytes(std::vector<std::uint8_t>& out, std::string_view bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
template <class T>
void putInt(std::vector<std::uint8_t>& out, T value) {
  // The shift works on the unsigned value, so a negative number goes out as its two's complement
  // bytes: a 16-bit -1 becomes FF FF.
  const auto u = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t k = 0; k < sizeof(T); ++k)
    out.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
}
void putFloat(std::vector<std::uint8_t>& out, float value) {
  putInt(out, std::bit_cast<std::int32_t>(value));
}
void putText(std::vector<std::uint8_t>& out, std::string_view utf8) {
  // The length prefix counts the converted bytes, not the UTF-8 ones: "é" takes two bytes in UTF-8
  // but is written with length 1.
  const std::string ansi = text::toAnsi(utf8);
  putInt(out, static_cast<std::int32_t>(ansi.size()));
  putBytes(out, ansi);
}

// Reads little-endian fields off the front of the bytes; once a read runs
// past the end every later read fails too.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  bool ok() const { return m_ok; }
  std::size_t remaining() const { return m_bytes.size() - m_at; }

  std::span<const std::uint8_t> take(std::uint64_t count) {
    // Comparing with what remains, rather than adding count to the position, cannot overflow. A
    // failed take leaves the position alone and gives an empty span.
    if (!m_ok || count > remaining()) {
      m_ok = false;
      return {};
    }
    auto part = m_bytes.subspan(m_at, static_cast<std::size_t>(count));
    m_at += static_cast<std::size_t>(count);
    return part;
  }
  template <class T>
  T integer() {
    // After a failed take the part is empty and the result is 0, so callers can read a row of
    // fields and test ok() once at the end.
    const auto part = take(sizeof(T));
    std::make_unsigned_t<T> u = 0;
    for (std::size_t k = 0; k < part.size(); ++k) u |= static_cast<decltype(u)>(part[k]) << (8 * k);
    return static_cast<T>(u);
  }
  float real() { return std::bit_cast<float>(integer<std::int32_t>()); }
  std::uint8_t byte() { return integer<std::uint8_t>(); }
  // A length-prefixed text; a negative length or one beyond the end fails.
  std::string text() {
    const std::int32_t length = integer<std::int32_t>();
    if (length < 0) m_ok = false;
    const auto part = take(static_cast<std::uint64_t>(std::max(length, 0)));
    return text::fromAnsi(
        std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
  }
  bool signature(std::string_view expected) {
    const auto part = take(expected.size());
    // The flag is tested first because a failed take has no bytes to compare. A mismatch leaves
    // ok() true, which lets a caller tell wrong bytes from too few.
    return m_ok && std::memcmp(part.data(), expected.data(), expected.size()) == 0;
  }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_at = 0;
  bool m_ok = true;
};

Result<OpenGLTexture> decodeTexture(Reader& in) {
  if (!in.signature(kTextureSignature)) {
    return textureError(in.ok() ? kNotATextureFile : kDamagedTextureFile);
  }
  const auto version = in.integer<std::int16_t>();
  // Tested before the version, because a version cut short reads as 0 and would be reported as a
  // wrong version.
  if (!in.ok()) return textureError(kDamagedTextureFile);
  if (version != kVersion) return textureError(kWrongTextureVersion);
  OpenGLTexture t;
  t.Title = in.text();
  t.BasicTitle = in.text();
  t.FileName = in.text();
  t.Width = in.real();
  t.Height = in.real();
  t.CentreX = in.real();
  t.CentreY = in.real();
  t.Orientation = in.integer<std::int16_t>();
  t.FromBack = in.integer<std::int16_t>();
  t.wrapMode = in.integer<std::int32_t>();
  t.magFilter = in.integer<std::int32_t>();
  t.minFilter = in.integer<std::int32_t>();
  t.TransparentR = in.byte();
  t.TransparentG = in.byte();
  t.TransparentB = in.byte();
  t.n = in.integer<std::int32_t>();
  if (!in.ok() || t.n < 0) return textureError(kDamagedTextureFile);
  if (!plausibleTextureSize(t.Width) || !plausibleTextureSize(t.Height) ||
      !plausibleTexturePlace(t.CentreX) || !plausibleTexturePlace(t.CentreY)) {
    return textureError(kDamagedTextureFile);
  }
  // Worked out in 64 bits: in 32, a side of 32768 would give 4294967296, wrap to 0 and pass the
  // next test. The largest side, 2147483647, still fits.
  const std::uint64_t pixelBytes = std::uint64_t(t.n) * std::uint64_t(t.n) * 4;
  // Comes before the pixels are copied, and makes the take below certain to succeed. A side of 0
  // passes and gives no pixels.
  if (pixelBytes > in.remaining()) return textureError(kDamagedTextureFile);
  const auto pixels = in.take(pixelBytes);
  t.pixels.assign(pixels.begin(), pixels.end());
  return t;
}

}  // namespace

std::string_view textureErrorSource(int code) {
  return code == kNotATextureSetFile || code == kWrongTextureSetVersion ? "OpenGLTextureSet"
                                                                        : "OpenGLTexture";
}

void encodeTexture(const OpenGLTexture& t, std::vector<std::uint8_t>& out) {
  putBytes(out, kTextureSignature);
  putInt(out, kVersion);
  putText(out, t.Title);
  putText(out, t.BasicTitle);
  putText(out, t.FileName);
  putFloat(out, t.Width);
  putFloat(out, t.Height);
  putFloat(out, t.CentreX);
  putFloat(out, t.CentreY);
  putInt(out, t.Orientation);
  putInt(out, t.FromBack);
  putInt(out, t.wrapMode);
  putInt(out, t.magFilter);
  putInt(out, t.minFilter);
  out.push_back(t.TransparentR);
  out.push_back(t.TransparentG);
  out.push_back(t.TransparentB);
  // The side written always matches the pixels written.
  const bool whole = t.n > 0 && t.pixels.size() == std::size_t(t.n) * std::size_t(t.n) * 4;
  // A side of 2 needs 16 pixel bytes; with 12 the record gets side 0 and no pixels, so the reader
  // still finds the next record where it expects it.
  putInt(out, whole ? t.n : std::int32_t{0});
  if (whole) out.insert(out.end(), t.pixels.begin(), t.pixels.end());
}

std::vector<std::uint8_t> encodeTextureSet(const OpenGLTextureSet& set) {
  std::vector<std::uint8_t> out;
  putBytes(out, kSetSignature);
  putInt(out, kVersion);
  putText(out, set.description);
  putInt(out, static_cast<std::int16_t>(set.size()));
  for (const OpenGLTexture& t : set.textures()) encodeTexture(t, out);
  return out;
}

Result<TextureSetReading> decodeTextureSet(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  // Unlike in decodeTexture, bytes too short for the signature also count as not a texture set, so
  // an empty file gives that error.
  if (!in.signature(kSetSignature)) return textureError(kNotATextureSetFile);
  const auto version = in.integer<std::int16_t>();
  if (!in.ok()) return textureError(kDamagedTextureFile);
  if (version != kVersion) return textureError(kWrongTextureSetVersion);
  TextureSetReading reading;
  reading.set.description = in.text();
  const auto count = in.integer<std::int16_t>();
  if (!in.ok() || count < 0) return textureError(kDamagedTextureFile);
  for (int k = 0; k < count; ++k) {
    Result<OpenGLTexture> texture = decodeTexture(in);
    if (!texture) return texture.error();
    // Copied before the move, since the title is still needed when the insert is refused.
    std::string title = texture->Title;
    if (!reading.set.insert(std::move(*texture))) reading.duplicateTitles.push_back(title);
  }
  return reading;
}

Result<TextureSetReading> readTextureSetFile(const std::filesystem::path& path) {
  Result<std::vector<std::uint8_t>> bytes =
      files::readFileBytes(path, kMaxSetFileBytes, textureError(kDamagedTextureFile));
  if (!bytes) return bytes.error();
  Result<TextureSetReading> reading = decodeTextureSet(*bytes);
  // The bytes do not hold the set's own path; writeTextureSetFile later saves to this one.
  if (reading) reading->set.FileName = path;
  return reading;
}

Status writeTextureSetFile(const OpenGLTextureSet& set) {
  if (set.FileName.empty()) return files::fileError(files::FileErrorKind::IllegalName);
  return files::writeFileSafely(set.FileName, encodeTextureSet(set));
}

}  // namespace kor::view3d

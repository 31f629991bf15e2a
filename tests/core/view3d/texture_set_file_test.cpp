/*
 * Checks the binary texture set format by encoding small sets in memory, decoding the bytes and
 * comparing the two. The failure tests start from valid bytes, overwrite one field at a computed
 * offset and expect a refusal, so those offsets spell out the layout and must move with it.
 * Integers are stored low byte first, and a text follows its own four-byte length. Other tests
 * cover files on disk, typed set names and the checked-in logo set.
 */
#include "core/view3d/texture_set_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

#include "core/files/file_error.h"
#include "tests/support/temp_folder.h"

namespace kor::view3d {
namespace {

OpenGLTexture sample(std::string_view file, int n) {
  OpenGLTexture t;
  t.FileName = std::string(file);
  t.Width = 12.5f;
  t.Height = 30.0f;
  t.CentreX = -1.5f;
  t.CentreY = 44.0f;
  t.Orientation = 3;
  t.FromBack = 0;
  t.wrapMode = kGlRepeat;
  t.magFilter = kGlLinear;
  t.TransparentG = 200;
  t.n = n;
  // Four bytes per pixel, so n = 4 gives 64 bytes and n = 0 none. Multiplying by 7 makes
  // neighbouring bytes differ (the cast wraps 37 * 7 = 259 to 3), so a shifted or swapped byte
  // shows up in the comparison.
  for (int k = 0; k < n * n * 4; ++k) t.pixels.push_back(static_cast<std::uint8_t>(k * 7));
  return t;
}

// The two equal descriptions force the titles to be numbered, the accented letters need the text
// conversion, and the last texture has neither file name nor pixels.
OpenGLTextureSet sampleSet() {
  OpenGLTextureSet set;
  set.description = "Logos für Boards";
  set.add(sample("/pictures/logo.bmp", 4), "Logo");
  set.add(sample("/pictures/logo2.bmp", 2), "Logo");
  set.add(sample("", 0), "Café");
  return set;
}

TEST(TextureSetFile, RoundTripsEveryField) {
  const OpenGLTextureSet set = sampleSet();
  ASSERT_EQ(set.textures()[1].Title, "Logo (2)");  // the same description numbered on
  const auto bytes = encodeTextureSet(set);
  // Signature, version, description (Windows-1252: one byte for "ü"), count.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 18), "K.O.R. Texture Set");
  EXPECT_EQ(bytes[18], 1);
  // The length counts encoded bytes: 16 here, where UTF-8 would need 17 because of the "ü".
  EXPECT_EQ(bytes[20], 16);
  // The description starts at 24 and takes 16 bytes, so the low byte of the count is at 40.
  EXPECT_EQ(bytes[24 + 16], 3);

  const auto read = decodeTextureSet(bytes);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->set.description, set.description);
  EXPECT_EQ(read->set.textures(), set.textures());
  EXPECT_TRUE(read->duplicateTitles.empty());
}

TEST(TextureSetFile, RefusesForeignAndOtherVersionFilesWithTheirNumbers) {
  const auto good = encodeTextureSet(sampleSet());
  // Signature, version, description length, the 16 description bytes and the count add up to 42,
  // where the first texture record begins.
  const std::size_t firstTexture = 18 + 2 + 4 + 16 + 2;
  struct Case {
    std::string name;
    std::size_t at;
    std::uint8_t value;
    int code;
    std::string_view source;
  };
  // Each case spoils one byte only, so the code shows which check refused the file. A texture
  // record opens with a 14-byte signature, which puts its version at + 14.
  for (const Case& c : {Case{"set signature", 0, 'X', 2001, "OpenGLTextureSet"},
                        Case{"set version", 18, 2, 2002, "OpenGLTextureSet"},
                        Case{"texture signature", firstTexture + 3, 'x', 1999, "OpenGLTexture"},
                        Case{"texture version", firstTexture + 14, 0, 2000, "OpenGLTexture"}}) {
    SCOPED_TRACE(c.name);
    auto bytes = good;
    bytes[c.at] = c.value;
    const auto read = decodeTextureSet(bytes);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, c.code);
    EXPECT_EQ(textureErrorSource(c.code), c.source);
  }
  // An empty file gets the message for a wrong signature.
  EXPECT_EQ(decodeTextureSet({}).error().message, "Not a K.O.R. Texture Set File.");
}

// Overwrites four existing bytes, low byte first, so at + 4 must not pass the end. Going through
// uint32_t gives negative values their two's complement bits before the shift; 46341 (0xB505)
// becomes 05 B5 00 00.
void putI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) {
  for (int k = 0; k < 4; ++k)
    bytes[at + k] = static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * k));
}

TEST(TextureSetFile, SizesBeyondTheFileAreDamageNotAllocations) {
  OpenGLTextureSet one;
  one.add(sample("a.bmp", 2), "A");
  const auto good = encodeTextureSet(one);
  const std::size_t texture = 18 + 2 + 4 + 0 + 2;
  // The title length follows the record's 14-byte signature and 2-byte version.
  const std::size_t titleLength = texture + 16;
  // The side is the last field before the pixels, so it is found from the end: 2 x 2 x 4 = 16
  // pixel bytes, then its own four.
  const std::size_t side = good.size() - 2 * 2 * 4 - 4;
  struct Case {
    std::string name;
    std::size_t at;
    std::int32_t value;
  };
  // 46341 squared is 2147488281, just past the largest signed 32-bit number. The side -2 would ask
  // for (-2) x (-2) x 4 = 16 bytes, exactly what is there, so only its sign gives it away.
  for (const Case& c :
       {Case{"description length", 20, 0x7fffffff}, Case{"negative description length", 20, -1},
        Case{"title length", titleLength, 1 << 30},
        Case{"side", side, 46341},  // n x n x 4 overflows 32 bits
        Case{"negative side", side, -2}}) {
    SCOPED_TRACE(c.name);
    auto bytes = good;
    putI32(bytes, c.at, c.value);
    const auto read = decodeTextureSet(bytes);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, kDamagedTextureFile);
  }
  // A count larger than the textures present, and every truncation.
  auto more = good;
  // The count sits in the two bytes before the first record; raising its low byte promises a
  // second texture that the file does not hold.
  more[texture - 2] = 2;
  EXPECT_FALSE(decodeTextureSet(more));
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(decodeTextureSet(std::span(good).first(size))) << size;
  }
}

TEST(TextureSetFile, RefusesSizesAndPlacesNoBoardCouldHold) {
  OpenGLTextureSet one;
  one.add(sample("", 0), "A");
  const auto good = encodeTextureSet(one);
  // The four floats follow the three texts: "A (1)", "A" and "".
  const std::size_t width = 18 + 2 + 4 + 2 + 14 + 2 + (4 + 5) + (4 + 1) + 4;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int field;  // 0 Width, 1 Height, 2 CentreX, 3 CentreY
    float value;
    bool reads;
  };
  // A width or height may be 0 but not negative, while a centre may lie on either side, down to
  // -1000 at least.
  for (const Case& c : {Case{0, nan, false}, Case{1, inf, false}, Case{2, -inf, false},
                        Case{3, nan, false}, Case{0, 7e28f, false}, Case{3, -7e28f, false},
                        Case{0, -1.0f, false}, Case{1, 1000.5f, false}, Case{0, 0.0f, true},
                        Case{2, -1000.0f, true}, Case{3, 999.0f, true}}) {
    SCOPED_TRACE(::testing::Message() << "field " << c.field << " = " << c.value);
    auto bytes = good;
    // bit_cast keeps the exact bit pattern, which NaN and the infinities need. Field 3 lands at 60
    // + 12 = 72.
    putI32(bytes, width + 4 * c.field, std::bit_cast<std::int32_t>(c.value));
    const auto read = decodeTextureSet(bytes);
    ASSERT_EQ(bool(read), c.reads);
    if (!read) {
      EXPECT_EQ(read.error().code, kDamagedTextureFile);
      EXPECT_EQ(read.error().message, "Damaged K.O.R. Texture File.");
    }
  }
}

TEST(TextureSetFile, ADuplicateTitleIsSkippedAndNamed) {
  OpenGLTextureSet set;
  set.add(sample("a.bmp", 1), "A");
  auto bytes = encodeTextureSet(set);
  // The same record twice, the count raised to match.
  std::vector<std::uint8_t> record;
  encodeTexture(set.textures()[0], record);
  // Records run to the end of the file, so a second one can simply be appended.
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes[18 + 2 + 4] = 2;
  const auto read = decodeTextureSet(bytes);
  ASSERT_TRUE(read);
  // A repeated title does not fail the whole file: the first texture stays and the title of the
  // second is reported.
  EXPECT_EQ(read->set.size(), 1u);
  EXPECT_EQ(read->duplicateTitles, std::vector<std::string>{"A (1)"});
}

TEST(TextureSetFile, WritesAndReadsAFile) {
  testing::TempFolder folder;
  OpenGLTextureSet set = sampleSet();
  set.FileName = folder / "kor.ttt";
  ASSERT_TRUE(writeTextureSetFile(set));
  const auto read = readTextureSetFile(set.FileName);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->set.FileName, set.FileName);
  EXPECT_EQ(read->set.textures(), set.textures());

  const auto missing = readTextureSetFile(folder / "none.ttt");
  ASSERT_FALSE(missing);
  EXPECT_EQ(files::fileErrorKind(missing.error()), files::FileErrorKind::NotFound);
  OpenGLTextureSet unnamed;
  EXPECT_FALSE(writeTextureSetFile(unnamed));
  // Checked last, so it also shows that the failed read and the refused unnamed write left nothing
  // in the folder, nor did the good write leave a second file.
  EXPECT_EQ(folder.names(), std::set<std::string>{"kor.ttt"});
}

TEST(TextureSetFile, ATypedSetNameBecomesOneSafeFileName) {
  const std::filesystem::path folder = "/data/Textures";
  struct Case {
    std::string typed;
    std::string file;
  };
  // Separators and characters such as : * ? become underscores, and blanks and dots at the front
  // are dropped: "../../etc/passwd" loses its first two dots and keeps the inner ones. Accented
  // letters stay.
  for (const Case& c : {Case{"Logos", "Logos.ttt"}, Case{"../../etc/passwd", "_.._etc_passwd.ttt"},
                        Case{"  .hidden ", "hidden.ttt"}, Case{"a:b*c?", "a_b_c_.ttt"},
                        Case{"Façade", "Façade.ttt"}}) {
    const auto path = textureSetPath(folder, c.typed);
    ASSERT_TRUE(path) << c.typed;
    EXPECT_EQ(*path, folder / c.file) << c.typed;
  }
  // Nothing is left of these once blanks and dots are dropped, so there is no path to return.
  for (const std::string_view bad : {"", "   ", "..", " . "})
    EXPECT_FALSE(textureSetPath(folder, bad));
}

}  // namespace
}  // namespace kor::view3d

#include "core/view3d/logo_texture.h"

namespace kor::view3d {
namespace {

// Ties the file in the source tree to the set built in code: a change to the drawn logo needs the
// file written anew, or this fails.
TEST(BundledTextureSet, TheCheckedInSetIsTheLogoAsDrawn) {
  const auto read = readTextureSetFile(KOR_SOURCE_DIR "/data/Textures/kor.ttt");
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->set.textures(), bundledTextureSet().textures());
  const OpenGLTexture& logo = read->set.textures()[0];
  EXPECT_TRUE(logo.usable());
  // Ink at the ring, paper in the corner.
  const auto pixel = [&](int row, int col) {
    // Rows are stored one after another with four bytes per pixel; only the first byte of the
    // pixel is looked at.
    return logo.pixels[(std::size_t(row) * kLogoSide + std::size_t(col)) * 4];
  };
  EXPECT_EQ(pixel(0, 0), 255);
  EXPECT_EQ(pixel(kLogoSide / 2, kLogoSide / 2 + 55), 20);
}

}  // namespace
}  // namespace kor::view3d

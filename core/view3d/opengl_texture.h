#pragma once
// OpenGLTexture: a picture laid onto the deck of the 3D model, as square RGBA
// pixels with its size and place on the board and its OpenGL wrap and filter
// settings. The OpenGL side (uploading the pixels) lives with the 3D window;
// this is the plain data, its file record and where it maps on the model.

#include <cstdint>
#include <string>
#include <vector>

namespace kor::view3d {

// The OpenGL enumeration values a texture stores.
inline constexpr std::int32_t kGlClamp = 0x2900;
inline constexpr std::int32_t kGlRepeat = 0x2901;
inline constexpr std::int32_t kGlNearest = 0x2600;
inline constexpr std::int32_t kGlLinear = 0x2601;

struct OpenGLTexture {
  float Width = 20;   // cm across the board
  float Height = 20;  // cm along the board (the editor's "Length")
  std::int16_t Orientation = 0;
  std::string FileName;    // the picture the texture was made from (UTF-8)
  std::string Title;       // unique in its set: BasicTitle + " (" + number + ")"
  std::string BasicTitle;  // the description as typed
  std::uint8_t TransparentR = 0;
  std::uint8_t TransparentG = 0;
  std::uint8_t TransparentB = 0;
  std::int32_t n = 0;                // side of the square image, pixels
  std::vector<std::uint8_t> pixels;  // n x n x 4 bytes, RGBA, bottom row first
  float CentreX = 0;                 // cm across, from the middle of the section
  float CentreY = 20;                // cm from the stern (FromBack) or from the bow
  // The lengthwise centre in the model's coordinate (cm from the plan mid
  // station); worked out from the board when the set is read.
  float mappingCentre = 0;
  std::int16_t FromBack = -1;  // -1: CentreY from the stern; 0: from the bow
  std::int32_t wrapMode = kGlClamp;
  std::int32_t magFilter = kGlNearest;
  std::int32_t minFilter = kGlNearest;

  float minx() const { return CentreX - Width / 2; }
  float maxx() const { return CentreX + Width / 2; }
  float miny() const { return mappingCentre - Height / 2; }
  float maxy() const { return mappingCentre + Height / 2; }

  bool Repeat() const { return wrapMode == kGlRepeat; }
  bool Clamp() const { return !Repeat(); }
  void setRepeat(bool repeat) { wrapMode = repeat ? kGlRepeat : kGlClamp; }

  // Has pixels and a size that can be laid on the board.
  bool usable() const {
    return n > 0 && pixels.size() == std::size_t(n) * std::size_t(n) * 4 && Width > 0 && Height > 0;
  }

  bool operator==(const OpenGLTexture&) const = default;
};

// The largest size or distance from the middle or the end of a board, in cm,
// that a texture can be given: longer than any board, so a value beyond it
// is damage, not a design.
inline constexpr float kMaxTextureExtent = 1000.0f;

// Whether a size (Width, Height: 0 to the limit) or a place (CentreX,
// CentreY: either side of 0 up to the limit) can be stored and laid on a
// board. NaN and the infinities never can.
constexpr bool plausibleTextureSize(float cm) { return cm >= 0.0f && cm <= kMaxTextureExtent; }
constexpr bool plausibleTexturePlace(float cm) {
  return cm >= -kMaxTextureExtent && cm <= kMaxTextureExtent;
}

// The mapping centre of a texture on a board: CentreY from the stern, or back
// from the bow (the foil length), in the model's lengthwise coordinate, which
// counts from the plan mid station.
float mappingCentre(const OpenGLTexture& texture, float planMid, float foilLength);

}  // namespace kor::view3d

#pragma once
// Field-by-field byte coding of fixed-layout records, shared by every byte form
// of the board records. A record's field table is a function template that
// calls a visitor once per field, in form order, with the field's name and its
// offset in the file form and in the library form:
//
//   v(record.Field, "Field", fileOffset, libraryOffset);
//   v.unused(n);       // n bytes present in the form that carry no field
//   v.libraryGap(n);   // n zero bytes of alignment, in the library form only
//
// The same table drives the encoder, the decoder and a compile-time check of
// every offset and of the total size; the names drive the JSON form. Integers
// are 16-bit and Singles 32-bit little-endian; Singles are copied as bit
// patterns so that any value, NaN payloads included, survives a round trip.
// Text is raw single bytes.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "core/board/board_record.h"

namespace kor::board::codec {

enum class Form { File, Library };

template <class P, class T>
concept RecordOf = std::same_as<std::remove_const_t<P>, T>;

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// Element records, field by field with their names (v.member(field, name));
// no padding inside any of them.
template <class V, RecordOf<CurvePoint> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.X, "X");
  v.member(p.Y, "Y");
}
template <class V, RecordOf<RailShape> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.A, "A");
  v.member(p.B, "B");
}
template <class V, RecordOf<PatchEntry> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.FromPos, "FromPos");
  v.member(p.ToPos, "ToPos");
  v.member(p.OnBottom, "OnBottom");
  v.member(p.Weight, "Weight");
}
template <class V, RecordOf<ThrusterFitting> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.BoxLength, "BoxLength");
  v.member(p.BoxWidth, "BoxWidth");
  v.member(p.BoxDepth, "BoxDepth");
  v.member(p.FromTail, "FromTail");
  v.member(p.FromStringer, "FromStringer");
  v.member(p.ToeInAngle, "ToeInAngle");
  v.member(p.Weight, "Weight");
  v.member(p.InUse, "InUse");
  v.member(p.FinType, "FinType");
}
template <class V, RecordOf<BoxFitting> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.BoxLength, "BoxLength");
  v.member(p.BoxWidth, "BoxWidth");
  v.member(p.BoxDepth, "BoxDepth");
  v.member(p.FromTail, "FromTail");
  v.member(p.Weight, "Weight");
  v.member(p.InUse, "InUse");
  v.member(p.FinType, "FinType");
}
template <class V, RecordOf<BackStrapFitting> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.StrapLength, "StrapLength");
  v.member(p.StrapWidth, "StrapWidth");
  v.member(p.FromTail, "FromTail");
  v.member(p.Weight, "Weight");
  v.member(p.InUse, "InUse");
}
template <class V, RecordOf<FrontStrapFitting> P>
constexpr void visitElement(V& v, P& p) {
  v.member(p.StrapLength, "StrapLength");
  v.member(p.StrapWidth, "StrapWidth");
  v.member(p.FromTail, "FromTail");
  v.member(p.FromStringer, "FromStringer");
  v.member(p.Angle, "Angle");
  v.member(p.Weight, "Weight");
  v.member(p.InUse, "InUse");
}

// One value of any field type: a scalar (Integer, Single, one text byte), an
// array element by element from index 0 (text is an array of bytes), or an
// element record.
template <class V, class T>
constexpr void visitValue(V& v, T& x) {
  using U = std::remove_const_t<T>;
  if constexpr (std::is_same_v<U, Integer> || std::is_same_v<U, Single> ||
                std::is_same_v<U, char>) {
    v.scalar(x);
  } else if constexpr (IsStdArray<U>::value) {
    for (auto& element : x) visitValue(v, element);
  } else {
    visitElement(v, x);
  }
}

// Writes the fields into a byte buffer that the table fills exactly.
class ByteWriter {
 public:
  ByteWriter(std::span<std::uint8_t> out, Form form) : m_out(out), m_form(form) {}

  template <class T>
  void operator()(const T& field, std::string_view /*name*/, std::size_t /*fileOffset*/,
                  std::size_t /*libraryOffset*/) {
    visitValue(*this, field);
  }
  template <class T>
  void member(const T& field, std::string_view /*name*/) {
    visitValue(*this, field);
  }
  void scalar(Integer x) { put(static_cast<std::uint16_t>(x), 2); }
  void scalar(Single x) { put(std::bit_cast<std::uint32_t>(x), 4); }
  void scalar(char c) { m_out[m_pos++] = static_cast<std::uint8_t>(c); }
  void unused(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) m_out[m_pos++] = 0;
  }
  void libraryGap(std::size_t n) {
    if (m_form == Form::Library) unused(n);
  }
  std::size_t position() const { return m_pos; }

 private:
  void put(std::uint32_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) m_out[m_pos++] = static_cast<std::uint8_t>(bits >> (8 * i));
  }

  std::span<std::uint8_t> m_out;
  Form m_form;
  std::size_t m_pos = 0;
};

// Reads the fields from a byte buffer that the table covers exactly.
class ByteReader {
 public:
  ByteReader(std::span<const std::uint8_t> in, Form form) : m_in(in), m_form(form) {}

  template <class T>
  void operator()(T& field, std::string_view /*name*/, std::size_t /*fileOffset*/,
                  std::size_t /*libraryOffset*/) {
    visitValue(*this, field);
  }
  template <class T>
  void member(T& field, std::string_view /*name*/) {
    visitValue(*this, field);
  }
  void scalar(Integer& x) { x = static_cast<Integer>(static_cast<std::uint16_t>(get(2))); }
  void scalar(Single& x) { x = std::bit_cast<Single>(get(4)); }
  void scalar(char& c) { c = static_cast<char>(m_in[m_pos++]); }
  void unused(std::size_t n) { m_pos += n; }
  void libraryGap(std::size_t n) {
    if (m_form == Form::Library) unused(n);
  }
  std::size_t position() const { return m_pos; }

 private:
  std::uint32_t get(int bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits |= std::uint32_t{m_in[m_pos++]} << (8 * i);
    return bits;
  }

  std::span<const std::uint8_t> m_in;
  Form m_form;
  std::size_t m_pos = 0;
};

// Walks a table at compile time: every field must start at its stated offset,
// else constant evaluation fails (the throw is never reached at run time).
class OffsetCheck {
 public:
  constexpr explicit OffsetCheck(Form form) : m_form(form) {}

  template <class T>
  constexpr void operator()(const T& field, std::string_view /*name*/, std::size_t fileOffset,
                            std::size_t libraryOffset) {
    if (m_pos != (m_form == Form::File ? fileOffset : libraryOffset)) {
      throw "field offset differs from the table";
    }
    visitValue(*this, field);
  }
  template <class T>
  constexpr void member(const T& field, std::string_view /*name*/) {
    visitValue(*this, field);
  }
  constexpr void scalar(Integer) { m_pos += 2; }
  constexpr void scalar(Single) { m_pos += 4; }
  constexpr void scalar(char) { m_pos += 1; }
  constexpr void unused(std::size_t n) { m_pos += n; }
  constexpr void libraryGap(std::size_t n) {
    if (m_form == Form::Library) m_pos += n;
  }
  constexpr std::size_t position() const { return m_pos; }

 private:
  Form m_form;
  std::size_t m_pos = 0;
};

}  // namespace kor::board::codec

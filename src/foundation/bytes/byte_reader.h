// The one way in for stored bytes: little-endian fields, read in order and bounds-checked.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "foundation/bytes/byte_span.h"
#include "foundation/text/ansi.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// A field that passes the end reads as zero or empty and fails the reader for good, so a record is
// read straight through and ok() asked once. The bytes are borrowed.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return remaining() == 0; }

  std::uint8_t U8() { return Unsigned<std::uint8_t>(); }
  std::uint16_t U16() { return Unsigned<std::uint16_t>(); }
  std::uint32_t U32() { return Unsigned<std::uint32_t>(); }
  std::uint64_t U64() { return Unsigned<std::uint64_t>(); }
  std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
  float F32() { return std::bit_cast<float>(U32()); }
  double F64() { return std::bit_cast<double>(U64()); }

  // A 16-bit flag: anything but 0 is true.
  bool Bool16() { return U16() != 0; }

  // A 16-bit code as an enumeration with a fixed underlying type. The value is not validated.
  template <typename Enum>
  Enum Enum16() {
    return static_cast<Enum>(U16());
  }

  ByteSpan Bytes(std::size_t count) {
    if (count > remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }
  ByteSpan Rest() { return Bytes(remaining()); }
  void Skip(std::size_t count) { Bytes(count); }

  // Moves to an offset from the start.
  void Seek(std::size_t offset) {
    if (!ok_ || offset > bytes_.size()) return Fail();
    position_ = offset;
  }

  // A field of `width` bytes in the ANSI code page; the text ends at its first zero or with the
  // field. Without a width, all that remains.
  KStringW NarrowText(std::size_t width) { return CKAnsiToNewWide(Bytes(width)); }
  KStringW NarrowText() { return NarrowText(remaining()); }

  // The same for a field of `units` UTF-16 units.
  KStringW WideText(std::size_t units) {
    if (units > remaining() / sizeof(char16_t)) {
      Fail();
      return {};
    }
    ByteReader field(Bytes(units * sizeof(char16_t)));
    KStringW text;
    while (const char16_t unit = field.U16()) text += unit;
    return text;
  }
  KStringW WideText() { return WideText(remaining() / sizeof(char16_t)); }

  // For a caller that finds a field's value unacceptable.
  void Fail() {
    ok_ = false;
    position_ = bytes_.size();
  }

 private:
  template <typename T>
  T Unsigned() {
    const ByteSpan field = Bytes(sizeof(T));
    std::uint64_t value = 0;
    for (std::size_t i = field.size(); i-- > 0;) value = value << 8 | field[i];
    return static_cast<T>(value);
  }

  ByteSpan bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace tsdb

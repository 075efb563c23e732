// The one way out for stored bytes: little-endian fields, appended in order.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/text/ansi.h"

namespace tsdb {

// Grows as needed (std::bad_alloc when it cannot). Calls chain: `out.U32(id).U16(count)`.
class ByteWriter {
 public:
  ByteSpan bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  // Hands the bytes over and starts afresh.
  std::vector<std::uint8_t> Take() { return std::exchange(bytes_, {}); }

  ByteWriter& U8(std::uint8_t value) { return Unsigned(value); }
  ByteWriter& U16(std::uint16_t value) { return Unsigned(value); }
  ByteWriter& U32(std::uint32_t value) { return Unsigned(value); }
  ByteWriter& U64(std::uint64_t value) { return Unsigned(value); }
  ByteWriter& I8(std::int8_t value) { return U8(static_cast<std::uint8_t>(value)); }
  ByteWriter& I16(std::int16_t value) { return U16(static_cast<std::uint16_t>(value)); }
  ByteWriter& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
  ByteWriter& I64(std::int64_t value) { return U64(static_cast<std::uint64_t>(value)); }
  ByteWriter& F32(float value) { return U32(std::bit_cast<std::uint32_t>(value)); }
  ByteWriter& F64(double value) { return U64(std::bit_cast<std::uint64_t>(value)); }
  ByteWriter& Bool16(bool value) { return U16(value ? 1 : 0); }

  template <typename Enum>
  ByteWriter& Enum16(Enum value) {
    return U16(static_cast<std::uint16_t>(value));
  }

  ByteWriter& Bytes(ByteSpan bytes) {
    Zeros(bytes.size());
    std::copy_backward(bytes.begin(), bytes.end(), bytes_.end());
    return *this;
  }

  ByteWriter& Fill(std::size_t count, std::uint8_t byte) {
    bytes_.resize(size() + count, byte);
    return *this;
  }
  ByteWriter& Zeros(std::size_t count) { return Fill(count, 0); }

  // A zero-filled field of exactly `width` bytes in the ANSI code page. Text that leaves no room
  // for a terminator is cut, between characters.
  ByteWriter& NarrowText(std::u16string_view text, std::size_t width) {
    if (width == 0) return *this;
    text = text.substr(0, width - 1);
    std::string narrow = CKWideToAnsi(text);
    while (narrow.size() >= width) {
      text.remove_suffix(1);
      narrow = CKWideToAnsi(text);
    }
    for (const char byte : narrow) U8(static_cast<std::uint8_t>(byte));
    return Zeros(width - narrow.size());
  }

  // The same for a field of exactly `units` UTF-16 units.
  ByteWriter& WideText(std::u16string_view text, std::size_t units) {
    if (units == 0) return *this;
    text = text.substr(0, units - 1);
    for (const char16_t unit : text) U16(unit);
    return Zeros((units - text.size()) * sizeof(char16_t));
  }

  // The whole text and its terminator.
  ByteWriter& WideText(std::u16string_view text) { return WideText(text, text.size() + 1); }

 private:
  template <typename T>
  ByteWriter& Unsigned(T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace tsdb

// The unit of every tagged stream: a 16-bit tag, a 16-bit length and that many bytes, little-endian
// and unpadded. A stream is elements back to back, with no header and no terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "foundation/bytes/byte_span.h"
#include "foundation/bytes/counted_buffer.h"

namespace tsdb {

inline constexpr std::size_t kTLVHeaderSize = 4;
inline constexpr std::size_t kTLVMaxLength = 0xFFF0;

// The kind of an element; 0 is never valid. Each format lists its tags in an enumeration of its
// own, whose values convert to and compare with this type.
class TLVTag {
 public:
  constexpr TLVTag(std::uint16_t number = 0) : number_(number) {}

  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr TLVTag(Enum tag) : number_(static_cast<std::uint16_t>(tag)) {}

  constexpr std::uint16_t number() const { return number_; }

  // For a switch over a format's tags.
  template <typename Enum>
  constexpr Enum As() const {
    return static_cast<Enum>(number_);
  }

  friend constexpr bool operator==(TLVTag a, TLVTag b) { return a.number_ == b.number_; }

 private:
  std::uint16_t number_;
};

struct TLVHeader {
  TLVTag tag;
  std::uint16_t length = 0;
};

// An element that has been read. It owns its value.
class TLVElement {
 public:
  TLVElement() = default;
  TLVElement(TLVTag tag, CountedBuffer value) : tag_(tag), value_(std::move(value)) {}

  TLVTag tag() const { return tag_; }
  ByteSpan value() const { return value_.bytes(); }
  std::size_t size() const { return value_.GetLength(); }
  bool empty() const { return value_.empty(); }

  CountedBuffer TakeValue() { return std::move(value_); }

 private:
  TLVTag tag_;
  CountedBuffer value_;
};

}  // namespace tsdb

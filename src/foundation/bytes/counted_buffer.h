// A heap block that knows its 16-bit length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/bytes/byte_span.h"

namespace tsdb {

// Nothing here throws: a size above kMaxLength, or lack of memory, answers false.
class CountedBuffer {
 public:
  static constexpr std::size_t kMaxLength = 0xFFFC;

  CountedBuffer() = default;
  CountedBuffer(CountedBuffer&& other) noexcept { *this = std::move(other); }
  CountedBuffer& operator=(CountedBuffer&& other) noexcept {
    data_ = std::exchange(other.data_, nullptr);
    length_ = std::exchange(other.length_, 0);
    return *this;
  }

  // These three replace the content; after a failure the buffer is empty.
  [[nodiscard]] bool Allocate(std::size_t length);  // zero-filled
  [[nodiscard]] bool AssignBytes(ByteSpan bytes);
  [[nodiscard]] bool AssignText(std::u16string_view text);  // with its terminator

  // Keeps the content and zero-fills any growth. A failure changes nothing.
  [[nodiscard]] bool Resize(std::size_t length);

  void Free() { *this = CountedBuffer(); }

  std::uint16_t GetLength() const { return length_; }
  bool empty() const { return length_ == 0; }
  ByteSpan bytes() const { return {data_.get(), length_}; }
  MutableByteSpan bytes() { return {data_.get(), length_}; }

  // The content as wide text, up to its first zero.
  std::u16string_view text() const;

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::uint16_t length_ = 0;
};

}  // namespace tsdb

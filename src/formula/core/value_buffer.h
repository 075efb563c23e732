// The result of a formula. The engine makes and fills the buffer; the formula's definition owns it.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace tsdb {

// Holds, by the definition's value type, a scaled double, a 16-bit 0 or 1, a day number, seconds, a
// CKDateTime or a terminated text.
class FLValueBuffer {
 public:
  // The bytes are not cleared: a string's buffer is often far larger than its text.
  explicit FLValueBuffer(std::size_t capacity)
      : bytes_(new std::byte[capacity]), capacity_(capacity) {}

  std::size_t capacity() const { return capacity_; }
  // The bytes of the value, a text's terminator included.
  std::span<const std::byte> bytes() const { return {bytes_.get(), size_}; }
  const void* data() const { return bytes_.get(); }

  // Zero when the buffer holds something smaller.
  template <class Value>
  Value Get() const {
    Value value{};
    if (size_ >= sizeof value) std::memcpy(&value, bytes_.get(), sizeof value);
    return value;
  }

  std::u16string_view Text() const {
    if (size_ < sizeof(char16_t)) return {};
    return {static_cast<const char16_t*>(data()), size_ / sizeof(char16_t) - 1};
  }

  template <class Value>
  void Set(const Value& value) {
    assert(capacity_ >= sizeof value);
    std::memcpy(bytes_.get(), &value, sizeof value);
    size_ = sizeof value;
  }

  // Stores as much of the text as fits with a terminator.
  void SetText(std::u16string_view text) {
    assert(capacity_ >= sizeof(char16_t));
    auto* units = reinterpret_cast<char16_t*>(bytes_.get());
    const std::size_t length = text.copy(units, capacity_ / sizeof(char16_t) - 1);
    units[length] = u'\0';
    size_ = (length + 1) * sizeof(char16_t);
  }

 private:
  std::unique_ptr<std::byte[]> bytes_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

}  // namespace tsdb

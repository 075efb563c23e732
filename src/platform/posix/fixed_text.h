/*
 * Keeps a text, its length and an overflow flag inside one object, so appending may cut the text
 * but cannot fail.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tsdb::posix {

// A terminated text that never allocates. What does not fit is dropped, and remembered.
template <typename Char, size_t kCapacity>
class FixedText {
 public:
  using View = std::basic_string_view<Char>;

  FixedText() { units_[0] = 0; }

  FixedText& operator+=(View text) {
    // With a capacity of 4 and 3 units held, appending two units copies one and sets the flag,
    // which then stays set even after Truncate.
    const size_t count = std::min(text.size(), kCapacity - size_);
    overflowed_ |= count < text.size();
    std::copy_n(text.data(), count, units_ + size_);
    Truncate(size_ + count);
    return *this;
  }
  FixedText& operator+=(Char unit) { return *this += View(&unit, 1); }

  // Meant for shortening: a size above the current one would expose units that were never written,
  // and one above kCapacity would write past the array.
  void Truncate(size_t size) {
    size_ = size;
    units_[size] = 0;
  }

  View view() const { return {units_, size_}; }
  const Char* c_str() const { return units_; }
  size_t size() const { return size_; }
  bool overflowed() const { return overflowed_; }

 private:
  Char units_[kCapacity + 1];
  size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace tsdb::posix

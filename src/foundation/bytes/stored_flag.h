// A yes-or-no field that stored records keep in 16 bits.
#pragma once

#include <cstdint>

namespace tsdb {

// Any value but 0 means yes. The stored value is kept, so that a record saved again holds the same
// bytes as the one that was read.
class StoredFlag {
 public:
  constexpr StoredFlag() = default;
  constexpr StoredFlag(bool on) : value_(on ? 1 : 0) {}  // NOLINT(google-explicit-constructor)

  static constexpr StoredFlag FromStored(std::uint16_t value) {
    StoredFlag flag;
    flag.value_ = value;
    return flag;
  }

  constexpr explicit operator bool() const { return value_ != 0; }
  constexpr std::uint16_t stored() const { return value_; }

  // By meaning: 1 and 2 are both yes.
  friend constexpr bool operator==(StoredFlag a, StoredFlag b) {
    return static_cast<bool>(a) == static_cast<bool>(b);
  }

 private:
  std::uint16_t value_ = 0;
};

}  // namespace tsdb

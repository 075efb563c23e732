// The value of a formula variable. The engine makes and fills it; the host keeps it between runs.
//
// A buffer is a row of slots, one for each scalar and two for each range (lower bound, then upper),
// followed by the FLRangeBits of each range. A slot is, by the scalar type:
//
//   number, currency   double, scaled       date, time   std::int32_t
//   boolean            std::int16_t         date-time    CKDateTime
//   string             KStringW, which is one pointer wide
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "formula/core/value_type.h"
#include "formula/core/values.h"

namespace tsdb {

// The bytes of a value. `count` is the number of elements, and matters only for arrays.
std::size_t FormulaValueSize(FLValueType type, std::size_t count);

// The bits of the first range within the bytes of a value; null for a type without ranges.
FLRangeBits* FLRangeFlags(void* value, FLValueType type, std::size_t count);

// Owns its bytes and its strings, and copies them with itself. A single number, date, time or range
// of them takes nothing from the heap.
class FLVariableBuffer {
 public:
  // No value: the variable has its type's default.
  FLVariableBuffer() = default;
  // Zeros and empty strings. An array without elements, like a type without a layout, is no value.
  FLVariableBuffer(FLValueType type, std::uint16_t count);
  FLVariableBuffer(const FLVariableBuffer& other);
  FLVariableBuffer(FLVariableBuffer&& other) noexcept { Swap(other); }
  FLVariableBuffer& operator=(FLVariableBuffer other) noexcept {
    Swap(other);
    return *this;
  }
  ~FLVariableBuffer();

  bool empty() const { return type_ == FLValueType::kInvalid; }
  FLValueType type() const { return type_; }
  // The elements of an array; 0 for any other value.
  std::uint16_t count() const { return count_; }

  // `Slot` must be the slot type of the buffer's scalar type.
  template <class Slot>
  std::span<Slot> Slots() {
    return {reinterpret_cast<Slot*>(bytes()), slotCount_};
  }
  template <class Slot>
  std::span<const Slot> Slots() const {
    return {reinterpret_cast<const Slot*>(bytes()), slotCount_};
  }

  // One for each range; none for a type without ranges.
  std::span<FLRangeBits> RangeFlags();
  std::span<const FLRangeBits> RangeFlags() const;

  // Numbers and texts are compared exactly, booleans by their truth.
  bool operator==(const FLVariableBuffer& other) const;

 private:
  std::byte* bytes() { return heap_ ? heap_.get() : inline_; }
  const std::byte* bytes() const { return heap_ ? heap_.get() : inline_; }
  bool HoldsStrings() const;
  void Swap(FLVariableBuffer& other) noexcept;

  FLValueType type_ = FLValueType::kInvalid;
  std::uint16_t count_ = 0;
  std::size_t slotCount_ = 0;
  std::unique_ptr<std::byte[]> heap_;
  alignas(double) std::byte inline_[2 * sizeof(double) + sizeof(FLRangeBits)] = {};
};

}  // namespace tsdb

// The buffers into which a user function writes its result.
#pragma once

#include <optional>

#include "formula/runtime/user_functions/value_layout.h"

namespace tsdb {

// Only an array result can have other capacities than these.
struct UFLCapacity {
  std::uint16_t elements = UFL_MAX_ELEMENTS;
  std::uint16_t textBytes = UFL_STRING_CAPACITY;  // the terminator included
};

// Allocates for arrays only.
class UFLResultRoom {
 public:
  // Points the record at room for a result of that type. The record must outlive the room.
  UFLResultRoom(UFLCallRecord& record, FLValueType type, UFLCapacity capacity);
  UFLResultRoom(const UFLResultRoom&) = delete;
  UFLResultRoom& operator=(const UFLResultRoom&) = delete;

  // What the function has left there. A text is cut to its capacity. None for more elements than
  // there was room for, or than an array can have.
  std::optional<FLStackValue> Read() const;

 private:
  void PrepareArray();
  FLStackValue ReadElement(std::size_t index) const;
  FLStackValue ReadScalar(std::size_t index) const;
  KStringW ReadText(std::size_t index) const;

  UFLCallRecord& record_;
  const FLValueType type_;
  const FLStackValueKind kind_;  // of the items
  const bool ofRanges_;
  const UFLCapacity capacity_;

  // Kept apart from the record, which the function can write to.
  void* items_ = &record_.result;
  std::uint8_t* rangeFlags_ = &ownRangeFlags_;

  std::uint8_t ownRangeFlags_ = 0;
  char ownTexts_[2][UFL_STRING_CAPACITY] = {};
  UFLBlocks blocks_;
};

}  // namespace tsdb

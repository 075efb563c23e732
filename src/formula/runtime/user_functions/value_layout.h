// How values lie in the records of user libraries. Whatever its shape, a value is a row of items of
// one scalar kind: one item for a scalar and two for a range, times the elements of an array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "formula/runtime/stack_value.h"
#include "tsdb/peers/user_functions.h"

namespace tsdb {

// A text's item is a pointer to it.
constexpr std::size_t UFLItemSize(FLStackValueKind kind) {
  switch (kind) {
    case FLStackValueKind::kBoolean: return sizeof(std::int16_t);
    case FLStackValueKind::kDate:
    case FLStackValueKind::kTime: return sizeof(std::int32_t);
    case FLStackValueKind::kDateTime: return sizeof(UFLDateTime);
    case FLStackValueKind::kString: return sizeof(char*);
    default: return sizeof(double);
  }
}

// The records are packed, so no item can be taken to be aligned.
template <class Item>
void UFLPutItem(void* items, std::size_t index, Item item) {
  std::memcpy(static_cast<std::byte*>(items) + index * sizeof item, &item, sizeof item);
}

template <class Item>
Item UFLGetItem(const void* items, std::size_t index) {
  Item item;
  std::memcpy(&item, static_cast<const std::byte*>(items) + index * sizeof item, sizeof item);
  return item;
}

// Owns what records point to. A block never moves.
class UFLBlocks {
 public:
  std::uint8_t* Keep(std::vector<std::uint8_t> block) {
    return blocks_.emplace_back(std::move(block)).data();
  }
  // Zeroed, and not null even for no bytes.
  std::uint8_t* Allocate(std::size_t size) {
    return Keep(std::vector<std::uint8_t>(size != 0 ? size : 1));
  }

 private:
  std::vector<std::vector<std::uint8_t>> blocks_;
};

}  // namespace tsdb

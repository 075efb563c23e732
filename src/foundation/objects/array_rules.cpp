#include "foundation/objects/array_rules.h"

#include <algorithm>
#include <limits>

#include "foundation/errors/current_error.h"

namespace tsdb {

std::size_t CKCheckIndex(int index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) CKThrowInvalidArgument();
  return static_cast<std::size_t>(index);
}

int CKSizeToHold(int index) {
  if (index < 0 || index == std::numeric_limits<int>::max()) CKThrowInvalidArgument();
  return index + 1;
}

std::size_t CKGrownCapacity(std::size_t size, std::size_t capacity, int growBy, int wanted) {
  constexpr std::size_t kSmallestStep = 4;
  constexpr std::size_t kLargestStep = 1024;
  if (wanted < 0) CKThrowInvalidArgument();
  const auto needed = static_cast<std::size_t>(wanted);
  if (capacity == 0 || needed <= capacity) return std::max(needed, capacity);
  const std::size_t step = growBy > 0 ? static_cast<std::size_t>(growBy)
                                      : std::clamp(size / 8, kSmallestStep, kLargestStep);
  return std::max(needed, capacity + step);
}

}  // namespace tsdb

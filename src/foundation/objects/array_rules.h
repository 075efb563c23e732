// How the foundation's arrays check an index and how they grow.
#pragma once

#include <cstddef>
#include <vector>

namespace tsdb {

// As a growth step: leave the array's step as it is.
inline constexpr int kKeepGrowBy = -1;

// These raise the invalid-argument exception: for an index outside `size` elements, and for one
// that no array can reach.
std::size_t CKCheckIndex(int index, std::size_t size);
int CKSizeToHold(int index);

// The capacity that an array needs in order to hold `wanted` elements, which must not be negative.
// The first block is exact; a later one grows by `growBy`, or if that is 0 by an eighth of the
// size, kept within 4 to 1024.
std::size_t CKGrownCapacity(std::size_t size, std::size_t capacity, int growBy, int wanted);

template <class T>
void CKResizeArray(std::vector<T>& elements, int& growBy, int size, int newGrowBy) {
  if (newGrowBy >= 0) growBy = newGrowBy;
  if (size == 0) elements = std::vector<T>();
  elements.reserve(CKGrownCapacity(elements.size(), elements.capacity(), growBy, size));
  elements.resize(static_cast<std::size_t>(size));
}

// An index outside the array appends.
template <class T>
void CKInsertIntoArray(std::vector<T>& elements, int growBy, T element, int index) {
  const int size = static_cast<int>(elements.size());
  elements.reserve(
      CKGrownCapacity(elements.size(), elements.capacity(), growBy, CKSizeToHold(size)));
  elements.insert(elements.begin() + (index >= 0 && index < size ? index : size), element);
}

template <class T>
void CKRemoveFromArray(std::vector<T>& elements, int index) {
  CKCheckIndex(index, elements.size());
  elements.erase(elements.begin() + index);
}

}  // namespace tsdb

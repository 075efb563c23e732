// Arrays of values that report a failure to grow by answering false, and are then unchanged.
// Reaching for an element outside an array raises the invalid-argument exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/objects/array_rules.h"
#include "foundation/text/kstring.h"

namespace tsdb {

template <class T>
class CKValueArray {
 public:
  CKValueArray() = default;
  explicit CKValueArray(int size, int growBy = kKeepGrowBy) { SetSize(size, growBy); }

  int size() const { return static_cast<int>(elements_.size()); }
  bool empty() const { return elements_.empty(); }
  T* data() { return elements_.data(); }
  const T* data() const { return elements_.data(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + elements_.size(); }

  const T& GetAt(int index) const { return elements_[CKCheckIndex(index, elements_.size())]; }
  T& ElementAt(int index) { return elements_[CKCheckIndex(index, elements_.size())]; }
  bool SetAt(int index, const T& value) noexcept {
    return Succeeds([&] { ElementAt(index) = value; });
  }

  bool SetSize(int size, int growBy = kKeepGrowBy) noexcept {
    return Succeeds([&] { CKResizeArray(elements_, growBy_, size, growBy); });
  }
  bool Copy(const CKValueArray& other) noexcept {
    return Succeeds([&] { elements_ = std::vector<T>(other.elements_); });
  }
  bool Add(const T& value) noexcept { return InsertAt(value, size()); }
  // An index outside the array appends.
  bool InsertAt(const T& value, int index) noexcept {
    return Succeeds([&] { CKInsertIntoArray(elements_, growBy_, value, index); });
  }

  // The first index of the value, or -1.
  int Find(const T& value) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (elements_[i] == value) return static_cast<int>(i);
    }
    return -1;
  }
  bool Contains(const T& value) const { return Find(value) >= 0; }

  bool RemoveAt(int index) noexcept {
    return Succeeds([&] { CKRemoveFromArray(elements_, index); });
  }
  // Removes the first occurrence and answers where it was, or -1.
  int Remove(const T& value) noexcept {
    const int index = Find(value);
    if (index >= 0) RemoveAt(index);
    return index;
  }
  void RemoveAll() noexcept { elements_ = std::vector<T>(); }

 private:
  template <class Change>
  static bool Succeeds(Change change) noexcept {
    try {
      change();
      return true;
    } catch (...) {
      return false;
    }
  }

  std::vector<T> elements_;
  int growBy_ = 0;
};

using CKByteArray = CKValueArray<std::uint8_t>;
using CKWordArray = CKValueArray<std::uint16_t>;
using CKDWordArray = CKValueArray<std::uint32_t>;
using CKDateArray = CKValueArray<std::int32_t>;  // of day numbers
using CKDWordPairArray = CKValueArray<std::pair<std::uint32_t, std::uint32_t>>;

inline bool CKSetDWordArraySize(CKDWordArray& array, int size, int growBy) {
  return array.SetSize(size, growBy);
}

class CKStringArray : public CKValueArray<KStringW> {
 public:
  using CKValueArray::CKValueArray;
  using CKValueArray::Find;

  // With case the texts must be the same; without, the user's collation decides.
  int Find(std::u16string_view text, bool caseSensitive) const;
};

// Pointers to plain memory. Those that it is told to delete must come from ::operator new.
class CKPtrArray : public CKValueArray<void*> {
 public:
  using CKValueArray::CKValueArray;

  void* FindElement(void* element) const { return Contains(element) ? element : nullptr; }
  bool RemoveAtAndDelete(int index) noexcept;
  int RemoveAndDelete(void* element) noexcept;
  // From the last element to the first.
  void RemoveAllAndDelete() noexcept;
};

}  // namespace tsdb

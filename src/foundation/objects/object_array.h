// Arrays of pointers that refer to objects. They delete an element only when told to; a collection
// that owns its elements is a std::vector of std::unique_ptr.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "foundation/objects/array_rules.h"
#include "foundation/objects/object.h"

namespace tsdb {

// An index outside the array raises the invalid-argument exception. Growth that fails throws
// std::bad_alloc and changes nothing.
template <class T = CKObject>
class CKObArray : public CKObject {
 public:
  CKObArray() = default;
  CKObArray(const CKObArray& other) : CKObject(), elements_(other.elements_) {}
  CKObArray(CKObArray&& other) noexcept { elements_.swap(other.elements_); }
  // Assignment, like construction, takes the elements and not the growth step.
  CKObArray& operator=(CKObArray other) noexcept {
    elements_.swap(other.elements_);
    return *this;
  }

  int size() const { return static_cast<int>(elements_.size()); }
  int capacity() const { return static_cast<int>(elements_.capacity()); }
  bool empty() const { return elements_.empty(); }
  T* const* data() const { return elements_.data(); }
  T* const* begin() const { return data(); }
  T* const* end() const { return data() + elements_.size(); }
  T* operator[](int index) const { return elements_[CKCheckIndex(index, elements_.size())]; }

  // New slots are null. Size 0 frees the block; a step of 0 grows by an eighth of the size.
  void SetSize(int size, int growBy = kKeepGrowBy) {
    CKResizeArray(elements_, growBy_, size, growBy);
  }
  void FreeExtra() { elements_.shrink_to_fit(); }
  // Shares the other's elements.
  void Copy(const CKObArray& other) { *this = other; }

  void Add(T* element) { SetAtGrow(element, size()); }
  void SetAtGrow(T* element, int index) {
    if (index >= size()) SetSize(CKSizeToHold(index));
    elements_[CKCheckIndex(index, elements_.size())] = element;
  }
  // An index outside the array appends.
  void InsertAt(T* element, int index) { CKInsertIntoArray(elements_, growBy_, element, index); }
  // Appends unless an element is this one or equal to it; true when it did.
  bool AddIfAbsent(T* element) {
    if (Contains(element)) return false;
    if constexpr (std::is_base_of_v<CKObject, T>) {
      if (element && ContainsMatch(*element)) return false;
    }
    Add(element);
    return true;
  }

  // The index of this very pointer, or -1.
  int Find(const T* element) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (elements_[i] == element) return static_cast<int>(i);
    }
    return -1;
  }
  bool Contains(const T* element) const { return Find(element) >= 0; }
  // The first element that IsEqual to the key, or null.
  T* FindMatch(const CKObject& key) const {
    for (T* element : elements_) {
      if (element && element->IsEqual(key)) return element;
    }
    return nullptr;
  }
  bool ContainsMatch(const CKObject& key) const { return FindMatch(key) != nullptr; }

  void RemoveAt(int index) { CKRemoveFromArray(elements_, index); }
  // Removes the first occurrence and answers where it was, or -1.
  int Remove(const T* element) noexcept {
    const int index = Find(element);
    if (index >= 0) RemoveAt(index);
    return index;
  }
  void RemoveAll() noexcept { elements_ = std::vector<T*>(); }

  // An element leaves the array before it is deleted. A null slot stays.
  void RemoveAtAndDelete(int index) {
    T* element = (*this)[index];
    if (!element) return;
    RemoveAt(index);
    delete element;
  }
  int RemoveAndDelete(const T* element) {
    const int index = Find(element);
    if (index >= 0) RemoveAtAndDelete(index);
    return index;
  }
  // From the last element to the first.
  void RemoveAllAndDelete() {
    while (!empty()) {
      T* element = elements_.back();
      elements_.pop_back();
      delete element;
    }
    RemoveAll();
  }

  Status SerializeStatus(CArchive& /*archive*/) override { return CKError::kNotSupported; }

 private:
  std::vector<T*> elements_;
  int growBy_ = 0;
};

template <class T = CKObject>
using CKObjectArray = CKObArray<T>;
template <class T = CKObject>
using CKObjectList = CKObArray<T>;
template <class T = CKObject>
using OrderedCltn = CKObArray<T>;

}  // namespace tsdb

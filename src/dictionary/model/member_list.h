#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/model/object_id.h"

namespace tsdb {

// The members of a dictionary object, owned and in order. As with any collection of pointers, a
// constant list hands out members that can be changed.
template <typename T>
class MemberList {
 public:
  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

  // Null past the end.
  T* At(std::size_t index) const { return index < size() ? members_[index].get() : nullptr; }

  std::optional<std::size_t> IndexOf(const T* member) const {
    for (std::size_t i = 0; i < size(); ++i) {
      if (members_[i].get() == member) return i;
    }
    return std::nullopt;
  }

  // The first member that `matches`, or null.
  template <typename Predicate>
  T* FindIf(Predicate matches) const {
    for (const auto& member : members_) {
      if (matches(*member)) return member.get();
    }
    return nullptr;
  }

  T* FindById(ObjectId id) const {
    return FindIf([id](const T& member) { return member.GetID() == id; });
  }

  // Case matters.
  T* FindByName(std::u16string_view name) const {
    return FindIf([name](const T& member) { return member.GetName() == name; });
  }

  // The members that `match`, in order.
  template <typename Predicate>
  std::vector<T*> Filter(Predicate match) const {
    std::vector<T*> found;
    for (const auto& member : members_) {
      if (match(*member)) found.push_back(member.get());
    }
    return found;
  }

  T& Add(std::unique_ptr<T> member) { return Insert(std::move(member), size()); }

  // An index past the end appends.
  T& Insert(std::unique_ptr<T> member, std::size_t index) {
    return **members_.insert(Position(std::min(index, size())), std::move(member));
  }

  // Hands the member to the caller; null when it is not in the list.
  std::unique_ptr<T> Remove(const T& member) {
    const auto index = IndexOf(&member);
    if (!index) return nullptr;
    std::unique_ptr<T> removed = std::move(members_[*index]);
    members_.erase(Position(*index));
    return removed;
  }

  void Clear() { members_.clear(); }

 private:
  auto Position(std::size_t index) { return members_.begin() + static_cast<std::ptrdiff_t>(index); }

  std::vector<std::unique_ptr<T>> members_;
};

}  // namespace tsdb

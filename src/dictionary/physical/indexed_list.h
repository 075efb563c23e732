#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "dictionary/model/member_list.h"
#include "dictionary/model/object_id.h"

namespace tsdb {

// A MemberList that also finds its members by id, in constant time. A member keeps its id while it
// is in the list.
template <typename T>
class IndexedList {
 public:
  const MemberList<T>& members() const { return members_; }
  std::size_t size() const { return members_.size(); }
  T* At(std::size_t position) const { return members_.At(position); }
  std::optional<std::size_t> IndexOf(const T& member) const { return members_.IndexOf(&member); }

  // The first with that id, or null.
  T* FindById(ObjectId id) const {
    const auto found = firstWithId_.find(id);
    return found == firstWithId_.end() ? nullptr : found->second;
  }

  // A position past the end appends.
  T& Insert(std::unique_ptr<T> member, std::size_t position = SIZE_MAX) {
    const bool appends = position >= size();
    T*& first = firstWithId_[member->GetID()];  // stays null should the list fail to grow
    T& added = members_.Insert(std::move(member), position);
    if (!first) {
      first = &added;
    } else if (!appends) {
      first = Scan(added.GetID());
    }
    return added;
  }

  // Hands the member to the caller; null when it is not in the list.
  std::unique_ptr<T> Remove(const T& member) {
    std::unique_ptr<T> removed = members_.Remove(member);
    for (auto& [id, first] : firstWithId_) {
      if (first == &member) first = Scan(id);
    }
    return removed;
  }

 private:
  T* Scan(ObjectId id) const {
    return members_.FindIf([id](const T& member) { return member.GetID() == id; });
  }

  MemberList<T> members_;
  std::unordered_map<ObjectId, T*> firstWithId_;
};

}  // namespace tsdb

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tsdb {

// Owns objects in order, and finds them by id in constant time. An object keeps its id while it
// is in the list.
template <typename T>
class OwnedList {
 public:
  using Items = std::span<const std::unique_ptr<T>>;

  // As a position: after the last.
  static constexpr std::size_t kEnd = SIZE_MAX;

  Items items() const { return items_; }
  std::size_t size() const { return items_.size(); }

  // Null past the end.
  T* At(std::size_t position) const { return position < size() ? items_[position].get() : nullptr; }

  // The first with that id, or null.
  T* FindById(std::int32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
  }

  std::optional<std::size_t> IndexOf(const T& item) const {
    for (std::size_t position = 0; position < size(); ++position) {
      if (items_[position].get() == &item) return position;
    }
    return std::nullopt;
  }

  // A position past the end appends.
  T& Insert(std::unique_ptr<T> item, std::size_t position = kEnd) {
    T& added = *item;
    // An entry without an object counts as none, should the list fail to grow.
    T*& first = byId_[added.GetID()];
    const bool appends = position >= size();
    items_.insert(appends ? items_.end() : items_.begin() + position, std::move(item));
    if (!first) {
      first = &added;
    } else if (!appends) {
      first = Scan(added.GetID());
    }
    return added;
  }

  // Hands the object back; null when it is not in the list.
  std::unique_ptr<T> Remove(const T& item) {
    const std::optional<std::size_t> position = IndexOf(item);
    if (!position) return nullptr;
    std::unique_ptr<T> removed = std::move(items_[*position]);
    items_.erase(items_.begin() + *position);
    for (auto& [id, first] : byId_) {
      if (first == &item) first = Scan(id);
    }
    return removed;
  }

 private:
  T* Scan(std::int32_t id) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [id](const auto& item) { return item->GetID() == id; });
    return found == items_.end() ? nullptr : found->get();
  }

  std::vector<std::unique_ptr<T>> items_;
  std::unordered_map<std::int32_t, T*> byId_;
};

}  // namespace tsdb

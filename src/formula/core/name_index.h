// Finding the language's own names, which are ASCII, in any letter case.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace tsdb {

// A hash table that never allocates. It refers to the names, and holds fewer than `kSlots`.
template <class Value, std::size_t kSlots>
class FLNameIndex {
 public:
  // The first value given for a name stays.
  constexpr void Add(std::u16string_view name, Value value) {
    Entry& entry = entries_[SlotOf(name)];
    if (!entry.name.empty()) return;
    assert(size_ + 1 < kSlots);
    entry = {name, value};
    ++size_;
  }

  // Null for an unknown name.
  constexpr const Value* Find(std::u16string_view name) const {
    const Entry& entry = entries_[SlotOf(name)];
    return entry.name.empty() ? nullptr : &entry.value;
  }

 private:
  struct Entry {
    std::u16string_view name;
    Value value{};
  };

  static constexpr char16_t Fold(char16_t character) {
    return character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
  }

  static constexpr bool Equal(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (Fold(a[i]) != Fold(b[i])) return false;
    }
    return true;
  }

  // Where the name is, or else where it would go.
  constexpr std::size_t SlotOf(std::u16string_view name) const {
    std::size_t hash = 0;
    for (const char16_t character : name) hash = hash * 37 + Fold(character);
    std::size_t slot = hash % kSlots;
    while (!entries_[slot].name.empty() && !Equal(entries_[slot].name, name)) {
      slot = (slot + 1) % kSlots;
    }
    return slot;
  }

  std::array<Entry, kSlots> entries_{};
  std::size_t size_ = 0;
};

}  // namespace tsdb

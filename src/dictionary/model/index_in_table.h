#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tsdb {

class FieldInTable;

// An index as the query engine sees it: the fields of its key, in order. Their table owns them.
class IndexInTable {
 public:
  // A number that is no position in `fields` is left out.
  IndexInTable(std::span<const std::uint16_t> keyNumbers, std::span<FieldInTable* const> fields) {
    for (const std::uint16_t number : keyNumbers) {
      if (number < fields.size()) keyFields_.push_back(fields[number]);
    }
  }

  std::size_t GetFieldCount() const { return keyFields_.size(); }
  // Null past the end.
  FieldInTable* GetField(std::size_t position) const {
    return position < keyFields_.size() ? keyFields_[position] : nullptr;
  }

  std::optional<std::size_t> IndexOfField(const FieldInTable* field) const {
    for (std::size_t i = 0; i < keyFields_.size(); ++i) {
      if (keyFields_[i] == field) return i;
    }
    return std::nullopt;
  }

 private:
  std::vector<FieldInTable*> keyFields_;
};

}  // namespace tsdb

// A table's schema in the records that the xBase library takes.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/storage/table_schema.h"
#include "tsdb/peers/xbase.h"

namespace tsdb {

// Its records point at one another, so it stays where it is made.
class XBaseLayout {
 public:
  explicit XBaseLayout(const TableSchema& schema);
  XBaseLayout(const XBaseLayout&) = delete;
  XBaseLayout& operator=(const XBaseLayout&) = delete;

  std::span<const DictColumnDef> columns() const { return columns_; }
  std::span<const DictIndexTagDef> tags() const { return tags_; }

  // One for each column. In memory they are followed by the binding that ends the array.
  std::span<const DictFieldBinding> bindings() const { return {bindings_.data(), columns_.size()}; }

  const DictKeyLayout& keyLayout(std::size_t tag) const { return keys_[tag].layout; }

 private:
  static constexpr std::size_t kMaxKeyColumns = 2;

  struct Key {
    std::array<const DictColumnDef*, kMaxKeyColumns> columns;
    std::array<DictKeyPart, kMaxKeyColumns> parts;
    std::array<const DictKeyPart*, kMaxKeyColumns> partPointers;
    DictKeyLayout layout;
  };

  void BuildColumnDefs(const TableSchema& schema);
  void BuildBindings(const TableSchema& schema);
  DictIndexTagDef BuildKeyLayout(const TagSchema& tag, Key& key) const;
  const DictFieldBinding& MatchBindingsToFile(std::u16string_view name) const;

  std::vector<DictColumnDef> columns_;
  std::vector<DictFieldBinding> bindings_;
  std::vector<DictIndexTagDef> tags_;
  std::vector<Key> keys_;
};

}  // namespace tsdb

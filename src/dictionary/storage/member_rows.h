// Reading the tables that list a parent's members by number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/storage/dictionary_open_file.h"

namespace tsdb {

inline std::int32_t ParentOf(const MemberRow& row) { return row.parentId; }
inline std::int32_t ParentOf(const LinkFieldRow& row) { return row.linkId; }

// Appends the parent's first `count` rows in the order of their numbers, and fails when it has
// fewer. A count of 0 does not touch the table.
template <typename Row>
[[nodiscard]] bool ReadMemberRows(TableFile<Row>& table, std::int32_t parentId, std::size_t count,
                                  std::vector<Row>& rows) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!(i == 0 ? table.SeekKey(IndexTag::kPrimary, parentId) : table.ReadNext())) return false;
    Row row = table.Row();
    if (ParentOf(row) != parentId) return false;
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace tsdb

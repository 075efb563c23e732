// Reading the tables that list a parent's members by number.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/model/object_id.h"
#include "dictionary/storage/dictionary_open_file.h"

namespace tsdb {

// Reads one parent's members, in the order of their numbers. The walk has the table's primary tag
// to itself while it lasts; it touches the table only when asked for a member.
template <typename Row>
class MemberWalk {
 public:
  MemberWalk(TableFile<Row>& table, ObjectId parentId) : table_(table), parentId_(parentId) {}

  // Nothing when the parent has no further member or the table cannot be read.
  std::optional<Row> NextRow() {
    if (table_.IsDisabled()) return std::nullopt;
    const bool found = started_ ? table_.ReadNext() : table_.SeekKey(IndexTag::kPrimary, parentId_);
    started_ = true;
    Row row = table_.Row();
    if (!found || ParentOf(row) != parentId_) return std::nullopt;
    return row;
  }

  // The same for the member's id alone.
  std::optional<ObjectId> Next() {
    const std::optional<Row> row = NextRow();
    return row ? std::optional(row->memberId) : std::nullopt;
  }

 private:
  static ObjectId ParentOf(const MemberRow& row) { return row.parentId; }
  static ObjectId ParentOf(const LinkFieldRow& row) { return row.linkId; }

  TableFile<Row>& table_;
  ObjectId parentId_;
  bool started_ = false;
};

// Appends the parent's first `count` rows, and fails when it has fewer.
template <typename Row>
[[nodiscard]] bool ReadMemberRows(TableFile<Row>& table, ObjectId parentId, std::size_t count,
                                  std::vector<Row>& rows) {
  for (MemberWalk walk(table, parentId); count > 0; --count) {
    std::optional<Row> row = walk.NextRow();
    if (!row) return false;
    rows.push_back(std::move(*row));
  }
  return true;
}

}  // namespace tsdb

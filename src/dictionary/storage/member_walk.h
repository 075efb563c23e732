#pragma once

#include <optional>

#include "dictionary/storage/dictionary_open_file.h"

namespace tsdb {

// Reads the ids of one parent's members, in the order of their numbers. The walk has the table's
// primary tag to itself while it lasts; it touches the table only when asked for a member.
class MemberWalk {
 public:
  MemberWalk(TableFile<MemberRow>& table, ObjectId parentId) : table_(table), parentId_(parentId) {}

  // Nothing when the parent has no further member or the table cannot be read.
  std::optional<ObjectId> Next() {
    if (table_.IsDisabled()) return std::nullopt;
    const bool found = started_ ? table_.ReadNext() : table_.SeekKey(IndexTag::kPrimary, parentId_);
    started_ = true;
    const MemberRow row = table_.Row();
    if (!found || row.parentId != parentId_) return std::nullopt;
    return row.memberId;
  }

 private:
  TableFile<MemberRow>& table_;
  ObjectId parentId_;
  bool started_ = false;
};

}  // namespace tsdb

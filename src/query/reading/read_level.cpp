#include "query/reading/read_level.h"

#include <algorithm>

namespace tsdb {

ReadLevel::ReadLevel(std::span<DictReadTableInfo* const> tables) {
  for (DictReadTableInfo* table : tables) {
    const QELookupKind kind = table->GetLookupKind();
    const auto group = std::find_if(groups_.begin(), groups_.end(),
                                    [kind](const Group& each) { return each.kind == kind; });
    if (group == groups_.end() || kind == QELookupKind::kSeries) {
      groups_.push_back({kind, {table}});
    } else {
      group->tables.push_back(table);
    }
  }
}

Status ReadLevel::ReadNextAtLevel(FieldValueSource& source, bool& got) {
  got = false;
  for (; current_ < groups_.size(); ++current_) {
    Group& group = groups_[current_];
    const bool continuesProduct = group.kind == QELookupKind::kProduct && group.HoldsRecord();
    const Status status =
        continuesProduct ? group.ReadNextProduct(source) : group.ReadEach(source, 0);
    if (status != kOk) return status;
    got = group.HoldsRecord();
    if (got) break;
  }
  return kOk;
}

void ReadLevel::RewindLevel() {
  for (const Group& group : groups_) {
    for (DictReadTableInfo* table : group.tables) table->Restart();
  }
  current_ = 0;
}

bool ReadLevel::Group::HoldsRecord() const {
  return std::any_of(tables.begin(), tables.end(),
                     [](const DictReadTableInfo* table) { return table->HasRecord(); });
}

Status ReadLevel::Group::ReadEach(FieldValueSource& source, std::size_t first) {
  for (std::size_t i = first; i < tables.size(); ++i) {
    if (const Status status = tables[i]->ReadTableRecord(source)) return status;
  }
  return kOk;
}

// Counts like an odometer: the last table that can moves on, and those after it start again.
Status ReadLevel::Group::ReadNextProduct(FieldValueSource& source) {
  for (std::size_t next = tables.size(); next > 0; --next) {
    DictReadTableInfo& table = *tables[next - 1];
    if (const Status status = table.ReadTableRecord(source)) return status;
    if (!table.HasRecord()) continue;

    for (std::size_t i = next; i < tables.size(); ++i) tables[i]->Restart();
    return ReadEach(source, next);
  }
  return kOk;
}

}  // namespace tsdb

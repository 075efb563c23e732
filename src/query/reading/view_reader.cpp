/*
 * Walks the planned tables like nested loops, with the root outermost and the deepest level moving
 * fastest. PrepareReading lays out both records, has the plan open the tables and groups them into
 * levels, after which ReadNextRecord advances the levels and gathers the record. Both records draw
 * their values through ReadFieldValue, which asks the table of a stored field and evaluates the
 * others.
 */
#include "query/reading/view_reader.h"

#include "dictionary/model/dict_db_field.h"
#include "dictionary/physical/physical_field.h"
#include "foundation/messages/dictionary_messages.h"

namespace tsdb {

Status ViewReader::PrepareReading(std::span<DictField* const> recordFields,
                                  std::span<DictField* const> computedFields) {
  if (const Status status = record_.LayOut(recordFields)) return status;
  if (const Status status = computedRecord_.LayOut(computedFields)) return status;
  if (const Status status = plan_.Make(recordFields)) return status;

  for (std::size_t level = kRootLevel;; ++level) {
    const std::vector<DictReadTableInfo*> tables = plan_.GetLevel(level);
    if (tables.empty()) break;
    levels_.emplace_back(tables);
  }
  return ReadOutsideLevels();
}

// Their one record stays current throughout.
Status ViewReader::ReadOutsideLevels() {
  for (DictReadTableInfo* table : plan_.GetLevel(kOutsideLevels)) {
    if (const Status status = table->ReadTableRecord(*this)) return status;
  }
  return kOk;
}

Status ViewReader::ReadNextRecord(bool& got) {
  got = false;
  if (levels_.empty()) return kOk;

  // The end or a failure sticks, so later calls neither advance nor fill.
  if (ending_ == kOk) ending_ = Advance();
  if (ending_ == kOk) ending_ = record_.Fill(*this);
  got = ending_ == kOk;
  // Fill may have written some values before it failed.
  if (!got) record_.SetAllNull();
  return ending_;
}

// The deepest level that can moves on, and those below it start again.
Status ViewReader::Advance() {
  // At first only the root may move, as nothing below it has a record to start from. With three
  // levels, later calls try level 2, then 1, then 0.
  std::size_t level = recordCount_ == 0 ? 1 : levels_.size();
  for (bool got = false; !got;) {
    if (level == 0) return DictionaryError::kEndOfData;
    if (const Status status = levels_[--level].ReadNextAtLevel(*this, got)) return status;
  }
  if (level == 0) ++recordCount_;

  while (++level < levels_.size()) {
    // Not looked at afterwards: a level without a match gives nulls, and the outer record still
    // counts.
    bool got = false;
    levels_[level].RewindLevel();
    if (const Status status = levels_[level].ReadNextAtLevel(*this, got)) return status;
  }
  return kOk;
}

bool ViewReader::IsEndOfData() const {
  const DictReadTableInfo* root = plan_.GetReadTableInfo(0);
  return !root || root->IsExhausted();
}

Status ViewReader::ReadFieldValue(DictField& field, MutableByteSpan value, bool& isNull) {
  isNull = true;
  if (const PhysicalField* stored = PhysicalFieldOf(field)) {
    DictReadTableInfo* table = plan_.FindReadTableInfo(&stored->GetTable());
    return table ? table->ReadValue(*stored, value, isNull) : kOk;
  }

  DictField::ReadFlags flags;
  if (!field.ReadValue(value, flags, &context_)) return CKError::kFailure;
  isNull = flags.isNull;
  return kOk;
}

}  // namespace tsdb

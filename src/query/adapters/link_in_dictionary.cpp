/*
 * Checks a drawn link and turns it into a catalogue record. ChooseToTableIndex settles on an index
 * and reports what is wrong; BuildLinkRecord appends the record. Both part ways on
 * IsJoinedOnServer: a server join needs some index for each to-field, any other join needs one
 * index whose key starts with all of them. They share indexNumber_, which the first may fill in
 * and the second uses, searching for itself if it is unset. Tables and fields are borrowed, not
 * owned.
 */
#include "query/adapters/link_in_dictionary.h"

#include <algorithm>
#include <numeric>

#include "dictionary/model/field_in_table.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "platform/system/message_box.h"
#include "query/adapters/index_choice.h"
#include "query/catalogue/table_list.h"
#include "query/database/db_dictionary.h"

namespace tsdb {
namespace {

using FieldList = std::vector<FieldInTable*>;

// Sorts the pairs by where their to-fields are in the key; those that are not in it go last. False
// when that takes a from-field that is not there.
bool PutInKeyOrder(const IndexInTable& index, FieldList& fromFields, FieldList& toFields) {
  // Copies, because the lists are overwritten while they are being read. With key A, B and the
  // pairs x-B, y-A the order becomes 1, 0 and the pairs y-A, x-B.
  const FieldList from = fromFields;
  const FieldList to = toFields;
  const auto precedes = [&](std::size_t a, std::size_t b) {
    // One past the last key position, so a field outside the key ranks behind those in it.
    const std::size_t last = index.GetFieldCount();
    return index.IndexOfField(to[a]).value_or(last) < index.IndexOfField(to[b]).value_or(last);
  };
  std::vector<std::size_t> order(to.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (std::is_sorted(order.begin(), order.end(), precedes)) return true;
  // The order holds places in the to-list, so a shorter from-list would be read past its end.
  // Surplus from-fields stay where they are.
  if (from.size() < to.size()) return false;

  // Stable, so pairs that rank alike, such as those with the same to-field, keep the order in
  // which they were drawn.
  std::stable_sort(order.begin(), order.end(), precedes);
  for (std::size_t i = 0; i < order.size(); ++i) {
    fromFields[i] = from[order[i]];
    toFields[i] = to[order[i]];
  }
  return true;
}

QELinkIndexSpec SpecOf(std::vector<std::uint16_t> indexes) {
  if (indexes.empty()) return {};
  // Braces evaluate from left to right, so front() is read before the vector is moved away.
  return {true, indexes.front(), std::move(indexes)};
}

QELinkIndexSpec ServerIndexes(FieldSpan toFields, std::span<const IndexInTable> indexes) {
  std::vector<std::uint16_t> numbers;
  for (const FieldInTable* field : toFields) {
    // A field without an index leaves no gap: if A is in index 2, B in none and C in index 0, the
    // numbers are 2, 0.
    if (const auto number = FindIndexWithField(field, indexes)) numbers.push_back(*number);
  }
  return SpecOf(std::move(numbers));
}

// False when a field is not of the catalogue.
bool AppendFieldRecords(FieldSpan fields, QELinkFieldList& list) {
  for (const FieldInTable* field : fields) {
    const QEFieldRecord* record = field->GetFieldRecord();
    if (!record) return false;
    QEAppendLinkField(list, *record);
  }
  return true;
}

}  // namespace

FieldInTable* LinkInDictionary::Side::At(std::size_t position) const {
  return position < fields.size() ? fields[position] : nullptr;
}

bool LinkInDictionary::Side::Insert(FieldInTable& field, std::size_t position) {
  // A position equal to the size is allowed and appends.
  if (position > fields.size()) return false;
  fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(position), &field);
  return true;
}

void LinkInDictionary::Side::RemoveAt(std::size_t position) {
  if (At(position)) fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(position));
}

void LinkInDictionary::Side::Remove(const FieldInTable& field) {
  // Takes out the first occurrence only. Later fields move up by one, which pairs them anew unless
  // the other side changes likewise.
  const auto found = std::find(fields.begin(), fields.end(), &field);
  if (found != fields.end()) fields.erase(found);
}

bool LinkInDictionary::OpenTables() {
  // A from-table that was opened stays open when the to-table refuses, until CloseTables.
  const bool fromOpened = from_.table && from_.table->Open();
  return to_.table ? to_.table->Open() : fromOpened;
}

void LinkInDictionary::CloseTables() {
  if (from_.table) from_.table->Close();
  if (to_.table) to_.table->Close();
}

bool LinkInDictionary::IsComplete() const {
  // The numbers of fields may differ; two from-fields and one to-field are complete.
  return from_.table && to_.table && !from_.fields.empty() && !to_.fields.empty();
}

bool LinkInDictionary::IsJoinedOnServer() const {
  // Both tables must be set. The paths that lead here have passed IsComplete.
  return from_.table->IsOnSameServer(*to_.table) && from_.table->CanJoinOnServer();
}

bool LinkInDictionary::ChooseToTableIndex(Feedback feedback) {
  if (!IsComplete()) return false;
  // Even a silent call may store the index that it finds.
  const Status defect = FindIndexDefect();
  if (feedback == Feedback::kSilent) return defect == kOk;

  if (defect == kOk) {
    WarnOfStorageDifferences();
  } else if (defect == DictionaryError::kLinkFromStoredProcedure) {
    CKErrorBox(defect);
  } else {
    CKMessageBox(QueryError::kLinkCaption, defect, MB_ICONEXCLAMATION);
  }
  return defect == kOk;
}

Status LinkInDictionary::FindIndexDefect() {
  const std::vector<IndexInTable> indexes = to_.table->CollectIndexes();
  if (IsJoinedOnServer()) {
    if (from_.table->HasTableOptionTwo()) return DictionaryError::kLinkFromStoredProcedure;
    return AreAllIndexed(to_.fields, indexes) ? kOk : QueryError::kFieldNotIndexed;
  }
  if (!indexNumber_) {
    // The number found is kept, so later calls check it instead of searching. After a change of
    // the to-fields, SetIndexNumber with no value brings back the search.
    indexNumber_ = FindIndexForKey(to_.fields, indexes);
    return indexNumber_ ? kOk : ExplainMissingIndex(to_.fields, indexes);
  }

  const bool serves =
      *indexNumber_ < indexes.size() && FormsStartOfKey(to_.fields, indexes[*indexNumber_]);
  return serves ? kOk : QueryError::kFieldsNotKeyOfIndex;
}

void LinkInDictionary::WarnOfStorageDifferences() const {
  const FieldList& from = from_.fields;
  const FieldList& to = to_.fields;
  // Without equal counts there are no clear pairs, and std::equal below would read past a shorter
  // to-list.
  if (from.size() != to.size()) return;

  const auto warn = [](Status id) {
    CKMessageBox(QueryError::kLinkWarningCaption, id, MB_ICONEXCLAMATION);
  };
  const auto sameType = [](const FieldInTable* a, const FieldInTable* b) {
    return a->GetNativeType() == b->GetNativeType();
  };
  if (!std::equal(from.begin(), from.end(), to.begin(), sameType)) {
    warn(QueryError::kLinkedTypesDiffer);
  } else if (from.size() == 1 && from[0]->GetNativeLength() != to[0]->GetNativeLength()) {
    warn(QueryError::kLinkedLengthsDiffer);
  }
}

bool LinkInDictionary::BuildLinkRecord() noexcept {
  return IsComplete() &&
         CKGuard([this] { return AppendRecord() ? kOk : CKError::kFailure; }) == kOk;
}

bool LinkInDictionary::AppendRecord() {
  QELinkRecord link;
  link.fromTable = QEFindTableByAlias(catalogue_.tables, from_.table->GetNameCopy());
  link.toTable = QEFindTableByAlias(catalogue_.tables, to_.table->GetNameCopy());
  link.joinType = joinType_;
  link.lookupKind = lookupKind_;
  link.option = option_;
  if (!link.fromTable || !link.toTable) return false;

  // Sorting works on copies, so that a failure further down leaves the drawn link as it was.
  FieldList fromFields = from_.fields;
  FieldList toFields = to_.fields;
  const std::vector<IndexInTable> indexes = to_.table->CollectIndexes();
  if (IsJoinedOnServer()) {
    link.index = ServerIndexes(toFields, indexes);
  } else if (const auto number = indexNumber_ ? indexNumber_ : FindIndexForKey(toFields, indexes)) {
    if (*number >= indexes.size()) return false;
    if (!PutInKeyOrder(indexes[*number], fromFields, toFields)) return false;
    link.index = SpecOf({*number});
  }
  if (!AppendFieldRecords(fromFields, link.fromFields)) return false;

  // Appending comes first because it may fail. The vector moves after it cannot throw, so the
  // catalogue and this object change together.
  QEAppendLink(catalogue_.links, std::move(link));
  from_.fields = std::move(fromFields);
  to_.fields = std::move(toFields);
  return true;
}

}  // namespace tsdb

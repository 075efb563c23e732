/*
 * Keeps a link between two tables of a view in memory: the tables, the from-fields and to-indexes
 * as plain pointers, and the options. Every constructor ends in the one that takes both lists,
 * which has the view's dictionary resolve the id. Each list has a count of stored rows still
 * unread, and replacing or clearing the list resets that count, so a later load does not add old
 * rows to it. The setters mark the view modified, while adding, removing and clearing entries do
 * not.
 */
#include "dictionary/model/dict_table_link.h"

#include <algorithm>
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_table.h"

namespace tsdb {
namespace {

template <typename T>
std::optional<std::size_t> PositionIn(const std::vector<T*>& list, const T* element) {
  const auto found = std::find(list.begin(), list.end(), element);
  if (found == list.end()) return std::nullopt;
  return static_cast<std::size_t>(found - list.begin());
}

// Compares addresses, not contents, and erases one entry at most: an element listed twice stays
// listed once, and an absent one changes nothing.
template <typename T>
void RemoveFirst(std::vector<T*>& list, const T& element) {
  const auto found = std::find(list.begin(), list.end(), &element);
  if (found != list.end()) list.erase(found);
}

// The null test keeps a null argument from matching a table that is itself bound to no physical
// table.
DictTable* FindBoundTable(const DictView& view, const PhysicalTable* physicalTable) {
  return view.GetTableList().FindIf([physicalTable](const DictTable& table) {
    return physicalTable && table.GetPhysicalTable() == physicalTable;
  });
}

bool HasSelectedData(const DictTable& table) {
  return table.GetPhysicalTable() && table.GetPhysicalTable()->HasFlaggedField();
}

}  // namespace

DictTableLink::DictTableLink(DictView& view, ObjectId id)
    : DictTableLink(view, nullptr, nullptr, id) {}

DictTableLink::DictTableLink(DictView& view, DictTable* fromTable, DictTable* toTable, ObjectId id)
    : DictTableLink(view, fromTable, toTable, {}, {}, {}, id) {}

DictTableLink::DictTableLink(DictView& view, DictTable* fromTable, DictTable* toTable,
                             FieldList fromFields, IndexList toIndexes, LinkOptions options,
                             ObjectId id)
    : CKObjectWithID(view.GetDictionary().ResolveObjectId(id)),
      view_(view),
      fromTable_(fromTable),
      toTable_(toTable),
      fromFields_(std::move(fromFields)),
      toIndexes_(std::move(toIndexes)),
      options_(options) {}

// The delegated constructor takes no help text or unread counts, so they are copied here. With
// counts of 0, the copy of a link whose lists are unread would pass for loaded.
DictTableLink::DictTableLink(DictView& view, const DictTableLink& other, ObjectId id)
    : DictTableLink(view, other.fromTable_, other.toTable_, other.fromFields_, other.toIndexes_,
                    other.options_, id) {
  help_ = other.help_;
  unreadFromFields_ = other.unreadFromFields_;
  unreadToIndexes_ = other.unreadToIndexes_;
}

DictTableLink::DictTableLink(DictView& view, const DriverLinkRecord& record, ObjectId id)
    : DictTableLink(view, FindBoundTable(view, record.fromTable),
                    FindBoundTable(view, record.toTable), {}, {}, record.options, id) {
  if (!fromTable_ || !toTable_) return;
  for (const std::uint16_t number : record.fromFieldNumbers) {
    if (DictField* field = fromTable_->GetField(number)) AddFromField(*field);
  }
  for (const std::uint16_t number : record.toIndexNumbers) {
    // record.toTable is not null here, because FindBoundTable finds no table for a null one and
    // the constructor has then returned. Numbers that name no index are skipped.
    if (PhysicalIndex* index = record.toTable->GetIndex(number)) AddToIndex(*index);
  }
}

void DictTableLink::SetFromTable(DictTable* table) {
  // SetFromFields then drops the old table's fields with their unread count, and marks the view
  // modified.
  fromTable_ = table;
  SetFromFields({});
}

void DictTableLink::SetToTable(DictTable* table) {
  toTable_ = table;
  SetToIndexes({});
}

PhysicalTable* DictTableLink::GetFromPhysicalTable() const {
  return fromTable_ ? fromTable_->GetPhysicalTable() : nullptr;
}

PhysicalTable* DictTableLink::GetToPhysicalTable() const {
  return toTable_ ? toTable_->GetPhysicalTable() : nullptr;
}

// An index past the end gives null: with two fields, 2 does. GetFromNativeType relies on this for
// an empty list.
DictField* DictTableLink::GetFromField(std::size_t index) const {
  return index < fromFields_.size() ? fromFields_[index] : nullptr;
}

std::optional<std::size_t> DictTableLink::IndexOfFromField(const DictField* field) const {
  return PositionIn(fromFields_, field);
}

void DictTableLink::SetFromFields(FieldList fields) {
  // Needed for the unread count, not only the list: LoadLists appends stored rows to whatever the
  // list holds.
  ClearFromFields();
  fromFields_ = std::move(fields);
  SetModified();
}

void DictTableLink::RemoveFromField(const DictField& field) { RemoveFirst(fromFields_, field); }

void DictTableLink::ClearFromFields() {
  fromFields_.clear();
  unreadFromFields_ = 0;
}

PhysicalIndex* DictTableLink::GetToIndex(std::size_t position) const {
  return position < toIndexes_.size() ? toIndexes_[position] : nullptr;
}

std::optional<std::size_t> DictTableLink::IndexOfToIndex(const PhysicalIndex* index) const {
  return PositionIn(toIndexes_, index);
}

void DictTableLink::SetToIndexes(IndexList indexes) {
  ClearToIndexes();
  toIndexes_ = std::move(indexes);
  SetModified();
}

void DictTableLink::RemoveToIndex(const PhysicalIndex& index) { RemoveFirst(toIndexes_, index); }

void DictTableLink::ClearToIndexes() {
  toIndexes_.clear();
  unreadToIndexes_ = 0;
}

void DictTableLink::SetLookupType(std::int16_t type) {
  options_.lookupType = type;
  SetModified();
}

void DictTableLink::SetPartMatch(std::int16_t partMatch) {
  options_.partMatch = partMatch;
  SetModified();
}

void DictTableLink::SetJoinType(DictJoinType type) {
  options_.joinType = type;
  SetModified();
}

void DictTableLink::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
}

void DictTableLink::SetModified() { view_.SetModified(); }

bool DictTableLink::RefersTo(const PhysicalTable& physicalTable) const {
  return GetFromPhysicalTable() == &physicalTable || GetToPhysicalTable() == &physicalTable;
}

bool DictTableLink::HasSelection() {
  // Links of the default view answer false before anything is opened.
  if (view_.GetID() == kDefaultViewId || !fromTable_ || !toTable_) return false;
  const ScopedOpen open(*this);
  // Both tables need a flagged physical field; one side alone is not enough.
  return HasSelectedData(*fromTable_) && HasSelectedData(*toTable_);
}

}  // namespace tsdb

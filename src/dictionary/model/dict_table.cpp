/*
 * Owns the fields of one table in a view, and finds them by id, name, physical id or position.
 * Adding, removing and deleting fields go through methods that also clear the name index, which
 * the next look-up by name rebuilds. A table bound to a physical table passes its name and help
 * text on to it. Methods that need the full list open the table for their own duration, while the
 * look-ups see just what is loaded.
 */
#include "dictionary/model/dict_table.h"

#include <algorithm>
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_table.h"

namespace tsdb {
namespace {

// Null for a database field that is not bound.
std::unique_ptr<DictField> CopyField(DictField& field, DictTable& table) {
  const DictHelp help(field.GetHelpText());
  if (field.IsFormulaField()) {
    // Only the name and help text are copied, since a formula field in a view's table refers to
    // its formula by name.
    return std::make_unique<DictFormulaField>(field.GetName(), help, &table, 0, kNewObjectId);
  }
  PhysicalField* column = PhysicalFieldOf(field);
  if (!column) return nullptr;
  return std::make_unique<DictDBField>(field.GetName(), help, &table, 0, *column, kNewObjectId);
}

}  // namespace

DictTable::DictTable(DictView& view, ObjectId id) : DictTable(&view, {}, DictHelp(), id) {}

DictTable::DictTable(DictView* view, std::u16string_view name, DictHelp help, ObjectId id)
    : TableInDictionary(view ? view->GetDictionary().ResolveObjectId(id) : id),
      name_(name),
      help_(std::move(help)),
      view_(view) {}

DictTable::DictTable(DictView& view, PhysicalTable& physicalTable, ObjectId id)
    : DictTable(&view, physicalTable.GetAlias(), DictHelp(physicalTable.GetHelpText()), id) {
  CreateFieldsFromPhysicalTable(physicalTable);
  if (&view == &view.GetDictionary().GetDefaultView()) physicalTable_ = &physicalTable;
}

DictTable::DictTable(DictView& view, const DictTable& other, ObjectId id)
    : DictTable(&view, other.name_, DictHelp(other.GetHelpText()), id) {
  // The copy is unbound and cannot fall back on a physical table's help text, which is why the
  // text that `other` shows was passed on above. Unbound database fields are left out, so the copy
  // may have fewer fields.
  for (const auto& field : other.fields_) {
    if (std::unique_ptr<DictField> copy = CopyField(*field, *this)) AddField(std::move(copy));
  }
}

DictTable::~DictTable() { DeleteFields(); }

void DictTable::DeleteFields() {
  // Every field announces its deletion before the first is destroyed, so dependents that react,
  // such as formula fields of this same table, still find all the fields alive.
  for (const auto& field : fields_) field->AnnounceDeletion();
  fieldsByName_.clear();
  fields_.Clear();
}

void DictTable::SetName(std::u16string_view name) {
  name_ = name;
  SetModified();
  if (physicalTable_) physicalTable_->SetAlias(name_);
}

KStringW DictTable::GetHelpText() const {
  // A help text that was set to empty counts as the table's own, and hides the physical table's.
  return !help_.HasText() && physicalTable_ ? physicalTable_->GetHelpText() : help_.GetText();
}

void DictTable::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
  if (physicalTable_) physicalTable_->SetHelpText(help_.GetText());
}

KestrelDictionary* DictTable::GetDictionary() const {
  return view_ ? &view_->GetDictionary() : nullptr;
}

std::optional<std::vector<FieldInTable*>> DictTable::GetFieldList() {
  const ScopedOpen open(*this);
  // No value means that the table did not open; an empty list means that it has no fields. The
  // pointers still belong to the table.
  if (!open) return std::nullopt;

  std::vector<FieldInTable*> list;
  list.reserve(fields_.size());
  for (const auto& field : fields_) list.push_back(field.get());
  return list;
}

std::optional<std::size_t> DictTable::IndexOfField(const DictField* field) const {
  return fields_.IndexOf(field);
}

DictField* DictTable::FindFieldById(ObjectId id) const { return fields_.FindById(id); }

DictField* DictTable::FindFieldByName(std::u16string_view name) const {
  // An empty index means out of date, so whatever changes a field or its name has to clear it. The
  // stable sort keeps fields of equal name in table order: B, A, B becomes A, B, B, and a search
  // for B stops at the one that comes first in the table.
  if (fieldsByName_.empty()) {
    fieldsByName_ = fields_.Filter([](const DictField&) { return true; });
    std::stable_sort(fieldsByName_.begin(), fieldsByName_.end(),
                     [](DictField* a, DictField* b) { return a->GetName() < b->GetName(); });
  }
  const auto found =
      std::partition_point(fieldsByName_.begin(), fieldsByName_.end(),
                           [name](DictField* field) { return field->GetName().view() < name; });
  return found != fieldsByName_.end() && (*found)->GetName() == name ? *found : nullptr;
}

DictField* DictTable::FindFieldByPhysicalId(ObjectId id) const {
  return fields_.FindIf([id](DictField& field) {
    // Formula fields and unbound database fields have no column to compare, and are passed over.
    const PhysicalField* column = PhysicalFieldOf(field);
    return column && column->GetID() == id;
  });
}

DictField& DictTable::AddField(std::unique_ptr<DictField> field) {
  return InsertField(std::move(field), fields_.size());
}

DictField& DictTable::InsertField(std::unique_ptr<DictField> field, std::size_t index) {
  DictField& added = fields_.Insert(std::move(field), index);
  fieldsByName_.clear();
  // The expected count grows only when the fields outnumber it. With 5 expected, the first five
  // insertions leave it at 5 and a sixth makes it 6.
  if (expectedFieldCount_ < fields_.size()) ++expectedFieldCount_;
  added.SetTable(this);
  return added;
}

// The caller receives ownership, and dropping the result destroys the field. A field that is not
// in this table gives null and changes nothing.
std::unique_ptr<DictField> DictTable::RemoveField(const DictField& field) {
  std::unique_ptr<DictField> removed = fields_.Remove(field);
  if (!removed) return nullptr;
  fieldsByName_.clear();
  --expectedFieldCount_;
  removed->SetTable(nullptr);
  SetModified();
  return removed;
}

bool DictTable::HasSelection() const {
  return (physicalTable_ && physicalTable_->HasFlaggedField()) ||
         fields_.FindIf([](const DictField& field) { return field.IsSelected(); });
}

void DictTable::SetSelected(bool selected) {
  const ScopedOpen open(*this);
  // The result of opening is not tested: after a failed load there are no fields, and the loop
  // does nothing.
  for (const auto& field : fields_) field->SetSelected(selected);
}

bool DictTable::RefersTo(const PhysicalTable& physicalTable) const {
  // A table that is not bound, as in views other than the default one, can still match through the
  // physical table of a single field.
  return physicalTable_ == &physicalTable || fields_.FindIf([&](const DictField& field) {
    return field.GetPhysicalTable() == &physicalTable;
  });
}

void DictTable::SetModified() {
  // A table may have no view yet, and then there is nothing to mark.
  if (view_) view_->SetModified();
}

}  // namespace tsdb

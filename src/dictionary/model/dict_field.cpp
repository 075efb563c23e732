/*
 * Keeps what both kinds of dictionary column share and passes word of changes to the owning table.
 * Edits to name, help or table mark that table modified; a field without a table changes only
 * itself. The dictionary is reached through the table, so loading steps that depend on it need a
 * field that has one.
 */
#include "dictionary/model/dict_field.h"

#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_table.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/storage/table_rows.h"

namespace tsdb {

DictField::DictField(DictTable* table, ObjectId id) : DictField({}, DictHelp(), table, 0, id) {}

DictField::DictField(std::u16string_view name, DictHelp help, DictTable* table,
                     std::int16_t userType, ObjectId id)
    : FieldInTable(id), name_(name), help_(std::move(help)), table_(table), userType_(userType) {
  // The table is already stored at this point, as GetDictionary needs. Without a dictionary the id
  // stays as it was passed.
  if (KestrelDictionary* dictionary = GetDictionary()) {
    CKObjectWithID::SetID(dictionary->ResolveObjectId(id));
  }
}

void DictField::AnnounceDeletion() {
  // The flag is set before the notice goes out, so a dependent that calls back does not start a
  // second round.
  if (!std::exchange(deletionAnnounced_, true)) NotifyDependents(UpdateHint::kBeingDeleted);
}

void DictField::SetName(std::u16string_view name) {
  name_ = name;
  // The name is replaced first, so the table finds the new one when it is told.
  if (table_) table_->OnFieldRenamed();
  SetModified();
}

KStringW DictField::GetFullName() const {
  return table_ ? table_->GetName() + u'.' + name_ : name_;
}

void DictField::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
}

void DictField::SetTable(DictTable* table) {
  table_ = table;
  // Marks the new table only, and nothing when the field is being detached.
  SetModified();
}

void DictField::MoveToTable(DictTable& from, DictTable& to) {
  // Ownership passes through `self`, which keeps the field alive between the two tables.
  if (std::unique_ptr<DictField> self = from.RemoveField(*this)) to.AddField(std::move(self));
}

void DictField::SetValueList(const VItemList& values) {
  if (!values.empty()) values_ = values;
  valuesFlag_ = true;
}

void DictField::SetModified() {
  if (table_) table_->SetModified();
}

bool DictField::SkipOptionalBlock(TLVDescriptor& stream) const {
  // A version without optional blocks has nothing to skip, which counts as success.
  return !GetDictionary()->GetVersion().HasOptionalBlocks() ||
         SkipBlock(stream, StreamTag::kFieldBlock);
}

KestrelDictionary* DictField::GetDictionary() const {
  return table_ ? table_->GetDictionary() : nullptr;
}

void DictField::LoadCommonColumns(const FieldRow& row) {
  // The id goes first because DictDBField passes help text on to its column while the id is
  // pending.
  SetID(row.id);
  SetName(row.name);
  SetHelpText(row.helpText);
  userType_ = static_cast<std::int16_t>(row.userType);
}

std::unique_ptr<DictField> CreateFieldForTag(DictTable& table, StreamTag tag) {
  switch (tag) {
    // The id given here is provisional: DictDBField::LoadFromStream replaces it with the stored
    // one.
    case StreamTag::kDatabaseField: return std::make_unique<DictDBField>(&table, kPendingObjectId);
    case StreamTag::kFormulaField:
      return std::make_unique<DictFormulaField>(&table, kPendingObjectId);
    default: return nullptr;
  }
}

}  // namespace tsdb

/*
 * Presents a physical column as a dictionary field. Type, length and physical names are asked of
 * the bound column at each call and not copied, so they follow it. Loading from a row or a stream
 * finds the column by its id and hands it to Bind, which also keeps the use count right. An
 * unbound field still answers, with defaults, plain names or false.
 */
#include "dictionary/model/dict_db_field.h"

#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/model/phys_view_field_manager.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

DictDBField::DictDBField(DictTable* table, ObjectId id) : DictField(table, id) {}

DictDBField::DictDBField(std::u16string_view name, DictHelp help, DictTable* table,
                         std::int16_t userType, PhysicalField& physicalField, ObjectId id)
    : DictField(name, std::move(help), table, userType, id) {
  Bind(&physicalField);
}

// The column is let go before ~DictField runs, so dependents that are first told of the deletion
// there can no longer reach it through this field.
DictDBField::~DictDBField() { Bind(nullptr); }

bool DictDBField::Bind(PhysicalField* physicalField) {
  // The new column is retained before the old one is released, so binding the same column again
  // cannot drop its last use in between.
  if (physicalField) physicalField->Retain();
  if (physicalField_) physicalField_->Release();
  physicalField_ = physicalField;
  return physicalField != nullptr;
}

const PhysicalFieldInfo& DictDBField::GetFieldInfo() const {
  // One default instance serves all unbound fields, which lets the getters below read through the
  // reference without a null check.
  static const PhysicalFieldInfo kUnbound;
  return physicalField_ ? physicalField_->GetFieldInfo() : kUnbound;
}

PhysicalTable* DictDBField::GetPhysicalTable() const {
  return physicalField_ ? &physicalField_->GetTable() : nullptr;
}

bool DictDBField::IsServerField() const {
  return physicalField_ && physicalField_->GetTable().IsSqlKind();
}

KStringW DictDBField::GetPhysicalName() const {
  return physicalField_ ? physicalField_->GetQualifiedName() : KStringW();
}

KStringW DictDBField::GetPhysicalFieldName() const { return GetFieldInfo().name; }

KStringW DictDBField::QualifyName(std::u16string_view name) const {
  // With the table alias Orders and the name Total this gives Orders.Total. An unbound field
  // returns the name as passed, where DictField would return its own.
  return physicalField_ ? physicalField_->GetTable().GetAlias() + u'.' + name : KStringW(name);
}

KStringW DictDBField::GetHelpText() const {
  const DictHelp& own = GetOwnHelp();
  return !own.HasText() && physicalField_ ? physicalField_->GetHelpText() : own.GetText();
}

void DictDBField::SetHelpText(std::u16string_view text) {
  DictField::SetHelpText(text);
  // The column receives the text only while this field's id is still pending; after that the text
  // stays with the field.
  if (physicalField_ && GetID() == kPendingObjectId) physicalField_->SetHelpText(text);
}

DbValueType DictDBField::GetValueType() const { return GetFieldInfo().valueType; }

std::uint32_t DictDBField::GetLength() const { return GetFieldInfo().byteLength; }

std::uint16_t DictDBField::GetFileType() const { return GetFieldInfo().fileType; }

std::uint16_t DictDBField::GetNativeType() const { return GetFieldInfo().privateInfo.nativeType; }

std::uint16_t DictDBField::GetNativeLength() const {
  return GetFieldInfo().privateInfo.nativeLength;
}

bool DictDBField::GetDescription(DriverFieldRecord& record) const {
  if (physicalField_) physicalField_->DescribeToDriver(record);
  return physicalField_ != nullptr;
}

void DictDBField::FreeDescription(DriverFieldRecord& record) const {
  // Needs no column, so a record can be cleared after the field has lost its binding.
  PhysicalField::ClearDriverRecord(record);
}

void DictDBField::SetSelected(bool selected) {
  // The column's flag follows each change, clearing included, but setting the same state again
  // does not touch it.
  if (selected == IsSelected()) return;
  DictField::SetSelected(selected);
  if (physicalField_) physicalField_->SetFlag(selected);
}

bool DictDBField::LoadFromRecord(const FieldRow& row) {
  LoadCommonColumns(row);
  // If no column is found, the load fails with the common columns already taken over and any
  // earlier binding released.
  return Bind(GetTable()->GetView()->GetFieldManager().FindPhysicalField(row.physicalFieldId));
}

bool DictDBField::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  KStringW name;
  KStringW helpText;
  // The three records come in the order in which SaveToStream writes them, and nothing in the
  // field changes until all have been read.
  if (!ReadRecord(stream, StreamTag::kDatabaseField, header) ||
      !ReadText(stream, StreamTag::kFieldName, name) ||
      !ReadText(stream, StreamTag::kFieldHelp, helpText)) {
    return false;
  }

  ByteReader in(header);
  SetID(in.I32());
  const ObjectId physicalFieldId = in.I32();
  in.U32();  // reserved
  SetName(name);
  // The id is set and, on a first load, no column is bound yet, so the loaded text is not passed
  // on to the column.
  SetHelpText(helpText);
  // A header that ran short is noticed only here: id, name and help are replaced by then, but the
  // binding is left as it was.
  return in.ok() && Bind(GetDictionary()->GetPhysicalDictionary().FindFieldById(physicalFieldId));
}

bool DictDBField::SaveToStream(TLVDescriptor& stream) const {
  ByteWriter header;
  header.I32(GetID()).I32(physicalField_ ? physicalField_->GetID() : 0).U32(0);
  // GetHelpText falls back on the column's help, so text borrowed that way is written too and
  // becomes the field's own when it is loaded.
  return WriteRecord(stream, StreamTag::kDatabaseField, header.bytes()) &&
         WriteText(stream, StreamTag::kFieldName, GetName()) &&
         WriteText(stream, StreamTag::kFieldHelp, GetHelpText());
}

PhysicalField* PhysicalFieldOf(DictField& field) {
  const DictDBField* databaseField = field.AsDatabaseField();
  return databaseField ? databaseField->GetPhysicalField() : nullptr;
}

}  // namespace tsdb

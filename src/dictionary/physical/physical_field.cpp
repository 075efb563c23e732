#include "dictionary/physical/physical_field.h"

#include <utility>
#include <vector>

#include "dictionary/model/safe_identifier.h"
#include "dictionary/physical/brackets.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

PhysicalField::PhysicalField(PhysicalTable& table, PhysicalFieldInfo info, ObjectId id)
    : CKObjectWithID(table.GetPhysicalDictionary().ResolveObjectId(id)),
      table_(&table),
      info_(std::move(info)) {}

bool PhysicalField::SetTable(PhysicalTable& table) {
  table_ = &table;
  if (info_.prefix == table.GetAlias()) return false;
  info_.prefix = table.GetAlias();
  return true;
}

KStringW PhysicalField::GetQualifiedName() const { return table_->GetAlias() + u'.' + info_.name; }

KStringW PhysicalField::GetSafeQualifiedName() const {
  return MakeSafeIdentifier(table_->GetAlias()) + u'.' + info_.name;
}

void PhysicalField::StripBrackets() {
  if (const auto name = InsideBrackets(info_.name)) info_.name = *name;
}

void PhysicalField::DescribeToDriver(DriverFieldRecord& record) const {
  record = {.valueType = info_.valueType,
            .byteLength = info_.byteLength,
            .fileType = info_.fileType,
            .alignment = info_.alignment,
            .sortable = static_cast<bool>(info_.sortable)};
}

void PhysicalField::ClearDriverRecord(DriverFieldRecord& record) {
  record.name.Clear();
  record.prefix.Clear();
  record.description.Clear();
}

void PhysicalField::LoadFromRecord(const PhysicalFieldRow& row) {
  SetID(row.id);
  helpText_ = row.helpText;
  info_ = {.name = row.name,
           .prefix = row.prefix,
           .valueType = static_cast<DbValueType>(row.valueType),
           .byteLength = row.byteLength,
           .fileType = row.fileType,
           .picture = row.picture,
           .alignment = row.alignment,
           .sortable = StoredFlag::FromStored(row.sortable),
           .privateInfo = {row.nativeType, row.nativeOffset, row.nativeLength, row.decimalPlaces}};
}

bool PhysicalField::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> record;
  if (!ReadRecord(stream, StreamTag::kPhysicalField, record)) return false;

  ByteReader in(record);
  SetID(in.I32());
  info_.valueType = in.Enum16<DbValueType>();
  info_.byteLength = in.U16();
  info_.fileType = in.U16();
  info_.alignment = in.U16();
  info_.sortable = StoredFlag::FromStored(in.U16());
  info_.privateInfo = {in.U16(), in.U16(), in.U16(), in.U16()};
  return in.ok() && ReadText(stream, StreamTag::kPhysicalFieldName, info_.name) &&
         ReadText(stream, StreamTag::kPhysicalFieldPrefix, info_.prefix) &&
         ReadText(stream, StreamTag::kPhysicalFieldHelp, helpText_);
}

bool PhysicalField::SaveToStream(TLVDescriptor& stream) const {
  const PhysicalPrivateFieldInfo& native = info_.privateInfo;
  ByteWriter out;
  out.I32(GetID()).Enum16(info_.valueType).U16(info_.byteLength).U16(info_.fileType);
  out.U16(info_.alignment).U16(info_.sortable.stored());
  out.U16(native.nativeType).U16(native.nativeOffset);
  out.U16(native.nativeLength).U16(native.decimalPlaces);
  return WriteRecord(stream, StreamTag::kPhysicalField, out.bytes()) &&
         WriteText(stream, StreamTag::kPhysicalFieldName, info_.name) &&
         WriteText(stream, StreamTag::kPhysicalFieldPrefix, info_.prefix) &&
         WriteText(stream, StreamTag::kPhysicalFieldHelp, helpText_);
}

}  // namespace tsdb

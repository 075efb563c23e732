#include "dictionary/physical/physical_index.h"

#include <array>
#include <utility>

#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/member_walk.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

KStringW PhysicalIndexInfo::GetExpressionText() const {
  if (!expression.empty()) return expression;
  KStringW text;
  std::u16string_view separator;
  for (const PhysicalField* field : keyFields) {
    text.Append(separator).Append(field->GetName());
    separator = u", ";
  }
  return text;
}

std::uint32_t PhysicalIndexInfo::GetKeyLength() const {
  if (!expression.empty()) return expressionLength;
  std::uint32_t length = 0;
  for (const PhysicalField* field : keyFields) {
    length += field->GetFieldInfo().privateInfo.nativeLength;
  }
  return length;
}

PhysicalIndex::PhysicalIndex(PhysicalTable& table, PhysicalIndexInfo info, ObjectId id)
    : CKObjectWithID(table.GetPhysicalDictionary().ResolveObjectId(id)),
      table_(&table),
      info_(std::move(info)) {}

void PhysicalIndex::AddKeyField(ObjectId fieldId) {
  if (PhysicalField* field = table_->FindFieldById(fieldId)) info_.keyFields.push_back(field);
}

bool PhysicalIndex::LoadFromRecord(const PhysicalIndexRow& row, TableFile<MemberRow>& pxf) {
  SetID(row.id);
  info_ = {.unique = StoredFlag::FromStored(row.unique),
           .expression = row.expression,
           .expressionLength = row.expressionLength,
           .indexType = row.indexType,
           .hasDefaultFile = StoredFlag::FromStored(row.hasDefaultFile),
           .hasDefaultTag = StoredFlag::FromStored(row.hasDefaultTag),
           .defaultFileName = row.defaultFileName,
           .defaultTagName = row.defaultTagName,
           .ascending = StoredFlag::FromStored(row.ascending),
           .caseSensitive = StoredFlag::FromStored(row.caseSensitive)};

  MemberWalk keyFields(pxf, row.id);
  for (std::uint16_t i = 0; i < row.keyFieldCount; ++i) {
    const std::optional<ObjectId> fieldId = keyFields.Next();
    if (!fieldId) return false;
    AddKeyField(*fieldId);
  }
  return true;
}

bool PhysicalIndex::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> record;
  if (!ReadRecord(stream, StreamTag::kPhysicalIndex, record)) return false;

  ByteReader in(record);
  SetID(in.I32());
  std::array<ObjectId, kMaxStreamKeyFields> keyIds{};
  for (ObjectId& id : keyIds) id = in.I32();
  info_ = {};
  for (StoredFlag* flag : {&info_.unique, &info_.hasDefaultFile, &info_.hasDefaultTag,
                           &info_.ascending, &info_.caseSensitive}) {
    *flag = StoredFlag::FromStored(in.U16());
  }
  const std::size_t keyCount = in.U16();
  info_.expressionLength = in.U16();
  info_.indexType = in.U16();
  if (!in.ok() || keyCount > keyIds.size()) return false;

  for (std::size_t i = 0; i < keyCount; ++i) AddKeyField(keyIds[i]);
  return ReadText(stream, StreamTag::kIndexFileName, info_.defaultFileName) &&
         ReadText(stream, StreamTag::kIndexTagName, info_.defaultTagName) &&
         ReadText(stream, StreamTag::kIndexExpression, info_.expression);
}

bool PhysicalIndex::SaveToStream(TLVDescriptor& stream) const {
  if (GetKeyFieldCount() > kMaxStreamKeyFields) return false;

  ByteWriter out;
  out.I32(GetID());
  for (std::size_t slot = 0; slot < kMaxStreamKeyFields; ++slot) {
    const PhysicalField* field = GetKeyField(slot);
    out.I32(field ? field->GetID() : 0);
  }
  for (const StoredFlag flag : {info_.unique, info_.hasDefaultFile, info_.hasDefaultTag,
                                info_.ascending, info_.caseSensitive}) {
    out.U16(flag.stored());
  }
  out.U16(static_cast<std::uint16_t>(GetKeyFieldCount()));
  out.U16(info_.expressionLength).U16(info_.indexType);
  return WriteRecord(stream, StreamTag::kPhysicalIndex, out.bytes()) &&
         WriteText(stream, StreamTag::kIndexFileName, info_.defaultFileName) &&
         WriteText(stream, StreamTag::kIndexTagName, info_.defaultTagName) &&
         WriteText(stream, StreamTag::kIndexExpression, info_.expression);
}

}  // namespace tsdb

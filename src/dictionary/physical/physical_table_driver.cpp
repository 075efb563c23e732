// What a physical table offers to a database library: descriptors and rows.
#include "dictionary/physical/driver_descriptors.h"
#include "dictionary/physical/physical_table.h"

namespace tsdb {
namespace {

// A library finds this word of its state set when it first sees a field.
constexpr std::size_t kFreshStateWord = 10;

}  // namespace

DriverTableDescriptor PhysicalTable::BuildFieldDescriptors() const {
  DriverTableDescriptor descriptor{{fileType_, GetDriverTableName(), recordLength_, row_.GetSize(),
                                    row_.GetCount(), keyRow_.GetSize(), keyRow_.GetCount()}};
  for (const auto& field : GetFieldList()) {
    const PhysicalFieldInfo& info = field->GetFieldInfo();
    descriptor.fields.push_back(
        {{info.name, info.valueType, info.byteLength, info.picture, info.alignment, info.sortable,
          info.privateInfo, field->RowPlacement(), field->KeyPlacement()}});
    descriptor.fields.back().libraryState[kFreshStateWord] = 1;
  }
  return descriptor;
}

DriverIndexDescriptor PhysicalTable::BuildIndexDescriptors() const {
  DriverIndexDescriptor descriptor;
  for (const auto& index : GetIndexList()) {
    const PhysicalIndexInfo& info = index->GetIndexInfo();
    std::vector<std::uint16_t> positions;
    for (const PhysicalField* key : info.keyFields) {
      positions.push_back(static_cast<std::uint16_t>(IndexOfField(*key).value_or(UINT16_MAX)));
    }
    descriptor.indexes.push_back(
        {{info.unique, std::move(positions), info.expression, info.expressionLength, info.indexType,
          info.hasDefaultFile, info.hasDefaultTag, info.defaultFileName, info.defaultTagName},
         info.ascending,
         info.caseSensitive});
  }
  return descriptor;
}

void PhysicalTable::SetFieldsFromDescriptors(std::span<const DriverFieldEntry> entries) {
  for (const DriverFieldEntry& entry : entries) {
    PhysicalFieldInfo info{entry.name,       alias_,         entry.valueType,
                           entry.byteLength, fileType_,      entry.picture,
                           entry.alignment,  entry.sortable, entry.privateInfo};
    AddField(std::make_unique<PhysicalField>(*this, std::move(info), IdForNewMember()));
  }
}

Status PhysicalTable::SetIndexesFromDescriptors(std::span<const DriverIndexEntry> entries) {
  for (const DriverIndexEntry& entry : entries) {
    std::vector<PhysicalField*> keys;
    for (const std::uint16_t position : entry.keyPositions) {
      keys.push_back(GetField(position));
      if (!keys.back()) return CKError::kFailure;
    }
    PhysicalIndexInfo info{entry.unique,           std::move(keys),       entry.expression,
                           entry.expressionLength, entry.indexType,       entry.hasDefaultFile,
                           entry.hasDefaultTag,    entry.defaultFileName, entry.defaultTagName,
                           entry.ascending,        entry.caseSensitive};
    AddIndex(std::make_unique<PhysicalIndex>(*this, std::move(info), IdForNewMember()));
  }
  return kOk;
}

void PhysicalTable::InitAliasFromDescriptor(const DriverTableHeader& descriptor) {
  if (!descriptor.driverTableName.empty()) return SetAlias(descriptor.driverTableName);
  SetAlias(IsDirKind() ? location_.GetFileName() : location_.GetFileStem());
}

Status PhysicalTable::LayOutSelectedFields() {
  std::vector<DriverRow::Column> columns;
  for (const auto& field : GetFieldList()) {
    columns.push_back({&field->RowPlacement(), field->GetFieldInfo().byteLength});
  }
  return row_.LayOut(columns);
}

Status PhysicalTable::LayOutKeyFields() {
  std::vector<DriverRow::Column> columns;
  for (const auto& field : GetFieldList()) {
    columns.push_back(
        {&field->KeyPlacement(), field->GetFieldInfo().privateInfo.nativeLength + 1U});
  }
  return keyRow_.LayOut(columns);
}

void PhysicalTable::ClearSelection() {
  row_ = {};
  for (const auto& field : GetFieldList()) field->Deselect();
  ClearKeySelection();
}

void PhysicalTable::ClearKeySelection() {
  keyRow_ = {};
  for (const auto& field : GetFieldList()) field->ClearKeyFlag();
}

void PhysicalTable::SetRowsNull(bool isNull) {
  row_.SetAllNull(isNull);
  keyRow_.SetAllNull(isNull);
}

}  // namespace tsdb

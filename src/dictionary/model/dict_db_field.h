#pragma once

#include "dictionary/formulas/field_adapter.h"
#include "dictionary/model/dict_field.h"

namespace tsdb {

class PhysicalField;
class ServiceObject;
struct PhysicalFieldInfo;

// A field that stands for one column of a database, and takes its type and length from it.
class DictDBField : public DictField {
 public:
  // Unbound until it is loaded.
  DictDBField(DictTable* table, ObjectId id);
  DictDBField(std::u16string_view name, DictHelp help, DictTable* table, std::int16_t userType,
              PhysicalField& physicalField, ObjectId id);
  ~DictDBField() override;

  // Never null for a field that a table has loaded.
  PhysicalField* GetPhysicalField() const { return physicalField_; }
  PhysicalTable* GetPhysicalTable() const override;

  DictDBField* AsDatabaseField() override { return this; }
  bool IsDatabaseField() const override { return true; }
  bool IsServerField() const override;
  FLFieldDefinitionInterface& GetDefinition() override { return adapter_; }

  KStringW GetPhysicalName() const override;
  KStringW GetPhysicalFieldName() const override;
  KStringW QualifyName(std::u16string_view name) const override;

  // The physical field's, when it has none of its own.
  KStringW GetHelpText() const override;
  void SetHelpText(std::u16string_view text) override;

  DbValueType GetValueType() const override;
  std::uint32_t GetLength() const override;
  std::uint16_t GetFileType() const override;
  std::uint16_t GetNativeType() const override;
  std::uint16_t GetNativeLength() const override;
  bool GetDescription(DriverFieldRecord& record) const override;
  void FreeDescription(DriverFieldRecord& record) const override;

  // Also flags the physical field, so that its table is saved with the selection.
  void SetSelected(bool selected) override;

  bool OpenForReading() override;
  bool CloseAfterReading() override;
  using DictField::ReadValue;
  bool ReadValue(MutableByteSpan buffer, ReadFlags& flags,
                 DSDataContextInterface* context) override;
  bool SelectForReading(std::vector<PhysicalTable*>& tables) override;
  bool SelectAsKey(std::vector<PhysicalTable*>& tables) override;
  bool ReadRowValue(MutableByteSpan buffer, std::size_t& length) override;
  bool ReadKeyValue(MutableByteSpan buffer, std::size_t& length) override;
  // The value where it stands in the table's row; empty when it is null.
  bool GetRowValuePointer(MutableByteSpan& value);

  bool LoadFromRecord(const FieldRow& row) override;
  bool LoadFromStream(TLVDescriptor& stream) override;
  bool SaveToStream(TLVDescriptor& stream) const override;
  // For a field of a bound table, and for one of an unbound table.
  [[nodiscard]] bool LoadFromService(const ServiceObject& field);
  [[nodiscard]] bool LoadDefaultFromService(const ServiceObject& field);

 private:
  // Holds one use of `physicalField` in place of the one before. False when it is null.
  bool Bind(PhysicalField* physicalField);
  // The defaults, while the field is unbound.
  const PhysicalFieldInfo& GetFieldInfo() const;

  PhysicalField* physicalField_ = nullptr;
  FLDatabaseFieldDefinitionImpl adapter_{*this};
};

// The column behind `field`; null for a formula field and for a detached one.
PhysicalField* PhysicalFieldOf(DictField& field);

}  // namespace tsdb

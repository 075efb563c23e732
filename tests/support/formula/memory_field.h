// The fields of the in-memory formula host, and their values.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "formula/core/formula_interface.h"

namespace tsdb {

// A value in the layout that the engine reads. It counts its references but never deletes itself.
class MemoryValue final : public FLFieldDataValueInterface {
 public:
  static MemoryValue Null() { return {}; }
  // Numbers and currency, not scaled.
  static MemoryValue Number(double value) { return Raw(value * kNumberScale); }
  static MemoryValue Boolean(bool value) { return Raw<std::int16_t>(value); }
  static MemoryValue Date(int year, int month, int day) {
    return Raw(CKDateToDay(year, month, day));
  }
  static MemoryValue Time(int hour, int minute, int second) {
    return Raw(CKTimeToSeconds(hour, minute, second));
  }
  static MemoryValue Text(const KStringW& text) {
    return Bytes(text.c_str(), (text.size() + 1) * sizeof(char16_t));
  }
  // Integers of any width, and a CKDateTime.
  template <class Value>
  static MemoryValue Raw(Value value) {
    return Bytes(&value, sizeof value);
  }
  static MemoryValue Bytes(const void* bytes, std::size_t size) {
    MemoryValue value;
    value.bytes_.assign(static_cast<const std::byte*>(bytes),
                        static_cast<const std::byte*>(bytes) + size);
    return value;
  }
  // Cannot be read.
  static MemoryValue Failing(Status status) {
    MemoryValue value;
    value.status_ = status;
    return value;
  }

  Status GetValue(const void*& bytes) override {
    bytes = bytes_.empty() ? nullptr : bytes_.data();
    return status_;
  }
  FLFieldDefinitionInterface* GetValueFieldDefinition() const override { return field; }
  void AddRef() override { ++references; }
  void Release() override { --references; }

  FLFieldDefinitionInterface* field = nullptr;
  int references = 0;

 private:
  std::vector<std::byte> bytes_;
  Status status_ = kOk;
};

// A test sets the members to make it any kind of field; it starts as a database field.
class MemoryField final : public FLFieldDefinitionInterface {
 public:
  MemoryField(std::u16string_view fieldName, DbValueType valueType)
      : name(fieldName), type(valueType) {}

  // Null outside the records. A field with one value has it in every record.
  MemoryValue* ValueIn(std::ptrdiff_t record) {
    if (values.size() == 1) record = 0;
    if (record < 0 || record >= std::ssize(values)) return nullptr;
    values[record].field = this;
    return &values[record];
  }

  bool IsDatabaseField() const override { return kind == 0; }
  bool IsFieldKind1() const override { return kind == 1; }
  bool IsFieldKind2() const override { return kind == 2; }
  bool IsFieldKind3() const override { return kind == 3; }
  bool IsFieldKind4() const override { return kind == 4; }
  bool IsFieldKind5() const override { return kind == 5; }
  bool IsFieldKind6() const override { return kind == 6; }
  bool HasAdjacentRecordValues() const override { return adjacentRecords; }
  bool IsPerRecordValue() const override { return perRecord; }
  bool IsPrintTimeValue() const override { return printTime; }
  bool IsMultiValued() const override { return multiValued; }
  bool IsRangeValued() const override { return !ranges.empty(); }
  void AddUse() override { ++uses; }
  void RemoveUse() override { --uses; }
  DbValueType GetValueType() const override { return type; }
  std::int32_t GetLength() const override { return length; }
  KStringW GetName() const override { return name; }
  KStringW GetDisplayText() const override { return name; }
  KStringW GetFormulaReferenceText() const override { return u'{' + name + u'}'; }
  FLFieldDefinitionInterface* GetBaseField() const override { return related; }
  void GetDependencies(FLFieldDefinitionInterfaceSet& dependencies) const override {
    if (related) dependencies.AddIfAbsent(related);
  }
  FLSpecialField GetSpecialFieldCode() const override { return specialCode; }
  FLFieldDefinitionInterface* GetOwnerDefinition() const override { return related; }
  bool IsGridValue() const override { return !gridName.empty(); }
  KStringW GetGridValueName() const override { return gridName; }
  FLFieldDefinitionInterface* GetGridValueField() const override { return related; }

  KStringW name;
  DbValueType type;
  std::int32_t length = 512;
  // One for each record. For a multi-valued or range-valued field, its values in every record.
  std::vector<MemoryValue> values;
  bool multiValued = false;
  std::vector<FLRangeBits> ranges;  // one for each pair of values; any makes it range-valued

  int kind = 0;  // of IsFieldKind1 to IsFieldKind6
  bool perRecord = true;
  bool adjacentRecords = false;
  bool printTime = false;
  // Whichever other field the kind has: its base, its owner or the type of its grid value.
  FLFieldDefinitionInterface* related = nullptr;
  FLSpecialField specialCode = FLSpecialField::kPrintDate;
  KStringW gridName;

  int uses = 0;
};

}  // namespace tsdb

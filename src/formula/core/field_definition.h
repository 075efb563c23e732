// A field of the host, as formulas see it.
#pragma once

#include <cstdint>

#include "formula/core/host_reference.h"
#include "formula/core/reference_set.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

class FLCustomFunctionDefinitionInterface;
class FLFormulaFieldDefinitionBaseInterface;
class FLFormulaFieldDefinitionInterface;

enum class FLSpecialField : std::uint8_t {
  kPrintDate = 0,
  kPrintTime = 1,
  kModificationDate = 2,
  kModificationTime = 3,
  kDataDate = 4,
  kDataTime = 5,
  kRecordNumber = 6,
  kPageNumber = 7,
  kGroupNumber = 8,
  kTotalPageCount = 9,
  kReportTitle = 10,
  kReportComments = 11,
  kRecordSelection = 12,
  kGroupSelection = 13,
  kFilename = 14,
  kFileAuthor = 15,
  kFileCreationDate = 16,
  kPageNofM = 17,
};

class FLFieldDefinitionInterface : public CKObject {
 public:
  // What the field is. Each As... answers null for a field that is something else.
  virtual bool IsDatabaseField() const { return false; }
  virtual bool IsFormulaDefinition() const { return false; }
  virtual bool IsFormulaField() const { return false; }
  virtual bool IsCustomFunction() const { return false; }
  virtual FLFormulaFieldDefinitionBaseInterface* AsFormulaDefinition() { return nullptr; }
  virtual FLFormulaFieldDefinitionInterface* AsFormulaField() { return nullptr; }
  virtual FLCustomFunctionDefinitionInterface* AsCustomFunction() { return nullptr; }

  // Kinds of the host's own. The compiler knows them only by what it asks of each, below.
  virtual bool IsFieldKind1() const { return false; }
  virtual bool IsFieldKind2() const { return false; }
  virtual bool IsFieldKind3() const { return false; }
  virtual bool IsFieldKind4() const { return false; }
  virtual bool IsFieldKind5() const { return false; }
  virtual bool IsFieldKind6() const { return false; }

  // Previous and Next accept a field that answers either of the first two. Only a per-record field
  // can be summarised or grouped on.
  virtual bool HasAdjacentRecordValues() const { return false; }
  virtual bool IsPerRecordValue() const { return false; }
  virtual bool IsPrintTimeValue() const { return false; }

  // These make the field a range, an array or, together, an array of ranges.
  virtual bool IsMultiValued() const { return false; }
  virtual bool IsRangeValued() const { return false; }

  // Counts whatever refers to the field. Neither may throw.
  virtual void AddUse() = 0;
  virtual void RemoveUse() = 0;

  virtual DbValueType GetValueType() const = 0;
  // In bytes; for a string those of UTF-16 text with its terminator.
  virtual std::int32_t GetLength() const = 0;
  // As it is written in a formula.
  virtual KStringW GetName() const = 0;
  // How the Formula Expert shows the field, and how it writes it into a formula.
  virtual KStringW GetDisplayText() const = 0;
  virtual KStringW GetFormulaReferenceText() const = 0;

  // Kinds 1 and 2: the field from which this one is derived.
  virtual FLFieldDefinitionInterface* GetBaseField() const { return nullptr; }
  // Kind 2: adds every definition that the field depends on.
  virtual void GetDependencies(FLFieldDefinitionInterfaceSet& /*dependencies*/) const {}
  // Kind 3.
  virtual FLSpecialField GetSpecialFieldCode() const { return FLSpecialField::kPrintDate; }
  // Kind 4: the formula that the field belongs to, and which therefore cannot refer to it.
  virtual FLFieldDefinitionInterface* GetOwnerDefinition() const { return nullptr; }
  // Kind 4: whether CurrentFieldValue finds the field's value in a grid; if so under which name,
  // and the field whose type that value has.
  virtual bool IsGridValue() const { return false; }
  virtual KStringW GetGridValueName() const { return {}; }
  virtual FLFieldDefinitionInterface* GetGridValueField() const { return nullptr; }
};

class FLDatabaseFieldDefinitionInterface : public FLFieldDefinitionInterface {
 public:
  bool IsDatabaseField() const final { return true; }
  bool HasAdjacentRecordValues() const override = 0;
  bool IsPerRecordValue() const override { return !HasAdjacentRecordValues(); }
};

// One use of a field.
using FLFieldUse = FLHostReference<FLFieldDefinitionInterface, &FLFieldDefinitionInterface::AddUse,
                                   &FLFieldDefinitionInterface::RemoveUse>;

inline bool FLIsNumericDbValueField(const FLFieldDefinitionInterface& field) {
  const DbValueType type = field.GetValueType();
  return type >= kDbInt8 && type <= kDbCurrency;
}

inline bool FLIsLongStringField(const FLFieldDefinitionInterface& field) {
  const DbValueType type = field.GetValueType();
  return type == kDbTransientMemo || type == kDbMemo;
}

inline bool FLIsBlobField(const FLFieldDefinitionInterface& field) {
  return field.GetValueType() == kDbBlob;
}

inline bool FLIsUnsupportedValueField(const FLFieldDefinitionInterface& field) {
  // The host keeps these codes for objects that are no values.
  constexpr std::int32_t kFirstObjectType = 20;
  constexpr std::int32_t kLastObjectType = 24;
  const DbValueType type = field.GetValueType();
  return type == kDbBlob || (type >= kFirstObjectType && type <= kLastObjectType);
}

inline bool FLIsSummarizableField(const FLFieldDefinitionInterface& field) {
  return field.IsPerRecordValue() && !FLIsLongStringField(field) &&
         !FLIsUnsupportedValueField(field);
}

}  // namespace tsdb

// A formula of the host: its text, and whatever the compiler and the evaluator make of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "formula/core/field_definition.h"
#include "formula/core/reference_set.h"
#include "foundation/messages/status.h"

namespace tsdb {

class FLByteCode;
class FLCustomFunctionInfo;
class FLFormulaExpertInfo;
class FLFormulaInterface;
class FLValueBuffer;

enum class FLSyntax : std::int32_t { kTessera = 0, kBasic = 1 };

// What the host uses a formula for. It may have any other code; these are named for what the
// compiler makes of them.
enum class FLFormulaKind : std::int32_t {
  kPlain = 0,
  kWhileReading = 1,          // evaluated while records are read; may ask about alerts then
  kWhilePrinting = 2,         // evaluated while they are printed, without Previous and Next
  kFormatting = 6,            // may use DefaultAttribute
  kPerRecord = 9,             // evaluated while records are read, for each of them
  kRestricted = 12,           // only local variables, and only fields that the host allows
  kRestrictedFormatting = 13  // the same, and may use DefaultAttribute
};

// The host's kinds fall into two families; a code above 18 is in neither.
constexpr bool FLIsAttributeFormulaKind(FLFormulaKind kind) {
  const auto code = static_cast<std::int32_t>(kind);
  return (code >= 6 && code <= 9) || code == 17;
}
constexpr bool FLIsValueFormulaKind(FLFormulaKind kind) {
  const auto code = static_cast<std::int32_t>(kind);
  return code >= 0 && code <= 18 && !FLIsAttributeFormulaKind(kind);
}

// What a compiled formula depends on, itself or through the formulas that it names.
enum class FLDependency : std::uint8_t {
  kPerRecordValues = 1,
  kKind1Fields = 2,
  kKind2Fields = 3,
  kPrintState = 4,
  kKind5Fields = 5,
  kAdjacentRecords = 6,
  kCurrentDateTime = 7,
  kStringComparison = 8,
  kDefaultAttribute = 9,
  kCurrentFieldValue = 10,
  kToWords = 11,
  kReportAlerts = 12,  // formula fields only
  kTotalPageCount = 13,
  kLongStringFields = 14,
  kPrintTimeKind3Fields = 15,
};

inline constexpr std::size_t kDependencyCount = 15;

class FLFormulaFieldDefinitionBaseInterface : public FLFieldDefinitionInterface {
 public:
  bool IsFormulaDefinition() const final { return true; }
  FLFormulaFieldDefinitionBaseInterface* AsFormulaDefinition() final { return this; }
  bool HasAdjacentRecordValues() const override = 0;
  bool IsPerRecordValue() const override = 0;
  bool IsPrintTimeValue() const override = 0;

  // The interface that the definition belongs to.
  virtual FLFormulaInterface* GetFormulaInterface() const = 0;

  virtual FLFormulaKind GetFormulaKind() const = 0;
  virtual void SetFormulaKind(FLFormulaKind kind) = 0;
  virtual KStringW GetFormulaText() const = 0;
  virtual bool SetFormulaText(std::u16string_view text, FLSyntax syntax) = 0;
  virtual FLSyntax GetSyntax() const = 0;

  // Has the interface's compiler compile this definition.
  virtual Status Compile() = 0;
  virtual bool IsCompiled() const = 0;
  virtual void SetCompiled(bool compiled) = 0;

  // The result's type, and its length in bytes. A custom function has kDbUnset and 0.
  virtual void SetValueType(DbValueType type) = 0;
  virtual void SetLength(std::int32_t length) = 0;

  // An empty formula is compiled and has no code. Setting or clearing the code drops the value
  // buffer; clearing it also marks the definition as not compiled.
  virtual bool HasByteCode() const { return GetByteCode() != nullptr; }
  virtual const FLByteCode* GetByteCode() const = 0;
  virtual void SetByteCode(std::unique_ptr<FLByteCode> byteCode) = 0;
  virtual void ClearByteCode() = 0;

  // The result of the latest run that did not fail; null when the formula had no value. The setter
  // answers the buffer that it replaces, which the evaluator may use again.
  virtual FLValueBuffer* GetValueBuffer() const = 0;
  virtual std::unique_ptr<FLValueBuffer> SetValueBuffer(std::unique_ptr<FLValueBuffer> buffer) = 0;

  // What the formula refers to. The setters replace the list and take the uses that the host
  // needs; the getters answer null for an index that is not in it.
  virtual std::size_t GetReferencedFieldCount() const = 0;
  virtual FLFieldDefinitionInterface* GetReferencedField(std::size_t index) const = 0;
  virtual void SetReferencedFields(const FLFieldDefinitionInterfaceSet& fields) = 0;
  virtual std::size_t GetReferencedVariableCount() const = 0;
  virtual FLFormulaVariableInterface* GetReferencedVariable(std::size_t index) const = 0;
  virtual void SetReferencedVariables(const FLFormulaVariableInterfaceSet& variables) = 0;
  // The user-library functions that it calls, in ascending order.
  virtual void SetUserFunctionUse(std::span<const std::uint16_t> indexes) = 0;

  virtual void SetAssignsNonLocalVariables(bool assigns) = 0;
  virtual void SetAssignsSharedVariables(bool assigns) = 0;
  // A host may answer false for whatever it does not keep.
  virtual bool GetDependencyFlag(FLDependency dependency) const = 0;
  virtual void SetDependencyFlag(FLDependency dependency, bool depends) = 0;

  // What the simplifier passes when it asks the interface whether fields are constant.
  virtual std::uint16_t GetConstantClass() const = 0;
  // When true, fields of kind 5 are never constant.
  virtual bool GetFoldingRestriction() const = 0;

  // The engine asks neither.
  virtual bool ReservedFormulaQueryA() const { return false; }
  virtual bool ReservedFormulaQueryB() const { return false; }
};

class FLFormulaFieldDefinitionInterface : public FLFormulaFieldDefinitionBaseInterface {
 public:
  bool IsFormulaField() const final { return true; }
  FLFormulaFieldDefinitionInterface* AsFormulaField() final { return this; }

  // Whether the formula may use CurrentFieldValue and GridRowColumnValue; if so, the field that it
  // formats and the grid that it belongs to.
  virtual bool AllowsCurrentFieldValue() const = 0;
  virtual FLFieldDefinitionInterface* GetCurrentFieldDefinition() const = 0;
  virtual std::intptr_t GetGridIdentifier() const = 0;

  virtual bool ReferencesAlert(const FLReportAlertInterface& alert) const = 0;
  virtual void SetReferencedAlerts(const FLReportAlertInterfaceSet& alerts) = 0;

  // Null unless the formula is one call of a custom function. What the host does not move out of
  // `info` is freed by the caller.
  virtual void SetFormulaExpertInfo(std::unique_ptr<FLFormulaExpertInfo>&& info) = 0;
};

// Other formulas find a custom function under "!" followed by its name.
class FLCustomFunctionDefinitionInterface : public FLFormulaFieldDefinitionBaseInterface {
 public:
  bool IsCustomFunction() const final { return true; }
  FLCustomFunctionDefinitionInterface* AsCustomFunction() final { return this; }

  // The signature from the latest compile that succeeded; null before the first.
  virtual FLCustomFunctionInfo* GetCustomFunctionInfo() const = 0;
  virtual void SetCustomFunctionInfo(std::unique_ptr<FLCustomFunctionInfo> info) = 0;

  virtual bool UsesCurrentDateTime() const {
    return GetDependencyFlag(FLDependency::kCurrentDateTime);
  }
  virtual bool ComparesText() const { return GetDependencyFlag(FLDependency::kStringComparison); }
};

}  // namespace tsdb

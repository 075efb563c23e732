#pragma once

#include "dictionary/formulas/field_adapter.h"
#include "dictionary/formulas/user_function_use.h"
#include "formula/core/stored_definition.h"

namespace tsdb {

class DictFormulaField;

// How the formula engine sees a formula field. The text, the type of the result and the fields read
// are the field's; what only the engine understands is kept here.
class FLFormulaFieldDefinitionImpl final
    : public FieldAdapter<FLStoredDefinition<FLFormulaFieldDefinitionInterface>> {
 public:
  explicit FLFormulaFieldDefinitionImpl(DictFormulaField& formula);

  FLFormulaInterface* GetFormulaInterface() const override;
  Status Compile() override;

  FLFormulaKind GetFormulaKind() const override { return kind_; }
  void SetFormulaKind(FLFormulaKind kind) override { kind_ = kind; }

  // A dictionary stores no syntax with its formulas.
  FLSyntax GetSyntax() const override { return FLSyntax::kTessera; }
  KStringW GetFormulaText() const override;
  bool SetFormulaText(std::u16string_view text, FLSyntax syntax) override;

  void SetValueType(DbValueType type) override;
  std::int32_t GetLength() const override;
  void SetLength(std::int32_t length) override;

  std::size_t GetReferencedFieldCount() const override;
  FLFieldDefinitionInterface* GetReferencedField(std::size_t index) const override;
  void SetReferencedFields(const FLFieldDefinitionInterfaceSet& definitions) override;

  // No use is taken of a variable, so another formula may retire it by declaring another type.
  std::size_t GetReferencedVariableCount() const override { return variables_.size(); }
  FLFormulaVariableInterface* GetReferencedVariable(std::size_t index) const override;
  void SetReferencedVariables(const FLFormulaVariableInterfaceSet& variables) override;
  bool UsesGlobalVariable() const;
  bool ReservedFormulaQueryB() const override { return UsesGlobalVariable(); }

  // Only kPerRecordValues is kept. User functions and kToWords are counted by the manager of user
  // functions, but only while the field itself is in use.
  bool GetDependencyFlag(FLDependency dependency) const override;
  void SetDependencyFlag(FLDependency dependency, bool depends) override;
  void SetUserFunctionUse(std::span<const std::uint16_t> indexes) override;

  std::uint16_t GetConstantClass() const override { return 0; }
  bool GetFoldingRestriction() const override { return true; }

  // These concern reports, of which a dictionary knows nothing.
  void SetAssignsNonLocalVariables(bool /*assigns*/) override {}
  void SetAssignsSharedVariables(bool /*assigns*/) override {}
  bool AllowsCurrentFieldValue() const override { return false; }
  FLFieldDefinitionInterface* GetCurrentFieldDefinition() const override { return nullptr; }
  std::intptr_t GetGridIdentifier() const override { return 0; }
  bool ReferencesAlert(const FLReportAlertInterface& /*alert*/) const override { return false; }
  void SetReferencedAlerts(const FLReportAlertInterfaceSet& /*alerts*/) override {}
  void SetFormulaExpertInfo(std::unique_ptr<FLFormulaExpertInfo>&& /*info*/) override {}

 private:
  // Null unless the field is in use.
  FLUserFunctionManager* CountingManager() const;

  DictFormulaField& formula_;
  FLFormulaKind kind_ = FLFormulaKind::kPlain;
  FLFormulaVariableInterfaceSet variables_;
  UserFunctionUse userFunctions_;
  bool readsRecords_ = false;
};

}  // namespace tsdb

// The formulas and custom functions of the in-memory formula host.
#pragma once

#include <bitset>
#include <memory>
#include <utility>
#include <vector>

#include "formula/compiler/expert/expert_info.h"
#include "formula/core/custom_function_info.h"
#include "formula/core/formula_interface.h"
#include "formula/core/stored_definition.h"
#include "formula/runtime/formula_evaluator.h"
#include "support/formula/memory_field.h"

namespace tsdb {

// Keeps everything that the engine hands to a definition, for tests to look at.
template <class Interface>
class MemoryDefinition : public FLStoredDefinition<Interface> {
 public:
  // The host is kept by reference and must outlive the definition.
  MemoryDefinition(FLFormulaInterface& host, std::u16string_view definitionName,
                   std::u16string_view formulaText, FLSyntax formulaSyntax)
      : name(definitionName), text(formulaText), syntax(formulaSyntax), host_(host) {}

  // Gives up whatever it holds of other definitions, so that they can be destroyed in any order.
  virtual void DropReferences() {
    // Setting empty lists ends the uses that the old ones held, which calls RemoveUse on their
    // targets. The targets must therefore still exist when this runs.
    SetReferencedFields({});
    SetReferencedVariables({});
  }

  bool HasAdjacentRecordValues() const override { return false; }
  bool IsPerRecordValue() const override {
    // This and IsPrintTimeValue read the flags stored through SetDependencyFlag, so both answer
    // false until something sets them.
    return GetDependencyFlag(FLDependency::kPerRecordValues);
  }
  bool IsPrintTimeValue() const override { return GetDependencyFlag(FLDependency::kPrintState); }
  // Uses are only counted. Reaching zero destroys nothing, because the host's containers own the
  // definitions.
  void AddUse() override { ++uses; }
  void RemoveUse() override { --uses; }
  DbValueType GetValueType() const override { return type; }
  void SetValueType(DbValueType valueType) override { type = valueType; }
  std::int32_t GetLength() const override { return length; }
  void SetLength(std::int32_t bytes) override { length = bytes; }
  KStringW GetName() const override { return name; }
  KStringW GetDisplayText() const override { return name; }
  KStringW GetFormulaReferenceText() const override { return u'{' + name + u'}'; }

  FLFormulaInterface* GetFormulaInterface() const override { return &host_; }
  FLFormulaKind GetFormulaKind() const override { return kind; }
  void SetFormulaKind(FLFormulaKind formulaKind) override { kind = formulaKind; }
  KStringW GetFormulaText() const override { return text; }
  // Replaces only the text and its syntax. The type, lists and flags of an earlier compilation
  // stay until they are set again.
  bool SetFormulaText(std::u16string_view formulaText, FLSyntax formulaSyntax) override {
    text = formulaText;
    syntax = formulaSyntax;
    return true;
  }
  FLSyntax GetSyntax() const override { return syntax; }

  // The body is in the .cpp file, which instantiates the template for two interfaces; a third one
  // needs its own instantiation there.
  Status Compile() override;

  std::size_t GetReferencedFieldCount() const override { return fields_.size(); }
  // An index past the end gives null instead of reading outside the list.
  FLFieldDefinitionInterface* GetReferencedField(std::size_t index) const override {
    return index < fields_.size() ? fields_[index].get() : nullptr;
  }
  void SetReferencedFields(const FLFieldDefinitionInterfaceSet& fields) override {
    // The new list is built in full before the old one is dropped, so a field that is in both is
    // held throughout.
    fields_ = std::vector<FLFieldUse>(fields.begin(), fields.end());
  }
  std::size_t GetReferencedVariableCount() const override { return variables_.size(); }
  FLFormulaVariableInterface* GetReferencedVariable(std::size_t index) const override {
    return index < variables_.size() ? variables_[index].get() : nullptr;
  }
  void SetReferencedVariables(const FLFormulaVariableInterfaceSet& variables) override {
    // As with the fields, the new uses are taken before the old ones end.
    variables_ = std::vector<VariableUse>(variables.begin(), variables.end());
  }
  void SetUserFunctionUse(std::span<const std::uint16_t> indexes) override {
    // Copies the indexes, since a span does not own what it points to.
    userFunctions.assign(indexes.begin(), indexes.end());
  }

  void SetAssignsNonLocalVariables(bool assigns) override { assignsNonLocalVariables = assigns; }
  void SetAssignsSharedVariables(bool assigns) override { assignsSharedVariables = assigns; }
  bool GetDependencyFlag(FLDependency dependency) const override {
    // The enumerator's number is the bit's index, and neither this nor the setter checks it, so it
    // must stay below the size of the bitset.
    return dependencies_[static_cast<std::size_t>(dependency)];
  }
  void SetDependencyFlag(FLDependency dependency, bool depends) override {
    dependencies_[static_cast<std::size_t>(dependency)] = depends;
  }
  std::uint16_t GetConstantClass() const override { return 0; }
  bool GetFoldingRestriction() const override { return foldingRestriction; }

  KStringW name;
  KStringW text;
  FLSyntax syntax;
  FLFormulaKind kind = FLFormulaKind::kPlain;
  // Answers GetFoldingRestriction. Nothing here changes it, so it stays true until a test clears
  // it.
  bool foldingRestriction = true;

  // Stays unset until SetValueType is called, just as the length stays 0 until SetLength.
  DbValueType type = kDbUnset;
  std::int32_t length = 0;
  std::vector<std::uint16_t> userFunctions;
  bool assignsNonLocalVariables = false;
  bool assignsSharedVariables = false;
  int uses = 0;

 private:
  using VariableUse =
      FLHostReference<FLFormulaVariableInterface, &FLFormulaVariableInterface::AddUse,
                      &FLFormulaVariableInterface::RemoveUse>;

  FLFormulaInterface& host_;
  std::vector<FLFieldUse> fields_;
  std::vector<VariableUse> variables_;
  // Starts with every flag off. The extra bit makes a number equal to kDependencyCount a valid
  // index too.
  std::bitset<kDependencyCount + 1> dependencies_;
};

// Keeps including files from instantiating these two themselves; they use the instantiations in
// the .cpp file.
extern template class MemoryDefinition<FLFormulaFieldDefinitionInterface>;
extern template class MemoryDefinition<FLCustomFunctionDefinitionInterface>;

// Adds what only formula fields have: a field to format, alerts, expert info and a readable
// result. The host's record decides what Evaluate() sees, so set that first and call Result()
// afterwards.
class MemoryFormula final : public MemoryDefinition<FLFormulaFieldDefinitionInterface> {
 public:
  using MemoryDefinition::MemoryDefinition;

  // Runs the compiled formula on the host's current record.
  Status Evaluate(bool caseSensitive = true, const FLEvaluationContext& context = {}) {
    // The evaluator belongs to the host, not to the formula. The status is passed on as it comes.
    return GetFormulaInterface()->GetEvaluator()->EvaluateFormula(*this, caseSensitive, context);
  }

  // The value buffer as a formula that names this one gets it; null when there is none.
  MemoryValue* Result();

  // One pointer drives both answers, so they cannot disagree.
  bool AllowsCurrentFieldValue() const override { return currentField != nullptr; }
  FLFieldDefinitionInterface* GetCurrentFieldDefinition() const override { return currentField; }
  std::intptr_t GetGridIdentifier() const override { return 0; }
  bool ReferencesAlert(const FLReportAlertInterface& alert) const override {
    // Looks the alert up by address in the set last stored, so another alert of the same name does
    // not match.
    return alerts_.Contains(&alert);
  }
  void SetReferencedAlerts(const FLReportAlertInterfaceSet& alerts) override { alerts_ = alerts; }
  // Takes ownership and frees the info of an earlier call.
  void SetFormulaExpertInfo(std::unique_ptr<FLFormulaExpertInfo>&& info) override {
    expertInfo = std::move(info);
  }
  // The alert set is left alone here: the host declares its alerts before its formulas, so they
  // are destroyed after them.
  void DropReferences() override {
    MemoryDefinition::DropReferences();
    expertInfo.reset();
  }

  // The field that the formula formats; having one allows CurrentFieldValue.
  FLFieldDefinitionInterface* currentField = nullptr;
  std::unique_ptr<FLFormulaExpertInfo> expertInfo;

 private:
  FLReportAlertInterfaceSet alerts_;
  // Holds the copy that Result() returns, so that pointer is good only as long as the formula
  // itself.
  MemoryValue result_;
};

class MemoryCustomFunction final : public MemoryDefinition<FLCustomFunctionDefinitionInterface> {
 public:
  using MemoryDefinition::MemoryDefinition;

  // Frees the info along with the uses, while the other definitions still exist.
  void DropReferences() override {
    MemoryDefinition::DropReferences();
    info_.reset();
  }

  // Lends the pointer; the function keeps ownership, and a later SetCustomFunctionInfo frees what
  // it points to.
  FLCustomFunctionInfo* GetCustomFunctionInfo() const override { return info_.get(); }
  void SetCustomFunctionInfo(std::unique_ptr<FLCustomFunctionInfo> info) override {
    info_ = std::move(info);
  }

 private:
  std::unique_ptr<FLCustomFunctionInfo> info_;
};

}  // namespace tsdb

// Finds the fields, variables and alerts of a typed tree, and what the formula depends on through
// them.
#pragma once

#include <vector>

#include "formula/compiler/compiler.h"

namespace tsdb {

// Has the host create the variables that it lacks. It holds a use of every field and variable for
// as long as it lives, so a variable that no formula has taken by then goes away again.
class FLReferenceCollector {
 public:
  explicit FLReferenceCollector(FLCompiler& compiler)
      : compiler_(compiler), definition_(*compiler.definition()), facts_(compiler.facts()) {}

  bool CollectReferences(const FLParseTreeNode* tree);

  // Custom functions count as fields.
  const FLFieldDefinitionInterfaceSet& fields() const { return fields_; }
  const FLFormulaVariableInterfaceSet& variables() const { return variables_; }
  const FLReportAlertInterfaceSet& alerts() const { return alerts_; }

 private:
  using VariableUse =
      FLHostReference<FLFormulaVariableInterface, &FLFormulaVariableInterface::AddUse,
                      &FLFormulaVariableInterface::RemoveUse>;

  bool Collect(const FLParseTreeNode& node);
  bool CollectVariable(const FLParseTreeNode& node);
  bool CollectField(const FLParseTreeNode& node);
  void AddField(FLFieldDefinitionInterface& field);
  bool IsAllowedByHost(const FLParseTreeNode& node);
  bool CollectKind2Field(const FLParseTreeNode& node);
  bool CollectKind3Field(const FLParseTreeNode& node);
  bool CollectKind4Field(const FLParseTreeNode& node);
  bool InheritFromBaseField(const FLParseTreeNode& node);
  bool InheritFromFormula(const FLFormulaFieldDefinitionBaseInterface& formula,
                          const FLParseTreeNode& at);
  bool UseFeature(FLDependency dependency, const FLParseTreeNode& at);

  FLCompiler& compiler_;
  FLFormulaFieldDefinitionBaseInterface& definition_;
  FLFormulaFacts& facts_;

  FLFieldDefinitionInterfaceSet fields_;
  FLFormulaVariableInterfaceSet variables_;
  FLReportAlertInterfaceSet alerts_;
  std::vector<FLFieldUse> fieldUses_;
  std::vector<VariableUse> variableUses_;
  std::vector<FLAlertRef> alertUses_;
};

}  // namespace tsdb

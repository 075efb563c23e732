/*
 * Walks a formula's typed tree, gathers the fields, variables and alerts that it refers to, and
 * works out what it depends on. Each node goes to Collect, which answers false once an error has
 * been reported. For each kind of reference a set keeps out duplicates, and a list beside it holds
 * one use for each entry. Dependencies go through the compiler's Depend where they can conflict
 * with the time at which the formula is evaluated, and straight into the facts where they cannot.
 * A field that stands for a summary or another formula also hands on dependencies of what lies
 * behind it.
 */
#include "formula/compiler/check/reference_collector.h"

namespace tsdb {

using enum FLDependency;
using Kind = FLTokenKind;

bool FLReferenceCollector::CollectReferences(const FLParseTreeNode* tree) {
  return FLForEachNode(tree, [this](const FLParseTreeNode& node) { return Collect(node); });
}

bool FLReferenceCollector::Collect(const FLParseTreeNode& node) {
  switch (node.kind) {
    case Kind::kField: return CollectField(node);
    case Kind::kVariable: return CollectVariable(node);
    case Kind::kFunctionName:
      // A custom function is kept among the fields, by its definition.
      if (node.callee().customFunction) AddField(*node.callee().customFunction);
      return true;
    case Kind::kPrevious:
    case Kind::kNextValue:
    case Kind::kPreviousIsNull:
    case Kind::kNextIsNull:
      // These look at neighbouring records, which a formula evaluated while printing may not do;
      // any other formula comes to depend on the print state.
      if (facts_.kind() != FLFormulaKind::kWhilePrinting) return UseFeature(kPrintState, node);
      return compiler_.ReportError(FormulaError::kFeatureEvaluatedLater, node);
    case Kind::kAlert:
      // A use is made for the first mention of an alert only, while the dependency is asked for at
      // each one.
      if (alerts_.AddIfAbsent(&node.alert())) alertUses_.emplace_back(&node.alert());
      return UseFeature(kReportAlerts, node);
    default: return true;
  }
}

bool FLReferenceCollector::UseFeature(FLDependency dependency, const FLParseTreeNode& at) {
  return compiler_.Depend(dependency, FormulaError::kFeatureEvaluatedLater, at);
}

bool FLReferenceCollector::CollectVariable(const FLParseTreeNode& node) {
  const FLVariableScope scope = node.scope();
  // Both scope tests come before the manager is asked, so a refused variable is never created.
  if (facts_.IsRestricted() && scope != FLVariableScope::kLocal) {
    return compiler_.ReportError(FormulaError::kLocalVariableRequired, node);
  }
  if (scope == FLVariableScope::kShared &&
      !compiler_.Depend(kPrintState, FormulaError::kSharedVariableNotAllowed, node)) {
    return false;
  }

  FLFormulaVariableManagerInterface& manager = *compiler_.host().GetVariableManager();
  FLFormulaVariableInterface* variable = manager.FindVariable(node.text, scope, &definition_);
  if (variable && variable->GetValueType() != node.type) {
    // A variable of another type that is still in use is a conflict. One that nothing uses gives
    // up its name, so that a new variable of the wanted type can take it, as when x was a number
    // and is now a string.
    if (variable->GetUseCount() != 0)
      return compiler_.ReportError(FormulaError::kVariableTypeConflict, node);
    variable->SetName({});
    variable = nullptr;
  }
  if (!variable) variable = manager.CreateVariable(node.text, node.type, scope, &definition_);
  if (!variable) return compiler_.ReportError(FormulaError::kCannotCreateVariable, node);

  // Made before the set is asked. For a variable that is already in the set, this extra use ends
  // with the call.
  VariableUse use(variable);
  if (variables_.AddIfAbsent(variable)) variableUses_.push_back(std::move(use));
  return true;
}

void FLReferenceCollector::AddField(FLFieldDefinitionInterface& field) {
  if (fields_.AddIfAbsent(&field)) fieldUses_.emplace_back(&field);
}

bool FLReferenceCollector::CollectField(const FLParseTreeNode& node) {
  FLFieldDefinitionInterface& field = node.field();
  // Recorded ahead of the tests, so a field that is refused below is in the set all the same.
  AddField(field);
  if (field.IsPerRecordValue() &&
      !compiler_.Depend(kPerRecordValues, FormulaError::kFieldEvaluatedLater, node)) {
    return false;
  }
  if (FLIsLongStringField(field)) facts_.Note(kLongStringFields);
  // The host is only asked about fields when the formula is restricted.
  if (facts_.IsRestricted() && !IsAllowedByHost(node)) return false;

  // The first test that holds decides, so the order counts for a field that would answer to more
  // than one.
  if (field.IsFormulaDefinition()) return InheritFromFormula(*field.AsFormulaDefinition(), node);
  if (field.IsFieldKind3()) return CollectKind3Field(node);
  if (field.IsFieldKind1()) return UseFeature(kKind1Fields, node) && InheritFromBaseField(node);
  if (field.IsFieldKind2()) return CollectKind2Field(node);
  if (field.IsFieldKind4()) return CollectKind4Field(node);
  if (field.IsFieldKind5()) facts_.Note(kKind5Fields);
  return true;
}

bool FLReferenceCollector::IsAllowedByHost(const FLParseTreeNode& node) {
  FLFieldDefinitionInterface& field = node.field();
  // Chooses between two messages by whether the field has a value for each record.
  const auto refuse = [&](Status ifPerRecord, Status otherwise) {
    return compiler_.ReportError(field.IsPerRecordValue() ? ifPerRecord : otherwise, node);
  };
  // Being referred to and being evaluated are separate questions, and the second is only put when
  // the first is granted.
  if (!compiler_.host().AllowsFieldReference(field, definition_)) {
    return refuse(FormulaError::kRecordFieldReferenceRefused, FormulaError::kFieldReferenceRefused);
  }
  return compiler_.host().AllowsFieldEvaluation(field, definition_) ||
         refuse(FormulaError::kRecordFieldEvaluationRefused, FormulaError::kFieldEvaluationRefused);
}

bool FLReferenceCollector::CollectKind2Field(const FLParseTreeNode& node) {
  if (facts_.kind() == FLFormulaKind::kWhilePrinting) {
    return compiler_.ReportError(FormulaError::kFieldEvaluatedLater, node);
  }
  FLFieldDefinitionInterfaceSet dependencies;
  node.field().GetDependencies(dependencies);
  // A summary that depends on this formula would close a circle, as each would need the other's
  // value first.
  if (dependencies.Contains(&definition_))
    return compiler_.ReportError(FormulaError::kSummaryDependsOnFormula, node);
  if (!node.field().GetBaseField())
    return compiler_.ReportError(FormulaError::kNoSuchSummary, node);

  // The base field is known to exist at this point, so its dependencies are certain to be looked
  // at.
  return compiler_.Depend(kKind2Fields, FormulaError::kFieldEvaluatedLater, node) &&
         InheritFromBaseField(node);
}

bool FLReferenceCollector::CollectKind3Field(const FLParseTreeNode& node) {
  const FLFieldDefinitionInterface& field = node.field();
  // A print-time value that does not belong to a record needs both dependencies; the second is not
  // asked for if the first is refused.
  if (!field.IsPerRecordValue() && field.IsPrintTimeValue() &&
      !(UseFeature(kPrintState, node) && UseFeature(kPrintTimeKind3Fields, node))) {
    return false;
  }
  // The total page count is a further dependency, asked for whether or not the condition above
  // held.
  return field.GetSpecialFieldCode() != FLSpecialField::kTotalPageCount ||
         UseFeature(kTotalPageCount, node);
}

bool FLReferenceCollector::CollectKind4Field(const FLParseTreeNode& node) {
  // The field belongs to the very formula that is being collected.
  if (node.field().GetOwnerDefinition() == &definition_) {
    return compiler_.ReportError(FormulaError::kCircularReference, node);
  }
  return UseFeature(kPrintState, node);
}

bool FLReferenceCollector::InheritFromBaseField(const FLParseTreeNode& node) {
  FLFieldDefinitionInterface* base = node.field().GetBaseField();
  if (!base) return true;

  // These are noted without Depend, so a base field with a value for each record does not by
  // itself cause an error here.
  if (base->IsPerRecordValue()) facts_.Note(kPerRecordValues);
  if (FLIsLongStringField(*base)) facts_.Note(kLongStringFields);
  return !base->IsFormulaDefinition() || InheritFromFormula(*base->AsFormulaDefinition(), node);
}

bool FLReferenceCollector::InheritFromFormula(const FLFormulaFieldDefinitionBaseInterface& formula,
                                              const FLParseTreeNode& at) {
  constexpr FLDependency kInherited[] = {kPerRecordValues,      kKind1Fields,     kPrintState,
                                         kKind2Fields,          kTotalPageCount,  kReportAlerts,
                                         kPrintTimeKind3Fields, kLongStringFields};
  for (const FLDependency dependency : kInherited) {
    // Alerts are handed on only to a definition that is itself a formula field.
    if (dependency == kReportAlerts && !definition_.IsFormulaField()) continue;
    // Each flag set on the other formula is put to this one too, and a conflict is reported at the
    // place of the reference.
    if (formula.GetDependencyFlag(dependency) &&
        !compiler_.Depend(dependency, FormulaError::kFormulaEvaluatedLater, at)) {
      return false;
    }
  }

  // These three sorts of formula cannot take a value that is only known at print time, even when
  // no single flag above was refused.
  const bool refusesPrintTime = facts_.IsRestricted() ||
                                facts_.kind() == FLFormulaKind::kWhilePrinting ||
                                facts_.kind() == FLFormulaKind::kPerRecord;
  return !(refusesPrintTime && formula.IsPrintTimeValue()) ||
         compiler_.ReportError(FormulaError::kFormulaEvaluatedLater, at);
}

}  // namespace tsdb

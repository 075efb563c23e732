#include "formula/compiler/check/type_checker.h"

#include "formula/compiler/syntax/names.h"
#include "formula/core/host_value_type.h"
#include "formula/core/nesting.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

bool SetType(FLParseTreeNode& node, FLValueType type) {
  node.type = type;
  return true;
}

}  // namespace

bool FLTypeChecker::CheckTree(FLNodePtr& tree) {
  if (!CheckExpression(tree)) return false;
  MakeVariableRead(tree);
  if (fixedTypes_.empty()) return true;

  // A variable also has its type where it is named before its first assignment.
  return FLForEachNode(tree.get(), [this](FLParseTreeNode& node) {
    if (node.kind == kVariable) ApplyFixedType(node);
    return true;
  });
}

bool FLTypeChecker::CheckExpression(FLNodePtr& slot) {
  if (!slot) return true;
  FLParseTreeNode& node = *slot;
  if (node.IsLiteral()) return SetType(node, FLLiteralType(node.kind));

  switch (node.kind) {
    case kField: return CheckField(node);
    case kVariable: ApplyFixedType(node); return true;
    case kFunctionName: return SetType(node, FLValueType::kNone);
    case kExitLoop:
    case kExitFor:
    case kExitFunction: return SetType(node, FLValueType::kBoolean);
    default: break;
  }

  // The parser has bounded the depth. It is counted for the compile that a field may start.
  const FLNestingLevel level;
  if (node.kind == kFunctionCall) return CheckFunctionCall(slot);
  if (node.kind == kSequence || node.kind == kList) return CheckChain(node);
  return CheckExpression(node.first) && CheckExpression(node.second) && CheckComposite(slot);
}

// A sequence has the type of its last statement; a list has none.
bool FLTypeChecker::CheckChain(FLParseTreeNode& chain) {
  const bool isSequence = chain.kind == kSequence;
  FLParseTreeNode* last = &chain;
  for (;; last = last->second.get()) {
    if (!CheckExpression(last->first)) return false;
    if (isSequence) MakeVariableRead(last->first);
    if (last->second->kind != chain.kind) break;
  }
  if (!CheckExpression(last->second)) return false;

  const FLParseTreeNode* end = last->second.get();
  for (FLParseTreeNode* link = &chain; isSequence && link != end; link = link->second.get()) {
    link->type = end->type;
  }
  return true;
}

bool FLTypeChecker::CheckComposite(FLNodePtr& slot) {
  FLParseTreeNode& node = *slot;
  switch (node.kind) {
    case kVariableRead: return true;
    case kOptionLoop: return SetType(node, FLValueType::kBoolean);
    case kIf:
      return CheckValue(FLValueType::kBoolean, node.first) && SetType(node, node.second->type);
    case kBranches: return CheckBranches(node);
    case kAssign: return CheckAssignment(node);
    case kElementAssign: return CheckElementAssignment(node);
    case kRedim:
    case kRedimPreserve: return CheckRedim(node);
    case kForControl: return CheckForControl(node);
    case kFor: return CheckFor(node);
    case kWhileLoop:
    case kWhileWend: return CheckLoop(node, node.first, node.second);
    case kDoWhileLoop: return CheckLoop(node, node.second, node.first);
    case kArrayLiteral: return CheckArrayLiteral(node);
    case kFunction:
      MakeVariableRead(node.second);
      return SetType(node, node.second ? node.second->type : FLValueType::kBoolean);
    case kOptional: MakeVariableRead(node.second); return Coerce(node.first->type, node.second);
    default: return FLCheckOperator(*this, slot);
  }
}

bool FLTypeChecker::CheckArrayLiteral(FLParseTreeNode& array) {
  MakeListVariableReads(array.first);
  const std::vector<FLNodePtr*> elements = FLListSlots(array.first);
  if (elements.empty()) return ReportError(FormulaError::kTooFewArguments, array);
  if (elements.size() > kMaxArraySize) {
    return ReportError(FormulaError::kTooManyElements, **elements[kMaxArraySize]);
  }
  for (const FLNodePtr* element : elements) {
    if (FLIsArrayValueType((*element)->type))
      return ReportError(FormulaError::kArrayNotAllowed, **element);
  }
  if (!Unify(elements)) return false;

  const FLParseTreeNode& first = **elements.front();
  array.type = FLArrayValueTypeOf(first.type);
  return FLIsArrayValueType(array.type) || ReportError(FormulaError::kSimpleValueRequired, first);
}

bool FLTypeChecker::CheckField(FLParseTreeNode& field) {
  if (InCustomFunction()) return ReportError(FormulaError::kFieldInCustomFunction, field);
  FLFormulaFieldDefinitionBaseInterface* formula = field.field().AsFormulaDefinition();
  return (!formula || CheckReferencedFormula(*formula, field)) && GetFieldValueType(field);
}

bool FLTypeChecker::GetFieldValueType(FLParseTreeNode& field) {
  const FLFieldDefinitionInterface& definition = field.field();
  const DbValueType type = definition.GetValueType();
  if (!SetHostType(field, type)) return false;

  if (FLIsLongStringField(definition)) field.size = kMaxStringSize;
  if (type == kDbString && !definition.IsRangeValued()) field.size = definition.GetLength();
  return SetType(field, FLValueTypeOfDbValueType(type, definition.IsRangeValued(),
                                                 definition.IsMultiValued()));
}

bool FLTypeChecker::SetHostType(FLParseTreeNode& node, DbValueType type) {
  node.type = FLValueTypeOfDbValueType(type);
  if (node.type != FLValueType::kInvalid) return true;
  return ReportError(
      type == kDbBlob ? FormulaError::kUnsupportedFieldType : FormulaError::kUnexpectedConstruct,
      node);
}

void FLTypeChecker::ApplyFixedType(FLParseTreeNode& variable) const {
  if (!FLIsUntypedValueType(variable.type)) return;
  const auto found = fixedTypes_.find(FLVariableKey(variable.text));
  if (found != fixedTypes_.end()) variable.type = found->second;
}

void FLTypeChecker::MakeVariableRead(FLNodePtr& slot) {
  FLNodePtr& last = FLLastStatement(slot);
  if (!last || last->kind != kVariable) return;
  FLWrapNode(last, kVariableRead, last->type);
}

void FLTypeChecker::MakeListVariableReads(FLNodePtr& list) {
  FLNodePtr* rest = &list;
  for (; *rest && (*rest)->kind == kList; rest = &(*rest)->second) MakeVariableRead((*rest)->first);
  MakeVariableRead(*rest);
}

}  // namespace tsdb

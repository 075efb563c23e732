/*
 * Turns a text into the one field that it names. FindField parses the text, runs the inherited
 * check over the tree and takes the field from the root. That check comes back to the overrides
 * here, which turn a call for a special field into a field node.
 */
#include "formula/compiler/field_finder.h"

#include "formula/compiler/syntax/field_parser.h"
#include "formula/runtime/builtins/report_fields.h"

namespace tsdb {

Status FLFieldFinder::FindField(std::u16string_view text, FLFieldUse& field) {
  field = {};
  FLNodePtr tree;
  if (!Succeeded(FLFieldParser(host()).ParseFieldExpression(text, tree)) ||
      !CheckExpression(tree)) {
    return error();
  }
  if (tree && tree->kind == FLTokenKind::kField) {
    field = tree->As<FLFieldUse>();
  } else {
    Report(FormulaError::kFieldRequired, tree ? tree->span : FLSourceSpan());
  }
  return error();
}

// Here the current date and time are special fields too.
bool FLFieldFinder::CheckFunctionCall(FLNodePtr& call) {
  using enum FLFunctionId;
  const FLFunctionId id = call->first->callee().id;
  // This needs the summary functions to stay together in FLFunctionId, from kSum to
  // kPercentOfDistinctCount.
  if ((id >= kSum && id <= kPercentOfDistinctCount) || id == kGroupName) {
    return FLTypeChecker::CheckFunctionCall(call);
  }

  const std::optional<FLSpecialField> code = FLSpecialFieldOf(id);
  if (!code) return ReportError(FormulaError::kUnexpectedConstruct, *call->first);
  if (call->second) return ReportError(FormulaError::kTooManyArguments, *call->second);

  FLFieldDefinitionInterface* field = nullptr;
  const Status status = host().GetSpecialField(*code, field);
  if (status != kOk || !field)
    return ReportErrorWithCause(FormulaError::kNoSuchSpecialField, *call, status);
  // The field node takes the place of the call in the tree, so FindField finds a field at the
  // root.
  call = FLNewFieldNode(*field, call->span);
  return GetFieldValueType(*call);
}

// Nothing is evaluated, so a blob can be named like any other field.
bool FLFieldFinder::GetFieldValueType(FLParseTreeNode& field) {
  if (!FLIsBlobField(field.field())) return FLTypeChecker::GetFieldValueType(field);
  field.type = FLValueType::kString;
  field.size = kMaxStringSize;
  return true;
}

}  // namespace tsdb

/*
 * Supplies the two decisions that differ between renamers: which definitions to parse, and which
 * spans in them hold the name. A custom function is found by its identity in calls, and by its
 * name in its own text. Alerts and grid group aliases are named by string literals, so their new
 * names are put in quotes and the search is left to FindArguments.
 */
#include "formula/compiler/rename/renamers.h"

#include "formula/compiler/syntax/names.h"
#include "formula/core/formula_error.h"

namespace tsdb {

// The new name goes in without quotes, since it replaces an identifier and not a literal.
FLCustomFunctionRenamer::FLCustomFunctionRenamer(FLFormulaInterface& host,
                                                 FLCustomFunctionDefinitionInterface& function,
                                                 std::u16string_view newName)
    : FLRenamer(host, function.GetName(), newName), function_(&function) {}

Status FLCustomFunctionRenamer::RenameAll() {
  Definition* function = function_->AsFormulaDefinition();
  // Checked before any text is changed, so this failure leaves all the formulas as they were.
  if (function->HasByteCode()) return FLRenamer::RenameAll();
  return FLSetFormulaError(FormulaError::kCustomFunctionHasErrors, function, 0, 0);
}

bool FLCustomFunctionRenamer::Concerns(Definition& definition) const {
  // The function's own definition is decided by syntax alone, without a look at its references.
  if (&definition == function_.get()) return definition.GetSyntax() == FLSyntax::kBasic;
  for (std::size_t i = 0; i < definition.GetReferencedFieldCount(); ++i) {
    if (definition.GetReferencedField(i) == function_.get()) return true;
  }
  return false;
}

std::vector<FLSourceSpan> FLCustomFunctionRenamer::FindNames(const Definition& definition,
                                                             const ParsedText& text) const {
  std::vector<FLSourceSpan> spans;
  if (&definition == function_.get()) {
    // Here the name is the result variable's, also after Function and Next, where it has no node.
    for (const FLToken& token : text.tokens) {
      // Comparing token by token finds each place where the name is assigned or read, not only the
      // first.
      if (token.kind == FLTokenKind::kVariable && FLIsSameName(token.text, oldName())) {
        spans.push_back(token.span);
      }
    }
    return spans;
  }

  // The tokens will not do: a declaration may take the function's name for a variable.
  FLForEachNode(text.tree.get(), [&](const FLParseTreeNode& node) {
    if (node.kind == FLTokenKind::kFunctionName &&
        node.callee().customFunction.get() == function_.get()) {
      // The node covers the name alone and not the call, so the arguments stay as they are.
      spans.push_back(node.span);
    }
    return true;
  });
  return spans;
}

// The quotes are needed because the span that is replaced is the whole literal, with its own
// quotes.
FLAlertRenamer::FLAlertRenamer(FLFormulaInterface& host, FLReportAlertInterface& alert,
                               std::u16string_view newName)
    : FLRenamer(host, alert.GetName(), FLQuoted(newName)), alert_(&alert) {}

bool FLAlertRenamer::Concerns(Definition& definition) const {
  // Definitions that are not formula fields give null here and are passed over.
  const FLFormulaFieldDefinitionInterface* field = definition.AsFormulaField();
  return field && field->ReferencesAlert(*alert_);
}

std::vector<FLSourceSpan> FLAlertRenamer::FindNames(const Definition& /*definition*/,
                                                    const ParsedText& text) const {
  using enum FLFunctionId;
  constexpr FLFunctionId kFunctions[] = {kIsAlertEnabled, kIsAlertTriggered, kAlertMessage};
  return FindArguments(text, kFunctions);
}

FLGridGroupAliasRenamer::FLGridGroupAliasRenamer(FLFormulaInterface& host,
                                                 std::u16string_view oldName,
                                                 std::u16string_view newName)
    : FLRenamer(host, oldName, FLQuoted(newName)) {}

// Concerns lets every formula field through, so one without the alias is parsed too and yields no
// spans.
std::vector<FLSourceSpan> FLGridGroupAliasRenamer::FindNames(const Definition& /*definition*/,
                                                             const ParsedText& text) const {
  constexpr FLFunctionId kFunctions[] = {FLFunctionId::kGridRowColumnValue};
  return FindArguments(text, kFunctions);
}

}  // namespace tsdb

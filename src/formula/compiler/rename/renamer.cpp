/*
 * Replaces a name in formula texts by cutting out the places where it stands and leaving the
 * characters between them alone. Added definitions are put in order by their references, and those
 * that have code and concern the derived renamer are parsed again. The derived class answers the
 * spans to replace, and the new text goes back to the definition in its old syntax.
 */
#include "formula/compiler/rename/renamer.h"

#include <algorithm>
#include <unordered_set>

#include "formula/core/formula_error.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// The spans must not overlap, and their ends are exclusive. In "f(a)+f(b)" the spans 0 to 1 and 5
// to 6 with the replacement "gg" give "gg(a)+gg(b)".
KStringW Splice(std::u16string_view text, std::vector<FLSourceSpan> spans,
                std::u16string_view replacement) {
  std::sort(spans.begin(), spans.end(),
            [](FLSourceSpan a, FLSourceSpan b) { return a.start < b.start; });
  KStringW result;
  std::size_t copied = 0;
  for (const FLSourceSpan span : spans) {
    result += text.substr(copied, span.start - copied);
    result += replacement;
    copied = span.end;
  }
  return result += text.substr(copied);
}

// A node's span includes any parentheses around it; its token's does not.
FLSourceSpan SpanOfToken(const FLParseTreeNode& leaf, const std::vector<FLToken>& tokens) {
  // The search by halves relies on tokens in text order. For ("x") it stops at the parenthesis,
  // and the search by kind then moves on to the literal.
  const auto inSpan = std::partition_point(tokens.begin(), tokens.end(), [&](const FLToken& token) {
    return token.span.start < leaf.span.start;
  });
  // The result is dereferenced unchecked, so the leaf's token must be among the tokens.
  return std::find_if(inSpan, tokens.end(),
                      [&](const FLToken& token) { return token.kind == leaf.kind; })
      ->span;
}

}  // namespace

void FLRenamer::AddDefinition(Definition& definition) {
  definitions_.emplace_back(&definition);
  if (!definition.HasByteCode()) definition.Compile();
}

Status FLRenamer::RenameAll() {
  return CKGuard([this] {
    Status first = kOk;
    CKErrorRef firstError;
    for (Definition* definition : InDependencyOrder()) {
      // A guard for each formula keeps a failure in one from ending the loop.
      const Status status = CKGuard([&] { return RenameInFormula(*definition); });
      if (status == kOk || first != kOk) continue;
      first = status;
      // Kept aside because later formulas may replace the current error; it is put back after the
      // loop.
      firstError = CKGetCurrentError();
    }
    if (firstError) CKSetCurrentError(firstError);
    return first;
  });
}

// A formula comes before those that it names, since a host may drop its code when their text
// changes.
std::vector<FLRenamer::Definition*> FLRenamer::InDependencyOrder() const {
  struct Visit {
    Definition* definition;
    std::size_t nextField = 0;
  };
  // Holds only added definitions that have not been entered, so erasing one both skips fields from
  // elsewhere and stops a second visit.
  std::unordered_set<const FLFieldDefinitionInterface*> unvisited;
  for (const FLFieldUse& definition : definitions_) unvisited.insert(definition.get());

  std::vector<Definition*> order;
  std::vector<Visit> path;
  const auto enter = [&](FLFieldDefinitionInterface* field) {
    if (unvisited.erase(field) > 0) path.push_back({field->AsFormulaDefinition()});
  };
  for (const FLFieldUse& definition : definitions_) {
    for (enter(definition.get()); !path.empty();) {
      Visit& visit = path.back();
      if (visit.nextField < visit.definition->GetReferencedFieldCount()) {
        // The increment is done before enter can grow the path, which may move its elements and
        // leave visit dangling.
        enter(visit.definition->GetReferencedField(visit.nextField++));
      } else {
        // A definition is added after those it names. If A names B, the order is B, A, and the
        // reversal below makes it A, B.
        order.push_back(visit.definition);
        path.pop_back();
      }
    }
  }
  std::reverse(order.begin(), order.end());
  return order;
}

Status FLRenamer::RenameInFormula(Definition& definition) const {
  if (!definition.HasByteCode() || !Concerns(definition)) return kOk;
  ParsedText parsed;
  const Status status = parser_.Parse(definition, parsed.tree, &parsed.tokens);
  if (status != kOk) return status;

  const KStringW text =
      Splice(definition.GetFormulaText(), FindNames(definition, parsed), newText_);
  if (definition.SetFormulaText(text, definition.GetSyntax())) return kOk;
  return FLSetFormulaError(CKError::kFailure, &definition, 0, 0);
}

std::vector<FLSourceSpan> FLRenamer::FindArguments(const ParsedText& text,
                                                   std::span<const FLFunctionId> functions) const {
  const auto passesOldName = [&](const FLParseTreeNode& call) {
    // The literal must be the whole argument; a name put together by an expression is not found.
    // Case is ignored.
    return std::find(functions.begin(), functions.end(), call.first->callee().id) !=
               functions.end() &&
           call.second && call.second->kind == FLTokenKind::kStringLiteral &&
           CKEqualNoCase(call.second->text, oldName_);
  };
  std::vector<FLSourceSpan> spans;
  FLForEachNode(text.tree.get(), [&](const FLParseTreeNode& node) {
    if (node.kind == FLTokenKind::kFunctionCall && passesOldName(node)) {
      spans.push_back(SpanOfToken(*node.second, text.tokens));
    }
    return true;
  });
  return spans;
}

}  // namespace tsdb

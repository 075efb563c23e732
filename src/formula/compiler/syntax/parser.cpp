#include "formula/compiler/syntax/parser.h"

#include <utility>

#include "formula/compiler/syntax/names.h"
#include "formula/core/formula_error.h"
#include "formula/core/nesting.h"
#include "formula/runtime/user_functions/manager.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// The library through which the functions of COM servers are called.
constexpr std::u16string_view kComLibraryName = u"w9lcom";

bool MayBeCausedByMissingLibrary(Status error) {
  return error == FormulaError::kExpressionExpected || error == FormulaError::kTextAfterFormula ||
         error == FormulaError::kFunctionExpected;
}

// The library that had a function of this name when the host last saved which ones it uses.
KStringW LibraryOfFunction(FLFormulaInterface& host, const KStringW& name) {
  FLFormulaInterface* parent = host.GetParentInterface();
  const FLUserFunctionManager* manager = (parent ? *parent : host).GetUserFunctionManager();
  return manager ? manager->FindLibraryOfFunction(name).value_or(KStringW()) : KStringW();
}

// Whether the node's second child is of the node's own level.
bool ContinuesInSecond(const FLParseTreeNode& node) {
  return node.kind == FLTokenKind::kSequence || node.kind == FLTokenKind::kList ||
         node.kind == FLTokenKind::kIf;
}

}  // namespace

bool FLParser::Accept(FLTokenKind kind) {
  if (!At(kind)) return false;
  NextToken();
  return true;
}

FLSourceSpan FLParser::Expect(FLTokenKind kind, Status error, std::u16string_view text) {
  if (!At(kind)) ReportError(error, text);
  const FLSourceSpan span = token_.span;
  NextToken();
  return span;
}

FLSourceSpan FLParser::ExpectKeyword(FLTokenKind kind, std::u16string_view keyword) {
  return Expect(kind, FormulaError::kKeywordExpected, keyword);
}

FLNodePtr FLParser::TakeToken() {
  FLNodePtr node = FLNewNode(std::move(token_));
  NextToken();
  return node;
}

FLNodePtr FLParser::TakeTokenAs(FLTokenKind kind) {
  FLNodePtr node = FLNewNode(kind, token_.span);
  NextToken();
  return node;
}

void FLParser::Declare(const FLToken& variable) {
  variables_.insert_or_assign(FLVariableKey(variable.text),
                              Variable{variable.type, variable.scope()});
}

void FLParser::Forget(const FLToken& variable) { variables_.erase(FLVariableKey(variable.text)); }

void FLParser::ReportError(Status error, std::u16string_view text) {
  ReportError(error, token_.span, text);
}

void FLParser::ReportError(Status error, FLSourceSpan span, std::u16string_view text) {
  KStringW library;
  if (At(FLTokenKind::kUnknownName) && MayBeCausedByMissingLibrary(error)) {
    library = LibraryOfFunction(host_, token_.text);
  }
  if (!library.empty()) {
    const bool isCom = CKEqualNoCase(library, kComLibraryName);
    error = isCom ? FormulaError::kComLibraryMissing : FormulaError::kLibraryMissing;
    if (!isCom) text = library;
  }
  throw SyntaxError{FLSetFormulaError(error, definition_, span.start, span.end, kOk, text)};
}

FLNodePtr FLParser::Complete(FLNodePtr tree) {
  if (!At(FLTokenKind::kEndOfText)) {
    ReportError(FormulaError::kTextAfterFormula, FLSourceSpan{token_.span.start, stream_.length()});
  }
  // Chains of operators and of cases grow in a loop, so their depth shows only now.
  CheckDepth(tree.get());
  return tree;
}

void FLParser::CheckDepth(const FLParseTreeNode* node) {
  if (!node) return;
  const FLNestingLevel level;
  if (level.IsTooDeep()) ReportError(FormulaError::kUnexpectedConstruct, node->span);

  for (; node && ContinuesInSecond(*node); node = node->second.get()) CheckDepth(node->first.get());
  if (!node) return;
  CheckDepth(node->first.get());
  CheckDepth(node->second.get());
}

}  // namespace tsdb

/*
 * Runs the parse of a whole formula and builds the statement shapes that the syntaxes have in
 * common. ParseFormula hands the text to ParseText, which calls back into the derived parser's
 * ParseDefinition; the other methods are steps for that parser to use. A select statement goes
 * through BeginSelect, then AddCase for each case, then FinishSelect, with a Selection carrying
 * the state between them. It ends up as a ConditionalChain of ifs that test a hidden variable.
 */
#include "formula/compiler/syntax/form_parser.h"

#include <utility>

#include "formula/compiler/syntax/names.h"
#include "formula/core/parse_list.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

FLValueType TypeOfKeyword(FLTokenKind keyword) {
  switch (keyword) {
    case kNumberType: return FLValueType::kNumber;
    case kCurrencyType: return FLValueType::kCurrency;
    case kBooleanType: return FLValueType::kBoolean;
    case kDateType: return FLValueType::kDate;
    case kTimeType: return FLValueType::kTime;
    case kDateTimeType: return FLValueType::kDateTime;
    case kStringType: return FLValueType::kString;
    default: return FLValueType::kInvalid;
  }
}

std::optional<FLVariableScope> ScopeOfKeyword(FLTokenKind keyword) {
  switch (keyword) {
    case kShared: return FLVariableScope::kShared;
    case kGlobal: return FLVariableScope::kGlobal;
    case kLocal:
    case kDim: return FLVariableScope::kLocal;
    default: return std::nullopt;
  }
}

}  // namespace

Status FLFormParser::ParseFormula(FLFormulaFieldDefinitionBaseInterface& definition,
                                  FLNodePtr& tree) {
  // The numbering of hidden select variables starts again with each formula.
  selectCount_ = 0;
  return CKGuard([&] {
    const KStringW text = definition.GetFormulaText();
    return ParseText(text, &definition, tree, [this] { return ParseDefinition(); });
  });
}

FLNodePtr FLFormParser::ParseOptionStatement() {
  FLNodePtr option = TakeTokenAs(kOptionLoop);
  ExpectKeyword(kLoop, spelling_.loop);
  // The kind is tested first, so that number() is asked only of a number. A limit without a whole
  // value is refused here, before FLToWholeNumberLiteral converts the node.
  if (!At(kNumberLiteral) || !FLWholeNumberOf(token().number())) {
    ReportError(FormulaError::kBadLoopLimit);
  }
  option->first = TakeToken();
  FLToWholeNumberLiteral(*option->first);
  option->span.end = option->first->span.end;
  return option;
}

FLNodePtr FLFormParser::ParseParameterList() {
  FLChainBuilder parameters(kList);
  bool anyOptional = false;
  do {
    // Once one parameter is optional, those after it must be too: ExpectKeyword then reports a
    // missing keyword. The `continue` goes to the Accept in the loop's condition, so it does not
    // skip the separator.
    if (!anyOptional && !At(kOptional)) {
      parameters.Append(ParseParameter());
      continue;
    }
    anyOptional = true;
    FLNodePtr optional = FLNewNode(kOptional, ExpectKeyword(kOptional, spelling_.optional));
    optional->first = ParseParameter();
    Expect(spelling_.assign, spelling_.assignExpected);
    optional->second = RequireExpression();
    optional->span.end = optional->second->span.end;
    parameters.Append(std::move(optional));
  } while (Accept(kList));
  return parameters.Finish();
}

FLNodePtr FLFormParser::ParseForHeader() {
  FLChainBuilder header(kList);
  FLNodePtr counter = TakeVariable();
  Expect(spelling_.assign, spelling_.assignExpected);
  // The list holds the assignment of the start value, the limit and, if given, the step.
  // RequireSum stops before `to`, which ParseExpression would take for a range operator, making `1
  // to 10` a single range.
  header.Append(Join(kForControl, std::move(counter), RequireSum()));
  ExpectKeyword(kTo, spelling_.to);
  header.Append(RequireSum());
  if (Accept(kStep)) header.Append(RequireSum());
  return header.Finish();
}

FLNodePtr FLFormParser::TakeVariable() {
  if (!At(kVariable)) ReportError(FormulaError::kVariableExpected);
  return TakeToken();
}

bool FLFormParser::AtType() const { return TypeOfKeyword(token().kind) != FLValueType::kInvalid; }

FLValueType FLFormParser::ParseType() {
  if (!AtType()) ReportError(FormulaError::kTypeExpected, spelling_.type);
  const FLValueType scalar = TypeOfKeyword(token().kind);
  NextToken();
  // Without `range` the scalar type stands. The test for booleans comes only after this, since a
  // plain boolean is allowed.
  if (!At(kRange)) return scalar;

  if (scalar == FLValueType::kBoolean) ReportError(FormulaError::kBooleanRange);
  NextToken();
  return FLRangeValueTypeOf(scalar);
}

std::optional<FLVariableScope> FLFormParser::ParseScope() {
  const std::optional<FLVariableScope> scope = ScopeOfKeyword(token().kind);
  if (!scope) return std::nullopt;
  // A custom function may declare local variables only.
  if (scope != FLVariableScope::kLocal && definition()->IsCustomFunction()) {
    ReportError(FormulaError::kScopeNotAllowed);
  }
  NextToken();
  return scope;
}

void FLFormParser::RequireFreeName(Status ifDeclared) {
  if (At(kVariable)) ReportError(ifDeclared);
  if (!At(kUnknownName) && !At(kFunctionName)) ReportError(FormulaError::kVariableExpected);
}

void FLFormParser::BeginSelect(Selection& selection) {
  selection.start = token().span.start;
  // The count gives each select its own variable, so a select inside a case cannot overwrite the
  // value that the outer one still tests.
  selection.variable = FLNewVariableNode(kSelectVariablePrefix + CKStrFormatLong(++selectCount_),
                                         FLValueType::kUntyped, FLVariableScope::kLocal, {});
  Declare(*selection.variable);
  NextToken();
}

// The first case assigns the selector to the hidden variable as it tests it.
void FLFormParser::AddCase(Selection& selection, std::int32_t start, FLNodePtr values,
                           FLNodePtr statement) {
  // Only the first call finds a selector, as the Join below moves it away. For cases 1 and 3 of a
  // selector x the chain reads: if (v := x) in [1] ... else if v in [3] ..., so x stands in the
  // tree once. The first `if` starts at the select itself, not at its case.
  if (selection.selector) selection.variable->span = selection.selector->span;
  FLNodePtr tested = selection.variable->Clone();
  if (selection.selector) {
    tested = Join(kAssign, std::move(tested), std::move(selection.selector));
    start = selection.start;
  }
  FLWrapNode(values, kArrayLiteral, FLValueType::kInvalid);
  selection.cases.Add(start, Join(kIn, std::move(tested), std::move(values)), std::move(statement));
}

FLNodePtr FLFormParser::FinishSelect(Selection& selection, FLNodePtr otherwise) {
  if (!selection.cases.empty()) return selection.cases.Finish(std::move(otherwise));

  // Without a case the selector was never moved out, and no node refers to the hidden variable.
  // The selector stays in the tree, followed by the default branch or True.
  Forget(*selection.variable);
  if (!otherwise) otherwise = TrueAfter(*selection.selector);
  return Join(kSequence, std::move(selection.selector), std::move(otherwise));
}

FLNodePtr FLFormParser::Join(FLTokenKind kind, FLNodePtr first, FLNodePtr second) {
  const FLSourceSpan span = {first->span.start, second->span.end};
  return FLNewNode(kind, span, std::move(first), std::move(second));
}

FLNodePtr FLFormParser::TrueAfter(const FLParseTreeNode& node) {
  return FLNewBooleanLiteral(true, {node.span.end, node.span.end});
}

void FLFormParser::ConditionalChain::Add(std::int32_t start, FLNodePtr condition, FLNodePtr then) {
  end_ = then->span.end;
  FLWrapNode(then, kBranches, FLValueType::kInvalid);
  *open_ = FLNewNode(kIf, {start, end_}, std::move(condition), std::move(then));
  // An `if` holds its condition in `first` and a kBranches node in `second`; that node holds the
  // statement and then the else branch. `open_` points at this empty else slot, where the next
  // `if` or the final else goes.
  open_ = &(*open_)->second->second;
}

FLNodePtr FLFormParser::ConditionalChain::Finish(FLNodePtr otherwise) {
  if (otherwise) end_ = otherwise->span.end;
  // Add could only end each `if` at its own statement. If the cases end at 20 and 35 and the else
  // at 50, every `if` and its branches now end at 50.
  for (FLNodePtr* link = &head_; link != open_; link = &(*link)->second->second) {
    (*link)->span.end = (*link)->second->span.end = end_;
  }
  *open_ = std::move(otherwise);
  return std::move(head_);
}

}  // namespace tsdb

// FLFormParser's expressions.

#include <utility>
#include <vector>

#include "formula/compiler/syntax/form_parser.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

// From the loosest to the tightest. Tighter still are, in this order, the prefix operators, ^ and
// subscripts.
enum Level : int {
  // The lowest value of all, so a token that is no binary operator ends the loop in
  // ParseOperators. An empty stack yields it too, and then nothing is reduced.
  kNoOperator,
  kImplication,
  kEquivalence,
  kExclusion,
  kDisjunction,
  kConjunction,
  kEquality,
  kOrder,
  kConcatenation,
  kRangeMaking,
  kSum,
  kModulus,
  kWholeDivision,
  kProduct,
};

Level LevelOf(FLTokenKind kind) {
  // clang-format off
  switch (kind) {
    case kImp: return kImplication;
    case kEqv: return kEquivalence;
    case kXor: return kExclusion;
    case kOr: return kDisjunction;
    case kAnd: return kConjunction;
    case kEqual: case kNotEqual: case kIn: case kLike: case kStartsWith: return kEquality;
    case kLess: case kGreater: case kLessOrEqual: case kGreaterOrEqual: return kOrder;
    case kConcatenate: return kConcatenation;
    case kTo: case kToExcludingLower: case kToExcludingUpper: case kToExcludingBoth:
      return kRangeMaking;
    case kAdd: case kSubtract: return kSum;
    case kMod: return kModulus;
    case kIntegerDivide: return kWholeDivision;
    case kMultiply: case kDivide: case kPercent: return kProduct;
    default: return kNoOperator;
  }
  // clang-format on
}

// The operators of the other levels associate to the left.
bool StandsAlone(Level level) {
  return level == kEquality || level == kOrder || level == kRangeMaking;
}

// The comparison that this one negates, if the tree has no node for it.
FLTokenKind OppositeOf(FLTokenKind kind) {
  // Reduce uses this to turn `a <> b` into not (a = b) and `a >= b` into not (a < b), so these
  // three kinds do not stay in the finished tree.
  switch (kind) {
    case kNotEqual: return kEqual;
    case kGreaterOrEqual: return kLess;
    case kLessOrEqual: return kGreater;
    default: return kInvalid;
  }
}

// The one-sided range that `is` makes of a comparison.
FLTokenKind RangeOfComparison(FLTokenKind kind) {
  switch (kind) {
    case kLess: return kUpToExcluding;
    case kLessOrEqual: return kUpTo;
    case kGreater: return kUpFromExcluding;
    case kGreaterOrEqual: return kUpFrom;
    default: return kInvalid;
  }
}

// Gives the latest of the operators that wait for a right operand `operand`, which it then becomes.
void Reduce(std::vector<FLNodePtr>& waiting, FLNodePtr& operand) {
  // The reference stays good through the moves below: they hand on ownership of the node and leave
  // the node itself in place.
  FLParseTreeNode& node = *waiting.back();
  node.span = {node.first->span.start, operand->span.end};
  node.second = std::move(operand);
  operand = std::move(waiting.back());
  waiting.pop_back();

  if (const FLTokenKind opposite = OppositeOf(node.kind); opposite != kInvalid) {
    node.kind = opposite;
    FLWrapNode(operand, kNot, FLValueType::kInvalid);
  }
}

}  // namespace

FLNodePtr FLFormParser::ParseExpression() { return ParseOperators(kImplication); }

FLNodePtr FLFormParser::RequireSum() { return Required(ParseOperators(kSum)); }

FLNodePtr FLFormParser::Required(FLNodePtr tree) {
  // Callers dereference the result straight away, so they depend on ReportError not returning.
  if (!tree) ReportError(FormulaError::kExpressionExpected);
  return tree;
}

FLNodePtr FLFormParser::ParseExpressionList() {
  FLNodePtr first = ParseExpression();
  // No expression at all is an empty list, and null. After a separator an expression is required,
  // so `a,` alone is an error.
  if (!first) return nullptr;

  FLChainBuilder list(kList);
  list.Append(std::move(first));
  while (Accept(kList)) list.Append(RequireExpression());
  return list.Finish();
}

// One loop for all the levels, so that a pair of brackets costs little stack.
FLNodePtr FLFormParser::ParseOperators(int loosestLevel) {
  const Nested nested(*this);
  FLNodePtr operand = ParsePrefixed();
  if (!operand) return nullptr;

  std::vector<FLNodePtr> waiting;  // ever tighter, each with its left operand
  const auto waitingLevel = [&] {
    return waiting.empty() ? kNoOperator : LevelOf(waiting.back()->kind);
  };
  // In `a + b * c = d`, `+` waits with a and `*`, being tighter, waits above it with b. The looser
  // `=` then reduces `*` to b * c and `+` to a + (b * c), which becomes the left operand of `=`.
  // The end of the loop reduces what is left.
  for (Level level; (level = LevelOf(token().kind)) >= loosestLevel;) {
    while (waitingLevel() > level) Reduce(waiting, operand);
    if (waitingLevel() == level) {
      // `a < b < c` ends here at the second `<`, which stays unread for the caller. Operators of
      // other levels reduce first, so `a - b - c` is (a - b) - c.
      if (StandsAlone(level)) break;
      Reduce(waiting, operand);
    }
    waiting.push_back(TakeTokenAs(token().kind));
    waiting.back()->first = std::exchange(operand, nullptr);
    operand = Required(ParsePrefixed());
  }
  while (!waiting.empty()) Reduce(waiting, operand);
  return operand;
}

// A prefix operator takes one prefixed operand, powers included, and no binary operator. So `-a ^
// b` is -(a ^ b), while `-a * b` is (-a) * b and `not a = b` is (not a) = b.
FLNodePtr FLFormParser::ParsePrefixed() {
  FLNodePtr node = TakePrefixOperator();
  if (!node) return ParsePower(ParseSubscript(ParsePrimary()));

  const Nested nested(*this);
  node->first = Required(ParsePrefixed());
  node->span.end = node->first->span.end;
  return node;
}

FLNodePtr FLFormParser::TakePrefixOperator() {
  switch (token().kind) {
    case kNot:
    case kToCurrency:
    case kUpTo:
    case kUpToExcluding:
    case kUpFrom:
    case kUpFromExcluding: return TakeTokenAs(token().kind);
    case kAdd: return TakeTokenAs(kUnaryPlus);
    case kSubtract: return TakeTokenAs(kNegate);
    case kIs: {
      FLNodePtr node = TakeTokenAs(kIs);
      // `is < 5` becomes a kUpToExcluding node that starts at `is`. The comparison only selects
      // the kind, so its token is skipped, and ParsePrefixed reads the 5.
      node->kind = RangeOfComparison(token().kind);
      if (node->kind == kInvalid) ReportError(FormulaError::kComparisonExpected);
      NextToken();
      return node;
    }
    default: return nullptr;
  }
}

FLNodePtr FLFormParser::ParsePower(FLNodePtr tree) {
  // Each turn wraps the tree so far, so `a ^ b ^ c` is (a ^ b) ^ c. The exponent goes straight to
  // ParsePrimary and not through TakePrefixOperator.
  while (tree && Accept(kPower))
    tree = Join(kPower, std::move(tree), Required(ParseSubscript(ParsePrimary())));
  return tree;
}

FLNodePtr FLFormParser::ParseSubscript(FLNodePtr tree) {
  while (tree && At(spelling_.openSubscript)) tree = ParseSubscriptOf(std::move(tree));
  return tree;
}

FLNodePtr FLFormParser::ParseSubscriptOf(FLNodePtr operand) {
  // Only the first subscript on a variable gets the special kind. In a chain of two, the second
  // finds a kVariableSubscript node as its operand and becomes a plain kSubscript.
  FLNodePtr node = TakeTokenAs(operand->kind == kVariable ? kVariableSubscript : kSubscript);
  node->span.start = operand->span.start;
  node->first = std::move(operand);
  node->second = RequireExpression();
  node->span.end = Expect(spelling_.closeSubscript, spelling_.closeSubscriptExpected).end;
  return node;
}

FLNodePtr FLFormParser::ParseCommonPrimary() {
  if (At(kFunctionName)) return ParseCall();
  if (At(kField) || FLLiteralType(token().kind) != FLValueType::kInvalid) return TakeToken();
  return nullptr;
}

FLNodePtr FLFormParser::ParseCall() {
  FLNodePtr call = TakeToken();
  FLWrapNode(call, kFunctionCall, FLValueType::kInvalid);
  if (Accept(kOpenParen)) {
    // Empty parentheses leave `second` null, just as a call without any does. The two differ only
    // in their span.
    call->second = ParseExpressionList();
    call->span.end = Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end;
  }
  return call;
}

}  // namespace tsdb

/*
 * Parses a short text without the expression grammar, so operators and calls within calls are
 * refused. ParseFieldExpression reads the first token and passes a function name to ParseCall,
 * anything else to ParseOperand, which also reads each argument.
 */
#include "formula/compiler/syntax/field_parser.h"

#include "formula/core/parse_list.h"

namespace tsdb {

using enum FLTokenKind;

Status FLFieldParser::ParseFieldExpression(std::u16string_view text, FLNodePtr& tree) {
  return ParseText(text, nullptr, tree, [this]() -> FLNodePtr {
    NextToken();
    if (At(kEndOfText)) return nullptr;
    return At(kFunctionName) ? ParseCall() : ParseOperand();
  });
}

FLNodePtr FLFieldParser::ParseCall() {
  FLNodePtr call = TakeToken();
  FLWrapNode(call, kFunctionCall, FLValueType::kInvalid);
  if (!Accept(kOpenParen)) return call;

  // Empty parentheses leave `second` null. After a separator, ParseOperand insists on another
  // argument.
  if (!At(kCloseParen)) {
    FLChainBuilder arguments(kList);
    do {
      arguments.Append(ParseOperand());
    } while (Accept(kList));
    call->second = arguments.Finish();
  }
  call->span.end = Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end;
  return call;
}

FLNodePtr FLFieldParser::ParseOperand() {
  if (!At(kNumberLiteral) && !At(kStringLiteral) && !At(kField)) {
    ReportError(FormulaError::kExpressionExpected);
  }
  return TakeToken();
}

}  // namespace tsdb

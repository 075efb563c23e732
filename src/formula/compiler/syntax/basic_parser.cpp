/*
 * Reads Basic text by recursive descent, one token ahead: a method looks at the current token,
 * takes what belongs to it and leaves the next one current. ParseDefinition declares the result
 * variable, reads the body and appends a reference to that variable as the last item. Statements
 * form a kSequence chain, and blocks call ParseStatementList again for their bodies. Names are
 * declared as they are read, so the order of the text decides what is known at each point.
 */
#include "formula/compiler/syntax/basic_parser.h"

#include <utility>

#include "formula/compiler/syntax/names.h"
#include "formula/core/parse_list.h"

namespace tsdb {

using enum FLTokenKind;

// The shared parser takes its punctuation and keywords from here. Designated initializers must
// keep the order in which Spelling declares its members.
const FLFormParser::Spelling FLBasicSyntaxFormParser::kSpelling = {
    .openSubscript = kOpenParen,
    .closeSubscript = kCloseParen,
    .closeSubscriptExpected = FormulaError::kCloseParenthesisExpected,
    .assign = kEqual,
    .assignExpected = FormulaError::kEqualSignExpected,
    .loop = u"Loop",
    .to = u"To",
    .optional = u"Optional",
    .type = u"String",
};

FLBasicSyntaxFormParser::FLBasicSyntaxFormParser(FLFormulaInterface& host)
    : FLFormParser(host, FLSyntax::kBasic, kSpelling) {}

// The statements are followed by the result variable, at a place that takes no room in the text.
FLNodePtr FLBasicSyntaxFormParser::ParseDefinition() {
  const bool isFunction = definition()->IsCustomFunction();
  FLNodePtr result =
      FLNewVariableNode(isFunction ? definition()->GetName() : KStringW(kResultVariableName),
                        FLValueType::kUntyped, FLVariableScope::kLocal, {});
  // Declared before the first token is read, so that the body can assign to it without a
  // declaration of its own.
  Declare(*result);
  NextToken();
  SkipBlankLines();

  FLNodePtr tree = isFunction ? ParseFunctionDefinition(*result) : ParseFormulaBody();
  // A text with no statements has no tree, and gets no result variable either.
  if (!tree) return nullptr;
  result->span = {tree->span.end, tree->span.end};
  return Join(kSequence, std::move(tree), std::move(result));
}

FLNodePtr FLBasicSyntaxFormParser::ParseFormulaBody() {
  // Option is accepted only at the very start, as ParseStatement has no case for it and reports a
  // later one. The separator after it is not taken here: the statement list sees it as an empty
  // first statement.
  if (!At(kOption)) return ParseStatementList();

  FLChainBuilder statements(kSequence);
  statements.Append(ParseOptionStatement());
  if (At(kLineBreak) || At(kColon)) statements.Append(ParseStatementList());
  return statements.Finish();
}

FLNodePtr FLBasicSyntaxFormParser::ParseFunctionDefinition(FLParseTreeNode& result) {
  FLNodePtr function = FLNewNode(kFunction, ExpectKeyword(kFunction, u"Function"));
  Expect(kVariable, FormulaError::kWrongFunctionName, result.text);
  if (Accept(kOpenParen)) {
    if (!At(kCloseParen)) function->first = ParseParameterList();
    Expect(kCloseParen, FormulaError::kCloseParenthesisExpected);
  }
  if (Accept(kAs)) {
    result.type = ParseType();
    // Declared a second time, now with its type, before the body is read.
    Declare(result);
  }
  ExpectLineBreak();
  function->second = ParseStatementList();
  function->span.end = ExpectEnd(kFunction, u"End Function").end;
  SkipBlankLines();
  return function;
}

FLNodePtr FLBasicSyntaxFormParser::ParseParameter() {
  FLNodePtr variable = TakeNewName(FLVariableScope::kLocal);
  const bool isArray = Accept(kOpenParen);
  if (isArray) Expect(kCloseParen, FormulaError::kCloseParenthesisExpected);
  ExpectKeyword(kAs, u"As");
  const FLValueType type = ParseType();
  // `x() As Number` gives an array of numbers. The type is settled before Declare, and unlike in a
  // Dim it is required.
  variable->type = isArray ? FLArrayValueTypeOf(type) : type;
  Declare(*variable);
  return variable;
}

FLNodePtr FLBasicSyntaxFormParser::ParsePrimary() {
  if (At(kVariable)) return TakeToken();
  if (!At(kOpenParen)) return ParseCommonPrimary();

  const std::int32_t start = token().span.start;
  NextToken();
  FLNodePtr inner = RequireExpression();
  // Parentheses leave no node of their own; the inner expression just widens its span to take them
  // in.
  inner->span = {start, Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end};
  return inner;
}

FLNodePtr FLBasicSyntaxFormParser::ParseStatementList(Lines lines) {
  FLChainBuilder statements(kSequence);
  do {
    // Null for an empty statement, which adds nothing to the chain, so a list of blank lines comes
    // out as null. With kOne the loop stops at a line break without taking it.
    statements.Append(ParseStatement());
  } while (Accept(kColon) || (lines == Lines::kMany && Accept(kLineBreak)));
  return statements.Finish();
}

FLNodePtr FLBasicSyntaxFormParser::ParseStatement() {
  // clang-format off
  switch (token().kind) {
    case kVariable: case kLet: return ParseAssignment();
    case kFunctionName: case kCall: return ParseCallStatement();
    case kDim: case kLocal: case kGlobal: case kShared: return ParseDeclaration();
    case kRedim: return ParseRedim();
    case kIf: return ParseConditional();
    case kSelect: return ParseSelect();
    case kDo: return ParseDoLoop();
    case kWhile: return ParseWhileStatement();
    case kFor: return ParseForStatement();
    case kExit: return ParseExitStatement();
    case kRem:
      SkipComment();
      NextToken();
      return nullptr;
    // Words that end or divide a block are left in place. The list then finds no separator and
    // stops, and the method that opened the block checks whether the word is the one it needs.
    case kEndOfText: case kLineBreak: case kColon:
    case kElse: case kElseIf: case kEnd: case kLoop: case kWend: case kNext: case kCase:
      return nullptr;
    default: ReportError(FormulaError::kStatementExpected);
  }
  // clang-format on
}

FLNodePtr FLBasicSyntaxFormParser::ParseAssignment() {
  Accept(kLet);
  FLNodePtr target = TakeVariable();
  const bool isElement = Accept(kOpenParen);
  if (isElement) {
    // For `a(1, 2) = 3` the target becomes a list of the variable followed by its subscripts, and
    // the span is then stretched to the closing parenthesis.
    target = Join(kList, std::move(target), RequireExpressionList());
    target->span.end = Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end;
  }
  Expect(kEqual, FormulaError::kEqualSignExpected);
  return Join(isElement ? kElementAssign : kAssign, std::move(target), RequireExpression());
}

FLNodePtr FLBasicSyntaxFormParser::ParseCallStatement() {
  Accept(kCall);
  if (!At(kFunctionName)) ReportError(FormulaError::kFunctionExpected);
  return ParseCall();
}

FLNodePtr FLBasicSyntaxFormParser::ParseRedim() {
  NextToken();
  // Read once, so in `Redim Preserve a(5), b(3)` both arrays keep their contents.
  const FLTokenKind kind = Accept(kRedimPreserve) ? kRedimPreserve : kRedim;
  FLChainBuilder items(kSequence);
  do {
    FLNodePtr variable = TakeVariable();
    Expect(kOpenParen, FormulaError::kOpenParenthesisExpected);
    FLNodePtr item = Join(kind, std::move(variable), RequireExpression());
    item->span.end = Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end;
    items.Append(std::move(item));
  } while (Accept(kList));
  return items.Finish();
}

FLNodePtr FLBasicSyntaxFormParser::ParseDeclaration() {
  // ParseStatement comes here only on a scope keyword, so there is a scope to take; it holds for
  // every name in the list.
  const FLVariableScope scope = ParseScope().value();
  FLChainBuilder items(kSequence);
  do {
    items.Append(ParseDeclarator(scope));
  } while (Accept(kList));
  return items.Finish();
}

// name [([size])] [As type]
FLNodePtr FLBasicSyntaxFormParser::ParseDeclarator(FLVariableScope scope) {
  FLNodePtr variable = TakeNewName(scope);
  const bool isArray = Accept(kOpenParen);
  FLNodePtr size = isArray ? ParseExpression() : nullptr;
  if (isArray) Expect(kCloseParen, FormulaError::kCloseParenthesisExpected);

  // `Dim a(5)` is an error, while `Dim a()` passes as an array of untyped elements. `Dim a(5) As
  // Number` declares the array and then yields a node that sizes it; without a size the bare
  // variable is returned.
  if (size && !At(kAs)) ReportError(FormulaError::kSizeWithoutType);
  if (Accept(kAs)) variable->type = ParseType();
  if (isArray) variable->type = FLArrayValueTypeOf(variable->type);
  // Left until here so that the declared type includes the array form.
  Declare(*variable);
  return size ? Join(kRedimPreserve, std::move(variable), std::move(size)) : std::move(variable);
}

// The variable is untyped, and not yet declared.
FLNodePtr FLBasicSyntaxFormParser::TakeNewName(FLVariableScope scope) {
  // Checked before the token is taken, while it is still current. Declaring is up to the caller,
  // which learns the type later.
  RequireFreeName(FormulaError::kVariableAlreadyDeclared);
  FLNodePtr variable = FLNewVariableNode(token().text, FLValueType::kUntyped, scope, token().span);
  NextToken();
  return variable;
}

void FLBasicSyntaxFormParser::SkipBlankLines() {
  while (At(kLineBreak) || At(kRem)) {
    // The comment's text is skipped first, so that NextToken does not read words of it as tokens.
    if (At(kRem)) SkipComment();
    NextToken();
  }
}

void FLBasicSyntaxFormParser::ExpectLineBreak() {
  Expect(kLineBreak, FormulaError::kLineBreakExpected);
}

FLSourceSpan FLBasicSyntaxFormParser::ExpectEnd(FLTokenKind kind, std::u16string_view words) {
  // For "End Select" a missing End is reported with both words, while a wrong second word is
  // reported with "Select" alone, the part after the space. The span returned is that of the
  // second word, whose end closes the block.
  Expect(kEnd, FormulaError::kEndExpected, words);
  return ExpectKeyword(kind, words.substr(words.find(u' ') + 1));
}

}  // namespace tsdb

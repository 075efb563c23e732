#include "formula/compiler/syntax/tessera_parser.h"

#include <utility>

#include "formula/core/parse_list.h"

namespace tsdb {

using enum FLTokenKind;

const FLFormParser::Spelling FLTesseraSyntaxFormParser::kSpelling = {
    .openSubscript = kOpenBracket,
    .closeSubscript = kCloseBracket,
    .closeSubscriptExpected = FormulaError::kCloseBracketExpected,
    .assign = kAssign,
    .assignExpected = FormulaError::kAssignmentExpected,
    .loop = u"loop",
    .to = u"to",
    .optional = u"optional",
    .type = u"numberVar",
};

FLTesseraSyntaxFormParser::FLTesseraSyntaxFormParser(FLFormulaInterface& host)
    : FLFormParser(host, FLSyntax::kTessera, kSpelling) {}

FLNodePtr FLTesseraSyntaxFormParser::ParseDefinition() {
  NextToken();
  if (definition()->IsCustomFunction()) return ParseFunctionDefinition();
  if (!At(kOption)) return ParseStatementList();

  FLChainBuilder statements(kSequence);
  statements.Append(ParseOptionStatement());
  if (Accept(kSequence)) statements.Append(ParseStatementList());
  return statements.Finish();
}

FLNodePtr FLTesseraSyntaxFormParser::ParseFunctionDefinition() {
  FLNodePtr function = FLNewNode(kFunction, ExpectKeyword(kFunction, u"function"));
  Expect(kOpenParen, FormulaError::kOpenParenthesisExpected);
  if (!At(kCloseParen)) function->first = ParseParameterList();
  Expect(kCloseParen, FormulaError::kCloseParenthesisExpected);
  function->second = Required(ParseStatementList());
  function->span.end = function->second->span.end;
  return function;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseParameter() {
  return DeclareName(ParseVariableType(), FLVariableScope::kLocal);
}

FLNodePtr FLTesseraSyntaxFormParser::ParseStatementList() {
  FLChainBuilder statements(kSequence);
  do {
    statements.Append(ParseStatement());
  } while (Accept(kSequence));
  return statements.Finish();
}

FLNodePtr FLTesseraSyntaxFormParser::ParseStatement() {
  switch (token().kind) {
    case kDo: return ParseDoStatement();
    case kWhile: return ParseWhileStatement();
    case kFor: return ParseForStatement();
    case kExit: return ParseExitStatement();
    default: return ParseExpression();
  }
}

FLNodePtr FLTesseraSyntaxFormParser::ParseDoStatement() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kDoWhileLoop);
  loop->first = RequireStatement();
  ExpectKeyword(kWhile, u"while");
  loop->second = RequireExpression();
  loop->span.end = loop->second->span.end;
  return loop;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseWhileStatement() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kWhileLoop);
  loop->first = RequireExpression();
  ExpectKeyword(kDo, u"do");
  loop->second = RequireStatement();
  loop->span.end = loop->second->span.end;
  return loop;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseForStatement() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kFor);
  loop->first = ParseForHeader();
  ExpectKeyword(kDo, u"do");
  loop->second = RequireStatement();
  loop->span.end = loop->second->span.end;
  return loop;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseExitStatement() {
  FLNodePtr exit = TakeTokenAs(kExitLoop);
  if (At(kFor)) exit->kind = kExitFor;
  exit->span.end = ExpectKeyword(At(kFor) ? kFor : kWhile, u"while").end;
  return exit;
}

FLNodePtr FLTesseraSyntaxFormParser::ParsePrimary() {
  switch (token().kind) {
    case kVariable: return ParseVariableUse();
    case kOpenParen: return ParseParenthesized();
    case kOpenBracket: return ParseArrayLiteral();
    case kIf: return ParseConditional();
    case kSelect: return ParseSelect();
    case kRedim: return ParseRedim();
    case kShared:
    case kGlobal:
    case kLocal: return ParseDeclaration();
    default: return AtType() ? ParseDeclaration() : ParseCommonPrimary();
  }
}

// A variable or an element of one, and what is assigned to it, if anything.
FLNodePtr FLTesseraSyntaxFormParser::ParseVariableUse() {
  FLNodePtr target = TakeToken();
  if (At(kOpenBracket)) target = ParseSubscriptOf(std::move(target));
  if (!Accept(kAssign)) return target;

  const bool isElement = target->kind == kVariableSubscript;
  if (isElement) target->kind = kList;
  return Join(isElement ? kElementAssign : kAssign, std::move(target), RequireExpression());
}

FLNodePtr FLTesseraSyntaxFormParser::ParseParenthesized() {
  const std::int32_t start = token().span.start;
  NextToken();
  FLNodePtr inner = ParseStatementList();
  const std::int32_t end = Expect(kCloseParen, FormulaError::kCloseParenthesisExpected).end;
  if (inner) inner->span = {start, end};
  return inner;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseArrayLiteral() {
  FLNodePtr array = TakeTokenAs(kArrayLiteral);
  array->first = RequireExpressionList();
  array->span.end = Expect(kCloseBracket, FormulaError::kCloseBracketExpected).end;
  return array;
}

FLNodePtr FLTesseraSyntaxFormParser::ParseConditional() {
  const std::int32_t start = token().span.start;
  NextToken();
  FLNodePtr condition = RequireExpression();
  ExpectKeyword(kThen, u"then");
  ConditionalChain chain;
  chain.Add(start, std::move(condition), RequireStatement());
  return chain.Finish(Accept(kElse) ? RequireStatement() : nullptr);
}

FLNodePtr FLTesseraSyntaxFormParser::ParseSelect() {
  Selection selection;
  BeginSelect(selection);
  selection.selector = RequireExpression();
  while (At(kCase)) {
    const std::int32_t start = token().span.start;
    NextToken();
    FLNodePtr values = RequireExpressionList();
    Expect(kColon, FormulaError::kColonExpected);
    AddCase(selection, start, std::move(values), RequireStatement());
  }
  if (!Accept(kDefault)) return FinishSelect(selection, nullptr);

  Expect(kColon, FormulaError::kColonExpected);
  return FinishSelect(selection, RequireStatement());
}

FLNodePtr FLTesseraSyntaxFormParser::ParseRedim() {
  FLNodePtr redim = TakeTokenAs(kRedim);
  if (Accept(kRedimPreserve)) redim->kind = kRedimPreserve;
  redim->first = TakeVariable();
  Expect(kOpenBracket, FormulaError::kOpenBracketExpected);
  redim->second = RequireExpression();
  redim->span.end = Expect(kCloseBracket, FormulaError::kCloseBracketExpected).end;
  return redim;
}

// A declaration may be repeated with the same type; the variable keeps its first scope.
FLNodePtr FLTesseraSyntaxFormParser::ParseDeclaration() {
  const std::int32_t start = token().span.start;
  const FLVariableScope scope = ParseScope().value_or(
      definition()->IsCustomFunction() ? FLVariableScope::kLocal : FLVariableScope::kGlobal);
  const FLValueType type = ParseVariableType();
  FLNodePtr variable =
      At(kVariable) && token().type == type ? TakeToken() : DeclareName(type, scope);
  if (!Accept(kAssign)) return variable;

  FLNodePtr assignment = Join(kAssign, std::move(variable), RequireExpression());
  assignment->span.start = start;
  return assignment;
}

FLValueType FLTesseraSyntaxFormParser::ParseVariableType() {
  const FLValueType type = ParseType();
  return Accept(kArray) ? FLArrayValueTypeOf(type) : type;
}

FLNodePtr FLTesseraSyntaxFormParser::DeclareName(FLValueType type, FLVariableScope scope) {
  RequireFreeName(FormulaError::kRedeclaredWithOtherType);
  FLNodePtr variable = FLNewVariableNode(token().text, type, scope, token().span);
  Declare(*variable);
  NextToken();
  return variable;
}

}  // namespace tsdb

// Tessera syntax: statements are separated by semicolons, nearly all of them are expressions, and
// a formula has the value of its last.
#pragma once

#include "formula/compiler/syntax/form_parser.h"

namespace tsdb {

class FLTesseraSyntaxFormParser final : public FLFormParser {
 public:
  explicit FLTesseraSyntaxFormParser(FLFormulaInterface& host);

 private:
  static const Spelling kSpelling;

  FLNodePtr ParseDefinition() override;
  FLNodePtr ParsePrimary() override;
  FLNodePtr ParseParameter() override;

  FLNodePtr ParseFunctionDefinition();
  FLNodePtr ParseStatementList();
  FLNodePtr ParseStatement();
  FLNodePtr RequireStatement() { return Required(ParseStatement()); }
  FLNodePtr ParseDoStatement();
  FLNodePtr ParseWhileStatement();
  FLNodePtr ParseForStatement();
  FLNodePtr ParseExitStatement();

  FLNodePtr ParseVariableUse();
  FLNodePtr ParseParenthesized();
  FLNodePtr ParseArrayLiteral();
  FLNodePtr ParseConditional();
  FLNodePtr ParseSelect();
  FLNodePtr ParseRedim();
  FLNodePtr ParseDeclaration();
  FLValueType ParseVariableType();
  FLNodePtr DeclareName(FLValueType type, FLVariableScope scope);
};

}  // namespace tsdb

// Basic syntax: statements are separated by line breaks or colons and have no value; a formula has
// the value of its result variable, and a custom function that of the variable of its own name.
#pragma once

#include "formula/compiler/syntax/form_parser.h"

namespace tsdb {

class FLBasicSyntaxFormParser final : public FLFormParser {
 public:
  explicit FLBasicSyntaxFormParser(FLFormulaInterface& host);

 private:
  enum class Lines { kOne, kMany };

  static const Spelling kSpelling;

  // In basic_parser.cpp.
  FLNodePtr ParseDefinition() override;
  FLNodePtr ParsePrimary() override;
  FLNodePtr ParseParameter() override;

  FLNodePtr ParseFormulaBody();
  FLNodePtr ParseFunctionDefinition(FLParseTreeNode& result);
  FLNodePtr ParseStatementList(Lines lines = Lines::kMany);
  FLNodePtr ParseStatement();
  FLNodePtr ParseAssignment();
  FLNodePtr ParseCallStatement();
  FLNodePtr ParseRedim();
  FLNodePtr ParseDeclaration();
  FLNodePtr ParseDeclarator(FLVariableScope scope);
  FLNodePtr TakeNewName(FLVariableScope scope);
  void SkipBlankLines();
  void ExpectLineBreak();
  // `End` and the keyword of its block.
  FLSourceSpan ExpectEnd(FLTokenKind kind, std::u16string_view words);

  // In basic_blocks.cpp.
  FLNodePtr ParseBranch(Lines lines = Lines::kMany);
  FLNodePtr ParseConditional();
  FLNodePtr ParseSelect();
  FLNodePtr ParseDoLoop();
  FLNodePtr ParseLoopCondition();
  FLNodePtr ParseWhileStatement();
  FLNodePtr ParseForStatement();
  FLNodePtr ParseExitStatement();
};

}  // namespace tsdb

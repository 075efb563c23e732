// The grammar that both syntaxes share: expressions, and the shapes of their common statements.
#pragma once

#include <string_view>

#include "formula/compiler/syntax/parser.h"
#include "formula/core/nesting.h"

namespace tsdb {

class FLFormParser : public FLParser {
 public:
  // The tree is null for a formula without statements, and after a failure.
  Status ParseFormula(FLFormulaFieldDefinitionBaseInterface& definition, FLNodePtr& tree);

 protected:
  // How a syntax writes the things that differ in nothing else.
  struct Spelling {
    FLTokenKind openSubscript;
    FLTokenKind closeSubscript;
    Status closeSubscriptExpected;
    FLTokenKind assign;
    Status assignExpected;
    // Keywords, for the messages that miss them.
    std::u16string_view loop, to, optional, type;
  };

  // One level of a rule that may come back to itself.
  class Nested {
   public:
    explicit Nested(FLFormParser& parser) {
      if (level_.IsTooDeep()) parser.ReportError(FormulaError::kUnexpectedConstruct);
    }

   private:
    FLNestingLevel level_;
  };

  // Builds if ... else if ... else, of any length, from the left.
  class ConditionalChain {
   public:
    ConditionalChain() = default;
    ConditionalChain(const ConditionalChain&) = delete;
    ConditionalChain& operator=(const ConditionalChain&) = delete;

    bool empty() const { return !head_; }
    void Add(std::int32_t start, FLNodePtr condition, FLNodePtr then);
    // `otherwise` may be null.
    FLNodePtr Finish(FLNodePtr otherwise);

   private:
    FLNodePtr head_;
    FLNodePtr* open_ = &head_;
    std::int32_t end_ = 0;
  };

  // A select statement in the making: a chain of tests of a hidden variable.
  struct Selection {
    std::int32_t start = 0;
    FLNodePtr variable;
    FLNodePtr selector;  // until the first case has it
    ConditionalChain cases;
  };

  FLFormParser(FLFormulaInterface& host, FLSyntax syntax, const Spelling& spelling)
      : FLParser(host, syntax), spelling_(spelling) {}
  ~FLFormParser() = default;

  // Reads the first token, and then a formula or a custom function.
  virtual FLNodePtr ParseDefinition() = 0;
  virtual FLNodePtr ParsePrimary() = 0;
  // The variable of one parameter of a custom function, which it declares.
  virtual FLNodePtr ParseParameter() = 0;

  // In expressions.cpp. The Require... forms report an expression that is missing.
  FLNodePtr ParseExpression();
  FLNodePtr ParseExpressionList();
  FLNodePtr RequireExpression() { return Required(ParseExpression()); }
  FLNodePtr RequireExpressionList() { return Required(ParseExpressionList()); }
  // Nothing looser than + and -, so that it ends before a `to`.
  FLNodePtr RequireSum();
  FLNodePtr Required(FLNodePtr tree);
  // A literal, a field or a call.
  FLNodePtr ParseCommonPrimary();
  FLNodePtr ParseCall();
  // From the opening bracket to the closing one.
  FLNodePtr ParseSubscriptOf(FLNodePtr operand);

  // In form_parser.cpp.
  FLNodePtr ParseOptionStatement();
  FLNodePtr ParseParameterList();
  // From the counter to the step.
  FLNodePtr ParseForHeader();
  FLNodePtr TakeVariable();
  // A type keyword and, optionally, `range`.
  FLValueType ParseType();
  bool AtType() const;
  // The scope of shared, global or local, which it reads; otherwise none.
  std::optional<FLVariableScope> ParseScope();
  // Only a name that means nothing yet, or only a function, can become a variable's.
  void RequireFreeName(Status ifDeclared);

  void BeginSelect(Selection& selection);
  void AddCase(Selection& selection, std::int32_t start, FLNodePtr values, FLNodePtr statement);
  FLNodePtr FinishSelect(Selection& selection, FLNodePtr otherwise);

  // A node that spans its two children.
  static FLNodePtr Join(FLTokenKind kind, FLNodePtr first, FLNodePtr second);
  // The literal True, taking no room behind `node`.
  static FLNodePtr TrueAfter(const FLParseTreeNode& node);

 private:
  FLNodePtr ParseOperators(int loosestLevel);
  FLNodePtr ParsePrefixed();
  FLNodePtr TakePrefixOperator();
  // These add whatever powers or subscripts follow to a tree that has been parsed, and may be null.
  FLNodePtr ParsePower(FLNodePtr tree);
  FLNodePtr ParseSubscript(FLNodePtr tree);

  const Spelling& spelling_;
  int selectCount_ = 0;
};

}  // namespace tsdb

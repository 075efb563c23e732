// What all parsers share: the tokenizer, the variables declared so far, and how a parse fails.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formula/compiler/syntax/formula_stream.h"
#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {

// A rule answers the tree it has built, or null where its construct does not start. The first error
// ends the parse, so ReportError does not return and no rule needs to pass a failure on.
class FLParser {
 public:
  FLParser(const FLParser&) = delete;
  FLParser& operator=(const FLParser&) = delete;

  // Has each token that is read from now on appended to `tokens`, unless that is null.
  void KeepTokensIn(std::vector<FLToken>* tokens) { keptTokens_ = tokens; }

 protected:
  struct Variable {
    FLValueType type;
    FLVariableScope scope;
  };

  FLParser(FLFormulaInterface& host, FLSyntax syntax) : host_(host), syntax_(syntax) {}
  ~FLParser() = default;

  // Has `rule`, which must read the first token itself, parse the whole of the text. `definition`
  // may be null. After a failure, which is recorded as a formula error, the tree is null.
  template <class Rule>
  Status ParseText(std::u16string_view text, FLFormulaFieldDefinitionBaseInterface* definition,
                   FLNodePtr& tree, Rule rule) {
    tree.reset();
    stream_ = FLFormulaStream(text);
    definition_ = definition;
    const Status status = CKGuard([&] {
      try {
        tree = Complete(rule());
        return kOk;
      } catch (const SyntaxError& error) {
        return error.status;
      }
    });
    token_ = {};
    variables_.clear();
    return status;
  }

  FLFormulaFieldDefinitionBaseInterface* definition() const { return definition_; }

  const FLToken& token() const { return token_; }
  bool At(FLTokenKind kind) const { return token_.kind == kind; }
  void NextToken();
  // Drops the rest of the line, up to its line break.
  void SkipComment();

  // Each of these moves on to the next token, Accept only from one of that kind.
  bool Accept(FLTokenKind kind);
  FLSourceSpan Expect(FLTokenKind kind, Status error, std::u16string_view text = {});
  FLSourceSpan ExpectKeyword(FLTokenKind kind, std::u16string_view keyword);
  FLNodePtr TakeToken();
  FLNodePtr TakeTokenAs(FLTokenKind kind);

  // The variable is known from the next token that is read.
  void Declare(const FLToken& variable);
  void Forget(const FLToken& variable);

  // At the current token, unless a span is given.
  [[noreturn]] void ReportError(Status error, std::u16string_view text = {});
  [[noreturn]] void ReportError(Status error, FLSourceSpan span, std::u16string_view text = {});

 private:
  struct SyntaxError {
    Status status;
  };

  // Makes sure that nothing follows the tree and that it is not too deep.
  FLNodePtr Complete(FLNodePtr tree);
  void CheckDepth(const FLParseTreeNode* node);

  // In tokenizer.cpp.
  bool IsBasic() const { return syntax_ == FLSyntax::kBasic; }
  void SkipWhiteSpace();
  bool SkipLineContinuation();
  bool AtComment() const;
  void ReadToken();
  void ReadPunctuation();
  void ReadNumber();
  void ReadString();
  void ReadDateTime();
  void ReadFieldName();
  void ReadIdentifier();
  struct Enclosure;
  void ReadEnclosed(const Enclosure& enclosure);
  [[noreturn]] void RefuseToken(Status error);

  bool LookUpKeyword();
  bool LookUpTruthValue();
  bool LookUpVariable();
  bool LookUpFunctionName();
  bool LookUpCustomFunction();
  bool LookUpUserFunction();
  bool BecomeFunctionName(FLCallee callee);

  FLFormulaInterface& host_;
  const FLSyntax syntax_;
  FLFormulaFieldDefinitionBaseInterface* definition_ = nullptr;
  FLFormulaStream stream_;
  FLToken token_;
  std::vector<FLToken>* keptTokens_ = nullptr;
  std::unordered_map<std::u16string, Variable> variables_;  // by FLVariableKey
};

}  // namespace tsdb

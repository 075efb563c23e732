// Rewrites the texts of formulas when something that they name is given a new name.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "formula/compiler/syntax/formula_parser.h"

namespace tsdb {

// The host adds its definitions and calls RenameAll while it still knows the old name, since each
// text is parsed again. Nothing in a text changes but the name.
class FLRenamer {
 public:
  using Definition = FLFormulaFieldDefinitionBaseInterface;

  FLRenamer(const FLRenamer&) = delete;
  FLRenamer& operator=(const FLRenamer&) = delete;
  virtual ~FLRenamer() = default;

  // Holds a use of the definition, and has it compiled if it has no code. One that does not compile
  // is left as it is.
  void AddDefinition(Definition& definition);

  // A formula that fails keeps its text, and the others are still renamed. Answers the first
  // failure, which is then the thread's current error.
  virtual Status RenameAll();

 protected:
  struct ParsedText {
    FLNodePtr tree;
    std::vector<FLToken> tokens;  // in the order of the text
  };

  // `newText` is the new name as it is to be written.
  FLRenamer(FLFormulaInterface& host, KStringW oldName, KStringW newText)
      : parser_(host), oldName_(std::move(oldName)), newText_(std::move(newText)) {}

  const KStringW& oldName() const { return oldName_; }

  // The string literals with the old name that are the argument of one of the functions.
  std::vector<FLSourceSpan> FindArguments(const ParsedText& text,
                                          std::span<const FLFunctionId> functions) const;

 private:
  // Whether the compiled definition may hold the old name, and where it does.
  virtual bool Concerns(Definition& definition) const = 0;
  virtual std::vector<FLSourceSpan> FindNames(const Definition& definition,
                                              const ParsedText& text) const = 0;

  std::vector<Definition*> InDependencyOrder() const;
  Status RenameInFormula(Definition& definition) const;

  FLFormulaParser parser_;
  KStringW oldName_;
  KStringW newText_;
  std::vector<FLFieldUse> definitions_;
};

}  // namespace tsdb

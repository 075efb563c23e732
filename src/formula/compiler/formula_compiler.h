// Compiling formulas: what hosts see of the compiler.
#pragma once

#include <memory>
#include <string_view>

#include "formula/core/formula_interface.h"

namespace tsdb {

struct FLParseTreeNode;

struct FLCompileOptions {
  // Without it a formula has the same value, and computes all of it in every run.
  bool foldConstants = true;
};

// Each operation answers its first error, which is also the thread's current error, and throws
// nothing. It keeps no state, so the host may start another while it answers a question of this
// one.
class FLFormulaCompiler {
 public:
  explicit FLFormulaCompiler(FLFormulaInterface& host) : host_(host) {}

  // Marks every definition of the host as not compiled.
  void Initialize();

  void SetOptions(FLCompileOptions options) { options_ = options; }

  // Gives the definition its code, type, length, references and dependencies, after compiling the
  // formulas that it names where they are not compiled. A failure leaves it without code.
  Status CompileFormula(FLFormulaFieldDefinitionBaseInterface& definition);
  // The same, and a result of another type is a failure.
  Status CompileAndCheckKind(FLFormulaFieldDefinitionBaseInterface& definition, DbValueType type);
  Status CompileCondition(FLFormulaFieldDefinitionBaseInterface& definition);

  // Types a parsed call as a part of the definition; a summary becomes the host's field for it.
  Status CheckParsedTree(FLFormulaFieldDefinitionBaseInterface& definition,
                         std::unique_ptr<FLParseTreeNode>& call);

  // The field that a text names: in braces, or as a summary, a special field or GroupName.
  Status FindField(std::u16string_view text, FLFieldUse& field);

 private:
  FLFormulaInterface& host_;
  FLCompileOptions options_;
};

// A compiler that has been initialised.
std::unique_ptr<FLFormulaCompiler> FLMakeFormulaCompiler(FLFormulaInterface& host);

}  // namespace tsdb

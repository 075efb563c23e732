// One compile of one definition: from its text to the byte code, and all else that the definition
// is told about itself.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "formula/compiler/check/reference_collector.h"
#include "formula/compiler/check/type_checker.h"
#include "formula/compiler/formula_compiler.h"
#include "formula/core/byte_code.h"

namespace tsdb {

// Serves a single request; FLFormulaCompiler says what each does.
class FLFormCompiler final : private FLTypeChecker {
 public:
  // `parent` is the compile that needs this definition compiled first.
  FLFormCompiler(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface& definition,
                 FLCompileOptions options, FLFormCompiler* parent = nullptr);

  Status CompileFormula();
  Status CompileAndCheckKind(DbValueType type);
  Status CompileCondition();
  Status CheckParsedTree(FLNodePtr& call);

 private:
  // In form_compiler.cpp.
  bool Compile();
  bool CheckFormula(FLNodePtr& tree);
  bool DescribeForExpert(FLParseTreeNode* tree);
  bool Simplify(FLNodePtr& tree);
  bool DeduceResultSize(FLParseTreeNode& tree, const FLReferenceCollector& references);
  bool RegisterCustomFunction(FLNodePtr& tree);
  void HandOver(std::unique_ptr<FLByteCode> code, const FLReferenceCollector& references);
  void HandOverDependencies(bool hasCode);
  // Whether the formula compiled to another type than that; it has no code then.
  bool CompilesToOtherType(DbValueType type);

  // In referenced_formulas.cpp.
  bool CheckReferencedFormula(FLFormulaFieldDefinitionBaseInterface& formula,
                              const FLParseTreeNode& at) override;
  Status CompileReferenced(FLFormulaFieldDefinitionBaseInterface& formula);
  bool IsCompiling(const FLFormulaFieldDefinitionBaseInterface& formula) const;
  bool LeadsBackHere(FLFormulaFieldDefinitionBaseInterface& formula);

  FLFormulaFieldDefinitionBaseInterface& formula_;
  const FLCompileOptions options_;
  FLFormCompiler* const parent_;
  FLFormCompiler& outermost_;

  DbValueType resultType_ = kDbUnset;
  std::int32_t resultSize_ = 0;

  // The compiled formulas that do not lead back to this one.
  std::unordered_set<const FLFormulaFieldDefinitionBaseInterface*> visited_;
  // Of the outermost compile only: the formulas that have failed, and need no second try.
  std::unordered_map<const FLFormulaFieldDefinitionBaseInterface*, Status> failures_;
};

}  // namespace tsdb

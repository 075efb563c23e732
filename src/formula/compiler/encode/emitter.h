// One pass of the encoder over a tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/compiler/encode/code_output.h"
#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

// The code of every node, statements included, leaves one value on the stack.
class FLEmitter {
 public:
  FLEmitter(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface& definition,
            FLCodeOutput& out)
      : host_(host), definition_(definition), out_(out) {}

  // Answers the first failure.
  Status EmitTree(const FLParseTreeNode& tree);

 private:
  // A loop or a function, while the code that Exit may leave is emitted.
  struct ExitTarget {
    std::size_t held;                   // the values that stay on the stack
    std::vector<FLCodeOffset> jumps{};  // still to be aimed at its end
  };

  // In emitter.cpp.
  void EmitNode(const FLParseTreeNode& node);
  void EmitOperands(const FLParseTreeNode& first, const FLParseTreeNode* second);
  std::uint16_t EmitList(const FLParseTreeNode* list);
  void EmitLiteral(const FLParseTreeNode& literal);
  template <class Bound>
  void EmitRangeLiteral(FLOpcode opcode, const FLParseTreeNode& literal);
  void EmitOperator(const FLParseTreeNode& node);
  void EmitRead(const FLParseTreeNode& read);
  void EmitStore(FLOpcode opcode, const FLParseTreeNode& node);
  void EmitFunctionCall(const FLParseTreeNode& call);
  FLFormulaVariableInterface* LookUp(const FLParseTreeNode& variable);
  std::uint16_t CountOf(const FLParseTreeNode* list);
  void Fail(Status error, const FLParseTreeNode& at);

  // In emit_control.cpp.
  void EmitSequence(const FLParseTreeNode& sequence);
  void EmitDiscarded(const FLParseTreeNode* statements);
  void EmitLogical(const FLParseTreeNode& node);
  void EmitConditional(const FLParseTreeNode& conditional);
  void EmitWhile(const FLParseTreeNode& loop);
  void EmitDoWhile(const FLParseTreeNode& loop);
  void EmitFor(const FLParseTreeNode& loop);
  void EmitBody(const FLParseTreeNode* body, ExitTarget*& innermost, ExitTarget& target);
  void EmitExit(const FLParseTreeNode& exit);
  void EmitCustomFunction(const FLParseTreeNode& function);
  void EmitCustomFunctionPrologue(const FLParseTreeNode* parameters);
  void EmitPop(std::size_t count);
  void PatchJumps(const ExitTarget& target);

  FLFormulaInterface& host_;
  FLFormulaFieldDefinitionBaseInterface& definition_;
  FLCodeOutput& out_;
  Status error_ = kOk;

  // The values that lie on the stack for enclosing constructs: earlier operands and arguments, and
  // the counter, end and step of each For loop. An Exit pops those that its target does not keep.
  std::size_t held_ = 0;
  ExitTarget* loop_ = nullptr;
  ExitTarget* forLoop_ = nullptr;
  ExitTarget* function_ = nullptr;
};

}  // namespace tsdb

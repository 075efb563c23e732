// Works out how many bytes the strings of a formula can take, so that the host can size its field.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

// Follows the tree in the order in which it runs, and keeps the most that each variable can hold
// at that point. A size counts the terminator; that of an array is its longest element's.
class FLDeducer {
 public:
  // Sizes every node that is a string or an array of strings. `variables` are those that the tree
  // names. A failure is recorded as a formula error.
  static Status Deduce(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface& definition,
                       const FLFormulaVariableInterfaceSet& variables, FLParseTreeNode& tree);

 private:
  using Definition = FLFormulaFieldDefinitionBaseInterface;
  using Node = FLParseTreeNode;
  using Size = std::int32_t;
  using ArgumentSizes = std::vector<Size>;

  // What the deducer of a formula shares with those of the custom functions that it reaches.
  struct Shared {
    FLFormulaInterface& host;
    Status error = kOk;  // the first
    std::map<const Definition*, std::map<ArgumentSizes, Size>> callSizes{};
  };

  FLDeducer(Shared& shared, Definition& definition) : shared_(shared), definition_(definition) {}

  // In deducer.cpp.
  void Walk(Node* node);
  void WalkChain(Node& chain);
  void WalkChildren(Node& node);
  void WalkLoop(Node& loop);
  std::int64_t SizeOf(const Node& node);
  void Fail(const Node& at);

  // In variable_sizes.cpp.
  void Declare(const FLFormulaVariableInterface* variable);
  // After a failure, a size that belongs to no variable.
  Size& VariableSize(const Node& variable);
  Size& VariableSize(std::u16string_view name, FLVariableScope scope, const Node& at);
  void Store(const Node& variable, Size size);
  void Assign(const Node& variable, const Node& value);
  void AssignElement(const Node& variable, const Node& value);
  void ForgetVariablesOf(const Definition& formula);

  // In call_sizes.cpp.
  std::int64_t SizeOfCall(const Node& call);
  Size SizeOfCustomCall(const Node& call);
  Size SizeOfBody(Node& body, const ArgumentSizes& arguments);
  void BindParameters(const Node* parameters);
  void NoteExit(const Node& exit);

  Shared& shared_;
  Definition& definition_;

  std::unordered_map<const FLFormulaVariableInterface*, Size> variableSizes_;
  Size noVariableSize_ = 0;
  bool hasNonLocalVariables_ = false;
  int loopDepth_ = 0;
  int branchDepth_ = 0;  // of branches, and of operands that a run may skip

  // In the body of a custom function.
  const ArgumentSizes* arguments_ = nullptr;
  Size exitSize_ = 0;                 // of the result, at any Exit Function
  const Node* exitInLoop_ = nullptr;  // to be noted when the outermost loop has been walked
};

}  // namespace tsdb

// Gives every node of a parsed tree its type, and makes every implicit conversion a node.
#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "formula/compiler/compiler.h"
#include "formula/runtime/builtins/builtin.h"

namespace tsdb {

// The message that asks for a value of that type.
Status FLRequiredTypeMessage(FLValueType type);

// Whether values of the two types can be converted to a common one.
bool FLAreCompatible(FLValueType a, FLValueType b);

// An operation that is given a node's place, and not the node, may put another node there. A
// failure leaves the tree partly rewritten.
class FLTypeChecker : public FLCompiler {
 public:
  // Types a whole tree, which must not be null, as a value.
  bool CheckTree(FLNodePtr& tree);
  // Null is accepted.
  bool CheckExpression(FLNodePtr& slot);
  bool CheckField(FLParseTreeNode& field);
  // Gives a node the type of a host's value, or reports that formulas have none for it.
  bool SetHostType(FLParseTreeNode& node, DbValueType type);
  // For an array literal whose elements are typed.
  bool CheckArrayLiteral(FLParseTreeNode& array);

  // Makes a variable, also one that ends a sequence, stand for its value.
  static void MakeVariableRead(FLNodePtr& slot);
  static void MakeListVariableReads(FLNodePtr& list);

  // In conversions.cpp. A value that has the wanted form stays as it is.
  enum class TimeOfDay { kStart, kEnd };
  bool ToArray(FLNodePtr& slot);
  bool ToRange(FLNodePtr& slot);
  bool ToCurrency(FLNodePtr& slot);
  bool ToDateTime(FLNodePtr& slot, TimeOfDay time = TimeOfDay::kStart);
  // Both become currency if one is; otherwise date-times if one is.
  bool Promote(FLNodePtr& left, FLNodePtr& right, TimeOfDay rightTime = TimeOfDay::kStart);
  bool PromoteCurrency(FLNodePtr& left, FLNodePtr& right);
  // Converts the value as far as the language does by itself, and then requires the type.
  bool Coerce(FLValueType type, FLNodePtr& slot);
  bool RequireType(FLValueType type, const FLParseTreeNode& node);
  // Converts the values, of which there must be one, to the narrowest type that holds them all.
  bool Unify(std::span<FLNodePtr* const> values);

 protected:
  using FLCompiler::FLCompiler;
  ~FLTypeChecker() = default;

  // In calls.cpp.
  virtual bool CheckFunctionCall(FLNodePtr& call);
  virtual bool GetFieldValueType(FLParseTreeNode& field);
  // Makes sure that a formula or custom function named at `at` is compiled and leads to no circle.
  virtual bool CheckReferencedFormula(FLFormulaFieldDefinitionBaseInterface& formula,
                                      const FLParseTreeNode& at) = 0;

 private:
  bool CheckChain(FLParseTreeNode& chain);
  bool CheckComposite(FLNodePtr& slot);
  void ApplyFixedType(FLParseTreeNode& variable) const;

  // In statements.cpp. The node's children are typed.
  bool CheckBranches(FLParseTreeNode& branches);
  bool CheckAssignment(FLParseTreeNode& assignment);
  bool CheckElementAssignment(FLParseTreeNode& assignment);
  bool CheckRedim(FLParseTreeNode& redim);
  bool CheckForControl(FLParseTreeNode& control);
  bool CheckFor(FLParseTreeNode& loop);
  bool CheckLoop(FLParseTreeNode& loop, FLNodePtr& condition, FLNodePtr& body);
  bool CheckValue(FLValueType type, FLNodePtr& slot);
  bool CheckTarget(const FLParseTreeNode& target);
  bool RetypeVariable(FLParseTreeNode& variable, const FLParseTreeNode& value);

  // In calls.cpp.
  bool CheckArguments(FLNodePtr& list, FLArgumentForm form);

  // The types that untyped variables took at their first assignment, by FLVariableKey.
  std::unordered_map<std::u16string, FLValueType> fixedTypes_;
};

// In operators.cpp: the rule of an operator whose operands are typed. Any other node is refused.
bool FLCheckOperator(FLTypeChecker& checker, FLNodePtr& slot);

}  // namespace tsdb

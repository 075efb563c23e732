// The tree that the parsers build, the type checker and the simplifier rewrite, and the encoder
// turns into byte code. token_kind.h says what the children of each kind are.
//
// Sequences and lists lean to the right and may be of any length, so a walk must follow them in a
// loop. Any other nesting is bounded (see nesting.h) and may be walked by recursion.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "formula/core/field_definition.h"
#include "formula/core/function_id.h"
#include "formula/core/report_alert.h"
#include "formula/core/token_kind.h"
#include "formula/core/value_type.h"
#include "formula/core/values.h"
#include "formula/core/variable_interfaces.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// The characters of a formula's text from `start` up to `end`.
struct FLSourceSpan {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

template <class Bound>
struct FLRangeLiteral {
  Bound lower{};
  Bound upper{};
  FLRangeBits bits = kBothIncluded;
};

// What a function name stands for.
struct FLCallee {
  FLFunctionId id{};
  std::uint16_t userFunction = 0;  // kUserFunction: its index
  FLFieldUse customFunction;       // kCustomFunction: its definition
};

using FLPayload =
    std::variant<std::monostate,
                 double,        // number or currency, scaled
                 bool,          // boolean
                 std::int32_t,  // whole number (not scaled), date or time
                 CKDateTime,    // date-time
                 FLRangeLiteral<double>, FLRangeLiteral<std::int32_t>, FLRangeLiteral<CKDateTime>,
                 FLRangeLiteral<KStringW>, FLVariableScope, FLCallee, FLFieldUse, FLAlertRef>;

// A token, and equally a node without its children.
struct FLToken {
  // The payload, which must be of the type that the kind calls for.
  template <class Value>
  const Value& As() const {
    return std::get<Value>(payload);
  }
  double number() const { return As<double>(); }
  FLVariableScope scope() const { return As<FLVariableScope>(); }
  const FLCallee& callee() const { return As<FLCallee>(); }
  FLFieldDefinitionInterface& field() const { return *As<FLFieldUse>(); }
  FLReportAlertInterface& alert() const { return *As<FLAlertRef>(); }

  FLTokenKind kind = FLTokenKind::kInvalid;
  FLValueType type = FLValueType::kInvalid;
  std::int32_t size = 0;  // the most bytes that a string can take, its terminator included
  FLSourceSpan span;
  KStringW text;  // a name as it was written, or the value of a string literal
  FLPayload payload;
};

struct FLParseTreeNode;
using FLNodePtr = std::unique_ptr<FLParseTreeNode>;

struct FLParseTreeNode : FLToken {
  FLParseTreeNode() = default;
  explicit FLParseTreeNode(FLToken token) : FLToken(std::move(token)) {}
  // Takes no stack, however deep the tree.
  ~FLParseTreeNode();

  FLNodePtr Clone() const;
  void SwapChildren() { first.swap(second); }

  bool IsLiteral() const;
  // A literal, or a list of literals.
  bool IsLiteralList() const;
  // A literal, or an array of literals.
  bool IsConstant() const;
  // A literal, a field, an alert or a name.
  bool IsLeaf() const;
  // The node below any conversions; this one when it is none.
  const FLParseTreeNode& Unconverted() const;

  FLNodePtr first;
  FLNodePtr second;
};

FLNodePtr FLNewNode(FLTokenKind kind, FLSourceSpan span, FLNodePtr first = nullptr,
                    FLNodePtr second = nullptr);
FLNodePtr FLNewNode(FLToken token);

// `kind` is that of a literal other than a string; it also gives the node its type.
FLNodePtr FLNewLiteral(FLTokenKind kind, FLPayload value, FLSourceSpan span);
FLNodePtr FLNewNumberLiteral(double scaled, FLSourceSpan span);
FLNodePtr FLNewBooleanLiteral(bool value, FLSourceSpan span);
FLNodePtr FLNewStringLiteral(KStringW text, FLSourceSpan span);
FLNodePtr FLNewVariableNode(KStringW name, FLValueType type, FLVariableScope scope,
                            FLSourceSpan span);
FLNodePtr FLNewFieldNode(FLFieldDefinitionInterface& field, FLSourceSpan span);
FLNodePtr FLNewAlertNode(FLReportAlertInterface& alert, FLSourceSpan span);

// The size of a string literal.
inline std::int32_t FLStringSize(std::u16string_view text) {
  return static_cast<std::int32_t>((text.size() + 1) * sizeof(char16_t));
}

// The type of a literal of that kind; kInvalid for any other kind.
FLValueType FLLiteralType(FLTokenKind kind);

// Puts a new node, of the same span, in the place of `slot`'s and makes that one its first child.
void FLWrapNode(FLNodePtr& slot, FLTokenKind kind, FLValueType type);

// The value of a scaled number that is whole and fits 32 bits.
std::optional<std::int32_t> FLWholeNumberOf(double scaled);
// These turn a number literal, or a `to` between two of them, into its whole-number form. They
// answer false, and change nothing, for a fraction and for any other node.
bool FLToWholeNumberLiteral(FLParseTreeNode& node);
bool FLToWholeNumberRange(FLParseTreeNode& node);

// Calls `visit` with each node, a parent before its first and that before its second child, until
// one call answers false. Answers whether all nodes were visited. Takes no stack.
template <class Node, class Visit>
bool FLForEachNode(Node* root, Visit visit) {
  std::vector<Node*> postponed;
  for (Node* node = root; node;) {
    if (!visit(*node)) return false;
    if (node->first && node->second) postponed.push_back(node->second.get());
    node = node->first ? node->first.get() : node->second.get();
    if (!node && !postponed.empty()) {
      node = postponed.back();
      postponed.pop_back();
    }
  }
  return true;
}

}  // namespace tsdb

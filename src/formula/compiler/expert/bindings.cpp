/*
 * Makes bindings from the arguments of a call, and copies each value binding with its own kind and
 * its own clone of the value.
 */
#include "formula/compiler/expert/bindings.h"

#include "foundation/messages/formula_messages.h"
#include "foundation/messages/message_format.h"

namespace tsdb {

FormulaExpertBindingPtr FormulaExpertBinding::CreateFromNode(const FLParseTreeNode& argument) {
  const FLParseTreeNode& node = argument.Unconverted();
  if (node.kind == FLTokenKind::kField) {
    return std::make_unique<FormulaExpertFieldBinding>(node.field());
  }
  FormulaExpertValuePtr value = FormulaExpertValue::CreateFromNode(node);
  // A value binding must not hold null, so an argument that gives no value gives no binding
  // either.
  return value ? std::make_unique<FormulaExpertEnteredValueBinding>(std::move(value)) : nullptr;
}

FormulaExpertBindingPtr FormulaExpertEnteredValueBinding::Clone() const {
  return std::make_unique<FormulaExpertEnteredValueBinding>(value().Clone());
}

FormulaExpertBindingPtr FormulaExpertDefaultValueBinding::Clone() const {
  return std::make_unique<FormulaExpertDefaultValueBinding>(value().Clone());
}

FormulaExpertBindingPtr FormulaExpertOptionalValueBinding::Clone() const {
  return std::make_unique<FormulaExpertOptionalValueBinding>(value().Clone());
}

// The prefix is for display only: GetFormulaText comes from the base class and leaves it out.
KStringW FormulaExpertOptionalValueBinding::GetDisplayText() const {
  KStringW prefix;
  CKStrLoadString(prefix, FormulaError::kOptionalValuePrefix);
  return prefix + value().GetDisplayText();
}

}  // namespace tsdb

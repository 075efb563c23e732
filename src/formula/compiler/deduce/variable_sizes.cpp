// How FLDeducer keeps track of variables.

#include <algorithm>
#include <unordered_set>

#include "formula/compiler/deduce/deducer.h"

namespace tsdb {

// Any formula may have left any value in a variable that is not local.
void FLDeducer::Declare(const FLFormulaVariableInterface* variable) {
  if (!variable || !FLIsSizedValueType(variable->GetValueType())) return;
  const bool isLocal = variable->GetScope() == FLVariableScope::kLocal;
  variableSizes_[variable] = isLocal ? FLStringSize({}) : kMaxStringSize;
  hasNonLocalVariables_ |= !isLocal;
}

FLDeducer::Size& FLDeducer::VariableSize(const Node& variable) {
  return VariableSize(variable.text, variable.scope(), variable);
}

FLDeducer::Size& FLDeducer::VariableSize(std::u16string_view name, FLVariableScope scope,
                                         const Node& at) {
  const auto found = variableSizes_.find(
      shared_.host.GetVariableManager()->FindVariable(name, scope, &definition_));
  if (found != variableSizes_.end()) return found->second;
  Fail(at);
  return noVariableSize_;
}

// Where a run may skip the store, the variable may keep what it had.
void FLDeducer::Store(const Node& variable, Size size) {
  Size& known = VariableSize(variable);
  known = loopDepth_ > 0 || branchDepth_ > 0 ? std::max(known, size) : size;
}

// In a loop, any value but a literal may grow from round to round.
void FLDeducer::Assign(const Node& variable, const Node& value) {
  const bool mayGrow = loopDepth_ > 0 && value.kind != FLTokenKind::kStringLiteral;
  Store(variable, mayGrow ? kMaxStringSize : value.size);
}

void FLDeducer::AssignElement(const Node& variable, const Node& value) {
  const Size otherElements = VariableSize(variable);
  Assign(variable, value);
  Size& known = VariableSize(variable);
  known = std::max(known, otherElements);
}

// The host may run a formula, and those that it names, at the moment when its value is read.
void FLDeducer::ForgetVariablesOf(const Definition& formula) {
  if (!hasNonLocalVariables_) return;
  std::unordered_set<const Definition*> visited;
  for (std::vector pending = {&formula}; !pending.empty();) {
    const Definition& next = *pending.back();
    pending.pop_back();
    if (!visited.insert(&next).second) continue;

    for (std::size_t i = 0; i < next.GetReferencedVariableCount(); ++i) {
      const auto found = variableSizes_.find(next.GetReferencedVariable(i));
      if (found != variableSizes_.end()) found->second = kMaxStringSize;
    }
    for (std::size_t i = 0; i < next.GetReferencedFieldCount(); ++i) {
      FLFieldDefinitionInterface* field = next.GetReferencedField(i);
      if (field && field->IsFormulaDefinition()) pending.push_back(field->AsFormulaDefinition());
    }
  }
}

}  // namespace tsdb

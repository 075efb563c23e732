/*
 * Stores variable values in slots numbered by variable serial, and keeps a two-way link: a filled
 * slot points at its variable, and the variable lists the state as a dependent. Creating a value
 * ties both ends, and removing or clearing unties both. A variable's deletion comes back through
 * Update, which empties the state. The interface methods cast their argument and forward to the
 * typed ones.
 */
#include "formula/core/formula_state.h"

#include <algorithm>

#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

// The engine knows no variables but those that the manager made.
FLFormulaVariable& VariableOf(FLFormulaVariableInterface& variable) {
  return static_cast<FLFormulaVariable&>(variable);
}

}  // namespace

// Copies the buffer alone; variable_ stays, so the value goes on belonging to its own variable.
Status FLFormulaVarValue::CopyVarValueFrom(const FLFormulaVarValue& source) {
  return CKGuard([&] {
    buffer_ = source.buffer_;
    return kOk;
  });
}

Status FLUFLState::ClearState(std::uint32_t /*job*/) {
  data_ = std::vector<std::byte>();
  return kOk;
}

FLFormulaVarValue* FLFormulaState::FindValue(const FLFormulaVariable& variable) const {
  const std::size_t serial = variable.GetSerial();
  FLFormulaVarValue* holder = serial < holders_.size() ? holders_[serial].get() : nullptr;
  // The pointer check rejects a slot that RemoveValue emptied, and a variable of another manager
  // that happens to have the same serial.
  return holder && holder->variable_ == &variable ? holder : nullptr;
}

FLFormulaVarValue& FLFormulaState::GetOrCreateValue(FLFormulaVariable& variable) {
  FLFormulaVarValue* value = FindValue(variable);
  return value ? *value : CreateValue(variable);
}

FLFormulaVarValue& FLFormulaState::CreateValue(FLFormulaVariable& variable) {
  // With 2 slots and serial 5 this grows to 6; slots 2 to 4 stay null until their variables need
  // them.
  if (holders_.size() <= variable.GetSerial()) holders_.resize(variable.GetSerial() + 1);
  std::unique_ptr<FLFormulaVarValue>& holder = holders_[variable.GetSerial()];
  if (!holder) holder = std::make_unique<FLFormulaVarValue>();

  // Registered before the slot is marked as filled: if this throws, FindValue still reports no
  // value.
  variable.AddDependent(*this);
  holder->variable_ = &variable;
  return *holder;
}

bool FLFormulaState::RemoveValue(FLFormulaVariable& variable) {
  FLFormulaVarValue* value = FindValue(variable);
  if (!value) return false;
  value->variable_ = nullptr;
  // CreateValue reuses the holder as it is, so the old contents must go now.
  value->buffer_ = {};
  variable.RemoveDependent(*this);
  return true;
}

void FLFormulaState::ClearValues() {
  for (const auto& holder : holders_) {
    if (holder && holder->variable_) holder->variable_->RemoveDependent(*this);
  }
  holders_.clear();
}

bool FLFormulaState::HasSameValues(const FLFormulaState& other) const {
  return tag_ == other.tag_ && IsSubsetOf(other) && other.IsSubsetOf(*this);
}

bool FLFormulaState::IsSubsetOf(const FLFormulaState& other) const {
  // Leftover holders without a variable don't count. HasSameValues asks both ways because {x=1} is
  // a subset of {x=1, y=2}, but not the reverse.
  return std::all_of(holders_.begin(), holders_.end(), [&](const auto& holder) {
    if (!holder || !holder->variable_) return true;
    const FLFormulaVarValue* counterpart = other.FindValue(*holder->variable_);
    return counterpart && counterpart->buffer_ == holder->buffer_;
  });
}

void FLFormulaState::RemoveVarValue(FLFormulaVariableInterface& variable) {
  RemoveValue(VariableOf(variable));
}

FLFormulaVarValue* FLFormulaState::GetVarValue(FLFormulaVariableInterface& variable) {
  return &GetOrCreateValue(VariableOf(variable));
}

FLFormulaVarValue* FLFormulaState::GetVarValueForUpdate(FLFormulaVariableInterface& variable) {
  return &GetOrCreateValue(VariableOf(variable));
}

void FLFormulaState::Update(CKObjectWithDependencies& /*sender*/, UpdateHint hint,
                            std::intptr_t /*data*/) {
  // The notice comes from the body of the variable's destructor, when its members still exist, so
  // ClearValues can still call RemoveDependent on it.
  if (hint == UpdateHint::kBeingDeleted) ClearValues();
}

}  // namespace tsdb

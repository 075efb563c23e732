/*
 * Remembers what one formula has added to the manager's counts, so that the destructor takes back
 * exactly that. An index listed twice is counted twice and given up twice.
 */
#include "dictionary/formulas/user_function_use.h"

#include <utility>

#include "formula/runtime/user_functions/manager.h"

namespace tsdb {

UserFunctionUse::~UserFunctionUse() {
  // An object that was never set has no indexes and is not in use, so its null manager_ is not
  // reached.
  GiveUp(functions_);
  if (inUse_) manager_->RemoveFormulaInUse();
}

void UserFunctionUse::SetFunctions(FLUserFunctionManager& manager,
                                   std::span<const std::uint16_t> indexes) {
  manager_ = &manager;
  const std::vector<std::uint16_t> old =
      std::exchange(functions_, std::vector(indexes.begin(), indexes.end()));
  for (const std::uint16_t index : functions_) manager.UsingFunction(index);
  GiveUp(old);
}

void UserFunctionUse::SetInUse(FLUserFunctionManager& manager, bool inUse) {
  manager_ = &manager;
  // Repeating a state returns early, so the formula adds at most one to the count.
  if (std::exchange(inUse_, inUse) == inUse) return;
  if (inUse) {
    manager.AddFormulaInUse();
  } else {
    manager.RemoveFormulaInUse();
  }
}

void UserFunctionUse::GiveUp(std::span<const std::uint16_t> indexes) const {
  for (const std::uint16_t index : indexes) manager_->NotUsingFunction(index);
}

}  // namespace tsdb

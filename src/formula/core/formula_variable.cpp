/*
 * Creates, finds, renames and deletes variables through two structures that must agree:
 * variables_, where a serial is a fixed slot, and byName_, an index by name that ignores case and
 * allows repeats. Deletion leaves a null slot, so serials never shift and FLFormulaState can use
 * them as positions. An index, unlike a serial, is counted afresh at each call and skips deleted
 * and filtered variables.
 */
#include "formula/core/formula_variable.h"

#include <algorithm>
#include <utility>

#include "foundation/text/compare.h"

namespace tsdb {

FLFormulaVariable::FLFormulaVariable(FLFormulaVariableManager& manager, std::size_t serial,
                                     std::u16string_view name, FLValueType type,
                                     FLVariableScope scope, const Owner* owner)
    : manager_(manager), serial_(serial), name_(name), type_(type), scope_(scope), owner_(owner) {}

void FLFormulaVariable::SetName(std::u16string_view name) {
  // Copied first, so a failure here or in Reindex leaves both the index and name_ with the old
  // name.
  KStringW newName = name;
  manager_.Reindex(*this, newName);
  name_ = std::move(newName);
}

std::optional<std::size_t> FLFormulaVariable::GetIndex(FLVariableFilter filter) const {
  const std::vector<FLFormulaVariable*> variables = manager_.GetVariables(filter);
  const auto found = std::find(variables.begin(), variables.end(), this);
  if (found == variables.end()) return std::nullopt;
  // With serials 0, 1 and 2 and the second deleted, the variable of serial 2 has index 1 under
  // kAll.
  return found - variables.begin();
}

bool FLFormulaVariableManager::LessNoCase::operator()(std::u16string_view a,
                                                      std::u16string_view b) const {
  return a != b && CKCompareNoCase(a, b) < 0;
}

FLFormulaVariable* FLFormulaVariableManager::FindVariable(std::u16string_view name,
                                                          FLVariableScope scope,
                                                          const Owner* owner) {
  FLFormulaVariable* oldest = nullptr;
  // Entries of equal name may differ in scope or owner, and their order is not that of creation: a
  // variable renamed to "x" lands behind the "x" entries already there, even if it is older. So
  // the whole range is scanned for the lowest serial.
  for (auto [entry, end] = byName_.equal_range(name); entry != end; ++entry) {
    FLFormulaVariable* variable = entry->second;
    if (!variable->IsIn(scope, owner)) continue;
    if (!oldest || variable->GetSerial() < oldest->GetSerial()) oldest = variable;
  }
  return oldest;
}

// Doesn't look for an existing match: a second variable of the same name, scope and owner is let
// in, and FindVariable goes on answering the older one.
FLFormulaVariable* FLFormulaVariableManager::CreateVariable(std::u16string_view name,
                                                            FLValueType type, FLVariableScope scope,
                                                            const Owner* owner) {
  // The place comes first, so that the index never holds a variable that has none.
  const std::size_t serial = variables_.size();
  // If a later step throws, this slot stays null and its serial is used up; GetVariables skips it
  // like a deleted one.
  std::unique_ptr<FLFormulaVariable>& place = variables_.emplace_back();
  auto variable = std::make_unique<FLFormulaVariable>(*this, serial, name, type, scope, owner);
  byName_.emplace(variable->GetName(), variable.get());
  place = std::move(variable);
  return place.get();
}

bool FLFormulaVariableManager::HasVariableNamed(std::u16string_view name) const {
  const auto [first, end] = byName_.equal_range(name);
  return std::any_of(first, end, [](const NameIndex::value_type& entry) {
    return entry.second->GetScope() != FLVariableScope::kLocal;
  });
}

void FLFormulaVariableManager::DeleteVariable(FLFormulaVariable& variable) {
  // The entry goes first, while the variable can still be identified. The reset then runs the
  // destructor, which notifies the states that hold a value, and leaves the caller's reference
  // dangling.
  byName_.erase(EntryOf(variable));
  variables_[variable.GetSerial()].reset();
}

std::vector<FLFormulaVariable*> FLFormulaVariableManager::GetVariables(
    FLVariableFilter filter) const {
  std::vector<FLFormulaVariable*> found;
  // Slot order is creation order, and a rename doesn't change it.
  for (const auto& variable : variables_) {
    if (!variable) continue;
    if (filter == FLVariableFilter::kAll || variable->GetScope() != FLVariableScope::kLocal) {
      found.push_back(variable.get());
    }
  }
  return found;
}

FLFormulaVariable* FLFormulaVariableManager::VariableAt(std::size_t index,
                                                        FLVariableFilter filter) const {
  const std::vector<FLFormulaVariable*> variables = GetVariables(filter);
  return index < variables.size() ? variables[index] : nullptr;
}

// By identity, which holds even if the user's collation has changed since the entry was made.
FLFormulaVariableManager::NameIndex::iterator FLFormulaVariableManager::EntryOf(
    const FLFormulaVariable& variable) {
  return std::find_if(byName_.begin(), byName_.end(), [&](const NameIndex::value_type& entry) {
    return entry.second == &variable;
  });
}

void FLFormulaVariableManager::Reindex(FLFormulaVariable& variable, const KStringW& newName) {
  const auto old = EntryOf(variable);
  // Added before the old entry is erased, so a failed insertion leaves the variable findable under
  // its old name. Inserting into a multimap keeps `old` valid.
  byName_.emplace(newName, &variable);
  byName_.erase(old);
}

}  // namespace tsdb

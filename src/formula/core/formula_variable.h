// The variables of a host's formulas. FLFormulaState keeps their values.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/core/variable_interfaces.h"
#include "foundation/objects/dependents.h"

namespace tsdb {

class FLFormulaVariableManager;

// Which variables are counted and indexed.
enum class FLVariableFilter { kAll, kNotLocal };

class FLFormulaVariable final : public FLFormulaVariableInterface {
 public:
  using Owner = FLFormulaFieldDefinitionBaseInterface;

  // For FLFormulaVariableManager::CreateVariable.
  FLFormulaVariable(FLFormulaVariableManager& manager, std::size_t serial, std::u16string_view name,
                    FLValueType type, FLVariableScope scope, const Owner* owner);
  FLFormulaVariable(const FLFormulaVariable&) = delete;
  FLFormulaVariable& operator=(const FLFormulaVariable&) = delete;
  ~FLFormulaVariable() override { watchers_.NotifyDependents(UpdateHint::kBeingDeleted); }

  const KStringW& GetName() const override { return name_; }
  void SetName(std::u16string_view name) override;
  FLValueType GetValueType() const override { return type_; }
  FLVariableScope GetScope() const override { return scope_; }
  // `owner` matters only for the local scope.
  bool IsIn(FLVariableScope scope, const Owner* owner) const {
    return scope == scope_ && (scope != FLVariableScope::kLocal || owner == owner_);
  }

  // Counts the manager's variables from 0 as they are made, and never changes.
  std::size_t GetSerial() const { return serial_; }
  // The position among the variables that are left; none when the filter leaves this one out.
  std::optional<std::size_t> GetIndex(FLVariableFilter filter) const;

  int GetUseCount() const override { return uses_; }
  void AddUse() override { ++uses_; }
  void RemoveUse() override { --uses_; }
  int GetValueUseCount() const { return valueUses_; }
  void AddValueUse() override { ++valueUses_; }
  void RemoveValueUse() override { --valueUses_; }

  // Three counts for the host's own purposes.
  const std::array<int, 3>& GetCounters() const { return counters_; }
  void AdjustCounter1(bool up) { counters_[0] += up ? 1 : -1; }
  void AdjustCounter2(bool up) { counters_[1] += up ? 1 : -1; }
  void AdjustCounter3(bool up) { counters_[2] += up ? 1 : -1; }

  // A dependent is told when the variable is deleted.
  void AddDependent(CKObject& dependent) { watchers_.AddDependent(dependent); }
  void RemoveDependent(const CKObject& dependent) noexcept { watchers_.RemoveDependent(dependent); }

 private:
  FLFormulaVariableManager& manager_;
  std::size_t serial_;
  KStringW name_;
  FLValueType type_;
  FLVariableScope scope_;
  const Owner* owner_;
  int uses_ = 0;
  int valueUses_ = 0;
  std::array<int, 3> counters_{};
  CKObjectWithDependencies watchers_;
};

// Owns the variables. A retired one lives on, since code that was compiled earlier may point at it.
class FLFormulaVariableManager final : public FLFormulaVariableManagerInterface {
 public:
  using Owner = FLFormulaVariable::Owner;

  // The oldest that matches.
  FLFormulaVariable* FindVariable(std::u16string_view name, FLVariableScope scope,
                                  const Owner* owner) override;
  FLFormulaVariable* CreateVariable(std::u16string_view name, FLValueType type,
                                    FLVariableScope scope, const Owner* owner) override;
  bool HasVariableNamed(std::u16string_view name) const override;
  // No compiled formula may refer to the variable.
  void DeleteVariable(FLFormulaVariable& variable);

  // In the order of their creation.
  std::vector<FLFormulaVariable*> GetVariables(FLVariableFilter filter) const;
  std::size_t GetVariableCount(FLVariableFilter filter) const {
    return GetVariables(filter).size();
  }
  // Null past the end.
  FLFormulaVariable* VariableAt(std::size_t index, FLVariableFilter filter) const;

 private:
  friend class FLFormulaVariable;

  struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
  };
  using NameIndex = std::multimap<KStringW, FLFormulaVariable*, LessNoCase>;

  NameIndex::iterator EntryOf(const FLFormulaVariable& variable);
  void Reindex(FLFormulaVariable& variable, const KStringW& newName);

  std::vector<std::unique_ptr<FLFormulaVariable>> variables_;  // by serial; null once deleted
  NameIndex byName_;
};

}  // namespace tsdb

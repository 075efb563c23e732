// What a compile finds out about a formula, apart from its code and its references.
#pragma once

#include <bitset>
#include <cstdint>
#include <set>

#include "formula/core/formula_definition.h"
#include "formula/runtime/builtins/call_site.h"

namespace tsdb {

class FLFormulaFacts {
 public:
  explicit FLFormulaFacts(FLFormulaKind kind = FLFormulaKind::kPlain);

  FLFormulaKind kind() const { return kind_; }
  // Such a formula may use only local variables, and only the fields that the host allows.
  bool IsRestricted() const {
    return kind_ == FLFormulaKind::kRestricted || kind_ == FLFormulaKind::kRestrictedFormatting;
  }

  bool DependsOn(FLDependency dependency) const { return dependencies_[IndexOf(dependency)]; }
  void Note(FLDependency dependency) { dependencies_.set(IndexOf(dependency)); }
  // Notes it only if it is there by the time at which the formula is evaluated.
  [[nodiscard]] bool Admit(FLDependency dependency);

  // False when another time has been fixed, by the formula or by its kind.
  [[nodiscard]] bool FixEvaluationTime(FLEvaluationTime time);

  bool assignsNonLocalVariables = false;
  bool assignsSharedVariables = false;
  std::set<std::uint16_t> userFunctions;

 private:
  static std::size_t IndexOf(FLDependency dependency) {
    return static_cast<std::size_t>(dependency) - 1;
  }
  bool IsAvailable(FLDependency dependency) const;

  FLFormulaKind kind_;
  FLEvaluationTime time_;
  std::bitset<kDependencyCount> dependencies_;
};

}  // namespace tsdb

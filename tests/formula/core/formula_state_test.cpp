/*
 * Tests the variables of formulas and the states that hold their values. The manager of the memory
 * host creates and finds variables by name, scope and owner, while a state maps a variable to its
 * current value. The two are tied together: deleting a variable through the manager also reaches
 * the states that still hold a value for it. Two formulas serve as owners, to tell local variables
 * of one from those of the other.
 */
#include "formula/core/formula_state.h"

#include <gtest/gtest.h>

#include "support/formula/memory_host.h"

namespace tsdb {
namespace {

using enum FLVariableScope;

class FormulaVariables : public testing::Test {
 protected:
  FLFormulaVariable& Create(std::u16string_view name, FLVariableScope scope = kGlobal,
                            const MemoryFormula* owner = nullptr) {
    return *manager_.CreateVariable(name, FLValueType::kNumber, scope, owner);
  }

  // Puts the number straight into a one-slot buffer and copies that into the state, creating the
  // state's entry on first use.
  static void Assign(FLFormulaState& state, FLFormulaVariable& variable, double number) {
    FLVariableBuffer value(FLValueType::kNumber, 0);
    value.Slots<double>()[0] = number;
    state.GetOrCreateValue(variable).SetValue(value);
  }

  MemoryHost host_;
  FLFormulaVariableManager& manager_ = host_.variables;
  MemoryFormula& first_ = host_.AddFormula(u"@First", u"");
  MemoryFormula& second_ = host_.AddFormula(u"@Second", u"");
};

TEST_F(FormulaVariables, AreFoundInAnyCaseButOnlyInTheirScope) {
  FLFormulaVariable& local = Create(u"Größe", kLocal, &first_);
  EXPECT_EQ(manager_.FindVariable(u"gRÖße", kLocal, &first_), &local);
  EXPECT_EQ(manager_.FindVariable(u"Größe", kLocal, &second_), nullptr);
  EXPECT_EQ(manager_.FindVariable(u"Größe", kGlobal, &first_), nullptr);
  // A local variable does not count here, so its name can still be given to a global one.
  EXPECT_FALSE(manager_.HasVariableNamed(u"Größe"));

  FLFormulaVariable& global = Create(u"größe", kGlobal, &first_);
  EXPECT_EQ(manager_.FindVariable(u"Größe", kGlobal, &second_), &global);
  EXPECT_TRUE(manager_.HasVariableNamed(u"Größe"));
  // Positions depend on the filter: the global variable comes second among all, after the local
  // one, but first once locals are left out.
  EXPECT_EQ(global.GetIndex(FLVariableFilter::kAll), 1U);
  EXPECT_EQ(manager_.VariableAt(0, FLVariableFilter::kNotLocal), &global);
  EXPECT_EQ(local.GetIndex(FLVariableFilter::kNotLocal), std::nullopt);

  global.SetName(u"Other");
  EXPECT_FALSE(manager_.HasVariableNamed(u"Größe"));
  EXPECT_EQ(manager_.FindVariable(u"OTHER", kGlobal, nullptr), &global);
}

TEST_F(FormulaVariables, DeletingOneEmptiesEveryStateThatHoldsItsValue) {
  FLFormulaVariable& doomed = Create(u"doomed");
  FLFormulaVariable& other = Create(u"other");
  FLFormulaState holding;
  FLFormulaState noLongerHolding;
  for (FLFormulaState* state : {&holding, &noLongerHolding}) {
    Assign(*state, doomed, 1);
    Assign(*state, other, 2);
  }
  EXPECT_TRUE(noLongerHolding.RemoveValue(doomed));
  // The second removal finds nothing left and says so.
  EXPECT_FALSE(noLongerHolding.RemoveValue(doomed));

  manager_.DeleteVariable(doomed);
  // The state that still held the deleted variable loses its other values too, while the one that
  // had removed it beforehand keeps them.
  EXPECT_EQ(holding.FindValue(other), nullptr);
  EXPECT_NE(noLongerHolding.FindValue(other), nullptr);
  EXPECT_EQ(manager_.GetVariableCount(FLVariableFilter::kAll), 1U);
  EXPECT_FALSE(manager_.HasVariableNamed(u"doomed"));
}

TEST_F(FormulaVariables, StatesAreComparedByTheirValues) {
  FLFormulaVariable& variable = Create(u"n");
  FLFormulaState a;
  FLFormulaState b;
  // States can differ before either holds a value, by what they were constructed with.
  EXPECT_FALSE(a.HasSameValues(FLFormulaState(1)));
  Assign(b, variable, 1);
  EXPECT_FALSE(a.HasSameValues(b));
  Assign(a, variable, 2);
  EXPECT_FALSE(a.HasSameValues(b));
  EXPECT_EQ(a.FindValue(variable)->CopyVarValueFrom(*b.FindValue(variable)), 0);
  EXPECT_TRUE(a.HasSameValues(b));
}

}  // namespace
}  // namespace tsdb

/*
 * Turns failed argument checks into errors that name the financial function. Each check returns
 * true when its condition holds and otherwise returns what the raising call gives back, so a chain
 * of && stops at the first failure. The name is looked up only on failure.
 */
#include "formula/runtime/builtins/finance_arguments.h"

#include "formula/runtime/builtins/builtin.h"

namespace tsdb {

// Two names are given in a spelling of their own; the rest come from the general table.
std::u16string_view FinancialFunctionName(FLFunctionId id) {
  if (id == FLFunctionId::kCumIpmt) return u"CumIPMT";
  if (id == FLFunctionId::kCumPrinc) return u"CumPRINC";
  return FLFunctionNameOfId(id);
}

bool FinanceArguments::Valid(int n, bool holds) const {
  return holds || call_.RaiseInvalidArgument(name(), n);
}

bool FinanceArguments::Before(int a, int b) const {
  return IsDate(a) && IsDate(b) &&
         (Date(a) < Date(b) || call_.RaiseArgumentNotLessError(name(), a, b));
}

bool FinanceArguments::NotAbove(int a, int b, bool holds) const {
  return holds || call_.RaiseArgumentGreaterError(name(), a, b);
}

bool FinanceArguments::Require(bool holds, Status error) const {
  return holds || call_.RaiseError(error, name());
}

// The fraction is dropped downward first, so 4.7 counts as 4, while -0.5 becomes -1 and is
// refused.
bool FinanceArguments::IsBasis(int n) const {
  constexpr int kLast = static_cast<int>(finance::DayCountBasis::kEuropean30By360);
  return Valid(n, Floor(n) >= 0 && Floor(n) <= kLast);
}

}  // namespace tsdb

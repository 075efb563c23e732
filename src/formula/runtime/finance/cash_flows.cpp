/*
 * Values series of amounts at a given rate and finds the rate at which a series is worth nothing.
 * The two solver classes only adapt the matching NetPresentValue to the root solver, so a change
 * to either discounting formula also changes the rate of return found with it. They hold views of
 * the caller's data, which must stay alive while solving.
 */
#include "formula/runtime/finance/cash_flows.h"

#include <algorithm>
#include <cmath>

#include "formula/runtime/finance/root_solver.h"

namespace tsdb::finance {
namespace {

class FLInternalRateOfReturnFunctionRootSolver final : public FLFunctionRootSolver {
 public:
  explicit FLInternalRateOfReturnFunctionRootSolver(Amounts amounts) : amounts_(amounts) {}

  double Evaluate(double rate) const override { return NetPresentValue(rate, amounts_); }

 private:
  Amounts amounts_;
};

class FLInternalRateOfReturnNonPeriodicFunctionRootSolver final : public FLFunctionRootSolver {
 public:
  FLInternalRateOfReturnNonPeriodicFunctionRootSolver(Amounts amounts, Days days)
      : amounts_(amounts), days_(days) {}

  double Evaluate(double rate) const override { return NetPresentValue(rate, amounts_, days_); }

 private:
  Amounts amounts_;
  Days days_;
};

}  // namespace

bool HasBothSigns(Amounts amounts) {
  // Zeros count for neither sign, and an empty series gives false.
  return std::any_of(amounts.begin(), amounts.end(), [](double amount) { return amount > 0; }) &&
         std::any_of(amounts.begin(), amounts.end(), [](double amount) { return amount < 0; });
}

double NetPresentValue(double rate, Amounts amounts) {
  double sum = 0;
  double period = 0;
  // The period is raised before its use, so even the first amount is discounted once. That scales
  // the whole sum and leaves the rate at which it is 0 unchanged.
  for (const double amount : amounts) sum += amount / std::pow(1 + rate, ++period);
  return sum;
}

std::optional<double> InternalRateOfReturn(Amounts amounts, double guess) {
  return FLInternalRateOfReturnFunctionRootSolver(amounts).Solve(guess);
}

double ModifiedInternalRateOfReturn(Amounts amounts, double financeRate, double reinvestmentRate) {
  // Needs at least two amounts, one of them negative, because both this count and the costs serve
  // as divisors below.
  const double lastPeriod = static_cast<double>(amounts.size()) - 1;
  double gainsAtEnd = 0;
  double costsAtStart = 0;
  double period = 0;
  for (const double amount : amounts) {
    if (amount > 0) gainsAtEnd += amount * std::pow(1 + reinvestmentRate, lastPeriod - period);
    if (amount < 0) costsAtStart -= amount / std::pow(1 + financeRate, period);
    ++period;
  }
  // Amounts of -100, 60 and 60 reinvested at 10% grow to 66 + 60 = 126, and the square root of
  // 1.26 gives about 12.2% a period.
  return std::pow(gainsAtEnd / costsAtStart, 1 / lastPeriod) - 1;
}

double NetPresentValue(double rate, Amounts amounts, Days days) {
  double sum = 0;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    sum += amounts[i] / std::pow(1 + rate, (static_cast<double>(days[i]) - days[0]) / 365);
  }
  return sum;
}

std::optional<double> InternalRateOfReturn(Amounts amounts, Days days, double guess) {
  // On a single day every exponent is 0, so the value is the same at any rate and there is no root
  // to search for.
  if (std::all_of(days.begin(), days.end(), [&](CKDay day) { return day == days[0]; })) return 0;
  return FLInternalRateOfReturnNonPeriodicFunctionRootSolver(amounts, days).Solve(guess);
}

double Compounded(double principal, std::span<const double> rates) {
  for (const double rate : rates) principal *= 1 + rate;
  return principal;
}

}  // namespace tsdb::finance

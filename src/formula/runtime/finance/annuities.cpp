/*
 * Solves the annuity equation for whichever term is wanted: future value, grown present value and
 * grown payments add up to 0, so money received and money paid have opposite signs. Growth, Timing
 * and GrownPayments supply its terms, and the split into interest and principal builds on Payment
 * and InterestAfter.
 */
#include "formula/runtime/finance/annuities.h"

#include <cmath>

#include "formula/runtime/finance/root_solver.h"

namespace tsdb::finance {
namespace {

double Growth(const Annuity& a, double periods) { return std::pow(1 + a.rate, periods); }

// What a payment is worth at the end of its period.
double Timing(const Annuity& a) { return 1 + a.type * a.rate; }

// What all payments are worth at the end of the last period.
double GrownPayments(const Annuity& a) {
  // The general formula would divide 0 by 0 here.
  if (a.rate == 0) return a.payment * a.periods;
  return Timing(a) * a.payment * (Growth(a, a.periods) - 1) / a.rate;
}

// The interest on what is still owed after that many periods.
double InterestAfter(const Annuity& a, double payment, double periods) {
  // A loan of 1000 at 0.1 over two periods has a payment of -576.19. After one period 1100 -
  // 576.19 = 523.81 is owed, and the interest on it is -110 + 57.62 = -52.38.
  const double growth = Growth(a, periods);
  return -(growth * a.presentValue * a.rate / Timing(a)) - payment * (growth - 1);
}

class FLRateFunctionRootSolver final : public FLFunctionRootSolver {
 public:
  explicit FLRateFunctionRootSolver(const Annuity& annuity) : annuity_(annuity) {}

  double Evaluate(double rate) const override {
    Annuity a = annuity_;
    a.rate = rate;
    // Zero at the rate that is sought.
    return a.futureValue + a.presentValue * Growth(a, a.periods) + GrownPayments(a);
  }

 private:
  Annuity annuity_;
};

}  // namespace

double FutureValue(const Annuity& a) {
  return -a.presentValue * Growth(a, a.periods) - GrownPayments(a);
}

double PresentValue(const Annuity& a) {
  return (-a.futureValue - GrownPayments(a)) / Growth(a, a.periods);
}

double Payment(const Annuity& a) {
  if (a.rate == 0) return -(a.futureValue + a.presentValue) / a.periods;
  const double growth = Growth(a, a.periods);
  return -(growth * a.presentValue + a.futureValue) * a.rate / (Timing(a) * (growth - 1));
}

double Periods(const Annuity& a) {
  if (a.rate == 0) return -(a.futureValue + a.presentValue) / a.payment;
  const double payment = Timing(a) * a.payment;
  // The equation solved for the growth, whose logarithm is the number of periods times that of 1 +
  // rate. A payment that just covers the interest, such as -100 on 1000 at 0.1, makes the divisor
  // 0 and the result not finite.
  return std::log((payment - a.futureValue * a.rate) / (a.presentValue * a.rate + payment)) /
         std::log(1 + a.rate);
}

std::optional<double> Rate(const Annuity& annuity, double guess) {
  return FLRateFunctionRootSolver(annuity).Solve(guess);
}

Instalment InstalmentOf(const Annuity& a, double period) {
  const double payment = Payment(a);
  // A payment made at the very start carries no interest, as no time has passed.
  const bool bearsInterest = a.rate != 0 && !(a.type == 1 && period == 1);
  const double interest = bearsInterest ? InterestAfter(a, payment, period - 1) : 0;
  return {interest, payment - interest};
}

Instalment CumulativeInstalments(const Annuity& loan, double firstPeriod, double lastPeriod) {
  const double payment = Payment(loan);
  // All that was paid, less the part of it by which the debt has shrunk.
  const auto interestThrough = [&](double period) {
    // The rate must not be 0. After the last period the debt is set to exactly 0, so no rounding
    // remainder gets in.
    const double owed =
        period == loan.periods ? 0 : -InterestAfter(loan, payment, period) / loan.rate;
    return payment * period + (loan.presentValue - owed);
  };
  // For payments in advance interestThrough(0) is not 0, because InterestAfter divides by Timing,
  // so it must not be subtracted.
  const bool startsInAdvance = firstPeriod == 1 && loan.type == 1;
  const double interest =
      interestThrough(lastPeriod) - (startsInAdvance ? 0 : interestThrough(firstPeriod - 1));
  return {interest, (lastPeriod - firstPeriod + 1) * payment - interest};
}

double InterestOnEvenPrincipal(const Annuity& loan, double period) {
  // Charged on what is left after this period's repayment: for 1200 over 12 periods at 0.01,
  // period 1 gives (100 - 1200) * 0.01 = -11 and period 12 gives 0.
  return (loan.presentValue * period / loan.periods - loan.presentValue) * loan.rate;
}

double EffectiveRate(double nominalRate, double periodsPerYear) {
  return std::pow(1 + nominalRate / periodsPerYear, periodsPerYear) - 1;
}

double NominalRate(double effectiveRate, double periodsPerYear) {
  return (std::pow(1 + effectiveRate, 1 / periodsPerYear) - 1) * periodsPerYear;
}

}  // namespace tsdb::finance

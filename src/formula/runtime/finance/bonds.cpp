/*
 * Converts between a bond's price and its yield, and measures duration and accrued interest, with
 * time counted in coupon periods. The `Of` functions turn dates into such counts, on which the
 * pricing formulas then work. Each price is what the coming payments are worth at the settlement,
 * less the interest accrued by then. A yield comes from a closed formula within a last period, and
 * otherwise from a root solver that is given the price function.
 */
#include "formula/runtime/finance/bonds.h"

#include <cmath>

#include "formula/runtime/finance/root_solver.h"

namespace tsdb::finance {
namespace {

double Discounted(double amount, double periodYield, double periods) {
  return amount * std::pow(1 + periodYield, -periods);
}

// What the last `count` coupons and the redemption are worth one period before the first of them.
double ValueOfPayments(const Bond& bond, double periodYield, int count) {
  // The sum of the discount factors, in a form that stays exact for yields near 0.
  const double factors =
      periodYield == 0 ? count : -std::expm1(-count * std::log1p(periodYield)) / periodYield;
  return bond.Coupon() * factors + Discounted(bond.redemption, periodYield, count);
}

class PriceFunctionCalculator final : public SingleParameterFunctionClass {
 public:
  PriceFunctionCalculator(const Bond& bond, const CouponPeriod& period)
      : bond_(bond), elapsed_(period.Elapsed()), couponsDue_(period.CouponsDue()) {}

  double operator()(double yield) const override {
    const double periodYield = yield / bond_.frequency;
    // The payments are valued at the previous coupon date, so the negative count carries that
    // value forward to the settlement instead of discounting it.
    return Discounted(ValueOfPayments(bond_, periodYield, couponsDue_), periodYield, -elapsed_) -
           bond_.Coupon() * elapsed_;
  }

 private:
  Bond bond_;
  double elapsed_;
  int couponsDue_;
};

class OddFirstPriceFunctionCalculator final : public SingleParameterFunctionClass {
 public:
  OddFirstPriceFunctionCalculator(const Bond& bond, const OddFirstPeriod& first)
      : bond_(bond), first_(first) {}

  double operator()(double yield) const override {
    const double periodYield = yield / bond_.frequency;
    // The first coupon pays for the whole odd period: a length of 1.5 and a regular coupon of 3
    // give 4.5. If 0.5 remains at the settlement, one period has accrued and 3 comes off below.
    const double atFirstCoupon =
        bond_.Coupon() * first_.length + ValueOfPayments(bond_, periodYield, first_.laterCoupons);
    return Discounted(atFirstCoupon, periodYield, first_.remaining) -
           bond_.Coupon() * (first_.length - first_.remaining);
  }

 private:
  Bond bond_;
  OddFirstPeriod first_;
};

// Starts from the gain over the bond's life as a share of the average investment.
std::optional<double> SolveYield(const Bond& bond, const SingleParameterFunctionClass& priceAt,
                                 double price, double daysPerYear) {
  const double years = (bond.maturity - bond.settlement) / daysPerYear;
  const double premium = price - bond.redemption;
  // For 10 years at 5%, a price of 90 and a redemption of 100 this is (50 + 10) / (-50 + 1000 -
  // 2.5), about 0.063. The days in a year affect only this starting point, not the price function.
  const double guess = (years * bond.rate * kFaceValue - premium) /
                       (premium * years * 0.5 + kFaceValue * years + premium * 0.25);
  return FLSingleParameterFunctionRootSolver(price, priceAt).Solve(guess);
}

// The coupon periods from a day up to the anchor.
std::optional<double> PeriodsToAnchor(CKDay day, const CouponSchedule& schedule) {
  const auto period = CouponPeriod::Around(day, schedule);
  if (!period) return std::nullopt;
  // The period around the day counts only by the share that remains. Two coupons due with half a
  // period left give 1.5, and the anchor itself gives 0 - 1 + 1 = 0.
  return period->CouponsDue() - 1 + period->Remaining();
}

// Within the last period interest is simple, not compound.
double LastPeriodPrice(const Bond& bond, double length, double elapsed, double yield) {
  // A coupon of 3 twice a year, half a period elapsed and a yield of 6% give 103 / 1.015 - 1.5,
  // about 99.98.
  return (bond.Coupon() * length + bond.redemption) /
             (1 + (length - elapsed) * yield / bond.frequency) -
         bond.Coupon() * elapsed;
}

double LastPeriodYield(const Bond& bond, double length, double elapsed, double price) {
  // Inverts LastPeriodPrice, so the two must change together. The settlement has to lie before the
  // maturity, since the time left is a divisor.
  const double paid = price + bond.Coupon() * elapsed;
  return ((bond.Coupon() * length + bond.redemption) / paid - 1) / (length - elapsed) *
         bond.frequency;
}

}  // namespace

double BondPrice(const Bond& bond, const CouponPeriod& period, double yield) {
  if (period.CouponsDue() == 1) return LastPeriodPrice(bond, 1, period.Elapsed(), yield);
  return PriceFunctionCalculator(bond, period)(yield);
}

std::optional<double> BondYield(const Bond& bond, const CouponPeriod& period, double price) {
  if (period.CouponsDue() == 1) return LastPeriodYield(bond, 1, period.Elapsed(), price);
  return SolveYield(bond, PriceFunctionCalculator(bond, period), price, 365);
}

double BondDuration(const Bond& bond, const CouponPeriod& period, double yield) {
  const double elapsed = period.Elapsed();
  double value = 0;
  double weightedTime = 0;
  for (int coupon = 1; coupon <= period.CouponsDue(); ++coupon) {
    const double payment = bond.Coupon() + (coupon == period.CouponsDue() ? bond.redemption : 0);
    const double time = coupon - elapsed;
    const double worth = Discounted(payment, yield / bond.frequency, time);
    value += worth;
    weightedTime += time * worth;
  }
  // The times are in coupon periods, weighted by what each payment is worth, and the frequency
  // turns their mean into years. At least one coupon must be due, or this divides 0 by 0.
  return weightedTime / value / bond.frequency;
}

std::optional<OddFirstPeriod> OddFirstPeriod::Of(const Bond& bond, CKDay issue, CKDay firstCoupon) {
  const auto length = PeriodsToAnchor(issue, bond.ScheduleOn(firstCoupon));
  const auto remaining = PeriodsToAnchor(bond.settlement, bond.ScheduleOn(firstCoupon));
  // The first coupon date opens its own period on the maturity's schedule, so the coupons due from
  // there leave the first one out.
  const auto second = CouponPeriod::Around(firstCoupon, bond.ScheduleOn(bond.maturity));
  if (!length || !remaining || !second) return std::nullopt;
  return OddFirstPeriod{*length, *remaining, second->CouponsDue()};
}

double BondPrice(const Bond& bond, const OddFirstPeriod& first, double yield) {
  return OddFirstPriceFunctionCalculator(bond, first)(yield);
}

std::optional<double> BondYield(const Bond& bond, const OddFirstPeriod& first, double price) {
  return SolveYield(bond, OddFirstPriceFunctionCalculator(bond, first), price, 365.25);
}

std::optional<OddLastPeriod> OddLastPeriod::Of(const Bond& bond, CKDay lastInterest) {
  using enum DayCountBasis;
  CouponSchedule schedule = bond.ScheduleOn(lastInterest);
  const bool actual = schedule.basis != kUs30By360 && schedule.basis != kEuropean30By360;
  // Counting real days against the real length of the period makes the shares independent of the
  // basis's fixed year of 360 or 365 days.
  if (actual) schedule.basis = kActualByActual;

  const auto atSettlement = CouponPeriod::Around(bond.settlement, schedule);
  const auto atMaturity = CouponPeriod::Around(bond.maturity, schedule);
  if (!atSettlement || !atMaturity) return std::nullopt;
  const double lastShare = actual ? atMaturity->Elapsed() : 1 - atMaturity->Remaining();
  // After the anchor the coupons due are 0 or negative, so subtracting them adds the whole periods
  // passed. A maturity 1.25 periods after the last interest has a share of 0.25 and -1 coupons
  // due.
  return OddLastPeriod{lastShare - atMaturity->CouponsDue(),
                       atSettlement->Elapsed() - atSettlement->CouponsDue()};
}

double BondPrice(const Bond& bond, const OddLastPeriod& last, double yield) {
  return LastPeriodPrice(bond, last.length, last.elapsed, yield);
}

double BondYield(const Bond& bond, const OddLastPeriod& last, double price) {
  return LastPeriodYield(bond, last.length, last.elapsed, price);
}

std::optional<double> AccruedPeriods(CKDay issue, CKDay settlement,
                                     const CouponSchedule& schedule) {
  const auto first = CouponPeriod::Around(issue, schedule);
  const auto last = CouponPeriod::Around(settlement, schedule);
  if (!first || !last) return std::nullopt;

  const int coupons = first->CouponsDue() - last->CouponsDue();
  // Without a coupon between the two days, the sum below would be remaining - 1 + elapsed. That is
  // right only if the shares of a period add up to 1, as they do by actual days: 0.6 - 1 + 0.7 =
  // 0.3. The other bases count the days directly.
  if (coupons == 0 && schedule.basis != DayCountBasis::kActualByActual) {
    return CountDays(issue, settlement, schedule.basis).Years() * schedule.frequency;
  }
  return first->Remaining() + (coupons - 1) + last->Elapsed();
}

}  // namespace tsdb::finance

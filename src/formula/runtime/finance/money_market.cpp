/*
 * Works out yields and prices of short-term securities by simple interest, and converts prices
 * between decimals and fractional quotes. InterestAtMaturity reduces its dates to three numbers
 * per 1 of face value, from which Price and Yield then work.
 */
#include "formula/runtime/finance/money_market.h"

#include <cmath>

#include "formula/runtime/finance/bonds.h"

namespace tsdb::finance {
namespace {

constexpr double kDaysInHalfAYear = 182;

double WithFractionTimes(double value, double multiplier, double divisor) {
  double whole;
  const double fraction = std::modf(value, &whole);
  return whole + fraction * multiplier / divisor;
}

double PowerOfTenFor(double denominator) {
  // Gives 100 for a denominator of 16, so 1.125 is quoted as 1 + 0.125 * 16 / 100 = 1.02. The
  // denominator must be above 0.
  return std::pow(10, std::ceil(std::log10(denominator)));
}

}  // namespace

double BondEquivalentYield(double discount, double days) {
  if (days <= kDaysInHalfAYear) return 365 * discount / (360 - discount * days);

  // The bond would have paid a coupon on the way, which makes the equation quadratic.
  const double t = days / 365;
  const double growth = 1 / DiscountedPrice(discount, 1, days / 360);
  // The positive root of (1 + y / 2) * (1 + (t - 1/2) * y) = growth. At 183 days the divisor is
  // 1/365, just above 0.
  return (2 * std::sqrt(t * t - (2 * t - 1) * (1 - growth)) - 2 * t) / (2 * t - 1);
}

InterestAtMaturity::InterestAtMaturity(CKDay issue, CKDay settlement, CKDay maturity, double rate,
                                       DayCountBasis basis) {
  const DayCount held = CountDays(issue, settlement, basis);
  // All three spans are divided by the year length of the first, so they stay on one scale.
  years_ = CountDays(settlement, maturity, basis).days / held.yearLength;
  accrued_ = held.Years() * rate;
  redemption_ = 1 + CountDays(issue, maturity, basis).days / held.yearLength * rate;
}

double InterestAtMaturity::Price(double yield) const {
  return kFaceValue * (redemption_ / (1 + years_ * yield) - accrued_);
}

double InterestAtMaturity::Yield(double price) const {
  return InterestRate(price / kFaceValue + accrued_, redemption_, years_);
}

double ToFractionalQuote(double price, double denominator) {
  return WithFractionTimes(price, denominator, PowerOfTenFor(denominator));
}

double FromFractionalQuote(double quote, double denominator) {
  return WithFractionTimes(quote, PowerOfTenFor(denominator), denominator);
}

}  // namespace tsdb::finance

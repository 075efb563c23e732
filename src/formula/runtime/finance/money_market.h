// Securities that pay once, at maturity, and how their prices are quoted. `years` is the time from
// settlement to maturity.
#pragma once

#include "formula/runtime/finance/day_count.h"

namespace tsdb::finance {

// The gain as a share of what is paid back, and of what is paid in.
inline double DiscountRate(double price, double redemption, double years) {
  return (redemption - price) / redemption / years;
}
inline double InterestRate(double price, double redemption, double years) {
  return (redemption - price) / price / years;
}

inline double DiscountedPrice(double discount, double redemption, double years) {
  return redemption - redemption * discount * years;
}

// The yield of a bond that would gain as much as a Treasury bill with this discount.
double BondEquivalentYield(double discount, double days);

// A security that pays all its interest with its face value.
class InterestAtMaturity {
 public:
  InterestAtMaturity(CKDay issue, CKDay settlement, CKDay maturity, double rate,
                     DayCountBasis basis);

  // Prices are for 100 of face value.
  double Price(double yield) const;
  double Yield(double price) const;

 private:
  double years_;
  double accrued_;  // these two for a face value of 1
  double redemption_;
};

// 1.125 is quoted in sixteenths as 1.02: one and two sixteenths.
double ToFractionalQuote(double price, double denominator);
double FromFractionalQuote(double quote, double denominator);

}  // namespace tsdb::finance

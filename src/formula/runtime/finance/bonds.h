// Securities that pay coupons. Prices and redemption values are for 100 of face value, and rates
// and yields are yearly.
#pragma once

#include <optional>

#include "formula/runtime/finance/coupons.h"

namespace tsdb::finance {

inline constexpr double kFaceValue = 100;

struct Bond {
  CKDay settlement;
  CKDay maturity;
  double rate;
  double redemption;
  int frequency;
  DayCountBasis basis;

  double Coupon() const { return kFaceValue * rate / frequency; }
  CouponSchedule ScheduleOn(CKDay anchor) const { return {anchor, frequency, basis}; }
};

// `period` is the one around the settlement, on the maturity's schedule.
double BondPrice(const Bond& bond, const CouponPeriod& period, double yield);
std::optional<double> BondYield(const Bond& bond, const CouponPeriod& period, double price);

// Macaulay's, in years.
double BondDuration(const Bond& bond, const CouponPeriod& period, double yield);

// A first period, from the issue to the first coupon, of another length than the rest.
struct OddFirstPeriod {
  static std::optional<OddFirstPeriod> Of(const Bond& bond, CKDay issue, CKDay firstCoupon);

  // In regular periods.
  double length;
  double remaining;  // at the settlement
  int laterCoupons;
};

double BondPrice(const Bond& bond, const OddFirstPeriod& first, double yield);
std::optional<double> BondYield(const Bond& bond, const OddFirstPeriod& first, double price);

// A last period of that sort, from the last coupon to the maturity, in which the settlement lies.
struct OddLastPeriod {
  static std::optional<OddLastPeriod> Of(const Bond& bond, CKDay lastInterest);

  // In regular periods.
  double length;
  double elapsed;  // at the settlement
};

double BondPrice(const Bond& bond, const OddLastPeriod& last, double yield);
double BondYield(const Bond& bond, const OddLastPeriod& last, double price);

// The coupon periods from the issue to the settlement. The schedule's anchor is the first coupon.
std::optional<double> AccruedPeriods(CKDay issue, CKDay settlement, const CouponSchedule& schedule);

}  // namespace tsdb::finance

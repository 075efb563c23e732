// The dates on which a security pays interest, and where a day lies between two of them.
#pragma once

#include <optional>

#include "formula/runtime/finance/day_count.h"

namespace tsdb::finance {

// Coupons fall every 12 / frequency months before and after an anchor, which is usually the
// maturity: on its day of the month, or on the last day where it is one or the month is too short.
struct CouponSchedule {
  CKDay anchor;
  int frequency;  // 1, 2 or 4
  DayCountBasis basis;

  int CouponPeriodMonths() const { return kMonthsPerYear / frequency; }
};

// The coupon period that a day lies in: previous <= day < next.
class CouponPeriod {
 public:
  // None when the period reaches outside the years 1 to 9999.
  static std::optional<CouponPeriod> Around(CKDay day, const CouponSchedule& schedule);

  CKDay PreviousCouponDate() const { return previous_; }
  CKDay NextCouponDate() const { return next_; }

  // From the next one up to the anchor; 0 or less for a day on or after the anchor.
  int CouponsDue() const { return couponsDue_; }

  double Days() const;
  double DaysElapsed() const { return CountDays(previous_, day_, schedule_.basis).days; }
  double DaysToNextCoupon() const;

  // As shares of the period. By the bases of 30-day months they need not add up to 1.
  double Elapsed() const { return DaysElapsed() / Days(); }
  double Remaining() const;

 private:
  CouponPeriod(const CouponSchedule& schedule, CKDay previous, CKDay day, CKDay next, int due)
      : schedule_(schedule), previous_(previous), day_(day), next_(next), couponsDue_(due) {}

  CouponSchedule schedule_;
  CKDay previous_;
  CKDay day_;
  CKDay next_;
  int couponsDue_;
};

}  // namespace tsdb::finance

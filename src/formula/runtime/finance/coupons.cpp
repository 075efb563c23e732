/*
 * Finds the coupon dates on both sides of a day and measures the day's place between them. Every
 * coupon date is computed from the anchor rather than from its neighbour, so a day shortened in
 * one month does not shift the later ones.
 */
#include "formula/runtime/finance/coupons.h"

#include "formula/runtime/dates/intervals.h"

namespace tsdb::finance {
namespace {

CKDay CouponDateMonthEnd(CKDay day) {
  const CKDate date = CKDayToDate(day);
  return CKDateToDay(date.year, date.month, LastDayOfMonth(date));
}

// The coupon that many periods after the anchor.
std::optional<CKDay> CouponDate(const CouponSchedule& schedule, int periods) {
  const auto day =
      FLDateAdd(FLInterval::kMonth, periods * schedule.CouponPeriodMonths(), schedule.anchor);
  // An anchor of 30 November is a month's end, so the coupon six months before it falls on 31 May.
  return day && IsMonthEnd(CKDayToDate(schedule.anchor)) ? CouponDateMonthEnd(*day) : day;
}

}  // namespace

std::optional<CouponPeriod> CouponPeriod::Around(CKDay day, const CouponSchedule& schedule) {
  // This many periods lead to one of the two coupons that are wanted.
  int periods =
      MonthsBetween(CKDayToDate(schedule.anchor), CKDayToDate(day)) / schedule.CouponPeriodMonths();
  // A missing date compares as less than any day, so the count still rises, the previous coupon
  // becomes the missing one and the result is none.
  if (CouponDate(schedule, periods) <= day) ++periods;

  const auto previous = CouponDate(schedule, periods - 1);
  const auto next = CouponDate(schedule, periods);
  if (!previous || !next) return std::nullopt;
  return CouponPeriod(schedule, *previous, day, *next, 1 - periods);
}

double CouponPeriod::Days() const {
  const DayCount count = CountDays(previous_, next_, schedule_.basis);
  if (schedule_.basis == DayCountBasis::kActualByActual) return count.days;
  // Gives 180 days for a half-year of 360 and 182.5 for one of 365, whatever the real length.
  return count.yearLength / schedule_.frequency;
}

double CouponPeriod::DaysToNextCoupon() const {
  // Subtracting keeps the days before and after adding up to the period, which two separate 30-day
  // counts need not do.
  if (schedule_.basis == DayCountBasis::kUs30By360) return Days() - DaysElapsed();
  return CountDays(day_, next_, schedule_.basis).days;
}

double CouponPeriod::Remaining() const {
  return day_ == previous_ ? 1 : CountDays(day_, next_, schedule_.basis).days / Days();
}

}  // namespace tsdb::finance

// Securities with coupons. Unless a comment says otherwise, the first two arguments are the
// settlement and the maturity, and the last two the frequency and the basis.

#include "formula/runtime/finance/bonds.h"

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/finance_arguments.h"

namespace tsdb {
namespace {

using namespace builtin;
using namespace finance;

// Checks the frequency, which is argument `n`, and the basis after it.
bool IsSchedule(const FinanceArguments& in, int n) {
  // A bad frequency is reported before the basis is looked at.
  return in.IsFrequency(n) && in.IsBasis(n + 1);
}

// The rate, the yield or price and the redemption stand in this order, the rate as argument `n`.
Bond BondFrom(const FinanceArguments& in, int n) {
  // Argument n + 1 is left out because it is the yield or the price, which callers pass on
  // separately. For Price, n is 3: rate 3, yield 4, redemption 5, frequency 6, basis 7.
  return {in.Date(1), in.Date(2), in[n], in[n + 2], in.Frequency(n + 3), in.Basis(n + 4)};
}

bool IsBond(const FinanceArguments& in, int n) {
  return in.NotNegative(n) && in.NotNegative(n + 1) && in.Positive(n + 2) && IsSchedule(in, n + 3);
}

// The period around the settlement. A schedule that leaves the calendar is blamed on the frequency,
// which is argument `n`.
std::optional<CouponPeriod> SettlementPeriod(const FinanceArguments& in, int n) {
  if (!IsSchedule(in, n)) return std::nullopt;
  const auto period =
      CouponPeriod::Around(in.Date(1), {in.Date(2), in.Frequency(n), in.Basis(n + 1)});
  // The result is dropped on purpose: the call is made for the error it reports, and the empty
  // period tells the caller to stop.
  in.Valid(n, period.has_value());
  return period;
}

// kRead is a member function of CouponPeriod. The outer parentheses are needed, since a call binds
// tighter than the member pointer operator. The period is empty when the dates or the schedule
// fail, and `&&` then keeps it from being dereferenced.
template <auto kRead>
bool CouponNumber(FLCall& call) {
  const FinanceArguments in(call);
  const auto period = in.Before(1, 2) ? SettlementPeriod(in, 3) : std::nullopt;
  return period && call.ReturnNumber((*period.*kRead)());
}

// Differs from CouponNumber only in returning a date.
template <auto kRead>
bool CouponDate(FLCall& call) {
  const FinanceArguments in(call);
  const auto period = in.Before(1, 2) ? SettlementPeriod(in, 3) : std::nullopt;
  return period && call.ReturnDate((*period.*kRead)());
}

bool Price(FLCall& call) {
  const FinanceArguments in(call);
  // The frequency is argument 6 both here and inside IsBond, where it is n + 3.
  const auto period = in.Before(1, 2) && IsBond(in, 3) ? SettlementPeriod(in, 6) : std::nullopt;
  return period && call.ReturnNumber(BondPrice(BondFrom(in, 3), *period, in[4]));
}

bool Yield(FLCall& call) {
  const FinanceArguments in(call);
  // The price must be above zero here, where IsBond would let zero through. The schedule is left
  // to SettlementPeriod.
  if (!(in.Before(1, 2) && in.NotNegative(3) && in.Positive(4))) return false;
  const auto period = SettlementPeriod(in, 6);
  return period &&
         in.ReturnRoot(BondYield(BondFrom(in, 3), *period, in[4]), FormulaError::kNoYieldFound);
}

// (settlement, maturity, rate, yield, frequency, basis)
bool Duration(FLCall& call) {
  const FinanceArguments in(call);
  // Divides before the frequency has been checked. A frequency of 0 gives infinity or NaN for a
  // yield that is not negative, and `!(periodYield < 0)` lets both pass, so that SettlementPeriod
  // can blame the frequency instead of the yield.
  const double periodYield = in[4] / in.Floor(5);
  if (!(in.Before(1, 2) && in.NotNegative(3) && in.Valid(4, !(periodYield < 0)))) return false;
  const auto period = SettlementPeriod(in, 5);
  if (!period) return false;

  // The arguments name no redemption, so the bond is built here with kFaceValue and not by
  // BondFrom.
  const Bond bond{in.Date(1), in.Date(2), in[3], kFaceValue, in.Frequency(5), in.Basis(6)};
  const double years = BondDuration(bond, *period, in[4]);
  // The modified duration is divided by one plus the yield of a single period: 4.12 years at a
  // yield of 0.06 and frequency 2 give 4.12 / 1.03 = 4.
  return call.ReturnNumber(call.id() == kMDuration ? years / (1 + periodYield) : years);
}

// Arguments 3 and 4 are the issue and the first coupon.
bool OddFirst(FLCall& call) {
  const FinanceArguments in(call);
  // The dates must run issue, settlement, first coupon, maturity, which are arguments 3, 1, 4 and
  // 2.
  if (!(in.Before(3, 1) && in.Before(1, 4) && in.Before(4, 2) && IsBond(in, 5))) return false;

  const Bond bond = BondFrom(in, 5);
  // The schedule hangs on the maturity, so this finds where the first coupon falls among the
  // regular coupon dates.
  const auto second = CouponPeriod::Around(in.Date(4), bond.ScheduleOn(bond.maturity));
  const auto first = OddFirstPeriod::Of(bond, in.Date(3), in.Date(4));
  // The first coupon must itself be a regular coupon date, at either end of its period; an Elapsed
  // of 0.5 is blamed on argument 4. The presence of `second` has to be tested before it is read,
  // and argument 8 is the frequency.
  if (!(in.Valid(8, second.has_value()) &&
        in.Valid(4, second->Elapsed() == 0 || second->Elapsed() == 1) &&
        in.Valid(8, first.has_value()))) {
    return false;
  }
  // Argument 6 is the yield for OddFPrice and the price for OddFYield.
  if (call.id() == kOddFPrice) return call.ReturnNumber(BondPrice(bond, *first, in[6]));
  return in.ReturnRoot(BondYield(bond, *first, in[6]), FormulaError::kNoYieldFound);
}

// Argument 3 is the last coupon.
bool OddLast(FLCall& call) {
  const FinanceArguments in(call);
  // The dates must run last coupon, settlement, maturity.
  if (!(in.Before(3, 1) && in.Before(1, 2) && IsBond(in, 4))) return false;

  const Bond bond = BondFrom(in, 4);
  const auto last = OddLastPeriod::Of(bond, in.Date(3));
  // Argument 7 is the frequency. The yield goes straight to ReturnNumber, without the
  // kNoYieldFound case that OddFirst has.
  return in.Valid(7, last.has_value()) &&
         call.ReturnNumber(call.id() == kOddLPrice ? BondPrice(bond, *last, in[5])
                                                   : BondYield(bond, *last, in[5]));
}

// (issue, first coupon, settlement, rate, par, frequency, basis)
bool AccrInt(FLCall& call) {
  const FinanceArguments in(call);
  // The first coupon only has to be a date; its order against the issue and the settlement is not
  // tested.
  if (!(in.Before(1, 3) && in.IsDate(2) && in.Positive(4) && in.Positive(5) && IsSchedule(in, 6))) {
    return false;
  }
  // There is no maturity among the arguments, so the schedule hangs on the first coupon.
  const CouponSchedule schedule{in.Date(2), in.Frequency(6), in.Basis(7)};
  const auto periods = AccruedPeriods(in.Date(1), in.Date(3), schedule);
  // Par times the rate of one period, times the periods accrued: 1000 at 0.06 with frequency 2
  // over 1.5 periods gives 1000 * 0.06 / 2 * 1.5 = 45.
  return in.Valid(6, periods.has_value()) &&
         call.ReturnNumber(in[5] * in[4] / schedule.frequency * *periods);
}

constexpr FLParameter kBasis = Optional(kNumber);

// CoupNum, CoupNCD and CoupPCD list no basis, yet SettlementPeriod asks for it as argument 4, so
// that lookup has to cope with its absence. Functions that share an implementation are told apart
// by call.id(), which must match the ids tested there.
constexpr FLBuiltIn kRows[] = {
    Function(kCoupDayBs, u"CoupDayBS", Type::kNumber, {kAnyDate, kAnyDate, kNumber, kBasis},
             CouponNumber<&CouponPeriod::DaysElapsed>),
    Function(kCoupDaysNc, u"CoupDaysNC", Type::kNumber, {kAnyDate, kAnyDate, kNumber, kBasis},
             CouponNumber<&CouponPeriod::DaysToNextCoupon>),
    Function(kCoupDays, u"CoupDays", Type::kNumber, {kAnyDate, kAnyDate, kNumber, kBasis},
             CouponNumber<&CouponPeriod::Days>),
    Function(kCoupNum, u"CoupNum", Type::kNumber, {kAnyDate, kAnyDate, kNumber},
             CouponNumber<&CouponPeriod::CouponsDue>),
    Function(kCoupNcd, u"CoupNCD", Type::kDate, {kAnyDate, kAnyDate, kNumber},
             CouponDate<&CouponPeriod::NextCouponDate>),
    Function(kCoupPcd, u"CoupPCD", Type::kDate, {kAnyDate, kAnyDate, kNumber},
             CouponDate<&CouponPeriod::PreviousCouponDate>),
    Function(kPrice, u"Price", Type::kNumber,
             {kAnyDate, kAnyDate, kNumber, kNumber, kAmount, kNumber, kBasis}, Price),
    Function(kYield, u"Yield", Type::kNumber,
             {kAnyDate, kAnyDate, kNumber, kAmount, kAmount, kNumber, kBasis}, Yield),
    Function(kDuration, u"Duration", Type::kNumber,
             {kAnyDate, kAnyDate, kNumber, kNumber, kNumber, kBasis}, Duration),
    Function(kMDuration, u"MDuration", Type::kNumber,
             {kAnyDate, kAnyDate, kNumber, kNumber, kNumber, kBasis}, Duration),
    Function(kOddFPrice, u"OddFPrice", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kAnyDate, kNumber, kNumber, kAmount, kNumber, kBasis},
             OddFirst),
    Function(kOddFYield, u"OddFYield", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kAnyDate, kNumber, kAmount, kAmount, kNumber, kBasis},
             OddFirst),
    Function(kOddLPrice, u"OddLPrice", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kNumber, kNumber, kAmount, kNumber, kBasis}, OddLast),
    Function(kOddLYield, u"OddLYield", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kNumber, kAmount, kAmount, kNumber, kBasis}, OddLast),
    Function(kAccrInt, u"ACCRINT", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kNumber, kAmount, kNumber, kBasis}, AccrInt),
};

}  // namespace

std::span<const FLBuiltIn> FLBondBuiltIns() { return kRows; }

}  // namespace tsdb

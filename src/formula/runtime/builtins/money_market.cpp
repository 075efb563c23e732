// Securities without coupons, day counts and price quotes.

#include "formula/runtime/finance/money_market.h"

#include <algorithm>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/finance_arguments.h"
#include "formula/runtime/dates/intervals.h"
#include "formula/runtime/finance/bonds.h"

namespace tsdb {
namespace {

using namespace builtin;
using namespace finance;

// Infinite where the discount takes everything.
double Received(double investment, double discount, double years) {
  // The price of 1 at maturity is held at zero or above, so a discount of more than everything
  // gives infinity and not a negative amount. If that price is 0.97, an investment of 970 brings
  // 1000. DiscountSecurity has already required a positive investment, so 0 / 0 cannot arise.
  return investment / std::max(DiscountedPrice(discount, 1, years), 0.0);
}

// (settlement, maturity, two positive values, basis)
template <double (*kCompute)(double, double, double years)>
bool DiscountSecurity(FLCall& call) {
  const FinanceArguments in(call);
  // The checks run from left to right and stop at the first that fails, so the basis and the dates
  // are used for computing only once they have passed.
  return in.Before(1, 2) && in.Positive(3) && in.Positive(4) && in.IsBasis(5) &&
         call.ReturnNumber(
             kCompute(in[3], in[4], CountDays(in.Date(1), in.Date(2), in.Basis(5)).Years()));
}

// (settlement, maturity within a year, discount or price)
bool TreasuryBill(FLCall& call) {
  const FinanceArguments in(call);
  // Maturity may fall exactly one year after settlement, but no later. If adding the year gives no
  // date, kLastDay becomes the limit. A failure is reported against argument 2.
  if (!(in.Before(1, 2) && in.Positive(3) &&
        in.Valid(2,
                 in.Date(2) <= FLDateAdd(FLInterval::kYear, 1, in.Date(1)).value_or(kLastDay)))) {
    return false;
  }
  // Bills use a fixed basis, so there is no basis argument: 90 days count as 90 / 360 = 0.25
  // years.
  const DayCount term = CountDays(in.Date(1), in.Date(2), DayCountBasis::kActualBy360);
  switch (call.id()) {
    case kTBillPrice: return call.ReturnNumber(DiscountedPrice(in[3], kFaceValue, term.Years()));
    case kTBillYield: return call.ReturnNumber(InterestRate(in[3], kFaceValue, term.Years()));
    // Only TBillEq is left here. It needs the days themselves, not the years.
    default: return call.ReturnNumber(BondEquivalentYield(in[3], term.days));
  }
}

// (settlement, maturity, issue, rate, yield or price, basis)
bool PaysAtMaturity(FLCall& call) {
  const FinanceArguments in(call);
  // Argument 5 is a yield when the price is wanted and a price when the yield is.
  const bool wantsPrice = call.id() == kPriceMat;
  // Together the two date checks require issue < settlement < maturity. A yield of zero is
  // accepted, a price of zero is not.
  if (!(in.Before(1, 2) && in.Before(3, 1) && in.NotNegative(4) &&
        (wantsPrice ? in.NotNegative(5) : in.Positive(5)) && in.IsBasis(6))) {
    return false;
  }
  // The dates go in by time, not by argument number: issue (3), settlement (1), maturity (2).
  const InterestAtMaturity security(in.Date(3), in.Date(1), in.Date(2), in[4], in.Basis(6));
  return call.ReturnNumber(wantsPrice ? security.Price(in[5]) : security.Yield(in[5]));
}

// (issue, settlement, rate, par, basis)
bool AccrIntM(FLCall& call) {
  const FinanceArguments in(call);
  // Issue and settlement may be the same day, unlike the strict order asked for elsewhere. A par
  // of 1000 at a rate of 0.1 over half a year accrues 1000 * 0.1 * 0.5 = 50.
  return in.IsDate(1) && in.NotAbove(1, 2, in.Date(1) <= in.Date(2)) && in.Positive(3) &&
         in.Positive(4) && in.IsBasis(5) &&
         call.ReturnNumber(in[4] * in[3] * CountDays(in.Date(1), in.Date(2), in.Basis(5)).Years());
}

// The dates may come in either order; they are sorted first, so swapping them does not change the
// result.
bool YearFrac(FLCall& call) {
  const FinanceArguments in(call);
  const CKDay start = std::min(in.Date(1), in.Date(2));
  const CKDay end = std::max(in.Date(1), in.Date(2));
  return in.IsDate(1) && in.IsDate(2) && in.IsBasis(3) &&
         call.ReturnNumber(CountDays(start, end, in.Basis(3)).Years());
}

// Passes the dates on in the order given, unlike YearFrac. Without a third argument the US basis
// applies.
bool Days360(FLCall& call) {
  using enum DayCountBasis;
  const FinanceArguments in(call);
  const DayCountBasis basis = call.BooleanOr(3, false) ? kEuropean30By360 : kUs30By360;
  return in.IsDate(1) && in.IsDate(2) &&
         call.ReturnNumber(CountDays(in.Date(1), in.Date(2), basis).days);
}

// The denominator is cut to a whole number before it is tested and used: 16.9 counts as 16, while
// 0.5 becomes 0 and is refused.
template <double (*kConvert)(double, double denominator)>
bool Quote(FLCall& call) {
  const FinanceArguments in(call);
  return in.Valid(2, in.Floor(2) > 0) && call.ReturnNumber(kConvert(in[1], in.Floor(2)));
}

constexpr FLParameter kBasis = Optional(kNumber);

// Every result is a plain number, even when the amounts are in currency. The three TreasuryBill
// rows share one evaluator that tells them apart by id, so a new row for it needs a case of its
// own.
constexpr FLBuiltIn kRows[] = {
    Function(kDisc, u"DISC", Type::kNumber, {kAnyDate, kAnyDate, kAmount, kAmount, kBasis},
             DiscountSecurity<DiscountRate>),
    Function(kIntRate, u"IntRate", Type::kNumber, {kAnyDate, kAnyDate, kAmount, kAmount, kBasis},
             DiscountSecurity<InterestRate>),
    Function(kYieldDisc, u"YieldDisc", Type::kNumber,
             {kAnyDate, kAnyDate, kAmount, kAmount, kBasis}, DiscountSecurity<InterestRate>),
    Function(kPriceDisc, u"PriceDisc", Type::kNumber,
             {kAnyDate, kAnyDate, kNumber, kAmount, kBasis}, DiscountSecurity<DiscountedPrice>),
    Function(kReceived, u"Received", Type::kNumber, {kAnyDate, kAnyDate, kAmount, kNumber, kBasis},
             DiscountSecurity<Received>),
    Function(kTBillEq, u"TBillEq", Type::kNumber, {kAnyDate, kAnyDate, kNumber}, TreasuryBill),
    Function(kTBillPrice, u"TBillPrice", Type::kNumber, {kAnyDate, kAnyDate, kNumber},
             TreasuryBill),
    Function(kTBillYield, u"TBillYield", Type::kNumber, {kAnyDate, kAnyDate, kAmount},
             TreasuryBill),
    Function(kPriceMat, u"PriceMat", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kNumber, kNumber, kBasis}, PaysAtMaturity),
    Function(kYieldMat, u"YieldMat", Type::kNumber,
             {kAnyDate, kAnyDate, kAnyDate, kNumber, kAmount, kBasis}, PaysAtMaturity),
    Function(kAccrIntM, u"ACCRINTM", Type::kNumber, {kAnyDate, kAnyDate, kNumber, kAmount, kBasis},
             AccrIntM),
    Function(kYearFrac, u"YearFrac", Type::kNumber, {kAnyDate, kAnyDate, kBasis}, YearFrac),
    Function(kDays360, u"DAYS360", Type::kNumber, {kAnyDate, kAnyDate, Optional(kBoolean)},
             Days360),
    Function(kDollarFr, u"DollarFR", Type::kNumber, {kNumber, kNumber}, Quote<ToFractionalQuote>),
    Function(kDollarDe, u"DollarDE", Type::kNumber, {kNumber, kNumber}, Quote<FromFractionalQuote>),
};

}  // namespace

std::span<const FLBuiltIn> FLMoneyMarketBuiltIns() { return kRows; }

}  // namespace tsdb

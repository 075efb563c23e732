// Present values and rates of return of arrays of cash flows.

#include "formula/runtime/finance/cash_flows.h"

#include <algorithm>
#include <vector>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/builtins/finance_arguments.h"

namespace tsdb {
namespace {

using namespace builtin;
using namespace finance;

// Keeps the order of the array, because amounts and days are paired by position.
std::vector<double> AmountsOf(FLCall& call, int n) {
  std::vector<double> amounts;
  for (const FLStackValue& element : call.Elements(n)) amounts.push_back(element.number());
  return amounts;
}

// Drops the time of day, so two flows on the same date count as simultaneous whatever their times.
std::vector<CKDay> DaysOf(FLCall& call, int n) {
  std::vector<CKDay> days;
  for (const FLStackValue& element : call.Elements(n)) days.push_back(element.dateTime().day);
  return days;
}

// A rate of return balances money paid against money received, so flows such as 100 and 200, all
// of one sign, have none. Irr, Mirr and Xirr test this before they calculate.
bool HasRateOfReturn(const FinanceArguments& in, Amounts amounts) {
  return in.Require(HasBothSigns(amounts), FormulaError::kCashFlowsOfOneSign);
}

// Argument `n` gives each amount a day, and none before the first.
bool DatesEach(const FinanceArguments& in, int n, Days days, Amounts amounts) {
  // days[0] is read only while an element is being tested, so an empty array never touches it.
  // Later days may come in any order, as long as none precedes the first.
  const auto isUsable = [&](CKDay day) { return day != kInvalidDay && day >= days[0]; };
  return in.Require(days.size() == amounts.size(), FormulaError::kArrayLengthsDiffer) &&
         in.Valid(n, std::all_of(days.begin(), days.end(), isUsable));
}

// Needs no test of signs: a present value exists for any mixture of amounts, unlike a rate of
// return.
bool Npv(FLCall& call) {
  return call.ReturnNumber(NetPresentValue(call.Number(1), AmountsOf(call, 2)));
}

bool Irr(FLCall& call) {
  const FinanceArguments in(call);
  const std::vector<double> amounts = AmountsOf(call, 1);
  // The search starts from the optional second argument, or from kDefaultRateGuess without it. The
  // && keeps it from running on flows that were refused.
  return HasRateOfReturn(in, amounts) &&
         in.ReturnRoot(InternalRateOfReturn(amounts, call.NumberOr(2, kDefaultRateGuess)),
                       FormulaError::kNoRootFound);
}

bool Mirr(FLCall& call) {
  const FinanceArguments in(call);
  const std::vector<double> amounts = AmountsOf(call, 1);
  return HasRateOfReturn(in, amounts) &&
         call.ReturnNumber(ModifiedInternalRateOfReturn(amounts, in[2], in[3]));
}

bool Xnpv(FLCall& call) {
  const FinanceArguments in(call);
  const std::vector<double> amounts = AmountsOf(call, 2);
  const std::vector<CKDay> days = DaysOf(call, 3);
  // The checks stand before the calculation in one && chain, so NetPresentValue only sees a rate
  // that passed and arrays of equal length.
  return in.Positive(1) && DatesEach(in, 3, days, amounts) &&
         call.ReturnNumber(NetPresentValue(in[1], amounts, days));
}

bool Xirr(FLCall& call) {
  const FinanceArguments in(call);
  const std::vector<double> amounts = AmountsOf(call, 1);
  const std::vector<CKDay> days = DaysOf(call, 2);
  // Dates are checked before signs, so a call that is wrong in both respects reports the dates.
  return DatesEach(in, 2, days, amounts) && HasRateOfReturn(in, amounts) &&
         in.ReturnRoot(InternalRateOfReturn(amounts, days, call.NumberOr(3, kDefaultRateGuess)),
                       FormulaError::kNoRootFound);
}

bool CheckFvSchedule(FLCallSite& call) {
  // The second argument is compared by its exact type and not converted, so only an array of
  // numbers passes, where NPV takes kAmountArray. A mismatch is reported at the function's name,
  // not at the argument.
  return call.RequireCount(2, 2) && call.Require(1, kAmount) &&
         (call.TypeOf(2) == Type::kNumberArray ||
          call.Fail(FormulaError::kNumberArrayRequired, call.name())) &&
         call.Returns(Type::kNumber);
}

bool FvSchedule(FLCall& call) {
  return call.ReturnNumber(Compounded(call.Number(1), AmountsOf(call, 2)));
}

// DaysOf reads each element as a date-time, so the parameter has to convert arrays of plain dates
// to that form first.
constexpr FLParameter kDates = AsDateTime(kAnyDateArray);

constexpr FLBuiltIn kRows[] = {
    Function(kNpv, u"NPV", Type::kNumber, {kNumber, kAmountArray}, Npv),
    Function(kIrr, u"IRR", Type::kNumber, {kAmountArray, Optional(kNumber)}, Irr),
    Function(kMirr, u"MIRR", Type::kNumber, {kAmountArray, kNumber, kNumber}, Mirr),
    Function(kXnpv, u"XNPV", Type::kNumber, {kNumber, kAmountArray, kDates}, Xnpv),
    Function(kXirr, u"XIRR", Type::kNumber, {kAmountArray, kDates, Optional(kNumber)}, Xirr),
    Irregular(kFvSchedule, u"FVSchedule", CheckFvSchedule, FvSchedule),
};

}  // namespace

std::span<const FLBuiltIn> FLCashFlowBuiltIns() { return kRows; }

}  // namespace tsdb

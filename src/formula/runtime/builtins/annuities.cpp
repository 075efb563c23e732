// Loans, savings plans and their rates.

#include "formula/runtime/finance/annuities.h"

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/finance_arguments.h"

namespace tsdb {
namespace {

using namespace builtin;
using namespace finance;

// Whether payments fall at the end or at the beginning of their periods.
bool IsType(FLCall& call, int n) {
  // The result of Valid ties the failure to argument `n`, so callers only pass the false on.
  return FinanceArguments(call).Valid(n, call.WholeNumberOr(n, 0, 0, 1).has_value());
}

// The checks run from left to right and stop at the first failure, so their order decides which
// argument is blamed. With a bad type and a bad number of periods, this one blames the type.
bool Fv(FLCall& call) {
  const FinanceArguments in(call);
  return IsType(call, 5) && in.Positive(2) &&
         call.ReturnNumber(FutureValue({.rate = in[1],
                                        .periods = in[2],
                                        .payment = in[3],
                                        .presentValue = in[4],
                                        .type = in[5]}));
}

// Checks the periods before the type, the reverse of Fv. Argument 4 is the future value here,
// where Fv has the present value.
bool Pv(FLCall& call) {
  const FinanceArguments in(call);
  return in.Positive(2) && IsType(call, 5) &&
         call.ReturnNumber(PresentValue({.rate = in[1],
                                         .periods = in[2],
                                         .payment = in[3],
                                         .futureValue = in[4],
                                         .type = in[5]}));
}

// The last two arguments may be left out of the call but are read all the same, so `in` has to
// answer for an omitted argument.
bool Pmt(FLCall& call) {
  const FinanceArguments in(call);
  return IsType(call, 5) && in.Positive(2) &&
         call.ReturnNumber(Payment({.rate = in[1],
                                    .periods = in[2],
                                    .presentValue = in[3],
                                    .futureValue = in[4],
                                    .type = in[5]}));
}

// The number of periods is the unknown here, so there is no such argument to check.
bool NPer(FLCall& call) {
  const FinanceArguments in(call);
  return IsType(call, 5) && call.ReturnNumber(Periods({.rate = in[1],
                                                       .payment = in[2],
                                                       .presentValue = in[3],
                                                       .futureValue = in[4],
                                                       .type = in[5]}));
}

// Building the annuity first only reads arguments; the search itself starts after both checks have
// passed. The optional argument 6 is the starting guess, and a search that finds nothing ends in
// kNoRootFound.
bool FindRate(FLCall& call) {
  const FinanceArguments in(call);
  const Annuity annuity{.periods = in[1],
                        .payment = in[2],
                        .presentValue = in[3],
                        .futureValue = in[4],
                        .type = in[5]};
  return in.Positive(1) && IsType(call, 5) &&
         in.ReturnRoot(Rate(annuity, call.NumberOr(6, kDefaultRateGuess)),
                       FormulaError::kNoRootFound);
}

// Argument 2 is the period asked for and argument 3 the number of periods. Period 12 of 12 passes,
// while 13 of 12 raises kPeriodBeyondLife.
bool IsPeriodOfLoan(const FinanceArguments& in) {
  return in.Positive(2) && in.Positive(3) &&
         in.Require(in[2] <= in[3], FormulaError::kPeriodBeyondLife);
}

// Call it only after IsPeriodOfLoan has passed. The period goes in beside the annuity, which is
// why the annuity's fields skip from argument 1 to argument 3.
Instalment InstalmentFrom(const FinanceArguments& in) {
  return InstalmentOf(
      {.rate = in[1], .periods = in[3], .presentValue = in[4], .futureValue = in[5], .type = in[6]},
      in[2]);
}

bool IPmt(FLCall& call) {
  const FinanceArguments in(call);
  return IsType(call, 6) && IsPeriodOfLoan(in) && call.ReturnNumber(InstalmentFrom(in).interest);
}

// Takes its part from the same instalment as IPmt, but checks the period before the type, so two
// bad arguments are blamed differently.
bool PPmt(FLCall& call) {
  const FinanceArguments in(call);
  return IsPeriodOfLoan(in) && IsType(call, 6) && call.ReturnNumber(InstalmentFrom(in).principal);
}

// One body serves both functions; kPart is the member of the summed instalment that is returned.
template <double Instalment::*kPart>
bool Cumulative(FLCall& call) {
  const FinanceArguments in(call);
  const Annuity loan{
      .rate = in[1], .periods = in.Floor(2), .presentValue = in[3], .type = in.Floor(6)};
  const double first = in.Floor(4);
  const double last = in.Floor(5);
  // The limits are tested on the floored values, the same ones that are summed. A term of 12.9
  // with periods 1.5 to 12.9 becomes 12, 1 and 12, and passes. A last period before the first one,
  // or beyond the term, is blamed on argument 5.
  return in.Positive(1) && in.Valid(2, loan.periods > 0) && in.Positive(3) &&
         in.Valid(4, first >= 1) && in.Valid(5, first <= last && last <= loan.periods) &&
         call.ReturnNumber(CumulativeInstalments(loan, first, last).*kPart);
}

bool IsPmt(FLCall& call) {
  const FinanceArguments in(call);
  const Annuity loan{.rate = in[1], .periods = in.Floor(3), .presentValue = in[4]};
  // The test follows the floor, so 0.5 periods count as 0 and are refused.
  return in.Valid(3, loan.periods != 0) &&
         call.ReturnNumber(InterestOnEvenPrincipal(loan, in.Floor(2)));
}

// The conversion is a template argument, so both directions share the checks. The periods per year
// are floored first: 12.7 is used as 12, and 0.9 becomes 0 and is refused.
template <double (*kConvert)(double rate, double periodsPerYear)>
bool ConvertRate(FLCall& call) {
  const FinanceArguments in(call);
  return in.Positive(1) && in.Valid(2, in.Floor(2) > 0) &&
         call.ReturnNumber(kConvert(in[1], in.Floor(2)));
}

// Optional parameters stand at the end of each list below, so leaving one out does not shift the
// numbers of the others.
constexpr FLParameter kOptionalAmount = Optional(kAmount);
constexpr FLParameter kType = Optional(kNumber);

// The order of each parameter list is the contract with its function, which reads the arguments by
// position, counted from 1. Moving a parameter here means changing the indices in the function
// too. Within the lists kNumber is a parameter; Type::kNumber is the type of the result.
constexpr FLBuiltIn kRows[] = {
    Function(kFv, u"FV", Type::kNumber, {kNumber, kNumber, kAmount, kOptionalAmount, kType}, Fv),
    Function(kPv, u"PV", Type::kNumber, {kNumber, kNumber, kAmount, kOptionalAmount, kType}, Pv),
    Function(kPmt, u"Pmt", Type::kNumber, {kNumber, kNumber, kAmount, kOptionalAmount, kType}, Pmt),
    Function(kNper, u"NPer", Type::kNumber, {kNumber, kAmount, kAmount, kOptionalAmount, kType},
             NPer),
    Function(kRate, u"Rate", Type::kNumber,
             {kNumber, kAmount, kAmount, kOptionalAmount, kType, Optional(kNumber)}, FindRate),
    Function(kIpmt, u"IPmt", Type::kNumber,
             {kNumber, kNumber, kNumber, kAmount, kOptionalAmount, kType}, IPmt),
    Function(kPpmt, u"PPmt", Type::kNumber,
             {kNumber, kNumber, kNumber, kAmount, kOptionalAmount, kType}, PPmt),
    Function(kCumIpmt, u"CUMIPMT", Type::kNumber,
             {kNumber, kNumber, kAmount, kNumber, kNumber, kNumber},
             Cumulative<&Instalment::interest>),
    Function(kCumPrinc, u"CUMPRINC", Type::kNumber,
             {kNumber, kNumber, kAmount, kNumber, kNumber, kNumber},
             Cumulative<&Instalment::principal>),
    Function(kIsPmt, u"ISPMT", Type::kNumber, {kNumber, kNumber, kNumber, kAmount}, IsPmt),
    Function(kEffect, u"Effect", Type::kNumber, {kNumber, kNumber}, ConvertRate<EffectiveRate>),
    Function(kNominal, u"Nominal", Type::kNumber, {kNumber, kNumber}, ConvertRate<NominalRate>),
};

}  // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const FLBuiltIn> FLAnnuityBuiltIns() { return kRows; }

}  // namespace tsdb

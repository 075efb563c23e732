// The methods of depreciation.

#include "formula/runtime/finance/depreciation.h"

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/builtins/finance_arguments.h"

namespace tsdb {
namespace {

using namespace builtin;
using namespace finance;

// The factor that DDB and VDB use when the formula gives none.
constexpr double kDoubleDeclining = 2;

// The first three arguments are the cost, the salvage value and the life.
Asset AssetFrom(const FinanceArguments& in) { return {in[1], in[2], in[3]}; }
// Cost and salvage may be zero, the life may not. The first check that fails has raised its error,
// so callers need only stop.
bool IsAsset(const FinanceArguments& in) {
  return in.NotNegative(1) && in.NotNegative(2) && in.Positive(3);
}

bool Sln(FLCall& call) {
  const FinanceArguments in(call);
  // Only a life of zero is refused, as straight-line depreciation divides by it; the signs of the
  // arguments are not tested.
  return in.Valid(3, in[3] != 0) && call.ReturnNumber(StraightLine(AssetFrom(in)));
}

bool Syd(FLCall& call) {
  const FinanceArguments in(call);
  // Both must be positive before they are compared, so a bad life or period is named as such and
  // not reported as lying beyond the life.
  return in.Positive(3) && in.Positive(4) &&
         in.Require(in[4] <= in[3], FormulaError::kPeriodBeyondLife) &&
         call.ReturnNumber(SumOfYearsDigits(AssetFrom(in), in[4]));
}

bool Ddb(FLCall& call) {
  const FinanceArguments in(call);
  // Asset, period and factor are read before any check but used for the amount only in the last
  // operand, which runs once all the checks have passed.
  const Asset asset = AssetFrom(in);
  const double period = in[4];
  const double factor = call.NumberOr(5, kDoubleDeclining);
  return IsAsset(in) && in.Positive(4) && in.Valid(5, factor > 0) &&
         in.Require(period <= asset.life && asset.salvage <= asset.cost,
                    FormulaError::kPeriodBeyondLife) &&
         call.ReturnNumber(DecliningBalance(asset, period, factor));
}

bool Db(FLCall& call) {
  const FinanceArguments in(call);
  const Asset asset = AssetFrom(in);
  // Comes before every check: an asset that cost nothing returns 0 whatever the other arguments
  // are.
  if (asset.cost == 0) return call.ReturnNumber(0);

  // A short first year leaves its missing months to one period more.
  const double period = in.Floor(4);
  const double months = call.Has(5) ? in.Floor(5) : kMonthsPerYear;
  // With a life of 5, period 6 is accepted when the first year has 7 months, and refused when it
  // has 12.
  const bool isInLife =
      period < asset.life + 1 || (period == asset.life + 1 && months != kMonthsPerYear);
  return IsAsset(in) && in.Valid(4, period > 0 && isInLife) &&
         call.ReturnNumber(FixedDecliningBalance(asset, period, months));
}

// A wrong factor is reported at the call, not at the argument.
bool CheckVdb(FLCallSite& call) {
  // Worked out apart from the chain because Require would report it at the argument. It is raised
  // only in its turn, after the count and the first five arguments.
  const Status factorError = call.Has(6) ? kNumber.Check(call.TypeOf(6)) : kOk;
  return call.RequireCount(5, 7) && call.Require(1, kAmount) && call.Require(2, kAmount) &&
         call.Require(3, kNumber) && call.Require(4, kNumber) && call.Require(5, kNumber) &&
         (factorError == kOk || call.Fail(factorError, call.node())) && call.Require(7, kBoolean) &&
         call.Returns(Type::kNumber);
}

bool Vdb(FLCall& call) {
  const FinanceArguments in(call);
  const double start = in[4];
  const double end = in[5];
  const double factor = call.NumberOr(6, kDoubleDeclining);
  // Start and end must satisfy 0 <= start <= end <= life. A factor of 0 is allowed here, while DDB
  // demands one above 0.
  if (!(IsAsset(in) && in.NotNegative(4) && in.NotAbove(4, 5, start <= end) &&
        in.Valid(5, end <= in[3]) && in.Valid(6, factor >= 0))) {
    return false;
  }
  // The last argument is passed on inverted, so leaving it off hands over true.
  const auto amount =
      VariableDecliningBalance(AssetFrom(in), start, end, factor, !call.BooleanOr(7, false));
  // No result is reported against argument 5. The && keeps the empty optional from being read.
  return in.Valid(5, amount.has_value()) && call.ReturnNumber(*amount);
}

// (cost, purchased, end of the first period, salvage, period, rate, basis)
bool Amortisation(FLCall& call) {
  const FinanceArguments in(call);
  // Both amortisation functions run this body, and the id tells them apart: it tightens the test
  // of the rate and selects the formula at the end.
  const bool degressive = call.id() == kAmorDegrc;
  const double period = in.Floor(5);
  // The order matters: the basis is cast to its enumeration only after IsBasis has accepted the
  // number. Period 0 is valid, and the degressive method takes only rates below 0.5.
  if (!(in.Positive(1) && in.IsDate(2) && in.Valid(3, in.Date(2) <= in.Date(3)) &&
        in.Valid(4, in[4] <= in[1]) && in.Valid(5, period >= 0) && in.Positive(6) &&
        in.Valid(6, !degressive || in[6] < 0.5) && in.IsBasis(7) &&
        in.Valid(7, in.Basis(7) != DayCountBasis::kActualBy360))) {
    return false;
  }

  DayCount firstYear = CountDays(in.Date(2), in.Date(3), in.Basis(7));
  if (in.Basis(7) == DayCountBasis::kActualByActual) {
    // On this basis the year length is that of the calendar year of purchase, so 366 for a
    // purchase in 2024. It must be set before Years() is taken for the asset.
    firstYear.yearLength = CKDaysInYear(CKDayToDate(in.Date(2)).year);
  }
  const AmortisedAsset asset{in[1], in[4], in[6], firstYear.Years()};
  return call.ReturnNumber(degressive ? DegressiveAmortisation(asset, period)
                                      : LinearAmortisation(asset, period));
}

constexpr FLBuiltIn AmortisationRow(FLFunctionId id, std::u16string_view name) {
  return Function(id, name, Type::kNumber,
                  {kAmount, kAnyDate, kAnyDate, kAmount, kNumber, kNumber, Optional(kNumber)},
                  Amortisation);
}

constexpr FLBuiltIn kRows[] = {
    Function(kSln, u"SLN", Type::kNumber, {kAmount, kAmount, kNumber}, Sln),
    Function(kSyd, u"SYD", Type::kNumber, {kAmount, kAmount, kNumber, kNumber}, Syd),
    Function(kDdb, u"DDB", Type::kNumber, {kAmount, kAmount, kNumber, kNumber, Optional(kNumber)},
             Ddb),
    Function(kDb, u"DB", Type::kNumber, {kAmount, kAmount, kNumber, kNumber, Optional(kNumber)},
             Db),
    Irregular(kVDB, u"VDB", CheckVdb, Vdb),
    AmortisationRow(kAmorLinc, u"AmorLINC"),
    AmortisationRow(kAmorDegrc, u"AmorDEGRC"),
};

}  // namespace

std::span<const FLBuiltIn> FLDepreciationBuiltIns() { return kRows; }

}  // namespace tsdb

// Sums, spreads and counts of arrays. Given a field instead, each is a summary of the host's.

#include <algorithm>
#include <cmath>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/summaries.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;
using Operation = FLSummaryOperation;
using Values = std::span<const FLStackValue>;

// Whether the values are a sample of something larger, or all there is.
enum class Coverage { kSample, kPopulation };

// Anything but an array of amounts is handed to FLCheckSummary, which makes the decision for a
// field. For an array the result has the type of its elements, except for a variance: a currency
// array has a currency sum but a plain number as its variance.
template <Operation kOperation>
bool CheckStatistic(FLCallSite& call) {
  const FLValueType type = call.TypeOf(1);
  if (!kAmountArray.accepts.Contains(type)) {
    return FLCheckSummary(call, kOperation, kSummarizedAmount);
  }
  // A variance is in units squared, so not in currency.
  const bool isVariance =
      kOperation == Operation::kVariance || kOperation == Operation::kPopulationVariance;
  return call.RequireCount(1, 1) &&
         call.Returns(isVariance ? Type::kNumber : FLScalarValueType(type));
}

template <Operation kOperation>
bool CheckCount(FLCallSite& call) {
  const FLValueType type = call.TypeOf(1);
  // Date and time ranges are counted here as well, by CountInRange, although they are not arrays.
  if (!FLIsArrayValueType(type) && type != Type::kDateRange && type != Type::kTimeRange) {
    return FLCheckSummary(call, kOperation, kAnySummarized);
  }
  // Only strings make the distinct count depend on the string comparison setting, which
  // DistinctCount reads through caseSensitive().
  if (kOperation == Operation::kDistinctCount && type == Type::kStringArray) {
    call.Uses(FLDependency::kStringComparison);
  }
  return call.RequireCount(1, 1) && call.Returns(Type::kNumber);
}

double ScaledSum(Values values) {
  double sum = 0;
  for (const FLStackValue& value : values) sum += value.scaled();
  return sum;
}

double ScaledVariance(Values values, Coverage coverage) {
  // A single value would make the sample divisor zero, and no values would make either divisor
  // zero.
  if (values.size() < 2) return 0;
  double sum = 0;
  double squares = 0;
  for (const FLStackValue& value : values) {
    sum += value.scaled();
    // The product of two scaled values carries the scale twice, so one is divided out.
    squares += value.scaled() * value.scaled() / kNumberScale;
  }
  const auto n = static_cast<double>(values.size());
  // For 2, 4 and 6 the sum is 12 and the squares add up to 56, so the numerator is 3 * 56 - 144 =
  // 24. A sample divides it by 3 * 2, giving 4; a population divides it by 3 * 3, giving about
  // 2.67.
  const double divisor = n * (coverage == Coverage::kSample ? n - 1 : n);
  // Cancellation can leave the difference just below zero.
  return std::fabs((n * squares - sum * sum / kNumberScale) / divisor);
}

// The days or seconds in a range. A range of times may run past midnight.
double CountInRange(const FLStackValue& range) {
  if (!range.HasLowerBound() || !range.HasUpperBound()) return 0;
  double distance = 0;
  if (range.boundKind() == FLStackValueKind::kTime) {
    // From 23:00:00 to 01:00:00 the difference is -79200 seconds, which a day more turns into
    // 7200.
    distance = CKNormaliseSeconds(std::int64_t{range.upper().seconds()} - range.lower().seconds());
  } else {
    distance = static_cast<double>(range.upper().day()) - range.lower().day();
  }
  const int excluded = (range.IncludesLower() ? 0 : 1) + (range.IncludesUpper() ? 0 : 1);
  // Both ends count unless excluded: day 10 to day 12 is 3 days, or 1 without its ends. A single
  // day with both ends excluded would give -1, hence the floor of zero.
  return std::max(distance + 1 - excluded, 0.0);
}

FLStackValueKind ElementKind(FLCall& call) {
  using enum FLStackValueKind;
  return call.Argument(1).elementKind() == kCurrency ? kCurrency : FLStackValueKind::kNumber;
}

bool Sum(FLCall& call) {
  return call.ReturnFiniteScaled(ScaledSum(call.Elements(1)), ElementKind(call));
}

bool Average(FLCall& call) {
  const Values values = call.Elements(1);
  // An empty array has the sum 0 but no average, as it would divide by zero.
  if (values.empty()) return call.RaiseError(FormulaError::kBadArraySize);
  const double average = ScaledSum(values) / static_cast<double>(values.size());
  return call.ReturnFiniteScaled(average, ElementKind(call));
}

template <Coverage kCoverage>
bool Variance(FLCall& call) {
  return call.ReturnFiniteScaled(ScaledVariance(call.Elements(1), kCoverage));
}

template <Coverage kCoverage>
bool StdDev(FLCall& call) {
  // The scale must go before the root is taken. At a scale of 100 a variance of 4 is held as 400,
  // whose root is 20 and not 2.
  const double variance = ScaledVariance(call.Elements(1), kCoverage) / kNumberScale;
  return call.ReturnNumber(std::sqrt(variance), ElementKind(call));
}

bool Count(FLCall& call) {
  if (call.Argument(1).IsRange()) return call.ReturnNumber(CountInRange(call.Argument(1)));
  return call.ReturnNumber(static_cast<double>(call.Elements(1).size()));
}

// Gathers the distinct values at the front of the argument.
bool DistinctCount(FLCall& call) {
  // The days or seconds of a range all differ, so the plain count is already the distinct one.
  if (call.Argument(1).IsRange()) return Count(call);
  const std::span<FLStackValue> values = call.Elements(1);
  // Everything before distinctEnd is distinct. The values a, b, a, c end up as a, b, c, a with a
  // count of 3, so the argument's elements are reordered in place. Each value is compared with
  // those already kept, so the cost grows with the square of the length when most differ.
  auto distinctEnd = values.begin();
  for (FLStackValue& value : values) {
    const auto equalsIt = [&](const FLStackValue& known) {
      return value.CompareTo(FLComparison::kEqual, known, call.caseSensitive()) == true;
    };
    if (std::any_of(values.begin(), distinctEnd, equalsIt)) continue;
    if (&value != &*distinctEnd) std::swap(value, *distinctEnd);
    ++distinctEnd;
  }
  return call.ReturnNumber(static_cast<double>(distinctEnd - values.begin()));
}

// The operation given to the check and the coverage given to the evaluator must agree in each row,
// since nothing else ties a field's summary to the same statistic of an array.
constexpr FLBuiltIn kRows[] = {
    Irregular(kSum, u"Sum", CheckStatistic<Operation::kSum>, Sum),
    Irregular(kAverage, u"Average", CheckStatistic<Operation::kAverage>, Average),
    Irregular(kStdDev, u"StdDev", CheckStatistic<Operation::kStdDev>, StdDev<Coverage::kSample>),
    Irregular(kPopulationStdDev, u"PopulationStdDev", CheckStatistic<Operation::kPopulationStdDev>,
              StdDev<Coverage::kPopulation>),
    Irregular(kVariance, u"Variance", CheckStatistic<Operation::kVariance>,
              Variance<Coverage::kSample>),
    Irregular(kPopulationVariance, u"PopulationVariance",
              CheckStatistic<Operation::kPopulationVariance>, Variance<Coverage::kPopulation>),
    Irregular(kCount, u"Count", CheckCount<Operation::kCount>, Count),
    Irregular(kDistinctCount, u"DistinctCount", CheckCount<Operation::kDistinctCount>,
              DistinctCount),
};

}  // namespace

std::span<const FLBuiltIn> FLStatisticsBuiltIns() { return kRows; }

}  // namespace tsdb

/*
 * Does date and time arithmetic on the top two stack values. Each operator binds them through
 * Operands, which pops the right one at once, and writes its result over the left one, so the
 * stack is one value shorter on the error paths as well. A move turns the right operand's scaled
 * number into signed whole steps with WholeSteps, or into days with a fraction for AddDays.
 */
#include "formula/runtime/instructions/date_operators.h"

#include <cmath>
#include <cstdlib>

#include "formula/core/parse_tree.h"

namespace tsdb {
namespace {

constexpr std::int64_t kMaxDayCount = 3659634;

// Pops the right operand; the left one is then on top, and is overwritten with the result.
struct Operands {
  // Both cells are bound before the pop, because ValueAt counts from the top and would name other
  // cells after it.
  explicit Operands(FLEvaluator& evaluator)
      : left(evaluator.stack().ValueAt(1)), right(evaluator.stack().ValueAt(0)) {
    evaluator.stack().PopValues(1);
  }

  FLStackValue& left;
  const FLStackValue& right;
};

// The direction is -1 or 1, so 3 steps earlier give -3. Widening comes before the product, as the
// lowest 32-bit number has no 32-bit opposite.
std::optional<std::int64_t> WholeSteps(double scaled, FLDirection direction) {
  const std::optional<std::int32_t> steps = FLWholeNumberOf(scaled);
  if (!steps) return std::nullopt;
  return std::int64_t{*steps} * static_cast<int>(direction);
}

// None when the result leaves the years 1 to 9999.
std::optional<CKDateTime> AddDays(CKDateTime moment, double days) {
  if (!std::isfinite(days)) return std::nullopt;
  double wholeDays = 0;
  // modf gives both parts the sign of `days`: -1.25 becomes -1 whole day and -21600 seconds.
  std::int64_t seconds = std::llround(std::modf(days, &wholeDays) * kSecondsPerDay);

  if (moment.seconds != kNullTime) {
    seconds += moment.seconds;
    // What the wrap around midnight takes off is left in `seconds` as whole days: 82800 + 7200 is
    // 90000, the time becomes 3600, and 86400 goes on to the date.
    moment.seconds = CKNormaliseSeconds(seconds);
    seconds -= moment.seconds;
  }
  if (moment.day == kNullDate) return moment;

  // Tested before the cast below, since a double beyond the 64-bit range has no defined
  // conversion.
  if (std::fabs(wholeDays) > kLastDay) return std::nullopt;
  const std::int64_t day =
      moment.day + static_cast<std::int64_t>(wholeDays) + seconds / kSecondsPerDay;
  if (!FLIsDayInRange(day)) return std::nullopt;
  return CKDateTime{static_cast<CKDay>(day), moment.seconds};
}

}  // namespace

bool MoveDate(FLEvaluator& evaluator, FLDirection direction) {
  const Operands operands(evaluator);
  const auto days = WholeSteps(evaluator.GetScaled(operands.right), direction);
  if (!days || std::abs(*days) > kMaxDayCount) {
    return evaluator.RaiseError(FormulaError::kBadDayCount);
  }

  std::int64_t day = evaluator.GetDate(operands.left);
  // The step has been checked by now, so a bad one is an error even for a null date.
  if (day != kNullDate) {
    day += *days;
    if (!FLIsDayInRange(day)) return evaluator.RaiseError(FormulaError::kYearOutOfRange);
  }
  operands.left.SetDate(static_cast<CKDay>(day));
  return true;
}

bool MoveTime(FLEvaluator& evaluator, FLDirection direction) {
  const Operands operands(evaluator);
  const auto seconds = WholeSteps(evaluator.GetScaled(operands.right), direction);
  if (!seconds) return evaluator.RaiseError(FormulaError::kValueOutOfRange);

  const CKSeconds time = evaluator.GetTime(operands.left);
  operands.left.SetTime(time == kNullTime ? kNullTime : CKNormaliseSeconds(time + *seconds));
  return true;
}

bool MoveDateTime(FLEvaluator& evaluator, FLDirection direction) {
  const Operands operands(evaluator);
  const double days = evaluator.GetScaled(operands.right) / kNumberScale;
  const std::optional<CKDateTime> moment =
      AddDays(evaluator.GetDateTime(operands.left), days * static_cast<int>(direction));
  if (!moment) return evaluator.RaiseError(FormulaError::kYearOutOfRange);
  operands.left.SetDateTime(*moment);
  return true;
}

bool JoinDateAndTime(FLEvaluator& evaluator) {
  const Operands operands(evaluator);
  operands.left.SetDateTime({evaluator.GetDate(operands.left), evaluator.GetTime(operands.right)});
  return true;
}

bool DateDifference(FLEvaluator& evaluator) {
  const Operands operands(evaluator);
  const double a = evaluator.GetDate(operands.left);
  const double b = evaluator.GetDate(operands.right);
  operands.left.SetScaled(a == kNullDate || b == kNullDate ? 0 : (a - b) * kNumberScale);
  return true;
}

bool TimeDifference(FLEvaluator& evaluator) {
  const Operands operands(evaluator);
  const std::int64_t a = evaluator.GetTime(operands.left);
  const std::int64_t b = evaluator.GetTime(operands.right);
  // From 23:00 to 01:00, 3600 - 82800 is -79200, which wraps to 7200.
  const CKSeconds seconds = a == kNullTime || b == kNullTime ? 0 : CKNormaliseSeconds(a - b);
  operands.left.SetScaled(seconds * kNumberScale);
  return true;
}

bool DateTimeDifference(FLEvaluator& evaluator) {
  const Operands operands(evaluator);
  const CKDateTime a = evaluator.GetDateTime(operands.left);
  const CKDateTime b = evaluator.GetDateTime(operands.right);
  // Both must have, or both lack, a day, and likewise a time; otherwise the result is 0.
  const bool alike = (a.day == kNullDate) == (b.day == kNullDate) &&
                     (a.seconds == kNullTime) == (b.seconds == kNullTime);
  operands.left.SetScaled(alike ? CKDateTime::DifferenceInDays(a, b) * kNumberScale : 0);
  return true;
}

}  // namespace tsdb

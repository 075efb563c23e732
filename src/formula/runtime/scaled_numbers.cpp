/*
 * Rounds and cuts scaled amounts by dividing by the place to keep, nudging away from zero and
 * truncating, and reduces doubles to their significant digits.
 */
#include "formula/runtime/scaled_numbers.h"

#include "formula/core/parse_tree.h"

namespace tsdb {
namespace {

constexpr int kSignificantDigits = 15;

// The scaled value of the last place kept.
double LastPlace(int decimals) {
  constexpr int kDecimalsOfScale = 2;
  double place = 1;
  for (int i = decimals; i < kDecimalsOfScale; ++i) place *= 10;
  for (int i = decimals; i > kDecimalsOfScale; --i) place /= 10;
  return place;
}

// For 2.5 to no decimals, 250 / 100 plus the nudge is just over 3, so the result is 300; -250
// gives -300.
double NudgeAndCut(double scaled, int decimals, double nudge) {
  const double place = LastPlace(decimals);
  const double places = scaled / place;
  // Adding zero turns a negative zero into a plain one.
  return std::trunc(places > 0 ? places + nudge : places - nudge) * place + 0.0;
}

}  // namespace

double RoundScaled(double scaled, int decimals) {
  return NudgeAndCut(scaled, decimals, 0.5000000001);
}

double TruncateScaled(double scaled, int decimals) { return NudgeAndCut(scaled, decimals, 1e-10); }

std::optional<std::int32_t> ValueToRoundedWholeNumber(double scaled) {
  return FLWholeNumberOf(RoundScaled(scaled, 0));
}

double RoundToSignificantDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return value;
  const double magnitude = std::fabs(value);
  // For 1234.5 the factor is 1e11, which brings 15 digits before the point.
  const double factor = std::pow(10.0, kSignificantDigits - 1 - std::floor(std::log10(magnitude)));
  // Very small values overflow the factor.
  if (!std::isfinite(factor)) return value;
  return std::copysign(std::floor(magnitude * factor + 0.5) / factor, value);
}

}  // namespace tsdb

/*
 * Looks for a root in two stages. Solve moves the ends of a small interval outwards until the
 * function's values there differ in sign, and SolveInBracket then shrinks that interval. Both see
 * the function only through Evaluate, and both give up with no answer after a fixed number of
 * rounds.
 */
#include "formula/runtime/finance/root_solver.h"

#include <cmath>

namespace tsdb {
namespace {

constexpr double kFirstHalfWidth = 0.005;
constexpr double kWidening = 0.2;
constexpr int kMostBrackets = 50;
constexpr int kMostIterations = 60;

struct Point {
  double x;
  double value;
};

bool HaveOppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

std::optional<double> FLFunctionRootSolver::Solve(double guess, double tolerance) const {
  double low = guess - kFirstHalfWidth;
  double high = guess + kFirstHalfWidth;
  for (int bracket = 0; bracket < kMostBrackets; ++bracket) {
    const double atLow = Evaluate(low);
    const double atHigh = Evaluate(high);
    if (HaveOppositeSigns(atLow, atHigh)) return SolveInBracket(low, high, tolerance);
    if (atLow == 0) return low;
    if (atHigh == 0) return high;

    const double step = kWidening * (high - low);
    // The end whose value is nearer zero moves, by a fifth of the width: 0.01 at first, then
    // 0.012, and about 76 at the fiftieth try.
    if (std::fabs(atHigh) > std::fabs(atLow)) {
      low -= step;
    } else {
      high += step;
    }
  }
  return std::nullopt;
}

std::optional<double> FLFunctionRootSolver::SolveInBracket(double a, double b,
                                                           double tolerance) const {
  const auto at = [this](double x) { return Point{x, Evaluate(x)}; };
  Point first = at(a);
  Point second = at(b);
  double previous = 0;
  for (int iteration = 0; iteration < kMostIterations; ++iteration) {
    const Point middle = at((first.x + second.x) / 2);
    const double spread = std::sqrt(middle.value * middle.value - first.value * second.value);
    if (spread == 0) return std::nullopt;

    const double sign = first.value >= second.value ? 1 : -1;
    // With values -1 at 0 and 3 at 4, the middle is 1 at 2, the spread is 2, and x is 2 + 2 * -1 *
    // 1 / 2 = 1.
    const double x = middle.x + (middle.x - first.x) * sign * middle.value / spread;
    // The first round has no earlier estimate; without this check a root near 0 would be accepted
    // at once.
    if (iteration > 0 && std::fabs(x - previous) <= tolerance) return x;
    previous = x;

    const Point next = at(x);
    if (next.value == 0) return x;
    if (HaveOppositeSigns(middle.value, next.value)) {
      // The new point may lie on either side of the middle, so the ends can swap order; hence the
      // fabs below.
      first = middle;
      second = next;
    } else if (HaveOppositeSigns(first.value, next.value)) {
      second = next;
    } else if (HaveOppositeSigns(second.value, next.value)) {
      first = next;
    }
    if (std::fabs(second.x - first.x) <= tolerance) return x;
  }
  return std::nullopt;
}

}  // namespace tsdb

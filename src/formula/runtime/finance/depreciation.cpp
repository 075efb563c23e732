/*
 * Computes an asset's depreciation for one period or a span by straight-line, declining and French
 * methods. Most of them use closed formulas and cap the amount so that the book value does not
 * fall below the salvage value. Only the declining balance that may change to a straight line can
 * need a walk from the first period, since the moment of change depends on the periods before it.
 */
#include "formula/runtime/finance/depreciation.h"

#include <algorithm>
#include <cmath>

#include "formula/runtime/scaled_numbers.h"
#include "foundation/dates/calendar.h"

namespace tsdb::finance {
namespace {

constexpr double kMostWalkedPeriods = 1e6;

double Rounded(double value, int decimals = 0) {
  return RoundScaled(value * kNumberScale, decimals) / kNumberScale;
}

// A book value that loses a fixed share in each period.
class DecliningSchedule {
 public:
  // A life of 5 and a factor of 2 take 0.4 and keep 0.6 of the book value. A factor above the life
  // would keep less than nothing, so the kept share stops at 0.
  DecliningSchedule(const Asset& asset, double factor)
      : asset_(asset), rate_(factor / asset.life), kept_(std::max(1 - rate_, 0.0)) {}

  // The period in which the book value reaches the salvage value; infinite if it never does.
  double LastPeriod() const {
    // Nothing is lost when the whole value is kept, and its logarithm of 0 would be a divisor
    // below. With 0.6 kept, a cost of 1000 reaches a salvage of 100 in period floor(4.51 + 1) = 5.
    if (kept_ == 1) return HUGE_VAL;
    return std::floor(std::log(asset_.salvage / asset_.cost) / std::log(kept_) + 1);
  }

  double BookValue(double moment) const { return std::pow(kept_, moment) * asset_.cost; }
  double AmountOf(double period) const { return BookValue(period - 1) * rate_; }

  double TakenSmoothly(double moment) const {
    return std::min(asset_.cost - BookValue(moment), asset_.Depreciable());
  }

  // Spreads each period's amount evenly over the period.
  double Taken(double moment) const {
    const double whole = std::floor(moment);
    if (!(LastPeriod() > whole)) return asset_.Depreciable();
    const double before = TakenSmoothly(whole);
    // With 0.6 kept of 1000, 400 is taken by moment 1 and 640 by moment 2, so moment 1.5 gives
    // 520.
    return before + (moment - whole) * (TakenSmoothly(std::ceil(moment)) - before);
  }

 private:
  Asset asset_;
  double rate_;
  double kept_;
};

// At 15 significant digits, so that a total that reaches the limit exactly, as the amounts
// summed in turn leave it a few units of the last place off, does not count as beyond it.
bool Exceeds(double total, double limit) {
  return RoundToSignificantDigits(total) > RoundToSignificantDigits(limit);
}

double WithSwitchToStraightLine(const Asset& asset, const DecliningSchedule& declining,
                                double start, double end) {
  const double startPeriod = std::floor(start) + 1;
  double straightLine = StraightLine(asset);
  bool switched = false;
  double taken = 0;
  double result = 0;
  // Starts at period 1 even for a later start, because the switch and the cap both depend on all
  // that was taken before.
  for (int period = 1; period - 1 < end; ++period) {
    // The change is final. For a cost of 1000, no salvage, a life of 5 and a factor of 2, the
    // amounts are 400, 240 and 144; then 86.4 is less than the 108 of the line, so the last two
    // periods take 108 each.
    switched = switched || declining.AmountOf(period) < straightLine;
    const double amount = switched ? straightLine : declining.AmountOf(period);
    if (!switched) {
      // The line to compare with in the next period spreads what is left over the periods left. It
      // stays fixed after the change.
      straightLine = (declining.BookValue(period) - asset.salvage) / (asset.life - period);
    }

    const double capped = std::min(amount, asset.Depreciable() - taken);
    if (period == startPeriod) {
      result += end < period ? (end - start) * amount : (period - start) * capped;
    } else if (period > end) {
      const double share = end - (period - 1);
      result += share * (Exceeds(taken + share * amount, asset.Depreciable()) ? capped : amount);
    } else if (period > startPeriod) {
      result += capped;
    }
    taken += capped;
  }
  return result;
}

}  // namespace

double StraightLine(const Asset& asset) { return asset.Depreciable() / asset.life; }

double SumOfYearsDigits(const Asset& asset, double period) {
  return asset.Depreciable() * (asset.life - period + 1) * 2 / (asset.life * (asset.life + 1));
}

double DecliningBalance(const Asset& asset, double period, double factor) {
  const DecliningSchedule schedule(asset, factor);
  // Anything before the first period counts as the first.
  period = std::max(period, 1.0);
  const double aboveSalvage = schedule.BookValue(period - 1) - asset.salvage;
  // With 1000, 100, a life of 5 and a factor of 2, period 5 would take 51.84, but only 129.6 - 100
  // = 29.6 lies above the salvage value. Period 6 starts below it and takes 0.
  return std::max(std::min(schedule.AmountOf(period), aboveSalvage), 0.0);
}

double FixedDecliningBalance(const Asset& asset, double period, double monthsInFirstYear) {
  // A cost of 1000, a salvage of 100 and a life of 5 give 0.369. With 6 months in the first year,
  // that year takes 184.5 and the second 815.5 * 0.369, about 300.9.
  const double rate = Rounded(1 - std::pow(asset.salvage / asset.cost, 1 / asset.life), 3);
  const double first = asset.cost * rate * monthsInFirstYear / kMonthsPerYear;
  if (period == 1) return first;

  const double amount = (asset.cost - first) * std::pow(1 - rate, period - 2) * rate;
  // A short first year pushes the remaining months into one extra period after the life.
  if (period != asset.life + 1) return amount;
  return amount * (kMonthsPerYear - monthsInFirstYear) / kMonthsPerYear;
}

std::optional<double> VariableDecliningBalance(const Asset& asset, double start, double end,
                                               double factor, bool maySwitch) {
  if (start == end) return 0;
  const DecliningSchedule schedule(asset, factor);
  if (!maySwitch || schedule.LastPeriod() < asset.life) {
    const double before = maySwitch ? schedule.TakenSmoothly(start) : schedule.Taken(start);
    return std::max(schedule.Taken(end) - before, 0.0);
  }
  // Written as a negation so that an end that is not a number also gives none. The limit bounds
  // the time of the walk and keeps its int counter in range.
  if (!(end <= kMostWalkedPeriods)) return std::nullopt;
  return WithSwitchToStraightLine(asset, schedule, start, end);
}

double LinearAmortisation(const AmortisedAsset& asset, double period) {
  const double yearly = asset.cost * asset.rate;
  const double first = asset.firstYearFraction * yearly;
  const double depreciable = asset.cost - asset.salvage;
  if (period == 0) return std::min(first, depreciable);
  // A cost of 1000, a salvage of 100, a rate of 0.3 and half a first year give 150, 300, 300, then
  // the remaining 150, and 0 from there on.
  return std::max(std::min(yearly, depreciable - first - (period - 1) * yearly), 0.0);
}

double DegressiveAmortisation(const AmortisedAsset& asset, double period) {
  const double life = 1 / asset.rate;
  if (period >= std::ceil(life)) return 0;

  const double rate = asset.rate * (life <= 4 ? 1.5 : life < 6 ? 2 : 2.5);
  const double first =
      Rounded(std::min(asset.cost - asset.salvage, asset.firstYearFraction * asset.cost * rate));
  if (period == 0) return first;

  // The last two periods each take half of what the declining ones have left.
  const double firstHalf = std::floor(life) - 1;
  // The exponent stops growing at the first half, so both halves are taken from the same value. At
  // a rate of 0.15, a cost of 1000 and a first amount of 150, periods 5 and 6 both start from
  // 129.7 and take 65.
  double bookValue = std::pow(1 - rate, std::min(period, firstHalf) - 1) * (asset.cost - first);
  const double amount = bookValue * (period < firstHalf ? rate : 0.5);
  // Must follow the amount: only the salvage limit of the last period should see the value without
  // the first half.
  if (period > firstHalf) bookValue /= 2;
  return std::max(std::min(Rounded(amount), Rounded(bookValue - asset.salvage)), 0.0);
}

}  // namespace tsdb::finance

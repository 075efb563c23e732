/*
 * Draws numbers from a table of 32 generator states that Seed fills and Next keeps replacing; each
 * number drawn also becomes the state for the next, and a call of Next without a seed takes one
 * from the clock.
 */
#include "formula/runtime/random_numbers.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace tsdb {
namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int64_t kMultiplier = 16807;
constexpr int kWarmUpSteps = 8;
constexpr int kTableIndexShift = 26;  // leaves the top five of the state's 31 bits

std::int32_t ParkMillerStep(std::int64_t state) {
  return static_cast<std::int32_t>(state * kMultiplier % kModulus);
}

}  // namespace

double FLRandomNumberGenerator::Seed(double seed) {
  const double reduced = std::fmod(std::fabs(std::trunc(seed)), kModulus);
  // Zero would stay zero under every step, so seeds such as 0 or 0.5 start from 1.
  state_ = reduced >= 1 ? static_cast<std::int32_t>(reduced) : 1;
  for (int step = 0; step < kWarmUpSteps; ++step) state_ = ParkMillerStep(state_);
  for (auto entry = table_.rbegin(); entry != table_.rend(); ++entry) {
    *entry = state_ = ParkMillerStep(state_);
  }
  return Next();
}

double FLRandomNumberGenerator::Next() {
  if (state_ == 0) Seed(ParkMillerStep(static_cast<std::uint32_t>(std::time(nullptr))));
  state_ = std::exchange(table_[state_ >> kTableIndexShift], ParkMillerStep(state_));
  return CurrentValue();
}

double FLRandomNumberGenerator::CurrentValue() const {
  constexpr double kLargest = 0.99999988;
  // The highest state would give about 0.9999999995, which is cut to kLargest.
  return std::min(state_ * (1.0 / kModulus), kLargest);
}

}  // namespace tsdb

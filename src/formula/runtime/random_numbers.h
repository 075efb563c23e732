// The numbers of Rnd: Park and Miller's minimal standard generator with a Bays-Durham shuffle.
#pragma once

#include <array>
#include <cstdint>

namespace tsdb {

// Every number lies from 0 to just below 1. Reports rely on the exact sequence of a seed.
class FLRandomNumberGenerator {
 public:
  // Only the whole part of the seed's magnitude counts. Answers the first number.
  double Seed(double seed);
  // Seeds from the clock first, if nothing has seeded yet.
  double Next();
  // The latest number again; 0 before the first.
  double CurrentValue() const;

 private:
  std::int32_t state_ = 0;  // also the latest output; 0 until seeded
  std::array<std::int32_t, 32> table_ = {};
};

}  // namespace tsdb

// One whole request with the n-th allocation, file operation or engine call failing, for every n.
#include <cstdlib>
#include <memory>
#include <tuple>

#include "robustness/request_fixture.h"
#include "support/allocation/allocation_fault.h"
#include "support/engine/engine_faults.h"

namespace tsdb::host {
namespace {

// A sweep is cut into tests that can run side by side.
constexpr int kShards = 8;

// Only every so many faults are tried where all would take too long, unless the environment has
// TSDB_EVERY_FAULT.
int Stride(int optimised, int sanitized) {
  if (std::getenv("TSDB_EVERY_FAULT")) return 1;
  return SANITIZED ? sanitized : optimised;
}

class FaultSweep : public RequestTest, public testing::WithParamInterface<std::tuple<Source, int>> {
 protected:
  FaultSweep() : RequestTest(std::get<Source>(GetParam())) {}

  // `disturbed(driver, n)` runs the request with its n-th fault, and answers nothing when the
  // request ends before that.
  template <class Disturbed>
  void Sweep(int stride, Disturbed disturbed) {
    const Transcript expected = RunUndisturbed();
    for (int n = 1 + std::get<int>(GetParam()) * stride;; n += kShards * stride) {
      const Holdings before = CurrentHoldings();
      {
        // Loaded anew, so that what the driver sets up only once meets the fault too.
        const DriverLibrary driver;
        const std::optional<Transcript> transcript = disturbed(driver, n);
        ASSERT_TRUE(transcript || n > 1) << "the fault never reaches the driver";
        if (!transcript) return;
        EXPECT_EQ(FirstWrongAnswer(*transcript, expected), "") << "fault " << n;
        EXPECT_EQ(Run(driver), expected) << "the request after fault " << n;
      }
      // A failure that has been recorded holds memory too.
      if (HasFailure()) return;
      ASSERT_EQ(CurrentHoldings(), before) << "fault " << n;
    }
  }

  void SweepAllocations(int stride, std::size_t failures) {
    Sweep(stride, [&](const DriverLibrary& driver, int n) {
      const AllocationFault fault(n - 1, failures);
      Transcript transcript = Run(driver);
      return fault.fired() ? std::optional(std::move(transcript)) : std::nullopt;
    });
  }
};

// Finds the failure that is swallowed.
TEST_P(FaultSweep, OneAllocationFails) { SweepAllocations(Stride(1, 37), 1); }

// Finds the cleaning up that needs memory itself.
TEST_P(FaultSweep, MemoryRunsOutForGood) { SweepAllocations(Stride(7, 61), SIZE_MAX); }

TEST_P(FaultSweep, OneFileOperationFails) {
  Sweep(Stride(1, 3), [&](const DriverLibrary& driver, int n) {
    const FileFault fault(n);
    Transcript transcript = Run(driver);
    return fault.fired() ? std::optional(std::move(transcript)) : std::nullopt;
  });
}

TEST_P(FaultSweep, OneEngineCallFails) {
  const auto faults = std::make_shared<EngineFaults>();
  registration_.emplace(qe::kEngineClass, WithFaults(engine_.factory(), faults));
  Sweep(Stride(1, 3), [&](const DriverLibrary& driver, int n) {
    faults->FailNth(n);
    Transcript transcript = Run(driver);
    return faults->nthCall().empty() ? std::nullopt : std::optional(std::move(transcript));
  });
}

std::string NameOf(const testing::TestParamInfo<FaultSweep::ParamType>& info) {
  const auto [source, shard] = info.param;
  return (source == Source::kFile ? "FromFile" : "FromLogonData") + std::to_string(shard);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep,
                         testing::Combine(testing::Values(Source::kFile, Source::kLogonData),
                                          testing::Range(0, kShards)),
                         NameOf);

}  // namespace
}  // namespace tsdb::host

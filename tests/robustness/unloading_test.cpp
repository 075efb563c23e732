#include <malloc.h>

#include <fstream>
#include <thread>

#include "robustness/request_fixture.h"

namespace tsdb::host {
namespace {

using UnloadingTest = RequestTest;

// Whether the driver, or a library that it loads, is mapped into the process.
bool IsDriverMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const bool isLibraryOfDriver = line.ends_with(".dll") && !line.ends_with("query_engine.dll");
    if (isLibraryOfDriver || line.ends_with("/tsdb_dictionary.so")) return true;
  }
  return false;
}

// Also what the C libraries hold. Always 0 under a sanitizer, which looks for leaks itself.
std::size_t HeapBytes() { return mallinfo2().uordblks; }

TEST_F(UnloadingTest, AHundredRoundsLeaveNothingBehind) {
  const Transcript expected = RunUndisturbed();
  const auto runRounds = [&](int count) {
    const Holdings before = CurrentHoldings();
    for (int round = 0; round < count; ++round) {
      {
        const DriverLibrary driver;
        ASSERT_TRUE(IsDriverMapped());
        ASSERT_EQ(Run(driver), expected);
      }
      ASSERT_FALSE(IsDriverMapped());
      ASSERT_EQ(CurrentHoldings(), before) << "round " << round;
    }
  };

  // The allocator counts a thread's cache of free blocks as used, until that thread ends.
  std::thread(runRounds, 3).join();
  const std::size_t settled = HeapBytes();
  std::thread(runRounds, 100).join();
  EXPECT_LE(HeapBytes(), settled + 1024);
}

}  // namespace
}  // namespace tsdb::host

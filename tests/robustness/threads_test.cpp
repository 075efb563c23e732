// These tests tell most under the thread sanitizer, where `make test` runs them too.
#include <stop_token>
#include <thread>
#include <vector>

#include "robustness/request_fixture.h"
#include "support/host/host.h"

namespace tsdb::host {
namespace {

using ThreadsTest = RequestTest;

constexpr int kThreads = 4;

// Also asks for an error text, which needs what the first DbInitialize sets up.
void StartAndStop(const DriverLibrary& driver) {
  const DbInitInfo info = {.size = sizeof info};
  EXPECT_EQ(driver.DbInitialize(&info, _, _), kDbOk);
  DbErrorInfo* error = nullptr;
  EXPECT_EQ(driver.DbBuildCommand(nullptr, nullptr, _, _, _, &error), kDbFailed);
  EXPECT_TRUE(error && *error->message);
  driver.DbFreeErrorInfo(error);
  EXPECT_EQ(driver.DbTerminate(_, _), kDbOk);
}

TEST_F(ThreadsTest, AnyThreadMayBeFirstToStartTheDriverOrLastToStopIt) {
  const Transcript expected = RunUndisturbed();
  const DriverLibrary driver;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&] {
        for (int round = 0; round < 200; ++round) StartAndStop(driver);
      });
    }
  }
  EXPECT_EQ(Run(driver), expected);
}

TEST_F(ThreadsTest, OtherThreadsStartingAndStoppingDoNotDisturbARequest) {
  const Transcript expected = RunUndisturbed();
  const DriverLibrary driver;
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::yield()) StartAndStop(driver);
    });
  }
  for (int round = 0; round < 5; ++round) EXPECT_EQ(Run(driver), expected);
}

}  // namespace
}  // namespace tsdb::host

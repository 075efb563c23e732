#include "dictionary/model/host_settings.h"

#include <atomic>

namespace tsdb {
namespace {

// Any thread may initialise the driver while another reads these.
std::atomic<RuntimeLocationCode> runtimeLocationCode{RuntimeLocationCode::kUnspecified};
std::atomic<bool> threadSafeFlag{false};

}  // namespace

RuntimeLocationCode GetRuntimeLocationCode() { return runtimeLocationCode; }

void SetRuntimeLocationCode(RuntimeLocationCode code) { runtimeLocationCode = code; }

bool GetThreadSafeFlag() { return threadSafeFlag; }

void SetThreadSafeFlag(bool threadSafe) { threadSafeFlag = threadSafe; }

}  // namespace tsdb

// What the library keeps for each thread. A state is made when a thread first needs one, and the
// thread lets go of it when it detaches or ends.
#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/errors/error_info.h"

namespace tsdb {

struct CK_THREAD_STATE {
  CK_THREAD_STATE();
  virtual ~CK_THREAD_STATE() = default;

  const std::uint32_t threadId;  // of the thread that made it
  CKErrorRef currentError;
  std::atomic<std::int32_t> useCount = 0;  // the attached threads; the last one deletes the state
};

// The calling thread's state, or null.
CK_THREAD_STATE* CKGetThreadState() noexcept;
// Only stores the pointer: the caller answers for the use counts.
void CKSetThreadState(CK_THREAD_STATE* state) noexcept;

// Attaches the calling thread to `shared`, or to a new state when that is null. A thread that has
// a state keeps it and only loses its current error. False when there is no memory.
bool CKAttachThreadState(CK_THREAD_STATE* shared) noexcept;
void CKDetachThreadState() noexcept;

}  // namespace tsdb

#include "foundation/errors/thread_state.h"

#include <new>
#include <utility>

#include "platform/system/process.h"

namespace tsdb {
namespace {

// A plain pointer, so that destructors which run late in a thread's life can still read it.
thread_local CK_THREAD_STATE* threadState = nullptr;

struct DetachAtThreadExit {
  ~DetachAtThreadExit() { CKDetachThreadState(); }
};

}  // namespace

CK_THREAD_STATE::CK_THREAD_STATE() : threadId(GetCurrentThreadId()) {}

CK_THREAD_STATE* CKGetThreadState() noexcept { return threadState; }

void CKSetThreadState(CK_THREAD_STATE* state) noexcept { threadState = state; }

bool CKAttachThreadState(CK_THREAD_STATE* shared) noexcept {
  if (threadState) {
    threadState->currentError = {};
    return true;
  }
  threadState = shared ? shared : new (std::nothrow) CK_THREAD_STATE;
  if (!threadState) return false;
  ++threadState->useCount;
  thread_local const DetachAtThreadExit detachAtExit;
  return true;
}

void CKDetachThreadState() noexcept {
  CK_THREAD_STATE* state = std::exchange(threadState, nullptr);
  if (state && --state->useCount == 0) delete state;
}

}  // namespace tsdb

/*
 * Holds one reference-counted state per thread in a thread slot. Attaching fills the slot and then
 * counts the thread; detaching empties the slot and gives the count back, and the thread that
 * brings it to zero deletes the state.
 */
#include "foundation/errors/thread_state.h"

#include <new>

#include "platform/system/process.h"
#include "platform/system/thread_slot.h"

namespace tsdb {
namespace {

void Release(void* value) {
  auto* state = static_cast<CK_THREAD_STATE*>(value);
  if (state && --state->useCount == 0) delete state;
}

ThreadSlot& Slot() {
  static ThreadSlot slot(Release);
  return slot;
}

// Detaches first, because the state can only be found through a slot that is still open.
const struct CloseSlotAtUnload {
  ~CloseSlotAtUnload() {
    CKDetachThreadState();
    Slot().Close();
  }
} closeSlotAtUnload;

}  // namespace

CK_THREAD_STATE::CK_THREAD_STATE() : threadId(GetCurrentThreadId()) {}

CK_THREAD_STATE* CKGetThreadState() noexcept { return static_cast<CK_THREAD_STATE*>(Slot().Get()); }

void CKSetThreadState(CK_THREAD_STATE* state) noexcept { Slot().Set(state); }

bool CKAttachThreadState(CK_THREAD_STATE* shared) noexcept {
  if (CK_THREAD_STATE* attached = CKGetThreadState()) {
    attached->currentError = {};
    return true;
  }
  CK_THREAD_STATE* state = shared ? shared : new (std::nothrow) CK_THREAD_STATE;
  if (!state) return false;
  if (!Slot().Set(state)) {
    if (!shared) delete state;
    return false;
  }
  // Counted only after the slot took it, so that a failure leaves a shared state's count
  // unchanged.
  ++state->useCount;
  return true;
}

void CKDetachThreadState() noexcept {
  CK_THREAD_STATE* state = CKGetThreadState();
  CKSetThreadState(nullptr);
  Release(state);
}

}  // namespace tsdb

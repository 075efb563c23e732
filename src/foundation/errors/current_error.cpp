/*
 * Keeps one error chain per thread in the thread's state. A new failure is placed on top of the
 * chain that explains it, and the result becomes the current error. Reading or clearing never
 * creates a thread state; only storing a real error attaches one.
 */
#include "foundation/errors/current_error.h"

#include "foundation/errors/thread_state.h"
#include "platform/com/hresult.h"

namespace tsdb {

Status CKSetError(Status code, Status cause, std::u16string_view argument) noexcept {
  // The argument may be a text of the chain that is about to be replaced.
  const CKErrorRef replaced = CKGetCurrentError();
  return CKPushError(code, CKGetCauseError(cause), argument);
}

CKErrorRef CKGetCauseError(Status cause) noexcept {
  // With kOk as the cause and an error present, the push makes an empty record, and storing that
  // clears the current error.
  if (const CKErrorRef current = CKGetCurrentError(); current.code() != cause) {
    CKPushError(cause, current);
  }
  return CKGetCurrentError();
}

Status CKPushError(Status code, const CKErrorRef& cause, std::u16string_view argument) noexcept {
  CKSetCurrentError(CKNewErrorInfo(code, cause, argument));
  // Answers the requested code even if memory ran out and the stored record is the cause or the
  // shared out-of-memory one.
  return code;
}

Status CKSetCurrentError(const CKErrorRef& error) noexcept {
  if (!error) return CKClearError();
  if (!CKGetThreadState() && !CKAttachThreadState(nullptr)) return CKError::kFailure;
  return (CKGetThreadState()->currentError = error).code();
}

CKErrorRef CKGetCurrentError() noexcept {
  const CK_THREAD_STATE* state = CKGetThreadState();
  return state ? state->currentError : CKErrorRef();
}

Status CKClearError() noexcept {
  if (CK_THREAD_STATE* state = CKGetThreadState()) state->currentError = {};
  return kOk;
}

Status CKErrorFromHResult(std::int32_t result) noexcept {
  // Other success codes count as failures here: S_FALSE, which is 1, gives kFailure.
  if (result == S_OK) return kOk;
  const bool memory = result == E_OUTOFMEMORY || result == STG_E_INSUFFICIENTMEMORY;
  return memory ? CKError::kOutOfMemory : CKError::kFailure;
}

Status CKErrorFromException(const std::exception_ptr& exception) noexcept {
  CKErrorRef error;
  error.FromException(exception);
  // A null exception leaves the reference empty, so this clears the current error and the answer
  // is kOk.
  CKSetCurrentError(error);
  return error.code();
}

void CKThrowCurrentError() { CKGetCurrentError().Throw(); }

void CKThrowErrorCode(Status cause) {
  const CKErrorRef error = CKGetCauseError(cause);
  // Without memory nothing was recorded, but the failure must still be raised.
  (error || cause == kOk ? error : CKStaticErrorInfo::For(CKError::kOutOfMemory)).Throw();
}

}  // namespace tsdb

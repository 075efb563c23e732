// The calling thread's current error. Whoever detects a failure records it and returns its code:
//
//   if (!found) return CKSetError(CKError::kFileNotFound, kOk, path);
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/errors/error_info.h"
#include "foundation/messages/status.h"

namespace tsdb {

// Records `code` on top of CKGetCauseError(cause) and answers it, even when memory has run out.
Status CKSetError(Status code, Status cause = kOk, std::u16string_view argument = {}) noexcept;

// The chain that explains `cause`: none for kOk, which also clears the current error; otherwise
// the current error, onto which a record of that code is pushed unless it has the code already.
CKErrorRef CKGetCauseError(Status cause) noexcept;

// Records `code` on top of the given chain and answers it.
Status CKPushError(Status code, const CKErrorRef& cause,
                   std::u16string_view argument = {}) noexcept;

// Answers the record's code, or CKError::kFailure when the thread can be given no state.
Status CKSetCurrentError(const CKErrorRef& error) noexcept;
CKErrorRef CKGetCurrentError() noexcept;
// Answers kOk.
Status CKClearError() noexcept;

// The status of an HRESULT, of which only 0 is success here. Records nothing.
Status CKErrorFromHResult(std::int32_t result) noexcept;

// Records the exception, by default the one being handled, and answers its code: kOk only when
// there is none.
Status CKErrorFromException(
    const std::exception_ptr& exception = std::current_exception()) noexcept;

// Runs an operation that answers a status, and records and answers any exception as one.
template <class Operation>
Status CKGuard(Operation&& operation) noexcept {
  try {
    return operation();
  } catch (...) {
    return CKErrorFromException();
  }
}

// Raise the current error, or CKGetCauseError(cause), as an exception; return if there is none.
void CKThrowCurrentError();
void CKThrowErrorCode(Status cause);

// Raises the platform's invalid-argument exception.
[[noreturn]] void CKThrowInvalidArgument();

}  // namespace tsdb

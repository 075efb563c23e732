// How the query engine's failures reach the host.
#pragma once

#include <new>

#include "driver/messages/error_reporter.h"
#include "driver/session/logon_secrets.h"
#include "platform/com/com_error.h"
#include "tsdb/result_codes.h"

namespace tsdb {

DbResultCode HResultToDbResult(HRESULT result);

// Reports the text that the engine left in the thread's error object, under the code of `result`.
// Without such a text it is BuildMessageErrorInfo. A text that would give a secret away is replaced
// by the driver's own, under the same code.
DbResultCode BuildEngineErrorInfo(HRESULT result, const ErrorReporter& errors,
                                  const LogonSecrets& secrets = {});

// Reports one of the driver's texts in its place, under kDbFailed.
DbResultCode BuildMessageErrorInfo(DriverMessage message, const ErrorReporter& errors);

// The edge of an operation that checks its engine calls with ThrowIfFailed: answers what the
// operation answers, or the code of the call that failed.
template <class Operation>
DbResultCode MapEngineFailures(Operation operation) try {
  return operation();
} catch (const ComError& error) {
  return HResultToDbResult(error.result());
} catch (const std::bad_alloc&) {
  return kDbFailed;
}

}  // namespace tsdb

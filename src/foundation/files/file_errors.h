// The statuses of the platform's file failures. Neither function records an error.
#pragma once

#include "foundation/messages/status.h"
#include "platform/types.h"

namespace tsdb {

// `cause` is a CFileException::Cause.
constexpr Status CKFileErrorFromCause(int cause) { return CKError::kFileErrorBase + cause; }

// For what a storage or a stream answered.
Status CKFileErrorFromStorageError(HRESULT result);

}  // namespace tsdb

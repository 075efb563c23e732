// The chain of error records that a failing export hands to the host. Nothing here throws: where
// memory runs out a record is null, or has no message.
#pragma once

#include <memory>

#include "tsdb/result_codes.h"

namespace tsdb {

// Frees the message and the chain behind the record.
void FreeContents(DbErrorInfo& error) noexcept;
// Frees the record too. Null is accepted.
void FreeErrorInfo(DbErrorInfo* error) noexcept;

struct ErrorInfoDeleter {
  void operator()(DbErrorInfo* error) const noexcept { FreeErrorInfo(error); }
};

using ErrorInfoPtr = std::unique_ptr<DbErrorInfo, ErrorInfoDeleter>;

// A null text gives a record without a message. A narrow text is in the ANSI code page.
ErrorInfoPtr NewErrorInfo(DbResultCode code, const char16_t* text) noexcept;
ErrorInfoPtr NewErrorInfo(DbResultCode code, const char* text) noexcept;

// A copy of the whole chain. A null source gives one empty record.
ErrorInfoPtr CopyFrom(const DbErrorInfo* source) noexcept;

DbErrorInfo& Last(DbErrorInfo& error) noexcept;

}  // namespace tsdb

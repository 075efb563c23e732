// Values as the formula engine holds them, to and from the query engine's VARIANTs.
//
// The codes are DbValueType's, but not all the layouts are the host's: a number or currency is a
// double scaled by 100, a date a CKDay, a time a CKSeconds, and a date-time a CKDateTime. Memos,
// blobs and the codes above kDbDateTime are not converted. Buffers need no alignment, except for
// texts. Only texts allocate.
#pragma once

#include <cstddef>

#include "foundation/messages/status.h"
#include "platform/automation/types.h"
#include "tsdb/value_types.h"

namespace tsdb {

// The bytes of a value: 0 where that varies or the type has no layout, and -1 for a blob.
int LegacyValueSize(DbValueType type);

// Clears `variant` first; a null buffer or a type that is not converted leaves it empty. Answers
// kOk or CKError::kFailure.
Status ValueToVariant(const void* buffer, DbValueType type, VARIANT& variant);

// Converts `variant` in place and fills all `size` bytes: the value, then zeros. A text is cut to
// fit with its terminator. An empty or null VARIANT sets `isNull` and leaves the buffer alone. So
// does a failure, which answers CKError::kFailure: a value that does not convert or a buffer too
// small for it.
Status VariantToValue(VARIANT& variant, void* buffer, DbValueType type, std::size_t size,
                      bool& isNull);

}  // namespace tsdb

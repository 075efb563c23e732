// Converting a host value to another type; value_readers.h has the rules for each.
//
// A null source, or kDbBlob or kDbUnset as the target, answers kDbInvalidArgument, and a conversion
// that does not exist kDbUnsupportedConversion. Lack of memory throws std::bad_alloc.
#pragma once

#include <cstddef>

#include "driver/values/host_value.h"
#include "tsdb/result_codes.h"
#include "tsdb/value_types.h"

namespace tsdb {

enum class TextEncoding { kWide, kAnsi };

struct SourceValue {
  const void* data;
  DbValueType type;
  TextEncoding encoding = TextEncoding::kWide;  // of a text
};

// A text is cut to `size` bytes and an integer to the target's width. For any other target a size
// that is too small answers kDbBufferTooSmall.
DbResultCode ConvertHostValue(const SourceValue& source, void* destination, DbValueType target,
                              std::size_t size);

// The bytes that the whole converted value takes.
DbResultCode HostValueRequiredSize(const SourceValue& source, DbValueType target,
                                   std::size_t& size);

// `converted` is null after a failure.
DbResultCode ConvertHostValueToNew(const SourceValue& source, HostValuePtr& converted,
                                   DbValueType target);

}  // namespace tsdb

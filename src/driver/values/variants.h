// Host values to and from VARIANTs. Lack of memory throws std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/values/host_value.h"
#include "platform/automation/variant.h"
#include "tsdb/result_codes.h"
#include "tsdb/value_types.h"

namespace tsdb {

// Null data leaves `variant` alone. A 64-bit integer becomes a VT_DECIMAL and a blob an array of
// bytes. kDbFailed for a type that no VARIANT holds, and for a date without an OLE date.
DbResultCode HostValueToVariant(const void* data, DbValueType type, Variant& variant);

// The same for the value of a condition, which cannot be a blob.
inline DbResultCode DbValueToVariant(const void* data, DbValueType type, Variant& variant) {
  return type == kDbBlob ? kDbFailed : HostValueToVariant(data, type, variant);
}

// Empty for null.
Variant TextToVariant(const char16_t* text);

Variant Int64ToDecimalVariant(std::int64_t value);

// An empty block gives an empty VARIANT; a null or invalid handle answers kDbFailed.
DbResultCode BlobToVariant(HGLOBAL block, Variant& variant);

// A new block for the caller to free, or null for no bytes. kDbFailed for anything but an array of
// bytes.
DbResultCode VariantToBlob(const VARIANT& variant, HGLOBAL& block);

// Writes the value in the type that suits the VARIANT's, and that type. kDbUnsupportedConversion
// for an array, a reference to a plain value and a 64-bit integer.
DbResultCode VariantToHostValue(const VARIANT& variant, void* buffer, std::size_t size,
                                DbValueType& type, bool& isNull);

// The same into a block of its own, which is null for an empty VARIANT, a null one and a null text.
DbResultCode VariantToNewHostValue(const VARIANT& variant, HostValuePtr& value);

}  // namespace tsdb

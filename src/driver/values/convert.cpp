/*
 * Converts a host value to another type, into the caller's buffer or into a new one.
 * ConvertHostValueToNew gets the size from HostValueRequiredSize, allocates, and lets
 * ConvertHostValue fill the memory. ANSI text is widened by WideSource before any reader sees it.
 * Convert chooses the reader by the target type, and a reader without a result leads to
 * kDbUnsupportedConversion.
 */
#include "driver/values/convert.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "driver/values/value_readers.h"
#include "foundation/text/ansi.h"
#include "query/values/integer_types.h"

namespace tsdb {
namespace {

// The source with its text made wide.
class WideSource {
 public:
  explicit WideSource(const SourceValue& source) : data_(source.data) {
    if (IsTextType(source.type) && source.encoding == TextEncoding::kAnsi) {
      text_ = CKAnsiToNewWide(static_cast<const char*>(source.data));
      // Points into `text_`, so the pointer is good only as long as this object lives.
      data_ = text_.c_str();
    }
  }

  const void* data() const { return data_; }

 private:
  KStringW text_;
  const void* data_;
};

bool IsConvertible(const SourceValue& source, DbValueType target) {
  return source.data && target != kDbBlob && target != kDbUnset;
}

template <class T>
bool Store(const std::optional<T>& value, void* destination) {
  // Without a value the destination is left untouched.
  if (value) StoreHostValue(*value, destination);
  return value.has_value();
}

bool StoreInteger(std::optional<std::int64_t> value, void* destination, DbValueType target) {
  static_assert(std::endian::native == std::endian::little, "the low bytes come first");
  if (!value) return false;
  // Made 0 or 1 before the copy, because the low bytes of a large nonzero number can all be zero.
  if (target == kDbBoolean) value = *value != 0;
  // Only the low bytes are kept, with no range check: 300 is 0x12C and arrives in a kDbUInt8 as
  // 0x2C, which is 44.
  std::memcpy(destination, &*value, HostValueSize(target));
  return true;
}

bool StoreText(const std::optional<KStringW>& text, void* destination, std::size_t size) {
  if (!text) return false;
  // `size` counts bytes but the bound counts characters: 20 bytes allow 10.
  CopyTextBounded(static_cast<char16_t*>(destination), text->c_str(), size / sizeof(char16_t));
  return true;
}

bool Convert(const void* value, DbValueType type, void* destination, DbValueType target,
             std::size_t size) {
  // Tested before the equal types, so that copying text to text also respects `size`.
  if (IsTextType(target)) return StoreText(ReadAsText(value, type), destination, size);
  if (type == target) {
    CopyHostValue(value, destination, type);
    return true;
  }
  if (FindIntegerType(target) || target == kDbBoolean || target == kDbInt64 ||
      target == kDbUInt64) {
    return StoreInteger(ReadAsInteger(value, type), destination, target);
  }
  switch (target) {
    case kDbNumber: return Store(ReadAsNumber(value, type), destination);
    case kDbCurrency: return Store(ReadAsCurrency(value, type), destination);
    case kDbDecimal: return Store(ReadAsDecimal(value, type), destination);
    case kDbDate:
    case kDbTime:
    case kDbDateTime: return Store(ReadAsMoment(value, type, target), destination);
    default: return false;
  }
}

}  // namespace

DbResultCode ConvertHostValue(const SourceValue& source, void* destination, DbValueType target,
                              std::size_t size) {
  if (!IsConvertible(source, target) || !destination) return kDbInvalidArgument;
  // For a text this checks only the type's minimum size, not the length of the text.
  if (size < HostValueSize(target)) return kDbBufferTooSmall;
  // The temporary WideSource lasts to the end of this statement, and so does the widened text that
  // Convert reads.
  const bool converted = Convert(WideSource(source).data(), source.type, destination, target, size);
  return converted ? kDbOk : kDbUnsupportedConversion;
}

DbResultCode HostValueRequiredSize(const SourceValue& source, DbValueType target,
                                   std::size_t& size) {
  if (!IsConvertible(source, target)) return kDbInvalidArgument;
  if (!IsTextType(target)) {
    size = HostValueSize(target);
    return kDbOk;
  }
  // The length is known only once the text has been made, so ConvertHostValueToNew performs a
  // conversion to text twice.
  const std::optional<KStringW> text = ReadAsText(WideSource(source).data(), source.type);
  if (!text) return kDbUnsupportedConversion;
  // Room for the terminator is included: "abc" needs (3 + 1) * 2 = 8 bytes.
  size = (text->size() + 1) * sizeof(char16_t);
  return kDbOk;
}

DbResultCode ConvertHostValueToNew(const SourceValue& source, HostValuePtr& converted,
                                   DbValueType target) {
  std::size_t size = 0;
  HostValuePtr value;
  DbResultCode result = HostValueRequiredSize(source, target, size);
  if (result == kDbOk) {
    value = NewHostValue(target, size);
    result = ConvertHostValue(source, value.get(), target, size);
  }
  // Assigned on failure too, so the caller is left with null and not with an earlier value.
  converted = result == kDbOk ? std::move(value) : nullptr;
  return result;
}

}  // namespace tsdb

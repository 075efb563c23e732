/*
 * Converts between host values and Automation VARIANTs. On the way in, references are followed, a
 * table gives the host type, and StoreVariant writes the value into the caller's buffer or a new
 * block, once its size is known. On the way out, MakeVariant picks the VARIANT's type from the
 * host type. Blobs take their own path between global memory blocks and byte arrays.
 */
#include "driver/values/variants.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "driver/values/date_time.h"
#include "driver/values/decimals.h"
#include "driver/values/global_block.h"
#include "foundation/text/terminated_text.h"
#include "foundation/variants/variant_types.h"
#include "platform/automation/safe_array.h"
#include "query/values/integer_types.h"

namespace tsdb {
namespace {

struct TypePair {
  VARTYPE variantType;
  DbValueType hostType;
};

// A type whose layout differs between the two sides, such as VT_R4 held as a double, also needs a
// case in StoreVariant, whose default copies the bytes unchanged.
constexpr TypePair kHostTypes[] = {
    {VT_I1, kDbInt8},         {VT_UI1, kDbUInt8},         {VT_I2, kDbInt16},
    {VT_UI2, kDbUInt16},      {VT_I4, kDbInt32},          {VT_INT, kDbInt32},
    {VT_UI4, kDbUInt32},      {VT_UINT, kDbUInt32},       {VT_ERROR, kDbUInt32},
    {VT_R4, kDbNumber},       {VT_R8, kDbNumber},         {VT_CY, kDbCurrency},
    {VT_BOOL, kDbBoolean},    {VT_DATE, kDbDateTime},     {VT_BSTR, kDbString},
    {VT_DECIMAL, kDbDecimal}, {VT_UNKNOWN, kDbInterface}, {VT_DISPATCH, kDbInterface},
};

// kDbUnset where there is none.
DbValueType HostTypeOf(const VARIANT& variant) {
  for (const TypePair& pair : kHostTypes) {
    if (pair.variantType == variant.vt) return pair.hostType;
  }
  return kDbUnset;
}

std::size_t HostSizeOf(const VARIANT& variant) {
  // Measured with CKWcsLen, as CopyHostValue does, and not by the BSTR's length prefix, so that
  // the size tested is the size written.
  if (variant.vt == VT_BSTR) return (CKWcsLen(variant.bstrVal) + 1) * sizeof(char16_t);
  return HostValueSize(HostTypeOf(variant));
}

bool HoldsNothing(const VARIANT& variant) {
  return variant.vt == VT_EMPTY || variant.vt == VT_NULL;
}

const VARIANT& FollowReference(const VARIANT& variant) {
  // One level of VARIANT within VARIANT is opened here. The result can refer to the caller's data,
  // so it is valid no longer than `variant` and what that points to.
  const bool isReference = variant.vt == (VT_VARIANT | VT_BYREF) && variant.pvarVal;
  return CKVariantTarget(isReference ? *variant.pvarVal : variant);
}

void StoreVariant(const VARIANT& variant, void* buffer) {
  switch (variant.vt) {
    case VT_R4: return StoreHostValue<double>(variant.fltVal, buffer);
    // VARIANT_TRUE is -1, and the comparison makes it 1.
    case VT_BOOL: return StoreHostValue<DbFlag>(variant.boolVal != 0, buffer);
    case VT_DATE: return StoreHostValue(FromOleDate(variant.date), buffer);
    // A DECIMAL lies over the whole VARIANT and does not start at `llVal`, so the default case
    // would copy the wrong bytes.
    case VT_DECIMAL: return StoreHostValue(variant.decVal, buffer);
    case VT_BSTR: return CopyHostValue(variant.bstrVal ? variant.bstrVal : u"", buffer, kDbString);
    // The other members share the address of `llVal`. For an interface, CopyHostValue also adds
    // the reference that the stored value owns.
    default: return CopyHostValue(&variant.llVal, buffer, HostTypeOf(variant));
  }
}

Variant IntegerVariant(const void* data, const IntegerType& integer) {
  Variant variant;
  variant.vt = integer.variantType;
  // Fills just the integer's own width at the start of the union, where the member for that type
  // lies.
  std::memcpy(&variant.llVal, data, integer.width);
  return variant;
}

// Empty where no VARIANT holds the value.
Variant MakeVariant(const void* data, DbValueType type) {
  if (const IntegerType* integer = FindIntegerType(type)) return IntegerVariant(data, *integer);
  switch (type) {
    case kDbNumber: return Variant::Double(LoadHostValue<double>(data));
    case kDbCurrency: return Variant::Currency(LoadHostValue<CY>(data));
    case kDbBoolean: return Variant::Bool(LoadHostValue<DbFlag>(data) != 0);
    case kDbDate:
    case kDbTime:
    case kDbDateTime: {
      const std::optional<double> date = ToOleDate(LoadHostValue<DbDateTime>(data));
      // A day with no OLE date ends as an empty Variant, which HostValueToVariant reports as
      // kDbFailed.
      return date ? Variant::Date(*date) : Variant();
    }
    case kDbString:
    case kDbMemo: return TextToVariant(static_cast<const char16_t*>(data));
    case kDbDecimal: return Variant::Decimal(LoadHostValue<DECIMAL>(data));
    case kDbInt64: return Int64ToDecimalVariant(LoadHostValue<std::int64_t>(data));
    case kDbUInt64:
      return Variant::Decimal(DecimalFromUnsigned(LoadHostValue<std::uint64_t>(data)));
    default: return {};
  }
}

}  // namespace

DbResultCode HostValueToVariant(const void* data, DbValueType type, Variant& variant) {
  // A null value counts as success and leaves `variant` as the caller passed it.
  if (!data) return kDbOk;
  if (type == kDbBlob) return BlobToVariant(LoadHostValue<HGLOBAL>(data), variant);
  variant = MakeVariant(data, type);
  return variant.vt == VT_EMPTY ? kDbFailed : kDbOk;
}

Variant TextToVariant(const char16_t* text) { return text ? Variant::Text(text) : Variant(); }

Variant Int64ToDecimalVariant(std::int64_t value) {
  return Variant::Decimal(DecimalFromSigned(value));
}

DbResultCode BlobToVariant(HGLOBAL block, Variant& variant) {
  // Cleared before the handle is checked, so a failure leaves no earlier value behind.
  variant.Clear();
  if (!IsValidGlobalHandle(block)) return kDbFailed;
  const LockedBlock locked(block);
  const auto bytes = locked.bytes();
  if (bytes.empty()) return kDbOk;

  // The smart pointer owns the array until AdoptArray takes it over, so an exception during the
  // copy does not leak it.
  SafeArrayPtr array(SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size())));
  if (!array) throw std::bad_alloc();
  std::copy(bytes.begin(), bytes.end(), SafeArrayElements<std::uint8_t>(array.get()).begin());
  variant = Variant::AdoptArray(VT_UI1, array.release());
  return kDbOk;
}

// A ComError raised while the array is read becomes kDbFailed, while std::bad_alloc passes through
// to the caller. `block` is null after a failure, and also after success with an empty array.
DbResultCode VariantToBlob(const VARIANT& variant, HGLOBAL& block) try {
  block = nullptr;
  const VARIANT& held = FollowReference(variant);
  if (held.vt != (VT_ARRAY | VT_UI1)) return kDbFailed;
  if (held.parray) block = NewGlobalBlock(SafeArrayElements<const std::uint8_t>(held.parray));
  return kDbOk;
} catch (const ComError&) {
  return kDbFailed;
}

DbResultCode VariantToHostValue(const VARIANT& variant, void* buffer, std::size_t size,
                                DbValueType& type, bool& isNull) {
  if (!buffer || size == 0) return kDbFailed;
  const VARIANT& held = FollowReference(variant);
  type = HostTypeOf(held);
  isNull = HoldsNothing(held);
  // Must come before the test for kDbUnset: VT_EMPTY and VT_NULL are not in the table and would be
  // reported as unsupported. The buffer stays untouched.
  if (isNull) return kDbOk;
  if (type == kDbUnset) return kDbUnsupportedConversion;
  if (size < HostSizeOf(held)) return kDbBufferTooSmall;
  StoreVariant(held, buffer);
  return kDbOk;
}

DbResultCode VariantToNewHostValue(const VARIANT& variant, HostValuePtr& value) {
  value = HostValuePtr();
  const VARIANT& held = FollowReference(variant);
  // A null BSTR counts as no value here, whereas StoreVariant would write it as an empty text.
  if (HoldsNothing(held) || (held.vt == VT_BSTR && !held.bstrVal)) return kDbOk;

  const DbValueType type = HostTypeOf(held);
  if (type == kDbUnset) return kDbUnsupportedConversion;
  // `value` owns the block before it is filled, so an exception in StoreVariant cannot leak it.
  value = NewHostValue(type, HostSizeOf(held));
  StoreVariant(held, value.get());
  return kDbOk;
}

}  // namespace tsdb

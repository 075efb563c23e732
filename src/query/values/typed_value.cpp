/*
 * Moves values between the formula engine's layouts and VARIANTs. ValueToVariant clears the
 * VARIANT and fills it by type, while VariantToValue sorts out the nulls, converts the VARIANT in
 * place and stores the result with zeros behind it. Both directions try the integer table before
 * their switch, which therefore handles only the other types. Dates travel as OLE dates, except
 * for those that arrive packed in a decimal.
 */
#include "query/values/typed_value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include "foundation/text/terminated_text.h"
#include "platform/automation/variant.h"
#include "query/values/integer_types.h"
#include "query/values/ole_dates.h"

namespace tsdb {
namespace {

constexpr int kScale = 100;
constexpr int kScaleDigits = 2;

using Buffer = std::span<std::byte>;

template <class T>
T Load(const void* buffer) {
  T value;
  std::memcpy(&value, buffer, sizeof value);
  return value;
}

// Writes nothing when the buffer is too small. A 4-byte value in an 8-byte buffer is followed by
// four zeros.
bool Store(const void* value, std::size_t width, Buffer buffer) {
  if (buffer.size() < width) return false;
  std::memcpy(buffer.data(), value, width);
  if (buffer.size() > width) std::memset(buffer.data() + width, 0, buffer.size() - width);
  return true;
}

// An absent value is a failed conversion and is passed on as a failure.
template <class T>
bool Store(const std::optional<T>& value, Buffer buffer) {
  return value && Store(&*value, sizeof(T), buffer);
}

bool ChangeType(VARIANT& variant, VARTYPE type) {
  return variant.vt == type || SUCCEEDED(VariantChangeType(&variant, &variant, 0, type));
}

bool SetDate(VARIANT& variant, std::optional<double> date) {
  if (date) variant = Variant::Date(*date).Detach();
  return date.has_value();
}

// `variant` is empty.
bool SetText(VARIANT& variant, const char16_t* text) {
  variant.bstrVal = SysAllocString(text);
  // The type is set only once there is a string, so a failed allocation leaves the VARIANT empty
  // and fit to be cleared.
  if (variant.bstrVal) variant.vt = VT_BSTR;
  return variant.bstrVal != nullptr;
}

bool FillVariant(const void* buffer, DbValueType type, VARIANT& variant) {
  if (const IntegerType* integer = FindIntegerType(type)) {
    variant.vt = integer->variantType;
    // The members of the union share one address, so the bytes land in whichever integer member
    // the type selects.
    std::memcpy(&variant.llVal, buffer, integer->width);
    return true;
  }
  switch (type) {
    case kDbNumber:
    case kDbCurrency:
      variant.vt = VT_R8;
      // A stored 1234.0 becomes 12.34.
      variant.dblVal = Load<double>(buffer) / kScale;
      return type == kDbNumber || ChangeType(variant, VT_CY);
    case kDbBoolean: variant = Variant::Bool(Load<DbFlag>(buffer) != 0).Detach(); return true;
    case kDbDate: return SetDate(variant, JulianDayToOleDate(Load<CKDay>(buffer)));
    case kDbTime: return SetDate(variant, SecondsToOleTime(Load<CKSeconds>(buffer)));
    case kDbDateTime: {
      const auto moment = Load<CKDateTime>(buffer);
      return SetDate(variant, DayAndSecondsToOleDate(moment.day, moment.seconds));
    }
    case kDbString: return SetText(variant, static_cast<const char16_t*>(buffer));
    // A type without a case leaves the VARIANT empty, which counts as success.
    default: return true;
  }
}

// Decimals and currency are scaled before they become a double, so that 12.34 gives exactly 1234.
std::optional<double> ToScaledNumber(VARIANT& variant) {
  // Beyond this, multiplying by kScale would overflow the 64 bits of a currency.
  constexpr std::int64_t kLargestScalable = std::numeric_limits<std::int64_t>::max() / kScale;

  double factor = kScale;
  if (variant.vt == VT_DECIMAL) {
    // One step less of scale makes the decimal ten times as large. 12.34 with scale 2 becomes 1234
    // and leaves a factor of 1; 12.3 with scale 1 becomes 123 and leaves 10, which gives 1230.
    for (int digit = 0; digit < kScaleDigits && variant.decVal.scale > 0; ++digit) {
      --variant.decVal.scale;
      factor /= 10;
    }
  } else if (variant.vt == VT_CY && variant.cyVal.int64 >= -kLargestScalable &&
             variant.cyVal.int64 <= kLargestScalable) {
    // 12.34 is held as 123400 ten-thousandths; times 100, it converts to exactly 1234. Amounts
    // outside the limit skip this and are multiplied as doubles.
    variant.cyVal.int64 *= kScale;
    factor = 1;
  }
  if (!ChangeType(variant, VT_R8)) return std::nullopt;
  return variant.dblVal * factor;
}

std::optional<DbFlag> ToFlag(VARIANT& variant) {
  if (!ChangeType(variant, VT_BOOL)) return std::nullopt;
  // VARIANT_TRUE is -1, and the comparison makes it 1.
  return variant.boolVal != 0;
}

std::optional<CKDateTime> ToMoment(VARIANT& variant) {
  // An engine may pack a date into a decimal's words, to reach years that an OLE date cannot.
  if (variant.vt == VT_DECIMAL) {
    // Must come before the change of type, which would read the packed words as one number.
    return CKDateTime{static_cast<CKDay>(variant.decVal.Hi32),
                      static_cast<CKSeconds>(variant.decVal.Lo64 >> 32)};
  }
  if (!ChangeType(variant, VT_DATE)) return std::nullopt;
  return OleDateToDayAndSeconds(variant.date);
}

// A date or a time alone is cut from the whole moment, so packed decimals work for these types
// too.
template <class Part>
bool StoreMomentPart(VARIANT& variant, Part CKDateTime::*part, Buffer buffer) {
  const std::optional<CKDateTime> moment = ToMoment(variant);
  return moment && Store(&((*moment).*part), sizeof(Part), buffer);
}

bool ChangeToText(VARIANT& variant) try {
  // Dates get the fixed form of FormatOleDateTime instead of the general conversion's text.
  if (variant.vt != VT_DATE) return ChangeType(variant, VT_BSTR);
  const KStringW text = FormatOleDateTime(variant.date);
  if (text.empty()) return false;
  variant = Variant::Text(text).Detach();
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

bool StoreText(const char16_t* text, Buffer buffer) {
  const std::size_t capacity = buffer.size() / sizeof(char16_t);
  if (capacity == 0 || !text) return false;
  // One character is held back, and the zeros that Store adds end the text: 10 bytes take at most
  // four characters.
  return Store(text, std::min(CKWcsLen(text), capacity - 1) * sizeof(char16_t), buffer);
}

bool FillBuffer(VARIANT& variant, DbValueType type, Buffer buffer) {
  if (const IntegerType* integer = FindIntegerType(type)) {
    // A double of 300 meant for kDbUInt8 overflows in ChangeType, so nothing is stored.
    return ChangeType(variant, integer->variantType) &&
           Store(&variant.llVal, integer->width, buffer);
  }
  switch (type) {
    case kDbNumber:
    case kDbCurrency: return Store(ToScaledNumber(variant), buffer);
    case kDbBoolean: return Store(ToFlag(variant), buffer);
    case kDbDate: return StoreMomentPart(variant, &CKDateTime::day, buffer);
    case kDbTime: return StoreMomentPart(variant, &CKDateTime::seconds, buffer);
    case kDbDateTime: return Store(ToMoment(variant), buffer);
    case kDbString: return ChangeToText(variant) && StoreText(variant.bstrVal, buffer);
    default: return true;
  }
}

}  // namespace

int LegacyValueSize(DbValueType type) {
  if (const IntegerType* integer = FindIntegerType(type)) return integer->width;
  switch (type) {
    case kDbNumber:
    case kDbCurrency: return sizeof(double);
    case kDbBoolean: return sizeof(DbFlag);
    case kDbDate: return sizeof(CKDay);
    case kDbTime: return sizeof(CKSeconds);
    case kDbDateTime: return sizeof(CKDateTime);
    case kDbBlob: return -1;
    default: return 0;
  }
}

Status ValueToVariant(const void* buffer, DbValueType type, VARIANT& variant) {
  if (FAILED(VariantClear(&variant))) return CKError::kFailure;
  return !buffer || FillVariant(buffer, type, variant) ? kOk : CKError::kFailure;
}

Status VariantToValue(VARIANT& variant, void* buffer, DbValueType type, std::size_t size,
                      bool& isNull) {
  isNull = true;
  if (variant.vt == VT_EMPTY || variant.vt == VT_NULL) return kOk;
  // Automation takes a null BSTR for an empty text, but here it counts as null.
  if (type == kDbString && variant.vt == VT_BSTR && !variant.bstrVal) return kOk;

  // A null buffer becomes an empty span, whatever the size says, so storing into it fails for lack
  // of room.
  const Buffer bytes(static_cast<std::byte*>(buffer), buffer ? size : 0);
  if (!FillBuffer(variant, type, bytes)) return CKError::kFailure;
  isNull = false;
  return kOk;
}

}  // namespace tsdb

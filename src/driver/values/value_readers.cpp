/*
 * Reads a host value as an integer, a double, currency, a decimal, a date-time or a text. The
 * public readers treat the types that need scaling, rounding or parsing themselves and leave plain
 * whole numbers to ReadWhole, whose empty answer means that there is no conversion. A text read as
 * an integer or a double goes through ParseLeadingNumber, while currency and decimal targets use
 * the platform's VARIANT conversion. The value's address is read without a check, so it must not
 * be null.
 */
#include "driver/values/value_readers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "driver/values/date_time.h"
#include "driver/values/decimals.h"
#include "driver/values/host_value.h"
#include "foundation/text/ansi.h"
#include "foundation/text/number_format.h"
#include "platform/automation/variant.h"
#include "platform/text/locale.h"

namespace tsdb {
namespace {

using Int64Limits = std::numeric_limits<std::int64_t>;

// Currency is a count of ten-thousandths: 12.34 is held as 123400.
constexpr std::int64_t kCurrencyUnit = 10000;
constexpr BYTE kCurrencyDigits = 4;
constexpr double kTwoToThe63 = 0x1p63;
constexpr double kLargestNumberAsText = 1e75;
constexpr int kMomentTextCapacity = 32;

const char16_t* TextAt(const void* value) { return static_cast<const char16_t*>(value); }

bool IsMomentType(DbValueType type) {
  return type == kDbDate || type == kDbTime || type == kDbDateTime;
}

// The types that hold a whole number as it is. kDbUInt64 keeps its bits.
std::optional<std::int64_t> ReadWhole(const void* value, DbValueType type) {
  switch (type) {
    case kDbInt8: return LoadHostValue<std::int8_t>(value);
    case kDbUInt8: return LoadHostValue<std::uint8_t>(value);
    case kDbInt16: return LoadHostValue<std::int16_t>(value);
    case kDbUInt16: return LoadHostValue<std::uint16_t>(value);
    case kDbInt32:
    case kDbOpaque32: return LoadHostValue<std::int32_t>(value);
    case kDbUInt32: return LoadHostValue<std::uint32_t>(value);
    case kDbInt64:
    case kDbUInt64: return LoadHostValue<std::int64_t>(value);
    case kDbInterface: return LoadHostValue<std::intptr_t>(value);
    case kDbBoolean: return LoadHostValue<DbFlag>(value) != 0;
    case kDbDate:
    case kDbDateTime: return LoadHostValue<DbDateTime>(value).day;
    case kDbTime: return LoadHostValue<DbDateTime>(value).seconds;
    default: return std::nullopt;
  }
}

// Casting a double outside the 64-bit range is undefined, so the range is tested first. The upper
// bound is 2^63 itself, exclusive, because the largest int64 has no exact double. The test is
// written as a negation so that NaN, for which both comparisons are false, is refused too.
std::optional<std::int64_t> Truncate(double number) {
  if (!(number >= -kTwoToThe63 && number < kTwoToThe63)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// The number that the text begins with, after white space; 0 without one or beyond the range.
template <class Number>
Number ParseLeadingNumber(const void* value) {
  const std::string text = CKWideToAnsi(TextAt(value));
  std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == text.npos) return 0;
  // std::from_chars takes no plus sign, and would find "nan" in "Nancy" and "inf" in "Info".
  const std::size_t digits = text[start] == '+' || text[start] == '-' ? start + 1 : start;
  // The character after the optional sign must be a digit or a point. This also stops "+-5", which
  // would otherwise be read as -5 once the plus is skipped.
  if (text.find_first_of("0123456789.", digits) != digits) return 0;
  if (text[start] == '+') ++start;

  // std::from_chars leaves the number alone when it fails, so this 0 is the answer for ".5" read
  // as an integer and for a value out of range. It stops at the first character that does not fit:
  // "12abc" gives 12.
  Number number = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

// All zeros, which is also the empty text, when the platform cannot convert the value.
Variant ChangedByPlatform(const VARIANT& value, VARTYPE type) {
  Variant changed;
  // Lack of memory is the one failure passed on; a text that the platform cannot read as currency
  // thus becomes 0, not an empty answer.
  if (VariantChangeType(&changed, &value, 0, type) == E_OUTOFMEMORY) throw std::bad_alloc();
  return changed;
}

Variant DecimalAt(const void* value) { return Variant::Decimal(LoadHostValue<DECIMAL>(value)); }

DECIMAL DecimalByPlatform(const VARIANT& value) {
  DECIMAL decimal = ChangedByPlatform(value, VT_DECIMAL).decVal;
  // Inside a VARIANT this field shares its bytes with `vt` and so holds the type tag, which is no
  // part of the number.
  decimal.wReserved = 0;
  return decimal;
}

KStringW TextByPlatform(const VARIANT& value) {
  return BstrView(ChangedByPlatform(value, VT_BSTR).bstrVal);
}

template <class Integer>
KStringW IntegerText(Integer value) {
  return CKAnsiToNewWide(std::to_string(value));
}

std::optional<KStringW> NumberText(double number) {
  // The negated test refuses NaN along with numbers that are too large.
  if (!(std::fabs(number) <= kLargestNumberAsText)) return std::nullopt;
  // Tiny magnitudes become plain zero, and so does -0.0, which loses its sign here.
  if (std::fabs(number) < 1 / kLargestNumberAsText) number = 0.0;
  return CKFormatDouble(number, 2, u'.', true);
}

KStringW DateText(const DbDateTime& moment) {
  const SYSTEMTIME date = ToSystemTime(moment);
  char16_t text[kMomentTextCapacity];
  // A missing date arrives as month 0 and day 0, which the platform refuses; nothing is written
  // then and the text is empty.
  const int written =
      GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, nullptr, text, kMomentTextCapacity);
  return written > 0 ? KStringW(text) : KStringW();
}

KStringW TimeText(const DbDateTime& moment) {
  // Without this check GetTime would turn a missing time into zeros, and it would be written as
  // midnight.
  if (moment.seconds < 0) return {};
  // ToSystemTime would give zeros for the month and day of a value without a date, so the OLE
  // epoch day fills them in. It does not show, since the call below formats the time alone.
  const SYSTEMTIME time = ToSystemTime({kOleEpochDay, moment.seconds, moment.nanoseconds});
  char16_t text[kMomentTextCapacity];
  const int written =
      GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, kMomentTextCapacity);
  return written > 0 ? KStringW(text) : KStringW();
}

// A pure date turned into a time becomes midnight, whatever its seconds hold, while a date-time
// keeps its seconds and loses its day. For kDbDateTime the value passes unchanged, missing halves
// included.
DbDateTime ChangeMoment(DbDateTime moment, DbValueType type, DbValueType target) {
  if (target == kDbDate) return {moment.day, kDbNoTime, 0};
  if (target == kDbTime && type == kDbDate) return {kDbNoDate, 0, 0};
  if (target == kDbTime) moment.day = kDbNoDate;
  return moment;
}

}  // namespace

std::optional<std::int64_t> ReadAsInteger(const void* value, DbValueType type) {
  switch (type) {
    case kDbNumber: return Truncate(LoadHostValue<double>(value));
    // Integer division cuts toward zero: 19999, which is 1.9999, gives 1 and -19999 gives -1.
    case kDbCurrency: return LoadHostValue<std::int64_t>(value) / kCurrencyUnit;
    case kDbDecimal: return DecimalIntegerPart(LoadHostValue<DECIMAL>(value));
    case kDbString:
    case kDbMemo: return ParseLeadingNumber<std::int64_t>(value);
    default: return ReadWhole(value, type);
  }
}

std::optional<double> ReadAsNumber(const void* value, DbValueType type) {
  switch (type) {
    case kDbNumber: return LoadHostValue<double>(value);
    case kDbCurrency:
      return static_cast<double>(LoadHostValue<std::int64_t>(value)) / kCurrencyUnit;
    // The flag's stored value is passed on as it is, unlike in ReadWhole, which turns a nonzero
    // flag into 1.
    case kDbBoolean: return LoadHostValue<DbFlag>(value);
    // Read as unsigned here, because ReadWhole would turn the largest value, 2^64 - 1, into -1.
    case kDbUInt64: return static_cast<double>(LoadHostValue<std::uint64_t>(value));
    case kDbDecimal: return ChangedByPlatform(DecimalAt(value), VT_R8).dblVal;
    case kDbString:
    case kDbMemo: return ParseLeadingNumber<double>(value);
    default: return ReadWhole(value, type);
  }
}

std::optional<CY> ReadAsCurrency(const void* value, DbValueType type) {
  if (type == kDbCurrency) return LoadHostValue<CY>(value);
  if (type == kDbDecimal) return ChangedByPlatform(DecimalAt(value), VT_CY).cyVal;
  if (IsTextType(type)) return ChangedByPlatform(Variant::Text(TextAt(value)), VT_CY).cyVal;
  if (type == kDbNumber) {
    // Rounds to the nearest ten-thousandth. For -1.23456 the sum is -12345.1, and the floor gives
    // -12346, or -1.2346; cutting alone would give -12345.
    const auto units = Truncate(std::floor(LoadHostValue<double>(value) * kCurrencyUnit + 0.5));
    return units ? std::optional(CY{*units}) : std::nullopt;
  }

  // ReadWhole shows a kDbUInt64 of 2^63 or more as negative, so a lowest value of 0 refuses it.
  // The upper limit, 922337203685477, keeps the multiplication below from overflowing.
  const std::int64_t lowest = type == kDbUInt64 ? 0 : Int64Limits::min() / kCurrencyUnit;
  const auto whole = ReadWhole(value, type);
  if (!whole || *whole < lowest || *whole > Int64Limits::max() / kCurrencyUnit) return std::nullopt;
  return CY{*whole * kCurrencyUnit};
}

std::optional<DECIMAL> ReadAsDecimal(const void* value, DbValueType type) {
  switch (type) {
    case kDbDecimal: return LoadHostValue<DECIMAL>(value);
    case kDbNumber: return DecimalByPlatform(Variant::Double(LoadHostValue<double>(value)));
    // The raw count needs no division, as the scale carries the four decimals: 123400 with scale 4
    // is 12.3400.
    case kDbCurrency: return DecimalFromSigned(LoadHostValue<std::int64_t>(value), kCurrencyDigits);
    case kDbUInt64: return DecimalFromUnsigned(LoadHostValue<std::uint64_t>(value));
    case kDbString:
    case kDbMemo: return DecimalByPlatform(Variant::Text(TextAt(value)));
    default: {
      const auto whole = ReadWhole(value, type);
      return whole ? std::optional(DecimalFromSigned(*whole)) : std::nullopt;
    }
  }
}

std::optional<DbDateTime> ReadAsMoment(const void* value, DbValueType type, DbValueType target) {
  if (IsMomentType(type)) return ChangeMoment(LoadHostValue<DbDateTime>(value), type, target);
  // ReadAsInteger could read these types, so they have to be refused before it is called.
  if (type == kDbBoolean || type == kDbOpaque32 || type == kDbInterface || IsTextType(type)) {
    return std::nullopt;
  }

  const auto count = ReadAsInteger(value, type);
  if (!count) return std::nullopt;
  // Both halves start as missing and the number fills one of them: 3600 for kDbTime gives 3600
  // seconds and no day, and for kDbDateTime it gives day 3600 and no time.
  DbDateTime moment = kNoDateTime;
  (target == kDbTime ? moment.seconds : moment.day) = static_cast<std::int32_t>(*count);
  return moment;
}

std::optional<KStringW> ReadAsText(const void* value, DbValueType type) {
  switch (type) {
    case kDbString:
    case kDbMemo: return KStringW(TextAt(value));
    case kDbNumber: return NumberText(LoadHostValue<double>(value));
    case kDbCurrency: return TextByPlatform(Variant::Currency(LoadHostValue<CY>(value)));
    case kDbDecimal: return TextByPlatform(DecimalAt(value));
    case kDbDate: return DateText(LoadHostValue<DbDateTime>(value));
    case kDbTime: return TimeText(LoadHostValue<DbDateTime>(value));
    case kDbDateTime: {
      const auto moment = LoadHostValue<DbDateTime>(value);
      return DateText(moment) + u' ' + TimeText(moment);
    }
    case kDbUInt64: return IntegerText(LoadHostValue<std::uint64_t>(value));
    // ReadWhole takes this type and kDbInterface as signed, but their text is unsigned: with all
    // 32 bits set, this writes 4294967295 where ReadAsInteger gives -1.
    case kDbOpaque32: return IntegerText(LoadHostValue<std::uint32_t>(value));
    case kDbInterface: return IntegerText(LoadHostValue<std::uintptr_t>(value));
    default: {
      const auto whole = ReadWhole(value, type);
      return whole ? std::optional(IntegerText(*whole)) : std::nullopt;
    }
  }
}

}  // namespace tsdb

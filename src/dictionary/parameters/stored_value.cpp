/*
 * Converts parameter values between typed text, stored bytes and formula values. The stored form
 * of the SQL type picks the path: numbers pass through a double in ReadNumber and StoreNumber,
 * dates and times follow the picture in the type's placeholder, and texts stay UTF-16. Reads are
 * mostly not checked one by one; the ByteReader is asked once at the end, usually through IfRead,
 * so a value that was too short comes out as nothing.
 */
#include "dictionary/parameters/stored_value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "formula/core/values.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/text/number_format.h"
#include "foundation/text/number_parse.h"

namespace tsdb {
namespace {

constexpr std::size_t kLongestShortText = 254;

StoredForm FormOf(SqlType type) { return DescribeSqlType(type).form; }
bool IsExactNumeric(SqlType type) { return type == SqlType::kNumeric || type == SqlType::kDecimal; }

// Call this after the last read, because it judges the reader's state at that moment and drops
// whatever was built from a failed one.
template <typename T>
std::optional<T> IfRead(const ByteReader& in, T value) {
  return in.ok() ? std::optional(std::move(value)) : std::nullopt;
}

// The number that the text starts with: 0 when there is none, nothing when no double holds it.
std::optional<double> LeadingNumber(std::u16string_view text) {
  const std::string narrow = CKWideToAnsi(text);
  // from_chars takes neither blanks nor a plus sign, so they are skipped first: " +12.5abc" gives
  // 12.5. When nothing else is left, the search yields npos and min turns it into the end of the
  // text, an empty range that leaves the number at 0.
  const std::size_t start = std::min(narrow.find_first_not_of(" \t+"), narrow.size());
  double number = 0;
  const auto read = std::from_chars(narrow.data() + start, narrow.data() + narrow.size(), number);
  // An out-of-range result leaves the number at 0, so the error code must be tested. The
  // finiteness test refuses "inf" and "nan", which from_chars accepts.
  if (read.ec == std::errc::result_out_of_range || !std::isfinite(number)) return std::nullopt;
  return number;
}

// None unless the type is a number's and the value is whole.
std::optional<double> ReadNumber(SqlType type, ByteSpan stored) {
  ByteReader in(stored);
  double number = 0;
  switch (FormOf(type)) {
    case StoredForm::kByte: number = in.U8(); break;
    case StoredForm::kInt16: number = in.I16(); break;
    case StoredForm::kInt32: number = in.I32(); break;
    case StoredForm::kFloat: number = in.F32(); break;
    case StoredForm::kDouble: number = in.F64(); break;
    default:
      // Only NUMERIC and DECIMAL are numbers kept as text. BIGINT is text as well, but counts as a
      // string here and so gives nothing.
      if (!IsExactNumeric(type) || stored.empty()) return std::nullopt;
      return LeadingNumber(in.WideText());
  }
  return IfRead(in, number);
}

// An integer form keeps the low bits, as far as 32 of them hold the number.
std::optional<ParamBytes> StoreNumber(const ParamType& type, double number) {
  const StoredForm form = FormOf(type.sqlType);
  if (!std::isfinite(number)) return std::nullopt;
  if (IsExactNumeric(type.sqlType)) return StoreText(CKDoubleToText(number, type.scale, true));

  ByteWriter out;
  if (form == StoredForm::kDouble) return out.F64(number).Take();
  // A REAL beyond FLT_MAX falls through to the range test below and is refused there, since
  // FLT_MAX is far above INT32_MAX.
  if (form == StoredForm::kFloat && std::fabs(number) <= FLT_MAX) {
    return out.F32(static_cast<float>(number)).Take();
  }

  // Truncating first lets 2147483647.9 through as 2147483647. The test must precede the cast,
  // whose result is undefined for a number that does not fit.
  if (std::trunc(number) < INT32_MIN || std::trunc(number) > INT32_MAX) return std::nullopt;
  const auto whole = static_cast<std::int32_t>(number);
  switch (form) {
    // Narrowing wraps: 300 is stored as 44 in a byte and -1 as 255, while 70000 becomes 4464 in 16
    // bits.
    case StoredForm::kByte: return out.U8(static_cast<std::uint8_t>(whole)).Take();
    case StoredForm::kInt16: return out.I16(static_cast<std::int16_t>(whole)).Take();
    case StoredForm::kInt32: return out.I32(whole).Take();
    default: return std::nullopt;
  }
}

// Accepts one optional sign, then digits with at most one point and at least one digit on either
// side: "5." and ".5" pass, "." does not. A second point ends up in the fraction and fails the
// digit test. With a scale of 0 a DECIMAL refuses even "12.", because the point alone counts as a
// fraction.
bool IsExactNumber(const ParamType& type, std::u16string_view text) {
  if (text.starts_with(u'-') || text.starts_with(u'+')) text.remove_prefix(1);
  const std::size_t point = text.find(u'.');
  const std::u16string_view whole = text.substr(0, point);
  const std::u16string_view fraction = point == text.npos ? u"" : text.substr(point + 1);
  const auto isDigits = [](std::u16string_view part) {
    return part.find_first_not_of(u"0123456789") == part.npos;
  };
  if (!isDigits(whole) || !isDigits(fraction) || whole.size() + fraction.size() == 0) return false;

  const bool hasFraction = point != text.npos;
  return type.sqlType == SqlType::kNumeric ||
         (std::ssize(whole) <= type.precision &&
          (!hasFraction || (type.scale != 0 && fraction.size() <= type.scale)));
}

// A date or time is laid out like its placeholder: each run of one letter stands for a number of
// 16 bits, but the fraction for one of 32.
struct CalendarPart {
  std::size_t start;
  std::size_t width;
  bool isFraction;
};

// Cuts the picture into runs of equal letters and skips exactly one separator after each:
// "yyyy-mm-dd" gives start and width 0/4, 5/2 and 8/2. The order of the runs is also the order of
// the stored numbers.
std::vector<CalendarPart> PartsOf(std::u16string_view picture) {
  std::vector<CalendarPart> parts;
  for (std::size_t start = 0; start < picture.size();) {
    const std::size_t end =
        std::min(picture.find_first_not_of(picture[start], start), picture.size());
    parts.push_back({start, end - start, picture[start] == u'f'});
    start = end + 1;
  }
  return parts;
}

std::optional<ParamBytes> ParseCalendarValue(std::u16string_view picture,
                                             std::u16string_view text) {
  // Equal lengths keep every part and separator position of the picture inside the text.
  if (text.size() != picture.size()) return std::nullopt;
  ByteWriter out;
  for (const CalendarPart& part : PartsOf(picture)) {
    // The character before each part but the first must match the picture's separator.
    // "2024-02-05" is stored as 2024, 2 and 5 in six bytes.
    if (part.start > 0 && text[part.start - 1] != picture[part.start - 1]) return std::nullopt;
    const std::int32_t number = CKTextToInt(text.substr(part.start, part.width));
    part.isFraction ? out.I32(number) : out.I16(static_cast<std::int16_t>(number));
  }
  return out.Take();
}

// The reverse of ParseCalendarValue: it walks the same parts, so both must agree on 32 bits for
// the fraction and 16 for the rest. A failed read is noticed only at the end, when the whole text
// is dropped.
std::optional<KStringW> FormatCalendarValue(std::u16string_view picture, ByteSpan stored) {
  ByteReader in(stored);
  KStringW text;
  for (const CalendarPart& part : PartsOf(picture)) {
    if (part.start > 0) text += picture[part.start - 1];
    text +=
        CKStrFormatLong(part.isFraction ? in.I32() : in.I16(), true, static_cast<int>(part.width));
  }
  return IfRead(in, text);
}

KStringW FormatNumber(SqlType type, double number) {
  const StoredForm form = FormOf(type);
  if (form == StoredForm::kFloat || form == StoredForm::kDouble) {
    KStringW text = CKDoubleToText(number, form == StoredForm::kFloat ? 2 : 3, false);
    text.MakeUpper();
    return text;
  }
  // A TINYINT is written with no obligatory digit.
  if (type == SqlType::kTinyInt && number == 0) return u" ";
  // Only the byte, 16-bit and 32-bit forms get here from FormatStoredValue, so the cast loses
  // nothing.
  return CKStrFormatLong(static_cast<std::int32_t>(number));
}

// The braces matter: they guarantee that year, month and day are read from left to right, which
// function arguments would not.
void ReadDate(ByteReader& in, ByteWriter& out) {
  out.I32(CKDateToDay(CKDate{in.I16(), in.I16(), in.I16()}));
}

void ReadTime(ByteReader& in, ByteWriter& out) {
  const CKTime time{in.I16(), in.I16(), in.I16()};
  out.I32(CKTimeToSeconds(time.hours, time.minutes, time.seconds));
}

void WriteParts(ByteWriter& out, std::initializer_list<int> parts) {
  for (const int part : parts) out.I16(static_cast<std::int16_t>(part));
}

// Negative days bypass CKDayToDate and are written as a default CKDate; WriteTime likewise takes
// negative seconds as 0.
void WriteDate(ByteWriter& out, CKDay day) {
  const CKDate date = day < 0 ? CKDate() : CKDayToDate(day);
  WriteParts(out, {date.year, date.month, date.day});
}

void WriteTime(ByteWriter& out, CKSeconds seconds) {
  const CKTime time = CKSecondsToTime(std::max(seconds, 0));
  WriteParts(out, {time.hours, time.minutes, time.seconds});
}

// Integers are taken as they are, but numbers and currencies are divided by the scale, so a stored
// 1250 means 12.5. For another type nothing is read, which leaves the reader at the start for the
// caller.
std::optional<double> ReadFormulaNumber(DbValueType type, ByteReader& in) {
  switch (type) {
    case kDbInt8: return in.I8();
    case kDbUInt8: return in.U8();
    case kDbInt16: return in.I16();
    case kDbUInt16: return in.U16();
    case kDbInt32: return in.I32();
    case kDbUInt32: return in.U32();
    case kDbNumber:
    case kDbCurrency: return in.F64() / kNumberScale;
    default: return std::nullopt;
  }
}

}  // namespace

ParamBytes StoreText(std::u16string_view text) { return ByteWriter().WideText(text).Take(); }

std::optional<ParamBytes> ParseParamValue(const ParamType& type, std::u16string_view text) {
  const SqlTypeInfo& info = DescribeSqlType(type.sqlType);
  switch (info.form) {
    case StoredForm::kNone: return std::nullopt;
    case StoredForm::kText: break;
    case StoredForm::kByte:
    case StoredForm::kInt16:
    // Integer types take the text through CKTextToInt, so the range test in StoreNumber sees a
    // number that is already an integer.
    case StoredForm::kInt32: return StoreNumber(type, CKTextToInt(text));
    case StoredForm::kFloat:
    case StoredForm::kDouble: {
      const std::optional<double> number = LeadingNumber(text);
      return number ? StoreNumber(type, *number) : std::nullopt;
    }
    case StoredForm::kDate:
    case StoredForm::kTime:
    case StoredForm::kTimestamp: return ParseCalendarValue(info.placeholder, text);
  }

  // Just the text forms come this far. CHAR and VARCHAR need 1 to 254 characters, NUMERIC and
  // DECIMAL must look like numbers, and LVARCHAR and BIGINT are stored unchecked.
  const bool isShortText = type.sqlType == SqlType::kChar || type.sqlType == SqlType::kVarChar;
  if (isShortText && (text.empty() || text.size() > kLongestShortText)) return std::nullopt;
  if (IsExactNumeric(type.sqlType) && !IsExactNumber(type, text)) return std::nullopt;
  return StoreText(text);
}

std::optional<KStringW> FormatStoredValue(SqlType type, ByteSpan stored) {
  const SqlTypeInfo& info = DescribeSqlType(type);
  if (info.form == StoredForm::kNone || stored.empty()) return std::nullopt;
  if (info.form == StoredForm::kText) return ByteReader(stored).WideText();
  // Relies on the order of StoredForm, where the three calendar forms come last; a form added
  // after them would be formatted as a date.
  if (info.form >= StoredForm::kDate) return FormatCalendarValue(info.placeholder, stored);
  const auto number = ReadNumber(type, stored);
  return number ? std::optional(FormatNumber(type, *number)) : std::nullopt;
}

bool StoredValuesEqual(SqlType type, ByteSpan a, ByteSpan b) {
  // Different lengths are unequal whatever they mean, so NUMERIC "1.0" and "1.00" differ. The test
  // also keeps std::equal below from running past the end of b.
  if (a.size() != b.size()) return false;
  switch (FormOf(type)) {
    case StoredForm::kNone: return std::equal(a.begin(), a.end(), b.begin());
    case StoredForm::kFloat:
    // Compared as numbers, because the formatted text is rounded and would make close values look
    // equal.
    case StoredForm::kDouble: return ReadNumber(type, a) == ReadNumber(type, b);
    default: return FormatStoredValue(type, a) == FormatStoredValue(type, b);
  }
}

std::optional<ParamBytes> ParamValueToFormulaValue(SqlType type, ByteSpan stored) {
  ByteReader in(stored);
  ByteWriter out;
  // ReadNumber has a reader of its own, so `in` still stands at the first byte for the other
  // forms.
  if (const auto number = ReadNumber(type, stored)) return out.F64(*number * kNumberScale).Take();
  // Without this stop, a NUMERIC whose text gives no number would be handed on as a string below.
  if (stored.empty() || IsExactNumeric(type)) return std::nullopt;

  switch (FormOf(type)) {
    case StoredForm::kText: out.WideText(in.WideText()); break;
    case StoredForm::kDate: ReadDate(in, out); break;
    case StoredForm::kTime: ReadTime(in, out); break;
    case StoredForm::kTimestamp:
      ReadDate(in, out);
      ReadTime(in, out);
      // The fraction has no place in the result, but is still consumed so that a timestamp without
      // it counts as too short.
      in.Skip(sizeof(std::uint32_t));
      break;
    // Binary types land here, and so do number forms with too few bytes. Nothing was read through
    // `in`, so it has to be failed by hand for IfRead to return nothing.
    default: in.Fail();
  }
  return IfRead(in, out.Take());
}

std::optional<ParamBytes> FormulaValueToParamValue(const ParamType& type, DbValueType valueType,
                                                   ByteSpan value) {
  ByteReader in(value);
  // An empty result means that the type is no number, not that the read failed; that is tested
  // separately.
  if (const auto number = ReadFormulaNumber(valueType, in)) {
    return in.ok() ? StoreNumber(type, *number) : std::nullopt;
  }

  ByteWriter out;
  switch (valueType) {
    case kDbBoolean: out.Bool16(in.Bool16()); break;
    case kDbString: out.WideText(in.WideText()); break;
    case kDbDate: WriteDate(out, in.I32()); break;
    case kDbTime: WriteTime(out, in.I32()); break;
    case kDbDateTime:
      WriteDate(out, in.I32());
      WriteTime(out, in.I32());
      // The formula value has no fraction, so the stored one is 0.
      out.U32(0);
      break;
    default: in.Fail();
  }
  return IfRead(in, out.Take());
}

}  // namespace tsdb

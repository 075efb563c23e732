/*
 * Carries values between VARIANTs and SQLite, and writes the SQL that puts both sides into
 * matching forms. BindValue chooses the bind call by the VARIANT's own type, whereas ReadValue
 * goes by the column's declared type and converts what is stored to it. Dates and times cross as
 * Julian days, so such a column must be selected through Readable, because ReadAs accepts only a
 * floating-point number for it. ReadAs answers nullopt for a value that does not fit, and
 * ReadValue turns that into an error that names the column.
 */
#include "query_engine/sqlite/values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

#include "platform/automation/safe_array.h"
#include "platform/text/utf8.h"
#include "query_engine/objects/method.h"

namespace tsdb::qe {
namespace {

// Midnight of 30 December 1899, day 0 of an OLE date. It ends in .5 because Julian days begin at
// noon.
constexpr double kOleEpochJulianDay = 2415018.5;
constexpr double kMillisecondsPerDay = 86'400'000;

struct TypePair {
  DbValueType declared;
  VARTYPE variantType;
};

// Types that are not listed are read as text.
constexpr TypePair kVariantTypes[] = {
    {kDbInt8, VT_I1},         {kDbUInt8, VT_UI1},     {kDbInt16, VT_I2},
    {kDbUInt16, VT_UI2},      {kDbInt32, VT_I4},      {kDbUInt32, VT_UI4},
    {kDbNumber, VT_R8},       {kDbCurrency, VT_CY},   {kDbBoolean, VT_BOOL},
    {kDbDecimal, VT_DECIMAL}, {kDbInt64, VT_DECIMAL}, {kDbUInt64, VT_DECIMAL},
};

bool IsMoment(DbValueType type) {
  return type == kDbDate || type == kDbTime || type == kDbDateTime;
}

// An OLE date's fraction counts forward from midnight, also before the epoch.
double ToJulianDay(DATE date) {
  // The date -1.25 is 06:00 on the day before the epoch: trunc gives -1, the fraction 0.25, and
  // the sum is 2415018.5 - 1 + 0.25 = 2415017.75.
  const double day = std::trunc(date);
  return kOleEpochJulianDay + day + std::fabs(date - day);
}

DATE ToOleDate(double julianDay, DbValueType type) {
  const double milliseconds = std::round((julianDay - kOleEpochJulianDay) * kMillisecondsPerDay);
  const double day = std::floor(milliseconds / kMillisecondsPerDay);
  const double time = (milliseconds - day * kMillisecondsPerDay) / kMillisecondsPerDay;
  if (type == kDbTime) return time;
  return day < 0 ? day - time : day + time;
}

// Answers nullopt when the value cannot be converted, such as on overflow, so that the caller
// chooses the error; only a lack of memory throws here.
std::optional<Variant> Changed(const VARIANT& value, VARTYPE type) {
  Variant changed;
  const HRESULT result = VariantChangeType(&changed, &value, 0, type);
  if (result == E_OUTOFMEMORY) throw std::bad_alloc();
  if (FAILED(result)) return std::nullopt;
  return changed;
}

// A whole number stays whole: a double cannot hold every 64-bit key.
int BindNumber(sqlite3_stmt* statement, int parameter, const VARIANT& value) {
  const std::optional<Variant> real = Changed(value, VT_R8);
  if (!real) throw EngineError(kConversionFailed, u"The filter holds a value of an unusable type.");
  const std::optional<Variant> whole = Changed(value, VT_I8);
  // The conversion to VT_I8 rounds, so 2.5 gives a whole number that differs from 2.5 and is bound
  // as a double. 9007199254740993 has no exact double, but both sides round alike, and the exact
  // integer is bound.
  if (whole && static_cast<double>(whole->llVal) == real->dblVal) {
    return sqlite3_bind_int64(statement, parameter, whole->llVal);
  }
  return sqlite3_bind_double(statement, parameter, real->dblVal);
}

int BindBytes(sqlite3_stmt* statement, int parameter, SAFEARRAY* array) {
  const SafeArrayElements<const std::uint8_t> bytes(array);
  // sqlite3_bind_blob64 binds NULL for a null pointer, so an empty array takes this way to stay an
  // empty blob.
  if (bytes.empty()) return sqlite3_bind_zeroblob(statement, parameter, 0);
  // SQLITE_TRANSIENT has SQLite copy the bytes before the call returns, so the array need not
  // outlive it.
  return sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

Variant ReadText(sqlite3_stmt* statement, int index) {
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, index));
  // ReadAs has already dealt with NULL, so a null pointer here means that the conversion to UTF-16
  // ran out of memory.
  if (!text) throw std::bad_alloc();
  return Variant::Text({text, sqlite3_column_bytes16(statement, index) / sizeof(char16_t)});
}

Variant ReadBytes(sqlite3_stmt* statement, int index) {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
  const auto count = static_cast<ULONG>(sqlite3_column_bytes(statement, index));
  SafeArrayPtr array(SafeArrayCreateVector(VT_UI1, 0, count));
  // SQLite gives a null pointer for an empty blob too; it is a failure only when there are bytes
  // to copy.
  if (!array || (count > 0 && !bytes)) throw std::bad_alloc();
  std::copy_n(bytes, count, SafeArrayElements<std::uint8_t>(array.get()).begin());
  return Variant::AdoptArray(VT_UI1, array.release());
}

Variant ReadAsStored(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return Variant::Int64(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return Variant::Double(sqlite3_column_double(statement, index));
    default: return ReadText(statement, index);
  }
}

std::optional<Variant> ReadAs(sqlite3_stmt* statement, int index, DbValueType type) {
  const int stored = sqlite3_column_type(statement, index);
  // This comes before any conversion, so a NULL is valid in a column of any type.
  if (stored == SQLITE_NULL) return Variant::Null();
  if (type == kDbBlob) return ReadBytes(statement, index);
  if (IsMoment(type)) {
    if (stored != SQLITE_FLOAT) return std::nullopt;
    return Variant::Date(ToOleDate(sqlite3_column_double(statement, index), type));
  }
  // The usual cases need no conversion.
  if (type == kDbNumber && stored == SQLITE_FLOAT) {
    return Variant::Double(sqlite3_column_double(statement, index));
  }
  if (type == kDbInt32 && stored == SQLITE_INTEGER) {
    const sqlite3_int64 whole = sqlite3_column_int64(statement, index);
    // A number outside the range of LONG goes on to the table below, where its conversion to VT_I4
    // fails and the value is refused.
    if (std::in_range<LONG>(whole)) return Variant::Int32(static_cast<LONG>(whole));
  }
  for (const TypePair& pair : kVariantTypes) {
    if (pair.declared == type) return Changed(ReadAsStored(statement, index), pair.variantType);
  }
  return ReadText(statement, index);
}

}  // namespace

// Booleans become 0 or 1, so a stored 5 equals a bound true. Dates lose their time of day, and
// times lose their date, because julianday puts a bare time on one fixed day.
std::string Comparable(const std::string& expression, DbValueType type) {
  switch (type) {
    case kDbBoolean: return "(" + expression + " <> 0)";
    case kDbDate: return "julianday(" + expression + ", 'start of day')";
    case kDbTime: return "julianday(strftime('%H:%M:%f', " + expression + "))";
    case kDbDateTime: return "julianday(" + expression + ")";
    default: return expression;
  }
}

// The || makes the fallback text even when a number is stored, so ReadAs cannot mistake a number
// that is no date for a Julian day.
std::string Readable(const std::string& expression, DbValueType type) {
  if (!IsMoment(type)) return expression;
  // What is no date comes as text and is refused, where the date function alone would give null.
  return "coalesce(" + Comparable(expression, type) + ", nullif(" + expression + ", '') || '')";
}

void BindValue(const Statement& statement, int parameter, const VARIANT& value) {
  sqlite3_stmt* const raw = statement.get();
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return statement.Check(sqlite3_bind_null(raw, parameter));
    case VT_BSTR: return statement.BindText(parameter, ToUtf8(BstrView(value.bstrVal)));
    // VARIANT_TRUE is -1; the test turns it into the 1 that SQLite's own comparisons yield.
    case VT_BOOL: return statement.Check(sqlite3_bind_int(raw, parameter, value.boolVal != 0));
    case VT_DATE:
      return statement.Check(sqlite3_bind_double(raw, parameter, ToJulianDay(value.date)));
    case VT_ARRAY | VT_UI1: return statement.Check(BindBytes(raw, parameter, value.parray));
    default: return statement.Check(BindNumber(raw, parameter, value));
  }
}

// The index counts from 0, whereas BindValue's parameter counts from 1.
Variant ReadValue(const Statement& statement, int index, const QueryColumn& column) {
  std::optional<Variant> value = ReadAs(statement.get(), index, column.type);
  if (value) return std::move(*value);
  throw EngineError(kConversionFailed,
                    u"A value of \"" + column.qualifiedName + u"\" is not of the column's type.");
}

}  // namespace tsdb::qe

/*
 * Maps each ODBC type code to one row holding its name, stored form, field type and placeholder.
 * DescribeSqlType scans the rows and returns a reference to static data, so the header's helpers
 * and the value conversions draw on the same row. A code without a row gets a fallback row, so
 * callers need no failure test.
 */
#include "dictionary/parameters/sql_type.h"

namespace tsdb {
namespace {

using Form = StoredForm;

// The date and time placeholders also drive parsing and formatting, which take field widths and
// separators from them.
constexpr SqlTypeInfo kTypes[] = {
    {SqlType::kChar, u"CHAR", Form::kText, kDbString, u""},
    {SqlType::kVarChar, u"VARCHAR", Form::kText, kDbString, u""},
    {SqlType::kLongVarChar, u"LVARCHAR", Form::kText, kDbString, u""},
    {SqlType::kBigInt, u"BIGINT", Form::kText, kDbString, u"0.0"},
    {SqlType::kNumeric, u"NUMERIC", Form::kText, kDbNumber, u"0.0"},
    {SqlType::kDecimal, u"DECIMAL", Form::kText, kDbNumber, u"0.0"},
    {SqlType::kBit, u"BIT", Form::kByte, kDbBoolean, u""},
    {SqlType::kTinyInt, u"TINYINT", Form::kByte, kDbNumber, u"0"},
    {SqlType::kSmallInt, u"SMALLINT", Form::kInt16, kDbNumber, u"0"},
    {SqlType::kInteger, u"INTEGER", Form::kInt32, kDbNumber, u"0"},
    {SqlType::kReal, u"REAL", Form::kFloat, kDbNumber, u"0.0"},
    {SqlType::kFloat, u"FLOAT", Form::kDouble, kDbNumber, u"0.0"},
    {SqlType::kDouble, u"DOUBLE", Form::kDouble, kDbNumber, u"0.0"},
    {SqlType::kDate, u"DATE", Form::kDate, kDbDate, u"yyyy-mm-dd"},
    {SqlType::kTime, u"TIME", Form::kTime, kDbTime, u"hh:mm:ss"},
    {SqlType::kTimestamp, u"TIMESTAMP", Form::kTimestamp, kDbDateTime, u"yyyy-mm-dd hh:mm:ss.fff"},
    {SqlType::kBinary, u"BINARY", Form::kNone, kDbSameAsInput, u""},
    {SqlType::kVarBinary, u"VARBINARY", Form::kNone, kDbSameAsInput, u""},
    {SqlType::kLongVarBinary, u"LVARBINARY", Form::kNone, kDbSameAsInput, u""},
};

// Its code is 0, which no enumerator uses.
constexpr SqlTypeInfo kUnknown = {SqlType{}, u"UNKNOWN", Form::kNone, kDbSameAsInput, u""};

}  // namespace

const SqlTypeInfo& DescribeSqlType(SqlType type) {
  for (const SqlTypeInfo& info : kTypes) {
    if (info.type == type) return info;
  }
  return kUnknown;
}

}  // namespace tsdb

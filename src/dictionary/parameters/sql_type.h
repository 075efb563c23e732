// The ODBC types of a stored procedure's parameters.
#pragma once

#include <cstdint>
#include <string_view>

#include "tsdb/value_types.h"

namespace tsdb {

enum class SqlType : std::int16_t {
  kBit = -7,
  kTinyInt = -6,
  kBigInt = -5,
  kLongVarBinary = -4,
  kVarBinary = -3,
  kBinary = -2,
  kLongVarChar = -1,
  kChar = 1,
  kNumeric = 2,
  kDecimal = 3,
  kInteger = 4,
  kSmallInt = 5,
  kFloat = 6,
  kReal = 7,
  kDouble = 8,
  kDate = 9,
  kTime = 10,
  kTimestamp = 11,
  kVarChar = 12,
};

// How a value of a type is stored. Numbers are little-endian.
enum class StoredForm {
  kNone,  // the binary types, and codes that are not known
  kText,  // UTF-16 with its terminator
  kByte,  // unsigned
  kInt16,
  kInt32,
  kFloat,
  kDouble,
  kDate,       // 16 bits each: year, month, day
  kTime,       // 16 bits each: hour, minute, second
  kTimestamp,  // both of these, then a 32-bit fraction
};

struct SqlTypeInfo {
  SqlType type;
  std::u16string_view name;
  StoredForm form;
  DbValueType fieldType;
  std::u16string_view placeholder;  // what a prompt shows while there is no value
};

const SqlTypeInfo& DescribeSqlType(SqlType type);

inline std::u16string_view SqlTypeName(SqlType type) { return DescribeSqlType(type).name; }
inline DbValueType SqlTypeToFieldType(SqlType type) { return DescribeSqlType(type).fieldType; }

}  // namespace tsdb

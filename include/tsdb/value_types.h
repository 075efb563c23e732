// The types of the values that cross the driver's interface, and their layouts.
#pragma once

#include "tsdb/abi.h"

// The comments give a value's layout in the host's records. Codes not listed have no layout.
typedef enum DbValueType TSDB_INT32 {
  kDbInt8 = 0,
  kDbUInt8 = 1,
  kDbInt16 = 2,
  kDbUInt16 = 3,
  kDbInt32 = 4,
  kDbUInt32 = 5,
  kDbNumber = 6,          // double
  kDbCurrency = 7,        // int64_t, in units of 1/10000
  kDbBoolean = 8,         // DbFlag
  kDbDate = 9,            // DbDateTime without a time
  kDbTime = 10,           // DbDateTime without a date
  kDbString = 11,         // zero-terminated UTF-16
  kDbTransientMemo = 12,  // only inside dictionaries; the host sees kDbMemo
  kDbMemo = 13,           // as kDbString
  kDbBlob = 14,           // a global memory handle
  kDbDateTime = 15,       // DbDateTime
  kDbDecimal = 16,        // the 16-byte Automation DECIMAL
  kDbInt64 = 17,
  kDbUInt64 = 18,
  kDbOpaque32 = 100,     // 32 bits: signed as a number, unsigned as text
  kDbInterface = 101,    // a COM interface pointer that holds one reference
  kDbSameAsInput = 250,  // a parameter whose type is not known; no layout
  kDbUnset = 255,
} DbValueType;

// What DbDateTime's day or seconds hold where the value has no date or no time.
enum { kDbNoDate = -1, kDbNoTime = -1 };

typedef struct DbDateTime {
  int32_t day;           // the Julian day number minus one: 1 January 2000 is 2451544
  int32_t seconds;       // since midnight
  uint32_t nanoseconds;  // the fraction of the second
} DbDateTime;

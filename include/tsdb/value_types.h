/* The types of the values that cross the driver's interface, and their layouts. */
#pragma once

#include <stdint.h>

/* An enumeration that is 32 bits wide and may hold any 32-bit value, in C as in C++. */
#ifdef __cplusplus
#define TSDB_ENUM(Name) enum Name : int32_t
#else
#define TSDB_ENUM(Name) \
  typedef int32_t Name; \
  enum
#endif

/* A value's type. The comments give the layout of a value in the host's records. Codes that are
 * not listed have no layout. */
TSDB_ENUM(DbValueType){
    kDbInt8 = 0,           kDbUInt8 = 1,   kDbInt16 = 2,      kDbUInt16 = 3,
    kDbInt32 = 4,          kDbUInt32 = 5,  kDbNumber = 6, /* double */
    kDbCurrency = 7,                                      /* int64_t, in units of 1/10000 */
    kDbBoolean = 8,                                       /* 16 bits; any value but 0 is true */
    kDbDate = 9,                                          /* DbDateTime without a time */
    kDbTime = 10,                                         /* DbDateTime without a date */
    kDbString = 11,                                       /* zero-terminated UTF-16 */
    kDbTransientMemo = 12, /* dictionaries only; the host sees kDbMemo */
    kDbMemo = 13,          /* as kDbString */
    kDbBlob = 14,          /* a global memory handle */
    kDbDateTime = 15,      /* DbDateTime */
    kDbDecimal = 16,       /* the 16-byte Automation DECIMAL */
    kDbInt64 = 17,         kDbUInt64 = 18, kDbOpaque32 = 100, /* 32 bits: signed as a number,
                                                                 unsigned as text */
    kDbInterface = 101,   /* a COM interface pointer that holds one reference */
    kDbSameAsInput = 250, /* dictionaries only; no layout */
    kDbUnset = 255,
};

/* Stands in DbDateTime's day or seconds where the value has no date or no time. */
enum { kDbNoDate = -1, kDbNoTime = -1 };

typedef struct DbDateTime {
  int32_t day;          /* the Julian day number minus one: 1 January 2000 is 2451544 */
  int32_t seconds;      /* since midnight */
  uint32_t nanoseconds; /* the fraction of the second */
} DbDateTime;

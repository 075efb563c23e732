// Adding, counting and reading the years, months, hours ... of a date-time. Either half of a
// date-time may be null.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "formula/core/values.h"
#include "formula/runtime/dates/weeks.h"

namespace tsdb {

enum class FLInterval {
  kYear,
  kQuarter,
  kMonth,
  kDayOfYear,
  kDay,
  kWeekday,
  kWeek,
  kHour,
  kMinute,
  kSecond,
};

// By its code, such as "yyyy" or "n", in any letter case.
std::optional<FLInterval> FLFindInterval(std::u16string_view code);

// A day that the new month lacks becomes its last. A time without a date wraps around midnight, and
// a date without a time moves by whole days only. None for a count beyond 32 bits and for a result
// outside the years 1 to 9999.
std::optional<CKDateTime> FLDateAdd(FLInterval interval, std::int64_t count, CKDateTime moment);
std::optional<CKDay> FLDateAdd(FLInterval interval, std::int64_t count, CKDay day);

// The boundaries that are crossed on the way, so a year from 31 December to 1 January; only
// kWeekday counts elapsed weeks. 0 where the halves that are null leave the answer open.
std::int64_t FLDateDiff(FLInterval interval, CKDateTime from, CKDateTime to, int firstDayOfWeek);

// 0 for a part of a half that is null.
int FLDatePart(FLInterval interval, CKDateTime moment, FLWeekRules rules = {});

}  // namespace tsdb

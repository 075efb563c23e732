// A host value of any type, read as one of the types that conversions end in. Each reader answers
// none where there is no such conversion or the value does not fit. Texts are wide.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/text/kstring.h"
#include "platform/automation/types.h"
#include "tsdb/value_types.h"

namespace tsdb {

// Fractions are cut. A date reads as its day number and a time as its seconds, here and in the next
// three; a text that is no number reads as 0.
std::optional<std::int64_t> ReadAsInteger(const void* value, DbValueType type);
std::optional<double> ReadAsNumber(const void* value, DbValueType type);
std::optional<CY> ReadAsCurrency(const void* value, DbValueType type);
std::optional<DECIMAL> ReadAsDecimal(const void* value, DbValueType type);

// `target` is kDbDate, kDbTime or kDbDateTime. A number reads as seconds for a time, else as a day.
std::optional<DbDateTime> ReadAsMoment(const void* value, DbValueType type, DbValueType target);

// Numbers get two decimals; dates and times are written as the user's locale has them.
std::optional<KStringW> ReadAsText(const void* value, DbValueType type);

}  // namespace tsdb

// Dates and times from numbers and texts, as the system's Automation reads them.
#pragma once

#include <optional>

#include "formula/core/values.h"
#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

enum class FLMomentHalves { kBoth, kDateOnly, kTimeOnly };

// Days since 30 December 1899, with the time as the fraction, to the nearest second. A date before
// the epoch keeps the year, month and day that the platform gives it. None outside the years 1 to
// 9999.
std::optional<CKDateTime> FLMomentOfOleDate(double date);

// As the locale writes it, without the user's overrides. None for any other text.
std::optional<CKDateTime> FLParseMoment(const KStringW& text, LCID locale,
                                        FLMomentHalves halves = FLMomentHalves::kBoth);

// Both of the above put a time without a date on 30 December 1899. This gives it the null date,
// unless the text that it came from names that year.
CKDateTime FLWithoutImpliedDate(CKDateTime moment, std::u16string_view text = {});

}  // namespace tsdb

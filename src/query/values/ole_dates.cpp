#include "query/values/ole_dates.h"

#include "foundation/variants/variant_values.h"
#include "platform/automation/ole_date.h"

namespace tsdb {
namespace {

// The platform would take an earlier year for a two-digit one.
constexpr int kFirstOleYear = 100;

double OleDateBeforeEpoch(CKDay day) {
  const CKDate date = CKDayToDate(day);
  if (date.year < kFirstOleYear) return 0.0;

  const SYSTEMTIME midnight = {.wYear = static_cast<WORD>(date.year),
                               .wMonth = static_cast<WORD>(date.month),
                               .wDay = static_cast<WORD>(date.day)};
  DATE converted = 0.0;
  return SystemTimeToVariantTime(&midnight, &converted) ? converted : 0.0;
}

}  // namespace

std::optional<double> JulianDayToOleDate(CKDay day) {
  if (day == kInvalidDay) return 0.0;
  if (day < 0) return std::nullopt;
  return day >= kOleEpochDay ? day - kOleEpochDay : OleDateBeforeEpoch(day);
}

double SecondsToOleTime(CKSeconds seconds) {
  return seconds == kInvalidSeconds ? 0.0 : static_cast<double>(seconds) / kSecondsPerDay;
}

std::optional<double> DayAndSecondsToOleDate(CKDay day, CKSeconds seconds) {
  const std::optional<double> date = JulianDayToOleDate(day);
  if (!date) return std::nullopt;
  return AddOleTime(*date, SecondsToOleTime(seconds));
}

std::optional<CKDateTime> OleDateToDayAndSeconds(double date) {
  const auto split = OleDateToDayAndMilliseconds(date);
  if (!split) return std::nullopt;
  return CKDateTime{split->day, split->seconds};
}

std::optional<CKDay> OleDateToDay(double date) {
  const auto split = OleDateToDayAndMilliseconds(date);
  if (!split) return std::nullopt;
  return split->day;
}

std::optional<CKSeconds> OleDateToSeconds(double date) {
  const auto split = OleDateToDayAndMilliseconds(date);
  if (!split) return std::nullopt;
  return split->seconds;
}

KStringW FormatOleDateTime(double date) { return CKVariantDateToText(date); }

}  // namespace tsdb

/*
 * Turns day numbers and seconds into OLE dates, with 0.0 for the invalid markers, and gets each
 * part back from one common split of the date.
 */
#include "query/values/ole_dates.h"

#include "foundation/variants/variant_values.h"

namespace tsdb {

std::optional<double> JulianDayToOleDate(CKDay day) {
  // This marker is negative too, so it must be answered before the next test refuses it.
  if (day == kInvalidDay) return 0.0;
  if (day < 0) return std::nullopt;
  return CKDayToVariantDate(day).value_or(0.0);
}

double SecondsToOleTime(CKSeconds seconds) {
  // Noon, 43200 seconds, gives 0.5.
  return seconds == kInvalidSeconds ? 0.0 : static_cast<double>(seconds) / kSecondsPerDay;
}

std::optional<double> DayAndSecondsToOleDate(CKDay day, CKSeconds seconds) {
  const std::optional<double> date = JulianDayToOleDate(day);
  if (!date) return std::nullopt;
  // An invalid part counts as zero, so an invalid day with noon gives 0.5.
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

#include "formula/runtime/dates/conversion.h"

#include "foundation/dates/ole_date.h"
#include "platform/automation/ole_date.h"

namespace tsdb {

std::optional<CKDateTime> FLMomentOfOleDate(double date) {
  // The platform's dates start at the year 100, but its calendar repeats itself every 400 years:
  // an earlier date is read 400 years later and keeps its month and day.
  constexpr int kCycleYears = 400;
  constexpr double kCycleDays = 146097;
  const bool early = date < kFirstOleDate;

  std::optional<CKDateTime> moment = CKRoundVariantDate(early ? date + kCycleDays : date);
  if (!moment) return std::nullopt;
  CKDate named = CKDayToDate(moment->day);
  if (early) {
    named.year -= kCycleYears;
    moment->day = CKDateToDay(named);
  }
  if (!FLIsYearInRange(named.year)) return std::nullopt;
  return moment;
}

std::optional<CKDateTime> FLParseMoment(const KStringW& text, LCID locale, FLMomentHalves halves) {
  ULONG flags = LOCALE_NOUSEROVERRIDE;
  if (halves == FLMomentHalves::kDateOnly) flags |= VAR_DATEVALUEONLY;
  if (halves == FLMomentHalves::kTimeOnly) flags |= VAR_TIMEVALUEONLY;

  DATE date = 0;
  if (FAILED(VarDateFromStr(text.c_str(), locale, flags, &date))) return std::nullopt;
  return FLMomentOfOleDate(date);
}

CKDateTime FLWithoutImpliedDate(CKDateTime moment, std::u16string_view text) {
  const bool implied =
      moment.day == kOleEpochDay && text.find(u"1899") == std::u16string_view::npos;
  return {implied ? kNullDate : moment.day, moment.seconds};
}

}  // namespace tsdb

#include "formula/runtime/dates/conversion.h"

#include "foundation/dates/ole_date.h"
#include "platform/automation/ole_date.h"

namespace tsdb {
namespace {

// The parser hands over the calendar date of the text as the platform counts it. Its year, month
// and day are kept, so that a date before the reform reads as it is written and shown.
std::optional<CKDateTime> NamedMoment(DATE date) {
  SYSTEMTIME time{};
  if (!VariantTimeToSystemTime(date, &time) || !FLIsYearInRange(time.wYear)) return std::nullopt;
  return CKDateTime{CKDateToDay(time.wYear, time.wMonth, time.wDay),
                    CKTimeToSeconds(time.wHour, time.wMinute, time.wSecond)};
}

}  // namespace

std::optional<CKDateTime> FLMomentOfOleDate(double date) {
  // The split starts at the year 100. An earlier date is split 400 years later and moved back.
  constexpr CKDay kCycleDays = 146097;
  const CKDay shift = date < kFirstOleDate ? kCycleDays : 0;

  std::optional<CKDateTime> moment = CKRoundVariantDate(date + shift);
  if (!moment) return std::nullopt;
  moment->day -= shift;
  if (!FLIsYearInRange(CKDayToDate(moment->day).year)) return std::nullopt;
  return moment;
}

std::optional<CKDateTime> FLParseMoment(const KStringW& text, LCID locale, FLMomentHalves halves) {
  ULONG flags = LOCALE_NOUSEROVERRIDE;
  if (halves == FLMomentHalves::kDateOnly) flags |= VAR_DATEVALUEONLY;
  if (halves == FLMomentHalves::kTimeOnly) flags |= VAR_TIMEVALUEONLY;

  DATE date = 0;
  if (FAILED(VarDateFromStr(text.c_str(), locale, flags, &date))) return std::nullopt;
  return NamedMoment(date);
}

CKDateTime FLWithoutImpliedDate(CKDateTime moment, std::u16string_view text) {
  const bool implied =
      moment.day == kOleEpochDay && text.find(u"1899") == std::u16string_view::npos;
  return {implied ? kNullDate : moment.day, moment.seconds};
}

}  // namespace tsdb

#include "formula/runtime/dates/conversion.h"

#include "foundation/dates/ole_date.h"
#include "platform/automation/ole_date.h"

namespace tsdb {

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
  // The date as the text writes it, also before the reform.
  const std::optional<CKDateTime> moment = CKNamedVariantDate(date);
  if (!moment || !FLIsYearInRange(CKDayToDate(moment->day).year)) return std::nullopt;
  return moment;
}

CKDateTime FLWithoutImpliedDate(CKDateTime moment, std::u16string_view text) {
  const bool implied =
      moment.day == kOleEpochDay && text.find(u"1899") == std::u16string_view::npos;
  return {implied ? kNullDate : moment.day, moment.seconds};
}

}  // namespace tsdb

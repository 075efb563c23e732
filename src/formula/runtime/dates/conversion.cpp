#include "formula/runtime/dates/conversion.h"

#include "platform/automation/ole_date.h"

namespace tsdb {

std::optional<CKDateTime> FLMomentOfOleDate(double date) {
  // The system starts at the year 100, but its calendar repeats itself every 400 years.
  constexpr double kFirstOleDate = -657434;
  constexpr int kCycleYears = 400;
  constexpr double kCycleDays = 146097;
  const int cycles = date < kFirstOleDate ? 1 : 0;

  SYSTEMTIME time{};
  if (!VariantTimeToSystemTime(date + cycles * kCycleDays, &time)) return std::nullopt;
  const int year = time.wYear - cycles * kCycleYears;
  if (!FLIsYearInRange(year)) return std::nullopt;
  return CKDateTime{CKDateToDay(year, time.wMonth, time.wDay),
                    CKTimeToSeconds(time.wHour, time.wMinute, time.wSecond)};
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

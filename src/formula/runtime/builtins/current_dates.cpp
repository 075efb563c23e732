// The print date and time, which stand for now all through a report, and the ranges around them.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"
#include "foundation/dates/relative_ranges.h"

namespace tsdb {
namespace {

using namespace builtin;

bool CurrentDate(FLCall& call) { return call.ReturnDate(call.host().GetPrintDate()); }

bool CurrentTime(FLCall& call) { return call.ReturnTime(call.host().GetPrintTime()); }

// Reads the same two host values as CurrentDate and CurrentTime, so the three agree with each
// other within a report.
bool CurrentDateTime(FLCall& call) {
  return call.ReturnDateTime({call.host().GetPrintDate(), call.host().GetPrintTime()});
}

// The print time in seconds, as a plain number: the value CurrentTime returns, without the time
// type.
bool Timer(FLCall& call) { return call.ReturnNumber(call.host().GetPrintTime()); }

// Makes a function id an index into CKDateRangeTable: kWeekToDateFromSun gives 0, the id after it
// 1, and so on. The range ids must therefore be consecutive and stand in the order of the table.
constexpr std::size_t RangeIndex(FLFunctionId id) {
  return static_cast<std::size_t>(id) - static_cast<std::size_t>(kWeekToDateFromSun);
}
// Stops the build when a range is added to the ids or to the table but not to both. It compares
// sizes only, so two entries that changed places would still compile.
static_assert(RangeIndex(kLastYearYTD) + 1 == CKDateRangeTable.size());

// Runs for every range below; the id of the call alone selects the table entry that works out the
// days from the print date.
bool RelativeRange(FLCall& call) {
  const CKDayRange days = CKDateRangeTable[RangeIndex(call.id())](call.host().GetPrintDate());
  // Either end may fall outside the calendar, so both are tested before they are wrapped as dates.
  if (days.first == kInvalidDay || days.last == kInvalidDay) {
    return call.RaiseError(FormulaError::kYearOutOfRange);
  }
  return call.Return(
      FLStackValue::Range(FLStackValue::Date(days.first), FLStackValue::Date(days.last)));
}

// Builds a row without parameters and marks it as reading the clock, so that no row here can leave
// the mark out.
constexpr FLBuiltIn Now(FLFunctionId id, std::u16string_view name, FLValueType result,
                        FLBuiltInRun run) {
  return Function(id, name, result, {}, run).ReadsClock();
}

constexpr FLBuiltIn Range(FLFunctionId id, std::u16string_view name) {
  return Now(id, name, Type::kDateRange, RelativeRange);
}

constexpr FLBuiltIn kRows[] = {
    Now(kCurrentDate, u"CurrentDate", Type::kDate, CurrentDate).Alias(u"Today").Alias(u"PrintDate"),
    Now(kCurrentTime, u"CurrentTime", Type::kTime, CurrentTime).Alias(u"PrintTime"),
    Now(kCurrentDateTime, u"CurrentDateTime", Type::kDateTime, CurrentDateTime),
    Now(kTimer, u"Timer", Type::kNumber, Timer),

    Range(kWeekToDateFromSun, u"WeekToDateFromSun"),
    Range(kMonthToDate, u"MonthToDate"),
    Range(kYearToDate, u"YearToDate"),
    Range(kLast7Days, u"Last7Days"),
    Range(kLast4WeeksToSun, u"Last4WeeksToSun"),
    Range(kLastFullWeek, u"LastFullWeek"),
    Range(kLastFullMonth, u"LastFullMonth"),
    Range(kAllDatesToToday, u"AllDatesToToday"),
    Range(kAllDatesToYesterday, u"AllDatesToYesterday"),
    Range(kAllDatesFromToday, u"AllDatesFromToday"),
    Range(kAllDatesFromTomorrow, u"AllDatesFromTomorrow"),
    Range(kAged0To30Days, u"Aged0To30Days"),
    Range(kAged31To60Days, u"Aged31To60Days"),
    Range(kAged61To90Days, u"Aged61To90Days"),
    Range(kOver90Days, u"Over90Days"),
    Range(kNext30Days, u"Next30Days"),
    Range(kNext31To60Days, u"Next31To60Days"),
    Range(kNext61To90Days, u"Next61To90Days"),
    Range(kNext91To365Days, u"Next91To365Days"),
    Range(kCalendar1stQtr, u"Calendar1stQtr"),
    Range(kCalendar2ndQtr, u"Calendar2ndQtr"),
    Range(kCalendar3rdQtr, u"Calendar3rdQtr"),
    Range(kCalendar4thQtr, u"Calendar4thQtr"),
    Range(kCalendar1stHalf, u"Calendar1stHalf"),
    Range(kCalendar2ndHalf, u"Calendar2ndHalf"),
    Range(kLastYearMTD, u"LastYearMTD"),
    Range(kLastYearYTD, u"LastYearYTD"),
};

}  // namespace

std::span<const FLBuiltIn> FLCurrentDateBuiltIns() { return kRows; }

}  // namespace tsdb

// The ranges of days that the formula language names relative to today.
#pragma once

#include <array>

#include "foundation/dates/date_parts.h"

namespace tsdb {

CKDayRange CKWeekToDateFromSunRange(CKDay today);
CKDayRange CKMonthToDateRange(CKDay today);
CKDayRange CKYearToDateRange(CKDay today);
CKDayRange CKLast7DaysRange(CKDay today);
CKDayRange CKLast4WeeksToSunRange(CKDay today);  // the 28 days that end on this week's Sunday
CKDayRange CKLastFullWeekRange(CKDay today);     // Sunday to Saturday
CKDayRange CKLastFullMonthRange(CKDay today);
CKDayRange CKAllDatesToTodayRange(CKDay today);
CKDayRange CKAllDatesToYesterdayRange(CKDay today);
CKDayRange CKAllDatesFromTodayRange(CKDay today);
CKDayRange CKAllDatesFromTomorrowRange(CKDay today);
CKDayRange CKAged0To30DaysRange(CKDay today);
CKDayRange CKAged31To60DaysRange(CKDay today);
CKDayRange CKAged61To90DaysRange(CKDay today);
CKDayRange CKOver90DaysRange(CKDay today);
CKDayRange CKNext30DaysRange(CKDay today);
CKDayRange CKNext31To60DaysRange(CKDay today);
CKDayRange CKNext61To90DaysRange(CKDay today);
CKDayRange CKNext91To365DaysRange(CKDay today);
CKDayRange CKCalendar1stQtrRange(CKDay today);  // of today's year, like the next five
CKDayRange CKCalendar2ndQtrRange(CKDay today);
CKDayRange CKCalendar3rdQtrRange(CKDay today);
CKDayRange CKCalendar4thQtrRange(CKDay today);
CKDayRange CKCalendar1stHalfRange(CKDay today);
CKDayRange CKCalendar2ndHalfRange(CKDay today);
CKDayRange CKLastYearMTDRange(CKDay today);  // 29 February counts as the 28th, here and below
CKDayRange CKLastYearYTDRange(CKDay today);

using CKDateRangeFunction = CKDayRange (*)(CKDay today);

// In the order of the language's function ids.
inline constexpr std::array<CKDateRangeFunction, 27> CKDateRangeTable = {
    CKWeekToDateFromSunRange, CKMonthToDateRange,          CKYearToDateRange,
    CKLast7DaysRange,         CKLast4WeeksToSunRange,      CKLastFullWeekRange,
    CKLastFullMonthRange,     CKAllDatesToTodayRange,      CKAllDatesToYesterdayRange,
    CKAllDatesFromTodayRange, CKAllDatesFromTomorrowRange, CKAged0To30DaysRange,
    CKAged31To60DaysRange,    CKAged61To90DaysRange,       CKOver90DaysRange,
    CKNext30DaysRange,        CKNext31To60DaysRange,       CKNext61To90DaysRange,
    CKNext91To365DaysRange,   CKCalendar1stQtrRange,       CKCalendar2ndQtrRange,
    CKCalendar3rdQtrRange,    CKCalendar4thQtrRange,       CKCalendar1stHalfRange,
    CKCalendar2ndHalfRange,   CKLastYearMTDRange,          CKLastYearYTDRange,
};

}  // namespace tsdb

/*
 * Converts between calendar fields and OLE dates, whose whole part counts days from 30 December
 * 1899 and whose fraction is the time of day. OleDayOf and SecondOfDay check and count the parts
 * and JoinOleDate puts them together; SystemTimeToVariantTime takes that path and
 * VariantTimeToSystemTime goes back. These two answer 1 for success and 0 for failure, so
 * SUCCEEDED cannot judge them.
 */
#include "platform/posix/automation/calendar_time.h"

#include <chrono>
#include <cmath>

#include "platform/automation/ole_date.h"

namespace chrono = std::chrono;

namespace tsdb {
namespace {

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

std::optional<int> OleDayOf(int year, int month, int day) {
  if (year < 100) year += year < 50 ? 2000 : 1900;
  // The upper limits come before the chrono types, whose narrow storage could turn a large number
  // into a valid one. date.ok() then refuses zeros and days such as 30 February.
  if (year > 9999 || month > 12 || day > 31) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return static_cast<int>((chrono::sys_days(date) - kDayZero).count());
}

std::optional<int> SecondOfDay(int hour, int minute, int second) {
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return (hour * 60 + minute) * 60 + second;
}

DATE JoinOleDate(int day, int secondOfDay) {
  const double fraction = static_cast<double>(secondOfDay) / kSecondsPerDay;
  // The fraction grows away from zero on both sides: noon on day -1 is -1.5, not -0.5.
  return day < 0 ? day - fraction : day + fraction;
}

}  // namespace tsdb

using namespace tsdb;

INT WINAPI SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date) {
  if (!time || !date || time->wDay > 31) return 0;
  // A day that the month lacks runs on into the next month.
  const auto firstOfMonth = OleDayOf(time->wYear, time->wMonth, 1);
  const auto second = SecondOfDay(time->wHour, time->wMinute, time->wSecond);
  if (!firstOfMonth || !second) return 0;
  *date = JoinOleDate(*firstOfMonth + time->wDay - 1, *second);
  return 1;
}

INT WINAPI VariantTimeToSystemTime(DATE date, SYSTEMTIME* time) {
  // The range check also refuses NaN, and it keeps the cast of wholeDays to int within bounds.
  if (!time || !IsOleDate(date)) return 0;
  double wholeDays;
  // The sign belongs to the day alone: -1.5 splits into day -1 and 0.5, which is noon on 29
  // December 1899.
  const double fraction = std::fabs(std::modf(date, &wholeDays));
  const auto moment = kDayZero + chrono::days(static_cast<int>(wholeDays)) +
                      chrono::seconds(std::lround(fraction * kSecondsPerDay));

  // Rounding can reach 86400 seconds, so the day is taken only after the seconds are added.
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day calendar(day);
  const chrono::hh_mm_ss clock(moment - day);
  *time = {.wYear = static_cast<WORD>(static_cast<int>(calendar.year())),
           .wMonth = static_cast<WORD>(static_cast<unsigned>(calendar.month())),
           .wDayOfWeek = static_cast<WORD>(chrono::weekday(day).c_encoding()),
           .wDay = static_cast<WORD>(static_cast<unsigned>(calendar.day())),
           .wHour = static_cast<WORD>(clock.hours().count()),
           .wMinute = static_cast<WORD>(clock.minutes().count()),
           .wSecond = static_cast<WORD>(clock.seconds().count())};
  return 1;
}

// GetDateFormatW and GetTimeFormatW.

#include <unicode/udat.h>

#include <charconv>
#include <chrono>

#include "platform/posix/fixed_text.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/locales.h"
#include "platform/system/clock.h"

namespace tsdb::posix {
namespace {

using Output = FixedText<char16_t, 512>;

// A run of one picture letter, such as "MMM".
struct Field {
  char16_t letter;
  // The length of the run, which chooses between number, short name and full name.
  size_t width;
};

// Two digits are a minimum and not a limit: 7 becomes 07, but 2024 stays whole.
void AppendNumber(Output& out, unsigned number, bool twoDigits) {
  if (twoDigits && number < 10) out += u'0';
  // Ten digits hold the largest 32-bit number, 4294967295. to_chars writes no terminator, hence
  // the end pointer.
  char digits[10];
  const char* end = std::to_chars(digits, std::end(digits), number).ptr;
  for (const char* digit = digits; digit != end; ++digit) out += static_cast<char16_t>(*digit);
}

// Copies the picture's literal text and hands each run of one of `letters` to `appendField`.
template <typename AppendField>
int Render(std::u16string_view picture, std::u16string_view letters, char16_t* out, int capacity,
           AppendField appendField) {
  // The text is built here first, so measuring and copying follow the same path and a failed call
  // leaves the caller's buffer untouched.
  Output text;
  bool quoted = false;
  while (!picture.empty()) {
    const char16_t unit = picture.front();
    size_t taken = 1;
    // This test must come before the one for a single quote, which would otherwise close and
    // reopen the quotation and lose the mark. The picture h 'o''clock' gives 3 o'clock. Outside
    // quotes, a pair merely opens and closes an empty quotation.
    if (quoted && picture.starts_with(u"''")) {
      text += unit;
      taken = 2;
    } else if (unit == u'\'') {
      quoted = !quoted;
    } else if (quoted || letters.find(unit) == letters.npos) {
      text += unit;
    } else {
      // A run that reaches the end of the picture makes the search answer npos, which has to
      // become the remaining size before it serves as a width and is removed.
      taken = std::min(picture.find_first_not_of(unit), picture.size());
      appendField(text, Field{unit, taken});
    }
    picture.remove_prefix(taken);
  }
  // Checked before measuring, so a text too long for the local buffer fails even when capacity is
  // 0.
  if (text.overflowed()) return Fail(ERROR_INSUFFICIENT_BUFFER);
  return CopyLocaleResult(text.view(), out, capacity);
}

void AppendGregorianField(Output& out, Field field, const Locale& locale,
                          const std::chrono::year_month_day& date) {
  // One or two letters give the number, three the short name, more the full name.
  const auto appendPart = [&](unsigned number, unsigned index, LCTYPE brief, LCTYPE full) {
    if (field.width <= 2) return AppendNumber(out, number, field.width == 2);
    // The names are consecutive items and index counts from 1: Wednesday is 3 and lies two items
    // after Monday.
    out += LocaleText(locale, (field.width == 3 ? brief : full) + index - 1);
  };

  // GetDateFormatW lets no year before 1601 through, so the conversion to unsigned loses nothing.
  const unsigned year = static_cast<int>(date.year());
  switch (field.letter) {
    // The number is the day of the month but the name is that of the weekday, which is why
    // appendPart takes both a number and an index.
    case u'd':
      return appendPart(unsigned{date.day()}, std::chrono::weekday(date).iso_encoding(),
                        LOCALE_SABBREVDAYNAME1, LOCALE_SDAYNAME1);
    case u'M':
      return appendPart(unsigned{date.month()}, unsigned{date.month()}, LOCALE_SABBREVMONTHNAME1,
                        LOCALE_SMONTHNAME1);
    // For 2005, yy gives 05 and yyyy gives 2005.
    case u'y': return AppendNumber(out, field.width <= 2 ? year % 100 : year, true);
    default: out += u"A.D.";
  }
}

// Answers the first letters of a literal, so the width is capped at the four letters there are.
// Three d's become EEE, the short weekday, and four or more become EEEE. The view need not end at
// a terminator, so its size must go along to ICU.
std::u16string_view IcuPattern(Field field) {
  const size_t width = std::min<size_t>(field.width, 4);
  switch (field.letter) {
    case u'd': return {width <= 2 ? u"dd" : u"EEEE", width};
    case u'M': return {u"MMMM", width};
    case u'y': return width == 2 ? u"yy" : u"y";
    default: return u"G";
  }
}

// The user's locale offers none of these calendars, so this is on no per-record path.
int RenderInCalendar(std::u16string_view picture, const Locale& locale, const Calendar& calendar,
                     std::chrono::sys_days day, char16_t* out, int capacity) {
  FixedText<char, 64> id;
  // Builds an id such as ja_JP@numbers=latn;calendar=japanese. The numbers keyword keeps Western
  // digits in locales that have their own.
  for (const char* part : {locale.icuName, "@numbers=latn;calendar=", calendar.icuName}) id += part;
  UErrorCode status = U_ZERO_ERROR;
  // The formatter runs in UTC because the moment below is midnight UTC; a zone to the west would
  // show the day before. It is opened once and given a new pattern for each field.
  const icu::LocalUDateFormatPointer format(
      udat_open(UDAT_PATTERN, UDAT_PATTERN, id.c_str(), u"UTC", -1, u"d", -1, &status));
  if (U_FAILURE(status)) return Fail(ERROR_NOT_ENOUGH_MEMORY);

  const UDate moment = std::chrono::duration<UDate, std::milli>(day.time_since_epoch()).count();
  // ICU sees one field at a time, so literal text in the picture is never taken for ICU pattern
  // letters.
  return Render(picture, u"dMyg", out, capacity, [&](Output& text, Field field) {
    const std::u16string_view pattern = IcuPattern(field);
    udat_applyPattern(format.getAlias(), false, pattern.data(), static_cast<int>(pattern.size()));
    // Zeroed, and one unit is held back from ICU, so the text is terminated even when it fills the
    // buffer.
    char16_t units[64] = {};
    udat_format(format.getAlias(), moment, units, std::size(units) - 1, nullptr, &status);
    text += units;
  });
}

void AppendTimeField(Output& out, Field field, const Locale& locale, const SYSTEMTIME& time) {
  const bool doubled = field.width > 1;
  switch (field.letter) {
    // Maps hour 0 to 12, 12 to 12 and 13 to 1.
    case u'h': return AppendNumber(out, (time.wHour + 11) % 12 + 1, doubled);
    case u'H': return AppendNumber(out, time.wHour, doubled);
    case u'm': return AppendNumber(out, time.wMinute, doubled);
    case u's': return AppendNumber(out, time.wSecond, doubled);
    default:
      const auto marker = LocaleText(locale, time.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
      // The marker is empty in locales without one; taking the first unit of an empty view is
      // allowed and adds nothing.
      out += doubled ? marker : marker.substr(0, 1);
  }
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

int GetDateFormatW(LCID id, DWORD flags, const SYSTEMTIME* given, const char16_t* picture,
                   char16_t* out, int capacity) {
  constexpr int kFirstYear = 1601;
  constexpr int kLastYear = 30827;

  const SYSTEMTIME time = given ? *given : tsdb::ReadSystemClock();
  const Locale* locale = FindLocale(id);
  const auto date = std::chrono::year(time.wYear) / time.wMonth / time.wDay;
  // Month and day are checked as given because the chrono types may keep only a byte of them,
  // which could turn 257 into 1. Zeros and dates such as 30 February are left to ok(). The weekday
  // in the structure is not read, as it follows from the date.
  if (!locale || time.wYear < kFirstYear || time.wYear > kLastYear || time.wMonth > 12 ||
      time.wDay > 31 || !date.ok()) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  const LCTYPE standard = flags & DATE_LONGDATE ? LOCALE_SLONGDATE : LOCALE_SSHORTDATE;
  const std::u16string_view form = picture ? picture : LocaleText(*locale, standard);
  // Only the user's locale has standard forms, so any other needs a picture. An empty picture from
  // the caller is valid and gives an empty text.
  if (!picture && form.empty()) return Fail(ERROR_INVALID_PARAMETER);

  const Calendar& other = CalendarOf(locale->otherCalendar);
  // A locale without another calendar gets the Gregorian entry, whose null icuName leads to the
  // code below.
  if (flags & DATE_USE_ALT_CALENDAR && other.icuName) {
    return RenderInCalendar(form, *locale, other, date, out, capacity);
  }
  return Render(form, u"dMyg", out, capacity, [&](Output& text, Field field) {
    AppendGregorianField(text, field, *locale, date);
  });
}

int GetTimeFormatW(LCID id, DWORD, const SYSTEMTIME* given, const char16_t* picture, char16_t* out,
                   int capacity) {
  const SYSTEMTIME time = given ? *given : tsdb::ReadSystemClock();
  const Locale* locale = FindLocale(id);
  // Milliseconds are checked although no picture letter shows them. The date members are ignored.
  if (!locale || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 ||
      time.wMilliseconds > 999) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  const std::u16string_view form = picture ? picture : LocaleText(*locale, LOCALE_STIMEFORMAT);
  if (!picture && form.empty()) return Fail(ERROR_INVALID_PARAMETER);
  return Render(form, u"hHmst", out, capacity,
                [&](Output& text, Field field) { AppendTimeField(text, field, *locale, time); });
}

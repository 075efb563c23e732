/*
 * Answers locale and calendar questions from fixed tables, and takes the day and month names of
 * other locales from ICU. An id goes through FindLocale to a table entry, from which LocaleText
 * gets the text and CopyLocaleResult hands it out. Entries are recognised by their address, so
 * callers must pass on the reference they were given and not a copy. Names from ICU are read on
 * first use and kept for the life of the process.
 */
#include "platform/posix/text/locales.h"

#include <unicode/udat.h>

#include <array>
#include <mutex>

#include "platform/posix/fixed_text.h"
#include "platform/posix/system_call.h"

namespace tsdb::posix {
namespace {

// Order matters: the first entry is the user's locale, and among entries of one language the first
// answers for the bare language id. Id 9 therefore finds en_US and not en_GB or en_CA.
constexpr Locale kLocales[] = {
    {0x0409, "en_US", u"ENU"},
    {0x0401, "ar_SA", u"ARA", CAL_HIJRI},
    {0x0404, "zh_TW", u"CHT", CAL_TAIWAN},
    {0x0407, "de_DE", u"DEU"},
    {0x0C0A, "es_ES", u"ESN"},
    {0x040C, "fr_FR", u"FRA"},
    {0x040D, "he_IL", u"HEB", CAL_HEBREW},
    {0x0410, "it_IT", u"ITA"},
    {0x0411, "ja_JP", u"JPN", CAL_JAPAN},
    {0x0412, "ko_KR", u"KOR"},
    {0x0416, "pt_BR", u"PTB"},
    {0x041E, "th_TH", u"THA", CAL_THAI},
    {0x0809, "en_GB", u"ENG"},
    {0x1009, "en_CA", u"ENC"},
};
constexpr const Locale& kUserLocale = kLocales[0];

// Gregorian comes first because CalendarOf falls back to it. Its null icuName tells the date code
// to do without ICU.
constexpr Calendar kCalendars[] = {
    {CAL_GREGORIAN, nullptr, u"Gregorian Calendar"},
    {CAL_JAPAN, "japanese", u"Japanese Calendar"},
    {CAL_TAIWAN, "roc", u"Taiwan Calendar"},
    {CAL_HIJRI, "islamic-tbla", u"Hijri Calendar"},
    {CAL_THAI, "buddhist", u"Thai Buddhist Calendar"},
    {CAL_HEBREW, "hebrew", u"Hebrew Calendar"},
};

// These belong to the user's locale alone; for the others LocaleText answers an empty text.
constexpr struct {
  LCTYPE item;
  std::u16string_view text;
} kUserSettings[] = {
    {LOCALE_SDECIMAL, u"."},
    {LOCALE_STHOUSAND, u","},
    {LOCALE_SCURRENCY, u"$"},
    {LOCALE_SDATE, u"/"},
    {LOCALE_STIME, u":"},
    {LOCALE_SSHORTDATE, u"M/d/yyyy"},
    {LOCALE_SLONGDATE, u"dddd, MMMM d, yyyy"},
    {LOCALE_S1159, u"AM"},
    {LOCALE_S2359, u"PM"},
    {LOCALE_STIMEFORMAT, u"h:mm:ss tt"},
    {LOCALE_IFIRSTDAYOFWEEK, u"6"},
    {LOCALE_IFIRSTWEEKOFYEAR, u"0"},
};

// The items from LOCALE_SDAYNAME1 on.
constexpr std::u16string_view kUserNames[] = {
    u"Monday",  u"Tuesday",   u"Wednesday", u"Thursday", u"Friday",   u"Saturday", u"Sunday",
    u"Mon",     u"Tue",       u"Wed",       u"Thu",      u"Fri",      u"Sat",      u"Sun",
    u"January", u"February",  u"March",     u"April",    u"May",      u"June",     u"July",
    u"August",  u"September", u"October",   u"November", u"December", u"Jan",      u"Feb",
    u"Mar",     u"Apr",       u"May",       u"Jun",      u"Jul",      u"Aug",      u"Sep",
    u"Oct",     u"Nov",       u"Dec",
};

using Name = FixedText<char16_t, 31>;
using Names = std::array<Name, std::size(kUserNames)>;

Name ReadName(const UDateFormat* format, UDateFormatSymbolType type, int index) {
  char16_t units[32] = {};
  UErrorCode status = U_ZERO_ERROR;
  // ICU is offered one unit less than the zeroed buffer holds, so the name stays terminated, and
  // 31 units are what a Name takes.
  udat_getSymbols(format, type, index, units, std::size(units) - 1, &status);
  return Name() += units;
}

// Fills the names in the order of kUserNames, since one index serves both: 7 full and 7 short
// weekdays, then 12 full and 12 short months.
Names ReadNames(const Locale& locale) {
  Names names;
  Name* next = names.data();
  char id[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  // copy adds no terminator; the zeroed array and the byte held back supply it.
  std::string_view(locale.icuName).copy(id, sizeof id - 1);
  // Some locales, such as th_TH, default to another calendar in ICU, whose months would not match
  // Gregorian dates.
  uloc_setKeywordValue("calendar", "gregorian", id, sizeof id, &status);
  const icu::LocalUDateFormatPointer format(
      udat_open(UDAT_NONE, UDAT_LONG, id, u"UTC", -1, nullptr, 0, &status));
  if (U_FAILURE(status)) return names;

  for (const auto type : {UDAT_WEEKDAYS, UDAT_SHORT_WEEKDAYS}) {
    // ICU numbers weekdays from Sunday as 1, while the items start at Monday. Day 1 gives 2 for
    // Monday, and day 7 wraps to 1 for Sunday.
    for (int day = 1; day <= 7; ++day) {
      *next++ = ReadName(format.getAlias(), type, UCAL_SUNDAY + day % 7);
    }
  }
  for (const auto type : {UDAT_MONTHS, UDAT_SHORT_MONTHS}) {
    for (int month = 0; month < 12; ++month) *next++ = ReadName(format.getAlias(), type, month);
  }
  return names;
}

const Names& ForeignNames(const Locale& locale) {
  static struct {
    std::once_flag read;
    Names names;
  } cache[std::size(kLocales)];

  // The distance from the start of the table is the cache index, so locale must be an element of
  // kLocales. The flag for each entry lets threads ask at once while the names are read only once.
  auto& entry = cache[&locale - kLocales];
  std::call_once(entry.read, [&] { entry.names = ReadNames(locale); });
  return entry.names;
}

}  // namespace

const Locale* FindLocale(LCID id) {
  constexpr LCID kLanguageMask = 0x03FF;
  if (id == 0 || id == LOCALE_USER_DEFAULT || id == LOCALE_SYSTEM_DEFAULT) return &kUserLocale;
  for (const Locale& locale : kLocales) {
    // The low ten bits of an id are its language. A full id has to match exactly, so 0x0809 passes
    // over en_US and reaches en_GB.
    if (id == locale.id || id == (locale.id & kLanguageMask)) return &locale;
  }
  return nullptr;
}

const Calendar& CalendarOf(CALID id) {
  for (const Calendar& calendar : kCalendars) {
    if (calendar.id == id) return calendar;
  }
  return kCalendars[0];
}

std::u16string_view LocaleText(const Locale& locale, LCTYPE item) {
  const bool isUsers = &locale == &kUserLocale;
  // An item before the first name wraps to a huge index and fails the same comparison as one past
  // the last.
  if (const size_t name = item - LOCALE_SDAYNAME1; name < std::size(kUserNames)) {
    return isUsers ? kUserNames[name] : ForeignNames(locale)[name].view();
  }
  if (item == LOCALE_SABBREVLANGNAME) return locale.abbreviation;
  for (const auto& setting : kUserSettings) {
    if (isUsers && setting.item == item) return setting.text;
  }
  return {};
}

int CopyLocaleResult(std::u16string_view text, char16_t* out, int capacity) {
  // The answer counts the terminator, so "AM" needs 3. A capacity of 0 only measures and allows a
  // null buffer.
  const int needed = static_cast<int>(text.size() + 1);
  if (capacity == 0) return needed;
  if (!out || capacity < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
  CopyOrMeasure(text, out, capacity);
  return needed;
}

}  // namespace tsdb::posix

using namespace tsdb::posix;

LCID GetUserDefaultLCID() { return kUserLocale.id; }
LANGID GetUserDefaultLangID() { return kUserLocale.id; }

int GetLocaleInfoW(LCID id, LCTYPE item, char16_t* out, int capacity) {
  const Locale* locale = FindLocale(id);
  const std::u16string_view text = locale ? LocaleText(*locale, item) : u"";
  // An item that the locale lacks comes back empty and is reported as a bad parameter.
  return text.empty() ? Fail(ERROR_INVALID_PARAMETER) : CopyLocaleResult(text, out, capacity);
}

BOOL EnumCalendarInfoW(CALINFO_ENUMPROCW callback, LCID id, CALID wanted, CALTYPE item) {
  const Locale* locale = FindLocale(id);
  if (!callback || !locale || (item != CAL_ICALINTVALUE && item != CAL_SCALNAME)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  for (const CALID calendar : {CAL_GREGORIAN, locale->otherCalendar}) {
    // Asking for a calendar that the locale does not have makes no callback and still succeeds.
    if (calendar == kNoCalendar || (wanted != ENUM_ALL_CALENDARS && wanted != calendar)) continue;

    // The id is written as a single digit, and the zeros after it end the text. The name replaces
    // it when asked for. The buffer lives for one round, so a callback must copy what it wants to
    // keep.
    char16_t text[32] = {static_cast<char16_t>(u'0' + calendar)};
    if (item == CAL_SCALNAME) CopyCut(CalendarOf(calendar).name, text, std::size(text));
    // A callback that answers false ends the listing early, which is not a failure.
    if (!callback(text)) break;
  }
  return true;
}

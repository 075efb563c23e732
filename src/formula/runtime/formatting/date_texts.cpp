/*
 * Writes the year, month, day and weekday of a date one by one, each in a style of its own.
 * FLDateTextsOf checks the calendar id and hands the day to a DateWriter, which first asks the
 * system to convert a part and otherwise writes it from the Gregorian date. An optional that holds
 * an empty text means that the part is left out, while an empty optional means failure, and one
 * failed part fails the whole date.
 */
#include "formula/runtime/formatting/date_texts.h"

#include <array>
#include <iterator>

#include "formula/runtime/formatting/calendar_names.h"
#include "foundation/dates/calendar_list.h"
#include "foundation/text/number_format.h"
#include "platform/text/locale.h"

namespace tsdb {
namespace {

using Text = std::optional<KStringW>;

constexpr LCID kEnglish = 1033;
constexpr LCID kJapanese = 17;
constexpr LCID kTaiwanese = 1028;
constexpr LCID kKorean = 1042;
constexpr LCID kArabic = 1025;
constexpr LCID kThai = 30;
constexpr LCID kHebrew = 13;
constexpr LCID kFrench = 1036;

// Whose names each calendar uses, from id 1 on. The last four are Gregorian again.
constexpr LCID kCalendarLocales[] = {LOCALE_USER_DEFAULT,
                                     kEnglish,
                                     kJapanese,
                                     kTaiwanese,
                                     kKorean,
                                     kArabic,
                                     kThai,
                                     kHebrew,
                                     kFrench,
                                     kArabic,
                                     kEnglish,
                                     kFrench};

// The system's pictures, in the order of the styles.
constexpr const char16_t* kEraPictures[] = {u"gg ", u"gggg "};
// An era picture may come before these, so a two-digit year with a long era is asked for as "gggg
// yy".
constexpr const char16_t* kYearOfEraPictures[] = {u"y", u"yy"};
constexpr const char16_t* kYearPictures[] = {u"yy", u"yyyy"};
constexpr const char16_t* kMonthPictures[] = {u"M", u"MM", u"MMM", u"MMMM"};
constexpr const char16_t* kDayPictures[] = {u"d", u"dd"};
constexpr const char16_t* kWeekdayPictures[] = {u"ddd", u"dddd"};

// Empty for a style that shows nothing.
template <std::size_t kCount, class Style>
KStringW PictureOf(const char16_t* const (&pictures)[kCount], Style style) {
  // The style is the index, so the order of the pictures must match the values of the enum. A
  // negative value turns into a huge index and also gives the empty picture.
  const auto index = static_cast<std::size_t>(style);
  return index < kCount ? pictures[index] : u"";
}

// 2007 % 100 is 7 and comes out as "07".
KStringW TwoDigits(int value) { return CKStrFormatLong(value, /*zeroFill=*/true, 2); }

// Each public method tries Converted first and falls back by itself, so one part can be Gregorian
// while another is not. The calendar must have an entry in kCalendarLocales, since the constructor
// uses it as an index without a check.
class DateWriter {
 public:
  DateWriter(CKDay day, CALID calendar)
      : date_(CKDayToDate(day)),
        dayOfWeek_(CKDayOfWeek(day)),
        calendar_(calendar),
        locale_(kCalendarLocales[calendar - 1]) {}

  Text Year(FLYearStyle style, FLEraStyle eraStyle) const {
    // An empty text counts as an answer here too, so a part that is left out does not reach the
    // Gregorian switch.
    if (Text text = ConvertedYear(style, eraStyle)) return text;
    switch (style) {
      case FLYearStyle::kTwoDigits: return TwoDigits(date_.year % 100);
      case FLYearStyle::kFull: return CKStrFormatLong(date_.year);
      case FLYearStyle::kNone: return KStringW();
    }
    // Reached only by a value that the enum does not name.
    return std::nullopt;
  }

  Text Month(FLMonthStyle style) const {
    if (Text text = Converted(PictureOf(kMonthPictures, style))) return text;
    switch (style) {
      case FLMonthStyle::kNumber: return CKStrFormatLong(date_.month);
      case FLMonthStyle::kTwoDigits: return TwoDigits(date_.month);
      case FLMonthStyle::kShortName: return FLMonthName(date_.month, /*abbreviated=*/true, locale_);
      case FLMonthStyle::kLongName: return FLMonthName(date_.month, /*abbreviated=*/false, locale_);
      case FLMonthStyle::kNone: return KStringW();
    }
    return std::nullopt;
  }

  Text Day(FLDayStyle style) const {
    if (Text text = Converted(PictureOf(kDayPictures, style))) return text;
    switch (style) {
      case FLDayStyle::kNumber: return CKStrFormatLong(date_.day);
      case FLDayStyle::kTwoDigits: return TwoDigits(date_.day);
      case FLDayStyle::kNone: return KStringW();
    }
    return std::nullopt;
  }

  Text Weekday(FLWeekdayStyle style) const {
    if (Text text = Converted(PictureOf(kWeekdayPictures, style))) return text;
    switch (style) {
      case FLWeekdayStyle::kShortName:
      case FLWeekdayStyle::kLongName:
        // Names come from the calendar's own locale, which is the user's only for calendar 1.
        return FLWeekdayName(dayOfWeek_, style == FLWeekdayStyle::kShortName, locale_);
      case FLWeekdayStyle::kNone: return KStringW();
    }
    return std::nullopt;
  }

 private:
  // In an era calendar the two pictures are joined and converted in one call. If the year style
  // has no picture the era may still be written, and if neither has one the text is empty.
  Text ConvertedYear(FLYearStyle style, FLEraStyle eraStyle) const {
    if (!CKIsEraCalendar(calendar_)) return Converted(PictureOf(kYearPictures, style));

    const KStringW picture =
        PictureOf(kEraPictures, eraStyle) + PictureOf(kYearOfEraPictures, style);
    Text text = Converted(picture);
    // A Japanese era is abbreviated to the first of its two characters.
    if (text && text->size() > 1 && calendar_ == CAL_JAPAN && eraStyle == FLEraStyle::kShort) {
      text->Erase(1);
    }
    return text;
  }

  // A calendar with a count of its own asks the system, by a picture; a style that has none, known
  // or not, shows nothing. None for the other calendars, or where the system cannot write the part.
  Text Converted(const KStringW& picture) const {
    if (calendar_ < CAL_JAPAN || calendar_ > CAL_HEBREW) return std::nullopt;
    // This comes before the check of the year, so a part that is left out stays empty for a year
    // that the system cannot take.
    if (picture.empty()) return KStringW();
    // wYear is an unsigned 16-bit field, in which a year of -1 would turn into 65535.
    if (date_.year < 1 || date_.year > INT16_MAX) return std::nullopt;

    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(date_.year);
    date.wMonth = static_cast<WORD>(date_.month);
    // SYSTEMTIME counts the days of the week from 0 for Sunday, one less than dayOfWeek_.
    date.wDayOfWeek = static_cast<WORD>(dayOfWeek_ - 1);
    date.wDay = static_cast<WORD>(date_.day);
    std::array<char16_t, 128> text{};
    // The flag selects the alternate calendar of the locale, so locale_ has to be one that belongs
    // to calendar_. A result of 0 also covers a text too long for the buffer.
    if (GetDateFormatW(locale_, DATE_USE_ALT_CALENDAR, &date, picture.c_str(), text.data(),
                       text.size()) == 0) {
      return std::nullopt;
    }
    return KStringW(text.data());
  }

  CKDate date_;
  // From 1 for Sunday to 7 for Saturday, as FLWeekdayName expects.
  int dayOfWeek_;
  CALID calendar_;
  LCID locale_;
};

}  // namespace

std::optional<FLDateTexts> FLDateTextsOf(CKDay day, const FLDateFieldFormatInfo& format) {
  // Ids start at 1 and the table at 0, so this check must come before the DateWriter is made.
  if (format.calendar < 1 || format.calendar > std::ssize(kCalendarLocales)) return std::nullopt;

  const DateWriter writer(day, format.calendar);
  const Text year = writer.Year(format.yearStyle, format.eraStyle);
  const Text month = writer.Month(format.monthStyle);
  const Text dayOfMonth = writer.Day(format.dayStyle);
  const Text weekday = writer.Weekday(format.weekdayStyle);
  if (!year || !month || !dayOfMonth || !weekday) return std::nullopt;
  return FLDateTexts{*year, *month, *dayOfMonth, *weekday};
}

}  // namespace tsdb

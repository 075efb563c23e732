// The dates and times of formatted_value.h.

#include "formula/runtime/formatting/date_texts.h"
#include "formula/runtime/formatting/formatted_value.h"
#include "foundation/dates/calendar_list.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

// The separator stands only between two texts.
KStringW Separated(const KStringW& left, const KStringW& separator, const KStringW& right) {
  // An empty side takes the separator with it: nothing, "-" and "05" give "05".
  return left.empty() || right.empty() ? left + right : left + separator + right;
}

KStringW OrderedParts(const FLDateTexts& date, const FLDateFieldFormatInfo& format) {
  const auto join = [&](const KStringW& first, const KStringW& second, const KStringW& third) {
    // The inner pair is joined first. If the second part is empty, the second separator goes with
    // it and the first one stands between the outer parts: 2024, nothing and 17 with "/" and "-"
    // give "2024/17".
    return Separated(first, format.firstSeparator,
                     Separated(second, format.secondSeparator, third));
  };
  switch (format.order) {
    case FLDateOrder::kYearMonthDay: return join(date.year, date.month, date.day);
    case FLDateOrder::kDayMonthYear: return join(date.day, date.month, date.year);
    case FLDateOrder::kMonthDayYear: return join(date.month, date.day, date.year);
  }
  // An order that the enum does not name gives no date parts, and FormatDate still succeeds.
  return {};
}

KStringW Enclosed(const KStringW& text, FLWeekdayEnclosure enclosure) {
  switch (enclosure) {
    case FLWeekdayEnclosure::kParentheses: return u'(' + text + u')';
    case FLWeekdayEnclosure::kFullwidthParentheses: return u'\uFF08' + text + u'\uFF09';
    case FLWeekdayEnclosure::kBrackets: return u'[' + text + u']';
    case FLWeekdayEnclosure::kFullwidthBrackets: return u'\uFF3B' + text + u'\uFF3D';
    case FLWeekdayEnclosure::kNone: break;
  }
  return text;
}

std::optional<FLDateTexts> TextsInAvailableCalendar(CKDay day, FLDateFieldFormatInfo format) {
  // The format is a copy, so the caller's calendar stays as it was. The styles are kept and apply
  // to the Gregorian date.
  if (!CKIsCalendarAvailable(format.calendar)) format.calendar = CAL_GREGORIAN;
  return FLDateTextsOf(day, format);
}

KStringW TimePart(int value, FLTimePartStyle style) {
  const bool zeroFill = style == FLTimePartStyle::kLeadingZero;
  // Any other style leaves the part out, and the empty text makes Separated drop the separator
  // beside it.
  if (!zeroFill && style != FLTimePartStyle::kLeadingBlank) return {};
  return CKStrFormatLong(value, zeroFill, 2);
}

}  // namespace

Status FormatDate(CKDay day, const FLDateFieldFormatInfo& format, KStringW& text) {
  // Cleared first, so that the text is empty after a failure as well as for a null date, which
  // gets no prefix or suffix either.
  text.Clear();
  if (day == kNullDate) return kOk;
  const std::optional<FLDateTexts> date = TextsInAvailableCalendar(day, format);
  if (!date) return CKSetError(FormulaError::kCannotFormatDate);

  text = format.prefix + OrderedParts(*date, format) + format.suffix;
  // Without this return a weekday that is left out would still get its brackets and separator, as
  // in "()".
  if (format.weekdayStyle == FLWeekdayStyle::kNone) return kOk;

  const KStringW weekday = Enclosed(date->weekday, format.weekdayEnclosure);
  // The weekday goes outside the prefix and suffix, which enclose the date parts alone. Any other
  // position leaves it out.
  if (format.weekdayPosition == FLWeekdayPosition::kLeading) {
    text = weekday + format.weekdaySeparator + text;
  } else if (format.weekdayPosition == FLWeekdayPosition::kTrailing) {
    text.Append(format.weekdaySeparator).Append(weekday);
  }
  return kOk;
}

KStringW FormatTime(CKSeconds seconds, const FLTimeFieldFormatInfo& format) {
  if (seconds == kNullTime) return {};
  const CKTime time = CKSecondsToTime(CKNormaliseSeconds(seconds));
  // Only the number shown is turned to the twelve-hour clock; the choice between the AM and PM
  // texts below needs the hour from 0 to 23.
  const int hour = format.twentyFourHours ? time.hours : FLTwelveHourClock(time.hours);
  KStringW text =
      Separated(TimePart(hour, format.hourStyle), format.hourSeparator,
                Separated(TimePart(time.minutes, format.minuteStyle), format.minuteSeparator,
                          TimePart(time.seconds, format.secondStyle)));
  if (format.twentyFourHours) return text;

  const KStringW& half = FLIsBeforeNoon(time.hours) ? format.amText : format.pmText;
  // Nothing is put between the time and this text, so a blank there must be part of the text
  // itself.
  return format.amPmAfter ? text + half : half + text;
}

Status FormatDateTime(CKDateTime moment, const FLCommonFieldFormatInfo& formats, KStringW& text) {
  using enum FLDateTimeOrder;
  text.Clear();
  KStringW date;
  // With the time alone the date is not formatted at all, so a date that would fail cannot spoil
  // it.
  if (formats.dateTimeOrder != kTimeOnly) {
    // A status other than kOk counts as true and is passed on, with the text still empty from the
    // start.
    if (const Status status = FormatDate(moment.day, formats.date, date)) return status;
  }
  const KStringW time = FormatTime(moment.seconds, formats.time);
  switch (formats.dateTimeOrder) {
    // A null half comes back empty, and the separator disappears with it.
    case kDateThenTime: text = Separated(date, formats.dateTimeSeparator, time); break;
    case kTimeThenDate: text = Separated(time, formats.dateTimeSeparator, date); break;
    case kDateOnly: text = date; break;
    case kTimeOnly: text = time; break;
  }
  return kOk;
}

FLDateFieldFormatInfo FLNumericDateFormat(FLDateFieldFormatInfo format) {
  if (format.calendar != CAL_GREGORIAN) {
    // Everything the format held is dropped here, its order, prefix and suffix included, whereas a
    // Gregorian format keeps those and its separators.
    format = {};
    format.firstSeparator = format.secondSeparator = u"/";
    format.monthStyle = FLMonthStyle::kNumber;
  }
  // Month names and a month that is left out both turn into two digits; only the plain number
  // stays.
  if (format.monthStyle != FLMonthStyle::kNumber) format.monthStyle = FLMonthStyle::kTwoDigits;
  format.yearStyle = FLYearStyle::kFull;
  format.weekdayStyle = FLWeekdayStyle::kNone;
  return format;
}

}  // namespace tsdb

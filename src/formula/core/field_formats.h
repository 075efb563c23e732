// How values are written as text. Each record starts out as the default format.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

enum class FLNegativeFormat : std::int32_t { kNoSign, kLeadingMinus, kTrailingMinus, kParentheses };

enum class FLCurrencySymbolMode : std::int32_t {
  kNone,
  kFixed,     // outside the sign
  kFloating,  // next to the digits
};

// "Inside" has the sign between the symbol and the digits.
enum class FLCurrencyPosition : std::int32_t {
  kLeadingSignInside,
  kLeadingSignOutside,
  kTrailingSignInside,
  kTrailingSignOutside,
};

struct FLNumberFieldFormatInfo {
  static constexpr int kMaxDecimals = 10;
  // A rounding code c from 1 to 17 rounds to 10^(c - 11). Any other does not round.
  static constexpr int kRoundToWhole = 11;
  static constexpr int kLastRoundingCode = 17;
  // The zero-value text of a format that has none.
  static constexpr std::u16string_view kNoZeroValueText = u"<Default Format>";

  // These two keep `decimals` and `roundingCode` in step: the rounding leaves no more decimals
  // than are shown.
  void SetDecimals(int count);
  void SetRounding(int code);
  void SetRoundingForDecimals(int count);
  // The decimals that the rounding code leaves.
  int RoundingDecimals() const;

  void SetCurrencyPosition(bool leading, bool signInside);
  bool IsSymbolLeading() const;
  bool IsSignInside() const;

  KStringW thousandsSeparator = u",";
  KStringW decimalSeparator = u".";
  KStringW currencySymbol = u"$";
  KStringW zeroValueText = kNoZeroValueText;
  int decimals = 2;
  bool hideSymbolWithoutArguments = false;  // when ToText is given nothing but the value
  bool reverseSign = false;
  bool grouping = true;
  bool leadingZero = true;
  int roundingCode = kRoundToWhole - 2;
  FLNegativeFormat negativeFormat = FLNegativeFormat::kLeadingMinus;
  FLCurrencySymbolMode symbolMode = FLCurrencySymbolMode::kNone;
  FLCurrencyPosition symbolPosition = FLCurrencyPosition::kLeadingSignInside;
};

enum class FLBooleanStyle : std::int32_t { kTrueOrFalse, kTOrF, kYesOrNo, kYOrN, kOneOrZero };

struct FLBooleanFieldFormatInfo {
  FLBooleanStyle style = FLBooleanStyle::kTrueOrFalse;
};

enum class FLDateOrder : std::int32_t { kYearMonthDay, kDayMonthYear, kMonthDayYear };
enum class FLEraStyle : std::int32_t { kShort, kLong, kNone };
enum class FLYearStyle : std::int32_t { kTwoDigits, kFull, kNone };
enum class FLMonthStyle : std::int32_t { kNumber, kTwoDigits, kShortName, kLongName, kNone };
enum class FLDayStyle : std::int32_t { kNumber, kTwoDigits, kNone };
enum class FLWeekdayStyle : std::int32_t { kShortName, kLongName, kNone };
enum class FLWeekdayPosition : std::int32_t { kLeading, kTrailing };

enum class FLWeekdayEnclosure : std::int32_t {
  kNone,
  kParentheses,
  kFullwidthParentheses,
  kBrackets,
  kFullwidthBrackets,
};

struct FLDateFieldFormatInfo {
  KStringW firstSeparator = u"-";
  KStringW secondSeparator = u"-";
  KStringW suffix;
  FLDateOrder order = FLDateOrder::kYearMonthDay;
  FLEraStyle eraStyle = FLEraStyle::kNone;  // only for calendars with eras
  FLYearStyle yearStyle = FLYearStyle::kTwoDigits;
  FLMonthStyle monthStyle = FLMonthStyle::kTwoDigits;
  FLDayStyle dayStyle = FLDayStyle::kTwoDigits;
  std::int32_t calendar = 1;  // the system's calendar id; 1 is the Gregorian
  FLWeekdayStyle weekdayStyle = FLWeekdayStyle::kNone;
  FLWeekdayPosition weekdayPosition = FLWeekdayPosition::kLeading;
  FLWeekdayEnclosure weekdayEnclosure = FLWeekdayEnclosure::kNone;
  KStringW weekdaySeparator;
  KStringW prefix;  // before the date, after a leading weekday
};

enum class FLTimePartStyle : std::int32_t { kLeadingZero, kLeadingBlank, kNone };

struct FLTimeFieldFormatInfo {
  bool twentyFourHours = false;
  FLTimePartStyle hourStyle = FLTimePartStyle::kLeadingZero;
  FLTimePartStyle minuteStyle = FLTimePartStyle::kLeadingZero;
  FLTimePartStyle secondStyle = FLTimePartStyle::kLeadingZero;
  bool amPmAfter = true;
  KStringW hourSeparator = u":";    // after the hour
  KStringW minuteSeparator = u":";  // after the minute
  KStringW amText = u" AM";
  KStringW pmText = u" PM";
};

enum class FLDateTimeOrder : std::int32_t { kDateThenTime, kTimeThenDate, kDateOnly, kTimeOnly };

struct FLCommonFieldFormatInfo {
  void SetLeadingFlag(bool flag) { leadingFlag = flag; }

  bool leadingFlag = false;  // the host's own; formatting does not read it
  FLNumberFieldFormatInfo number;
  FLNumberFieldFormatInfo currency;
  FLBooleanFieldFormatInfo boolean;
  FLDateFieldFormatInfo date;
  FLTimeFieldFormatInfo time;
  KStringW dateTimeSeparator = u"  ";
  FLDateTimeOrder dateTimeOrder = FLDateTimeOrder::kDateThenTime;
  KStringW zeroText = u"0";
};

}  // namespace tsdb

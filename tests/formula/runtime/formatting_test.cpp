// The formats that a formula cannot choose: those that the host hands to the engine.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "formula/runtime/formatting/date_texts.h"
#include "formula/runtime/formatting/formatted_value.h"
#include "formula/runtime/formatting/formula_literal.h"
#include "platform/text/utf8.h"
#include "support/formula/outcome.h"

namespace tsdb {
namespace {

constexpr CKDay kFriday5March2021 = 2459278;

// Takes the number as a reader would write it and scales it for FormatNumber. The u"0" is the
// common text for zero, against which the format's own zeroValueText is compared.
std::string Text(double number, const FLNumberFieldFormatInfo& format, bool withArguments = false) {
  FLFormattedFieldValue value;
  EXPECT_EQ(FormatNumber(number * kNumberScale, format, u"0", withArguments, value), kOk);
  return ToUtf8(value.GetText());
}

std::string Text(const FLDateFieldFormatInfo& format) {
  KStringW text;
  EXPECT_EQ(FormatDate(kFriday5March2021, format, text), kOk);
  return ToUtf8(text);
}

// Rounding comes first and the number of decimals second, so the two can disagree. Code 9 rounds
// to hundredths: 2.567 becomes 2.57, which is cut to 2.5 for one decimal and padded to 2.5700 for
// four. Code 11 rounds to whole numbers and each higher code to the next power of ten, so 13 turns
// 1250 into 1,300. Code 0 rounds to the decimals shown. A value cut down to zero loses its minus.
TEST(NumberFormat, RoundsByItsCodeAndThenCutsOrPadsToItsDecimals) {
  const struct {
    double number;
    int decimals;
    int roundingCode;
    const char* text;
  } cases[] = {
      {2.567, 2, 11, "3.00"},          {2.567, 0, 9, "2"},
      {-2.567, 1, 9, "-2.5"},          {2.567, 4, 9, "2.5700"},
      {-1.23456, 3, 8, "-1.235"},      {1250, 0, 13, "1,300"},
      {2500000, 1, 17, "3,000,000.0"}, {2.567, 1, 0, "2.6"},
      {0.001, 2, 18, "0.00"},          {-0.4, 0, 9, "0"},
      {1.239e17, 4, 9, "1.2400e+017"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.number, {.decimals = c.decimals, .roundingCode = c.roundingCode}), c.text);
  }
  EXPECT_EQ(Text(0.5, {.leadingZero = false}), ".50");
  // A lone zero keeps its digit even without a leading zero, as nothing would be left otherwise.
  EXPECT_EQ(Text(0, {.decimals = 0, .leadingZero = false}), "0");
  EXPECT_EQ(Text(1234.5, {.decimalSeparator = u",", .grouping = false}), "1234,50");
}

// Inside means that the sign or the parentheses touch the number, outside that they enclose the
// symbol as well.
TEST(NumberFormat, PlacesTheSignAndTheSymbol) {
  using enum FLCurrencyPosition;
  using enum FLNegativeFormat;
  const struct {
    FLCurrencyPosition position;
    FLNegativeFormat negative;
    const char* text;
  } cases[] = {
      {kLeadingSignInside, kLeadingMinus, "$-5"},   {kLeadingSignOutside, kLeadingMinus, "-$5"},
      {kTrailingSignInside, kTrailingMinus, "5-$"}, {kTrailingSignOutside, kTrailingMinus, "5$-"},
      {kLeadingSignInside, kParentheses, "$(5)"},   {kLeadingSignOutside, kParentheses, "($5)"},
      {kTrailingSignInside, kParentheses, "(5)$"},  {kTrailingSignOutside, kParentheses, "(5$)"},
      {kLeadingSignInside, kNoSign, "$5"},
  };
  // The mode of the symbol must not affect the order of symbol, sign and digits.
  for (const auto mode : {FLCurrencySymbolMode::kFixed, FLCurrencySymbolMode::kFloating}) {
    for (const auto& c : cases) {
      EXPECT_EQ(Text(-5, {.decimals = 0,
                          .negativeFormat = c.negative,
                          .symbolMode = mode,
                          .symbolPosition = c.position}),
                c.text);
    }
  }

  // The sign is reversed before the negative format is chosen, so 5 gets the parentheses and -5
  // does not.
  const FLNumberFieldFormatInfo reversed = {.reverseSign = true, .negativeFormat = kParentheses};
  EXPECT_EQ(Text(5, reversed), "(5.00)");
  EXPECT_EQ(Text(-5, reversed), "5.00");
}

TEST(NumberFormat, ShowsAZeroValueTextThatIsNotTheCommonOne) {
  // The value rounds to zero at two decimals and so counts as zero, without a minus. The two
  // blanks after the dash are part of the expected text.
  EXPECT_EQ(Text(-0.001, {.zeroValueText = u"-", .symbolMode = FLCurrencySymbolMode::kFixed}),
            "$-  ");
  // A zero text equal to the common one is passed over, and the number is formatted as usual.
  EXPECT_EQ(Text(0, {.zeroValueText = u"0"}), "0.00");
}

TEST(DateFormat, SeparatesOnlyThePartsThatItShows) {
  using enum FLDateOrder;
  EXPECT_EQ(Text({.order = kDayMonthYear, .yearStyle = FLYearStyle::kNone}), "05-03");
  // With the month gone, the first separator joins the year and the day, the two parts that
  // remain.
  EXPECT_EQ(Text({.firstSeparator = u"/", .monthStyle = FLMonthStyle::kNone}), "21/05");
  EXPECT_EQ(Text({.firstSeparator = u" ",
                  .secondSeparator = u", ",
                  .order = kMonthDayYear,
                  .yearStyle = FLYearStyle::kFull,
                  .monthStyle = FLMonthStyle::kLongName,
                  .dayStyle = FLDayStyle::kNumber}),
            "March 5, 2021");
}

TEST(DateFormat, PutsTheWeekdayOutsideThePrefixAndTheSuffix) {
  FLDateFieldFormatInfo format = {.suffix = u">",
                                  .weekdayStyle = FLWeekdayStyle::kShortName,
                                  .weekdayEnclosure = FLWeekdayEnclosure::kBrackets,
                                  .weekdaySeparator = u" ",
                                  .prefix = u"<"};
  // The weekday, its brackets and its separator all stand before the prefix.
  EXPECT_EQ(Text(format), "[Fri] <21-03-05>");
  format.weekdayStyle = FLWeekdayStyle::kLongName;
  format.weekdayPosition = FLWeekdayPosition::kTrailing;
  format.weekdayEnclosure = FLWeekdayEnclosure::kFullwidthParentheses;
  EXPECT_EQ(Text(format), "<21-03-05> （Friday）");

  // The numeric form drops the weekday and writes the year in full, but keeps the prefix and the
  // suffix.
  EXPECT_EQ(Text(FLNumericDateFormat(format)), "<2021-03-05>");
  format.calendar = 3;
  // For this calendar the prefix and the suffix go too, and the date gets slashes and a month
  // without padding.
  EXPECT_EQ(Text(FLNumericDateFormat(format)), "2021/3/05");
}

TEST(DateFormat, UsesAnotherCalendarOnlyWhereTheLocaleOffersIt) {
  const FLDateFieldFormatInfo french = {.monthStyle = FLMonthStyle::kLongName, .calendar = 9};
  EXPECT_EQ(Text(french), "21-March-05");
  // The same format yields March above and mars here, so FormatDate does not simply show the texts
  // that this function returns.
  EXPECT_EQ(ToUtf8(FLDateTextsOf(kFriday5March2021, french).value().month), "mars");

  const FLDateFieldFormatInfo thai = {.yearStyle = FLYearStyle::kFull, .calendar = 7};
  // 2564 is 2021 in the Buddhist era, which runs 543 years ahead.
  const KStringW year = FLDateTextsOf(kFriday5March2021, thai).value().year;
  EXPECT_TRUE(year == u"2564" || year == u"2021");  // not every system has that calendar
}

TEST(DateFormat, ShowsNothingForAStyleWithoutAPictureInACalendarOfItsOwn) {
  const FLDateFieldFormatInfo korean = {.dayStyle = static_cast<FLDayStyle>(3), .calendar = 5};
  const std::optional<FLDateTexts> texts = FLDateTextsOf(kFriday5March2021, korean);
  // An empty day is a result and not a failure, so the texts as a whole must be present.
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(texts->day, u"");
}

TEST(TimeFormat, FollowsItsClockAndItsStyles) {
  using enum FLTimePartStyle;
  constexpr CKSeconds kAfternoon = CKTimeToSeconds(13, 5, 9);
  EXPECT_EQ(FormatTime(kAfternoon, {.twentyFourHours = true, .secondStyle = kNone}), u"13:05");
  // The blank before the 1 pads the hour to two places. As the minutes are hidden, the hour
  // separator leads straight to the seconds.
  EXPECT_EQ(FormatTime(kAfternoon, {.hourStyle = kLeadingBlank,
                                    .minuteStyle = kNone,
                                    .amPmAfter = false,
                                    .hourSeparator = u"h",
                                    .pmText = u"pm"}),
            u"pm 1h09");
  // A full day of seconds lies one past the last second and wraps round to midnight.
  EXPECT_EQ(FormatTime(kSecondsPerDay, {}), u"12:00:00 AM");
}

TEST(DateTimeFormat, OrdersItsHalves) {
  using enum FLDateTimeOrder;
  const auto text = [](FLDateTimeOrder order, CKSeconds seconds) {
    KStringW result;
    EXPECT_EQ(FormatDateTime({kFriday5March2021, seconds}, {.dateTimeOrder = order}, result), kOk);
    return ToUtf8(result);
  };
  EXPECT_EQ(text(kTimeThenDate, 0), "12:00:00 AM  21-03-05");
  EXPECT_EQ(text(kDateOnly, 0), "21-03-05");
  EXPECT_EQ(text(kTimeOnly, 0), "12:00:00 AM");
  // A null time drops its half together with the blanks between the halves.
  EXPECT_EQ(text(kDateThenTime, kNullTime), "21-03-05");
}

TEST(HostFormats, ReachTheConversionFunctions) {
  FLCommonFieldFormatInfo formats;
  formats.currency = {.thousandsSeparator = u".",
                      .decimalSeparator = u",",
                      .currencySymbol = u"kr",
                      .decimals = 0,
                      .hideSymbolWithoutArguments = true,
                      .symbolMode = FLCurrencySymbolMode::kFloating};
  formats.boolean.style = FLBooleanStyle::kYesOrNo;
  MemoryHost host;
  // The formats go in when the host is set up, before any formula runs.
  ASSERT_EQ(host.Initialize(formats), kOk);

  // The plain number keeps the default separators, while the currency value takes those set above.
  // Its symbol is missing because the conversion has no arguments.
  EXPECT_EQ(Outcome(host, "1234 & ' ' & $1234 & ' ' & True"), "string:1,234.00 1.234 Yes");
  // The comma and the point of the picture only mark places; the separators printed are those of
  // the host. With arguments given, the symbol appears.
  EXPECT_EQ(Outcome(host, "ToText($1234.5, '#,###.0', 1)"), "string:kr1.234,5");
  // The host's separators and symbol are understood in either case of letters, and the dollar sign
  // is accepted as well: -1234.5 + 1 is -1233.5.
  EXPECT_EQ(Outcome(host, "ToNumber('-1.234,5 KR') + ToNumber('$1')"), "number:-1233.5");
  EXPECT_EQ(Outcome(host, "ToWords($2)"), "string:two");
}

TEST(HostFormats, FailTheRunWithAnUnknownStyle) {
  FLCommonFieldFormatInfo formats;
  formats.boolean.style = static_cast<FLBooleanStyle>(5);
  formats.date.dayStyle = static_cast<FLDayStyle>(3);
  MemoryHost host;
  // Setting up the host does not check the styles. The errors come from the conversions that use
  // them, with a code for each type.
  ASSERT_EQ(host.Initialize(formats), kOk);

  EXPECT_EQ(Outcome(host, "ToText(True)"), "error:30020");
  EXPECT_EQ(Outcome(host, "ToText(#2021-03-05#)"), "error:30018");
}

TEST(FormulaLiteral, SpellsEachTypeOfValue) {
  using enum FLLiteralSyntax;
  const auto literal = [](DbValueType type, auto value, FLLiteralSyntax syntax = kTessera) {
    // The value is passed by address, so its C++ type has to be the one that the database type
    // stands for. A missing result is shown as none.
    return ToUtf8(FormatHostValueAsFormulaLiteral(type, &value, syntax).value_or(u"none"));
  };
  EXPECT_EQ(literal(kDbBoolean, std::int16_t{1}), "True");
  EXPECT_EQ(literal(kDbInt16, std::int16_t{-1234}), "-1234.00");
  // Numbers and currency are held at a hundred times their value and are divided here; the 16-bit
  // integer above is not scaled.
  EXPECT_EQ(literal(kDbNumber, 123456.789), "1234.56789");
  EXPECT_EQ(literal(kDbCurrency, -150.0, kTesseraConversions), "-1.50");
  EXPECT_EQ(literal(kDbCurrency, -150.0, kBasic), "CCur (-1.50)");
  EXPECT_EQ(literal(kDbDate, kFriday5March2021), "Date (2021, 03, 05)");
  EXPECT_EQ(literal(kDbDate, kNullDate, kBasic), "CDate (0, 0, 0)");
  EXPECT_EQ(literal(kDbTime, CKTimeToSeconds(1, 2, 3), kTesseraConversions), "CTime (1, 02, 03)");
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The hour is padded here, unlike in the
  // literal for a time alone, and a null date is spelled as three zeros.
  EXPECT_EQ(literal(kDbDateTime, CKDateTime{kNullDate, 3723}), "DateTime (0, 0, 0, 01, 02, 03)");
  EXPECT_EQ(literal(kDbBlob, 0), "none");
  EXPECT_EQ(FormatHostValueAsFormulaLiteral(kDbString, u"text", kBasic), u"text");
  // A null pointer gives an empty text, which differs from the missing result for a type that has
  // no literal.
  EXPECT_EQ(FormatHostValueAsFormulaLiteral(kDbNumber, nullptr, kBasic), u"");
}

}  // namespace
}  // namespace tsdb

// The named numbers with which a formatting formula chooses among the host's settings.

#include "formula/runtime/builtins/builtin.h"

namespace tsdb {
namespace {

using namespace builtin;

// Pairs each function id with a formula-visible name and the fixed number that name stands for,
// grouped by the setting that the number selects. The numbers have meaning only within their own
// setting: 1 is tsLeftAligned, tsSingleLine and tsLongYear alike, so a number cannot be traced
// back to one name. Two names may also share a number inside a group, as tsDefaultVerAligned and
// tsTopAligned are both 6. The whole table is built at compile time, and no row has a function to
// run. The rows reach the rest of the program only through the span returned at the end.
constexpr FLBuiltIn kRows[] = {
    // Alignment.
    Constant(kDefaultHorAligned, u"tsDefaultHorAligned", 0),
    Constant(kLeftAligned, u"tsLeftAligned", 1),
    Constant(kRightAligned, u"tsRightAligned", 3),
    Constant(kCenteredHorizontally, u"tsCenteredHorizontally", 2),
    Constant(kJustified, u"tsJustified", 4),
    Constant(kDefaultVerAligned, u"tsDefaultVerAligned", 6),
    Constant(kTopAligned, u"tsTopAligned", 6),
    Constant(kBottomAligned, u"tsBottomAligned", 8),
    Constant(kCenteredVertically, u"tsCenteredVertically", 7),

    // Borders.
    Constant(kNoLine, u"tsNoLine", 0),
    Constant(kSingleLine, u"tsSingleLine", 1),
    Constant(kDoubleLine, u"tsDoubleLine", 2),
    Constant(kDashedLine, u"tsDashedLine", 3),
    Constant(kDottedLine, u"tsDottedLine", 4),

    // The halves of a date-time.
    Constant(kDateThenTime, u"tsDateThenTime", 0),
    Constant(kTimeThenDate, u"tsTimeThenDate", 1),
    Constant(kDateOnly, u"tsDateOnly", 2),
    Constant(kTimeOnly, u"tsTimeOnly", 3),

    // The order of a date.
    Constant(kYearMonthDay, u"tsYearMonthDay", 0),
    Constant(kMonthDayYear, u"tsMonthDayYear", 2),
    Constant(kDayMonthYear, u"tsDayMonthYear", 1),

    // Years.
    Constant(kShortYear, u"tsShortYear", 0),
    Constant(kLongYear, u"tsLongYear", 1),
    Constant(kNoYear, u"tsNoYear", 2),

    // Months.
    Constant(kNumericMonth, u"tsNumericMonth", 0),
    Constant(kLeadingZeroMonth, u"tsLeadingZeroMonth", 1),
    Constant(kShortMonth, u"tsShortMonth", 2),
    Constant(kLongMonth, u"tsLongMonth", 3),
    Constant(kNoMonth, u"tsNoMonth", 4),

    // Days.
    Constant(kNumericDay, u"tsNumericDay", 0),
    Constant(kLeadingZeroDay, u"tsLeadingZeroDay", 1),
    Constant(kNoDay, u"tsNoDay", 2),
    Constant(kNoLeadingDay, u"tsNoLeadingDay", 2),
    Constant(kShortLeadingDay, u"tsShortLeadingDay", 0),
    Constant(kLongLeadingDay, u"tsLongLeadingDay", 1),

    // Where a date format comes from.
    Constant(kWindowsLong, u"tsWindowsLong", 0),
    Constant(kWindowsShort, u"tsWindowsShort", 1),
    Constant(kCustom, u"tsCustom", 2),

    // The clock.
    Constant(kTwelveHour, u"tsTwelveHour", 0),
    Constant(kTwentyFourHour, u"tsTwentyFourHour", 1),
    Constant(kAMPMBefore, u"tsAMPMBefore", 0),
    Constant(kAMPMAfter, u"tsAMPMAfter", 1),

    // Hours, minutes and seconds.
    Constant(kNoHour, u"tsNoHour", 2),
    Constant(kLeadingZeroHour, u"tsLeadingZeroHour", 0),
    Constant(kNumericHour, u"tsNumericHour", 1),
    Constant(kNoMinute, u"tsNoMinute", 2),
    Constant(kLeadingZeroMinute, u"tsLeadingZeroMinute", 0),
    Constant(kNumericMinute, u"tsNumericMinute", 1),
    Constant(kNoSecond, u"tsNoSecond", 2),
    Constant(kLeadingZeroSecond, u"tsLeadingZeroSecond", 0),
    Constant(kNumericSecond, u"tsNumericSecond", 1),

    // Booleans.
    Constant(kTrueOrFalse, u"tsTrueOrFalse", 0),
    Constant(kTOrF, u"tsTOrF", 1),
    Constant(kYesOrNo, u"tsYesOrNo", 2),
    Constant(kYOrN, u"tsYOrN", 3),
    Constant(kOneOrZero, u"tsOneOrZero", 4),

    // Negative numbers.
    Constant(kNoNegativeSign, u"tsNoNegativeSign", 0),
    Constant(kLeadingMinus, u"tsLeadingMinus", 1),
    Constant(kTrailingMinus, u"tsTrailingMinus", 2),
    Constant(kBracketedNegatives, u"tsBracketedNegatives", 3),

    // The place of the currency symbol.
    Constant(kLeadingCurrencyInsideNegative, u"tsLeadingCurrencyInsideNegative", 1),
    Constant(kLeadingCurrencyOutsideNegative, u"tsLeadingCurrencyOutsideNegative", 0),
    Constant(kTrailingCurrencyInsideNegative, u"tsTrailingCurrencyInsideNegative", 3),
    Constant(kTrailingCurrencyOutsideNegative, u"tsTrailingCurrencyOutsideNegative", 2),

    // Whether there is one, and whether it floats.
    Constant(kNoCurrencySymbol, u"tsNoCurrencySymbol", 0),
    Constant(kFixedCurrencySymbol, u"tsFixedCurrencySymbol", 1),
    Constant(kFloatingCurrencySymbol, u"tsFloatingCurrencySymbol", 2),

    // How a text is read.
    Constant(kUninterpretedText, u"tsUninterpretedText", 0).OnlyWithPrefix(),
    Constant(kRTFText, u"tsRTFText", 1).OnlyWithPrefix(),
    Constant(kHTMLText, u"tsHTMLText", 2).OnlyWithPrefix(),

    // The day of the week.
    Constant(kShortDayOfWeek, u"tsShortDayOfWeek", 0),
    Constant(kLongDayOfWeek, u"tsLongDayOfWeek", 1),
    Constant(kNoDayOfWeek, u"tsNoDayOfWeek", 2),
    Constant(kLeadingDayOfWeek, u"tsLeadingDayOfWeek", 0),
    Constant(kTrailingDayOfWeek, u"tsTrailingDayOfWeek", 1),

    // What encloses it.
    Constant(kDayOfWeekNotEnclosed, u"tsDayOfWeekNotEnclosed", 0).OnlyWithPrefix(),
    Constant(kDayOfWeekInParentheses, u"tsDayOfWeekInParentheses", 1).OnlyWithPrefix(),
    Constant(kDayOfWeekInFWParentheses, u"tsDayOfWeekInFWParentheses", 2).OnlyWithPrefix(),
    Constant(kDayOfWeekInSquareBrackets, u"tsDayOfWeekInSquareBrackets", 3).OnlyWithPrefix(),
    Constant(kDayOfWeekInFWSquareBrackets, u"tsDayOfWeekInFWSquareBrackets", 4).OnlyWithPrefix(),

    // Eras and calendars.
    Constant(kShortEra, u"tsShortEra", 0),
    Constant(kLongEra, u"tsLongEra", 1),
    Constant(kNoEra, u"tsNoEra", 2),
    Constant(kGregorianCalendar, u"tsGregorianCalendar", 1),
    Constant(kGregorianEnglishCalendar, u"tsGregorianEnglishCalendar", 2),
    Constant(kJapaneseCalendar, u"tsJapaneseCalendar", 3),

    // Font styles.
    Constant(kRegular, u"tsRegular", 0).OnlyWithPrefix(),
    Constant(kBold, u"tsBold", 1).OnlyWithPrefix(),
    Constant(kItalic, u"tsItalic", 2).OnlyWithPrefix(),
    Constant(kBoldItalic, u"tsBoldItalic", 3).OnlyWithPrefix(),
};

}  // namespace

// Hands out a view, not a copy. The table has static storage, so the span stays valid for the life
// of the program, and its length comes from the array, so a new row needs no change here. Keep the
// number of an existing row when rows are moved: the rows are not sorted by number, as
// tsRightAligned (3) stands before tsCenteredHorizontally (2), and tsMonthDayYear (2) before
// tsDayMonthYear (1). The position of a row therefore says nothing about its value.
std::span<const FLBuiltIn> FLFormatConstantBuiltIns() { return kRows; }

}  // namespace tsdb

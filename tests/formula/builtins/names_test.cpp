/*
 * Pins down the table of built-in functions: which names each syntax knows, the id behind a name
 * and how far a call may be folded. The lists are plain text in which names and ids alternate;
 * ExpectNames reads them and looks each name up in both syntaxes through IdOf. The first test also
 * compares the number of listed names with the number in the table, so an extra name on either
 * side shows up. The second goes through the ids instead. A change to a name, an id or a folding
 * in the table has to be made here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "formula/runtime/builtins/builtin.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

// Stored formulas use these names. Each is followed by its id.
constexpr char kCommonNames[] =
    "BeforeReadingRecords 0 WhileReadingRecords 1 WhilePrintingRecords 2 EvaluateAfter 3 "
    "PreviousIsNull 6 IsNull 7 NextIsNull 8 InRepeatedGroupHeader 9 OnFirstRecord 10 "
    "OnLastRecord 11 DrillDownGroupLevel 12 Remainder 13 Abs 14 Int 15 Sgn 16 tsPi 17 Sin 18 "
    "Cos 19 Tan 20 Atn 21 Sqr 22 Exp 23 Log 24 Rnd 25 Roman 26 DDB 27 FV 28 IPmt 29 IRR 30 "
    "MIRR 31 NPer 32 NPV 33 Pmt 34 PPmt 35 PV 36 Rate 37 SLN 38 DB 39 Effect 40 Nominal 41 "
    "CUMIPMT 42 CUMPRINC 43 FVSchedule 44 IntRate 45 CoupDayBS 46 CoupDaysNC 47 CoupDays 48 "
    "CoupNCD 49 CoupPCD 50 CoupNum 51 DollarFR 52 DollarDE 53 ISPMT 54 XIRR 55 XNPV 56 DISC 57 "
    "TBillEq 58 TBillPrice 59 TBillYield 60 ACCRINT 61 ACCRINTM 62 DAYS360 63 Received 64 "
    "Duration 65 MDuration 66 Price 67 PriceDisc 68 PriceMat 69 Yield 70 YieldDisc 71 YieldMat 72 "
    "YearFrac 73 AmorLINC 74 AmorDEGRC 75 VDB 76 OddFPrice 77 OddFYield 78 OddLPrice 79 "
    "OddLYield 80 SYD 81 Choose 82 IIf 83 Switch 84 MakeArray 85 Round 86 Truncate 87 Fix 87 "
    "HasLowerBound 88 HasUpperBound 89 IncludesLowerBound 90 IncludesUpperBound 91 Sum 92 "
    "Average 93 StdDev 94 PopulationStdDev 95 Variance 96 PopulationVariance 97 Maximum 98 "
    "Minimum 99 Count 100 DistinctCount 101 Correlation 102 Covariance 103 WeightedAverage 104 "
    "Median 105 PthPercentile 106 NthLargest 107 NthSmallest 108 Mode 109 NthMostFrequent 110 "
    "PercentOfSum 111 PercentOfAverage 112 PercentOfMaximum 113 PercentOfMinimum 114 "
    "PercentOfCount 115 PercentOfDistinctCount 116 CDate 117 DateValue 117 CTime 118 "
    "TimeValue 118 CDateTime 119 DateTimeValue 119 IsDate 120 IsTime 121 IsDateTime 122 "
    "MonthName 123 WeekdayName 124 DateAdd 125 DateDiff 126 DatePart 127 DateSerial 128 "
    "TimeSerial 129 Timer 130 tsUseSystem 131 tsSunday 132 tsMonday 133 tsTuesday 134 "
    "tsWednesday 135 tsThursday 136 tsFriday 137 tsSaturday 138 tsFirstJan1 139 "
    "tsFirstFourDays 140 tsFirstFullWeek 141 Hour 142 Minute 143 Second 144 CurrentTime 145 "
    "PrintTime 145 CurrentDate 146 Today 146 PrintDate 146 CurrentDateTime 147 Year 148 Month 149 "
    "Day 150 DayOfWeek 151 Weekday 151 Length 152 Len 152 TrimLeft 153 LTrim 153 TrimRight 154 "
    "RTrim 154 UpperCase 155 UCase 155 LowerCase 156 LCase 156 ProperCase 157 IsNumeric 158 "
    "NumericText 158 ToNumber 159 CDbl 159 CCur 160 ToText 161 CStr 161 CBool 162 ToWords 163 "
    "ReplicateString 164 Mid 165 InStr 166 Space 167 StrCmp 168 Trim 169 Left 170 Right 171 "
    "Filter 172 Replace 173 Join 174 Split 175 UBound 176 InStrRev 177 StrReverse 178 Val 179 "
    "Chr 180 ChrW 181 Asc 182 AscW 183 NextNBusinessDays 184 IsBusinessDay 185 "
    "WeekToDateFromSun 186 MonthToDate 187 YearToDate 188 Last7Days 189 Last4WeeksToSun 190 "
    "LastFullWeek 191 LastFullMonth 192 AllDatesToToday 193 AllDatesToYesterday 194 "
    "AllDatesFromToday 195 AllDatesFromTomorrow 196 Aged0To30Days 197 Aged31To60Days 198 "
    "Aged61To90Days 199 Over90Days 200 Next30Days 201 Next31To60Days 202 Next61To90Days 203 "
    "Next91To365Days 204 Calendar1stQtr 205 Calendar2ndQtr 206 Calendar3rdQtr 207 "
    "Calendar4thQtr 208 Calendar1stHalf 209 Calendar2ndHalf 210 LastYearMTD 211 LastYearYTD 212 "
    "tsBlack 213 tsMaroon 214 tsGreen 215 tsOlive 216 tsNavy 217 tsPurple 218 tsTeal 219 "
    "tsGray 220 tsSilver 221 tsRed 222 tsLime 223 tsYellow 224 tsBlue 225 tsFuchsia 226 "
    "tsAqua 227 tsWhite 228 tsNoColor 229 Color 230 RGB 230 tsDefaultHorAligned 231 "
    "tsLeftAligned 232 tsRightAligned 233 tsCenteredHorizontally 234 tsJustified 235 "
    "tsDefaultVerAligned 236 tsTopAligned 237 tsBottomAligned 238 tsCenteredVertically 239 "
    "tsNoLine 240 tsSingleLine 241 tsDoubleLine 242 tsDashedLine 243 tsDottedLine 244 "
    "tsDateThenTime 245 tsTimeThenDate 246 tsDateOnly 247 tsTimeOnly 248 tsYearMonthDay 249 "
    "tsMonthDayYear 250 tsDayMonthYear 251 tsShortYear 252 tsLongYear 253 tsNoYear 254 "
    "tsNumericMonth 255 tsLeadingZeroMonth 256 tsShortMonth 257 tsLongMonth 258 tsNoMonth 259 "
    "tsNumericDay 260 tsLeadingZeroDay 261 tsNoDay 262 tsNoLeadingDay 263 tsShortLeadingDay 264 "
    "tsLongLeadingDay 265 tsWindowsLong 266 tsWindowsShort 267 tsCustom 268 tsTwelveHour 269 "
    "tsTwentyFourHour 270 tsNoHour 271 tsLeadingZeroHour 272 tsNumericHour 273 tsNoMinute 274 "
    "tsLeadingZeroMinute 275 tsNumericMinute 276 tsNoSecond 277 tsLeadingZeroSecond 278 "
    "tsNumericSecond 279 tsAMPMBefore 280 tsAMPMAfter 281 tsTrueOrFalse 282 tsTOrF 283 "
    "tsYesOrNo 284 tsYOrN 285 tsOneOrZero 286 tsNoNegativeSign 287 tsLeadingMinus 288 "
    "tsTrailingMinus 289 tsBracketedNegatives 290 tsLeadingCurrencyInsideNegative 291 "
    "tsLeadingCurrencyOutsideNegative 292 tsTrailingCurrencyInsideNegative 293 "
    "tsTrailingCurrencyOutsideNegative 294 tsNoCurrencySymbol 295 tsFixedCurrencySymbol 296 "
    "tsFloatingCurrencySymbol 297 tsUninterpretedText 298 tsRTFText 299 tsHTMLText 300 "
    "tsShortDayOfWeek 301 tsLongDayOfWeek 302 tsNoDayOfWeek 303 tsLeadingDayOfWeek 304 "
    "tsTrailingDayOfWeek 305 tsDayOfWeekNotEnclosed 306 tsDayOfWeekInParentheses 307 "
    "tsDayOfWeekInFWParentheses 308 tsDayOfWeekInSquareBrackets 309 "
    "tsDayOfWeekInFWSquareBrackets 310 tsShortEra 311 tsLongEra 312 tsNoEra 313 "
    "tsGregorianCalendar 314 tsGregorianEnglishCalendar 315 tsJapaneseCalendar 316 tsRegular 317 "
    "tsBold 318 tsItalic 319 tsBoldItalic 320 DefaultAttribute 321 CurrentFieldValue 322 "
    "GridRowColumnValue 323 ModificationDate 324 ModificationTime 325 DataDate 326 DataTime 327 "
    "PageNumber 328 TotalPageCount 329 RecordNumber 330 GroupNumber 331 ReportTitle 332 "
    "ReportComments 333 GroupName 334 RecordSelection 335 GroupSelection 336 Filename 337 "
    "FileAuthor 338 FileCreationDate 339 PageNofM 340 IsAlertEnabled 341 IsAlertTriggered 342 "
    "AlertMessage 343 ";
// These names must be found under kTessera and be unknown under kBasic. From 213 on they are the
// names of kCommonNames without "ts", with the same ids: Black and tsBlack are both 213. Not every
// such name has a short form; tsBold, for one, does not, and adding one to the table would upset
// the total.
constexpr char kTesseraNames[] =
    "Previous 4 Next 5 Date 117 Time 118 DateTime 119 Black 213 Maroon 214 Green 215 Olive 216 "
    "Navy 217 Purple 218 Teal 219 Gray 220 Silver 221 Red 222 Lime 223 Yellow 224 Blue 225 "
    "Fuchsia 226 Aqua 227 White 228 NoColor 229 DefaultHorAligned 231 LeftAligned 232 "
    "RightAligned 233 CenteredHorizontally 234 Justified 235 DefaultVerAligned 236 TopAligned 237 "
    "BottomAligned 238 CenteredVertically 239 NoLine 240 SingleLine 241 DoubleLine 242 "
    "DashedLine 243 DottedLine 244 DateThenTime 245 TimeThenDate 246 DateOnly 247 TimeOnly 248 "
    "YearMonthDay 249 MonthDayYear 250 DayMonthYear 251 ShortYear 252 LongYear 253 NoYear 254 "
    "NumericMonth 255 LeadingZeroMonth 256 ShortMonth 257 LongMonth 258 NoMonth 259 "
    "NumericDay 260 LeadingZeroDay 261 NoDay 262 NoLeadingDay 263 ShortLeadingDay 264 "
    "LongLeadingDay 265 WindowsLong 266 WindowsShort 267 Custom 268 TwelveHour 269 "
    "TwentyFourHour 270 NoHour 271 LeadingZeroHour 272 NumericHour 273 NoMinute 274 "
    "LeadingZeroMinute 275 NumericMinute 276 NoSecond 277 LeadingZeroSecond 278 NumericSecond 279 "
    "AMPMBefore 280 AMPMAfter 281 TrueOrFalse 282 TOrF 283 YesOrNo 284 YOrN 285 OneOrZero 286 "
    "NoNegativeSign 287 LeadingMinus 288 TrailingMinus 289 BracketedNegatives 290 "
    "LeadingCurrencyInsideNegative 291 LeadingCurrencyOutsideNegative 292 "
    "TrailingCurrencyInsideNegative 293 TrailingCurrencyOutsideNegative 294 NoCurrencySymbol 295 "
    "FixedCurrencySymbol 296 FloatingCurrencySymbol 297 ShortDayOfWeek 301 LongDayOfWeek 302 "
    "NoDayOfWeek 303 LeadingDayOfWeek 304 TrailingDayOfWeek 305 ShortEra 311 LongEra 312 "
    "NoEra 313 GregorianCalendar 314 GregorianEnglishCalendar 315 JapaneseCalendar 316 ";
// The counterpart for kBasic: PreviousValue and NextValue share the ids 4 and 5 with Previous and
// Next of kTessera, and Array shares 85 with MakeArray, which both syntaxes know.
constexpr char kBasicNames[] = "PreviousValue 4 NextValue 5 Array 85";

// Gives -1 for an unknown name. Ids start at 0, so the callers can expect an absence in the same
// way as an id.
int IdOf(const std::string& name, FLSyntax syntax) {
  const FLBuiltIn* row = FLFindBuiltIn(FromUtf8(name), syntax);
  return row ? static_cast<int>(row->id) : -1;
}

// Answers how many names there are.
std::size_t ExpectNames(const char* list, bool inTessera, bool inBasic) {
  std::istringstream words(list);
  std::size_t count = 0;
  std::string name;
  // Reading stops when a name or a number can no longer be extracted, normally at the end of the
  // list. A malformed entry would stop it early as well, without a message here, but the count
  // would then fall short of the table's total.
  for (int id = 0; words >> name >> id; ++count) {
    // The kTessera lookup gets the name in capitals and the kBasic one gets it as listed, so a
    // match under kTessera also proves that letter case is ignored. The names have to stay ASCII,
    // as std::toupper is undefined for a negative char.
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    // Both syntaxes are asked about every name, whichever list it is from. "Previous" must give 4
    // here and -1 under kBasic, while "Array" must give -1 here and 85 there.
    EXPECT_EQ(IdOf(upper, FLSyntax::kTessera), inTessera ? id : -1) << name;
    EXPECT_EQ(IdOf(name, FLSyntax::kBasic), inBasic ? id : -1) << name;
  }
  return count;
}

TEST(BuiltInTable, HasEveryNameInAnyLetterCaseAndNoOther) {
  // A common name counts once although it is looked up twice. Aliases count separately: Truncate
  // and Fix are two names for the id 87.
  const std::size_t expected = ExpectNames(kCommonNames, true, true) +
                               ExpectNames(kTesseraNames, true, false) +
                               ExpectNames(kBasicNames, false, true);
  std::size_t names = 0;
  for (int id = 0; id < kFunctionIdCount; ++id) {
    const FLBuiltIn* row = FLFindBuiltIn(static_cast<FLFunctionId>(id));
    // An id without a row is passed over here, as this test counts names; the next test is the one
    // that insists on the rows.
    if (!row) continue;
    // Unused places in names are empty and must not count. For the id 117, CDate and DateValue are
    // common to both syntaxes and Date is added for kTessera, which makes three.
    for (const std::u16string_view name : row->names) names += !name.empty();
    names += !row->tesseraName.empty() + !row->basicName.empty();
  }
  // The lookups prove that the listed names exist, and equal totals prove that the table has no
  // name beyond them.
  EXPECT_EQ(names, expected);
}

TEST(BuiltInTable, HasARowForEveryIdAndFoldsOnlyWhatCannotChange) {
  // States the expected folding by ranges of ids, apart from the table, so a row that changes its
  // folding fails until the range is changed as well.
  const auto foldingOf = [](int id) {
    const auto in = [id](int first, int last) { return id >= first && id <= last; };
    // These depend on the moment of the report: Timer, the current date and time, and the ranges
    // around today. None of them lies in a range below, so the order of the two checks does not
    // matter.
    if (id == 130 || in(145, 147) || in(186, 212)) return FLFolding::kWithClock;
    // The gaps count as much as the ranges. Rnd, 25, is left out because its result may differ
    // from call to call, and so are the business day functions, 184 and 185, which need the host's
    // calendar. Names such as tsPi, 17, and tsSunday, 132, also end up with kNever. 230, Color and
    // RGB, stands alone among names that are not folded.
    const bool always = in(13, 16) || in(18, 24) || in(26, 84) || in(86, 101) || in(117, 129) ||
                        in(142, 144) || in(148, 183) || id == 230;
    return always ? FLFolding::kAlways : FLFolding::kNever;
  };
  // The bound is inclusive, so kUserFunction needs a row of its own too.
  for (int id = 0; id <= static_cast<int>(FLFunctionId::kUserFunction); ++id) {
    const FLBuiltIn* row = FLFindBuiltIn(static_cast<FLFunctionId>(id));
    // Stops the test at the first missing row, since the checks below go through the pointer.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->folding, foldingOf(id)) << id;
    // A row needs at least one of the three; otherwise its name would be found with nothing behind
    // it to give a value.
    EXPECT_TRUE(row->run || row->check || row->constant) << id;
  }
}

}  // namespace
}  // namespace tsdb

#include <cmath>
#include <limits>

#include "formula/runtime/scaled_numbers.h"
#include "formula/runtime/stack_value.h"
#include "runtime_fixture.h"

namespace tsdb {
namespace {

using Operators = RuntimeTest;

TEST_F(Operators, WholeDivisionAndModRoundTheirOperandsFirst) {
  Expect({{"7 \\ 2", "number:3"},
          {"7.5 \\ 2", "number:4"},
          {"-7 mod 2", "number:-1"},
          {"$7.5 mod 2.5", "currency:2"},
          {"$7 \\ $2", "number:3"},
          {"50 % 200", "number:25"},
          {"7 \\ 0.4", "error:29314"},
          {"7 mod 0.4", "error:29314"},
          {"1 / 0", "error:29314"},
          {"1 % 0", "error:29314"},
          {"10 ^ 400", "error:29313"},
          {"(-8) ^ 0.5", "error:29313"}});
}

TEST_F(Operators, NumbersAreComparedToFifteenDigits) {
  ExpectTrue({"1 / 3 * 3 = 1", "1 + 10 ^ (-15) = 1", "1 + 10 ^ (-14) > 1",
              "10 ^ (-300) = 10 ^ (-300)", "10 ^ (-300) > 0", "1 + 10 ^ (-15) in 0 to 1",
              "1 + 10 ^ (-15) in [2, 1]"});
}

TEST(CompareNumbers, ItsShortcutAgreesWithRoundingBothSides) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double a : {1.0, -9.999999999999995, 100.0, 1.234567890123455e-200, 1e308, 1e-310}) {
    double b = a;
    for (int step = 0; step < 2000; ++step, b = std::nextafter(b, kInfinity)) {
      ASSERT_EQ(CompareNumbers(a, b), RoundToSignificantDigits(a) <=> RoundToSignificantDigits(b));
    }
  }
  EXPECT_TRUE(CompareNumbers(kInfinity, kInfinity) == 0);
  EXPECT_TRUE(CompareNumbers(kInfinity, 1e308) > 0);
  EXPECT_EQ(RoundToSignificantDigits(1e-300), 1e-300);
}

TEST_F(Operators, DatesMoveByWholeDaysWithinTheYears1To9999) {
  Expect({{"{Feb28} + 2", "date:2004-03-01"},
          {"{Jan1} - 1", "date:2003-12-31"},
          {"{Jan1} - 731582", "date:0001-01-01"},
          {"{Jan1} - 731583", "error:29315"},
          {"{Jan1} + 2920478", "date:9999-12-31"},
          {"{Jan1} + 2920479", "error:29315"},
          {"{Jan1} + 1.5", "error:29318"},
          {"{Jan1} + 3659635", "error:29318"},
          {"{Jan1} + 4294967297", "error:29318"},
          {"{NoDate} + 1", "date:null"},
          {"{Feb28} - {Jan1}", "number:58"},
          {"{Feb28} - {NoDate}", "number:0"}});
}

TEST_F(Operators, TimesWrapAroundMidnight) {
  Expect({{"{11pm} + 3630", "time:00:00:30"},
          {"{1am} - 3601", "time:23:59:59"},
          {"{1am} + 2147483647", "time:04:14:07"},
          {"{1am} + 0.5", "error:29313"},
          {"{NoTime} + 1", "time:null"},
          {"{11pm} - {1am}", "number:79200"},
          {"{1am} - {11pm}", "number:7200"},
          {"{1am} - {NoTime}", "number:0"}});
}

TEST_F(Operators, DateTimesMoveToTheNearestSecond) {
  Expect({{"#1/1/2004# + 17 / 24", "datetime:2004-01-01 17:00:00"},
          {"#1/1/2004# - 17 / 24", "datetime:2003-12-31 07:00:00"},
          {"{Jan1} + {11pm} + 1.25", "datetime:2004-01-03 05:00:00"},
          {"{NoDate} + {11pm} + 1.25", "datetime:null 05:00:00"},
          {"{Jan1} + {NoTime} + 1.25", "datetime:2004-01-02 null"},
          {"#12/31/9999# + 1", "error:29315"},
          {"#1/1/2004# + 10 ^ 30", "error:29315"},
          {"#1/3/2004 6:00# - #1/1/2004#", "number:2.25"},
          {"{Jan1} + {NoTime} - #1/1/2000#", "number:0"}});
}

TEST_F(Operators, StringComparisonsFollowTheCaseOfTheRun) {
  host_.AddField(u"s", kDbString, {MemoryValue::Text(u"Abc  ")});
  const struct {
    const char16_t* formula;
    bool withCase;
    bool withoutCase;
  } cases[] = {
      {u"{s} = 'Abc'", true, true},
      {u"{s} = 'abc'", false, true},
      {u"{s} < 'aba'", true, false},
      {u"{s} like 'Abc'", false, false},
      {u"{s} like ['x', 'a?c*']", false, true},
      {u"{s} startsWith 'ab'", false, true},
      {u"{s} in 'aa' to 'ac'", false, true},
      {u"{s} in 'xAbc  x'", true, true},
      {u"{s} in 'xabc  x'", false, false},
  };
  for (const auto& c : cases) {
    MemoryFormula& formula = host_.AddFormula(u"f", c.formula);
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(Outcome(formula, true) == "boolean:true", c.withCase);
    EXPECT_EQ(Outcome(formula, false) == "boolean:true", c.withoutCase);
  }
}

TEST_F(Operators, ValuesLieBelowInOrAboveRanges) {
  ExpectTrue({"5 < (10 to 20)", "10 < (10 _to 20)", "not (10 < (10 to 20))", "20 > (10 to_ 20)",
              "15 in 20 to 10", "not (25 in 20 to 10)", "10 in 20 _to 10", "not (20 in 20 _to 10)",
              "not (10 ^ 99 > (upFrom 1))", "-5 in upTo_ 0", "$7 in [1 to 2, 6 to 8]",
              "not (5 in [1 to 2, 6 to 8])", "7 in [7, 1 to 2]", "{1am} < ({11pm} to {11pm})",
              "{Jan1} in {NoDate} to {Feb28}", "{Feb28} in {Jan1} to {NoDate}"});
}

TEST_F(Operators, ARangeOfDatesCoversItsWholeDays) {
  ExpectTrue({"#2/28/2004 23:59:59# in {Jan1} to {Feb28}", "#1/1/2004# in {Jan1} to {Feb28}",
              "not (#2/28/2004# in {Jan1} to_ {Feb28})",
              "not (#1/1/2004 23:59:59# in {Jan1} _to {Feb28})",
              "#1/1/2004 12:00# in [{Feb28}, {Jan1}]", "#1/1/1900# in upTo {Jan1}",
              "#2/28/2004 18:00# in #1/1/2004# to {Feb28}"});
}

TEST(StackValue, RangesCompareByTheirStartsAndEnds) {
  const auto range = [](double lower, double upper, FLRangeBits bits) {
    return FLStackValue::Range(FLStackValue::Scaled(lower), FLStackValue::Scaled(upper), bits);
  };
  const FLStackValue closed = range(1, 5, kBothIncluded);
  const struct {
    FLStackValue other;
    bool equal, startsEarlier, endsLater;
  } cases[] = {
      {range(5, 1, kBothIncluded), true, false, false},
      {range(1, 5, 0), false, true, true},
      {range(2, 9, kBothIncluded), false, true, false},
      {range(0, 4, kBothIncluded | kNoLowerBound), false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(closed.CompareTo(FLComparison::kEqual, c.other, true), c.equal);
    EXPECT_EQ(closed.CompareTo(FLComparison::kLess, c.other, true), c.startsEarlier);
    EXPECT_EQ(closed.CompareTo(FLComparison::kGreater, c.other, true), c.endsLater);
  }
  EXPECT_FALSE(FLStackValue::Date(1).CompareTo(FLComparison::kIn, closed, true).has_value());

  FLStackValue reversed = range(5, 1, kLowerIncluded);
  reversed.NormalizeRange(true);
  EXPECT_EQ(reversed.lower().scaled(), 1);
  EXPECT_EQ(reversed.rangeBits(), kUpperIncluded);
}

TEST_F(Operators, SubscriptsOfValuesAndOfVariablesAgree) {
  const Case strings[] = {
      {"[1]", "string:a"},         {"[-1]", "string:d"},
      {"[2.5]", "string:c"},       {"[5]", "string:"},
      {"[0]", "error:29320"},      {"[-5]", "error:29320"},
      {"[65535]", "error:29320"},  {"[4294967297]", "error:29320"},
      {"[2 to 3]", "string:bc"},   {"[2 _to 3]", "string:c"},
      {"[2 to_ 3]", "string:b"},   {"[3 to 2]", "string:bc"},
      {"[3 _to 1]", "string:ab"},  {"[upFrom 3]", "string:cd"},
      {"[upFrom 9]", "string:"},   {"[upTo_ -1]", "string:abc"},
      {"[0 to 2]", "error:29320"},
  };
  for (const Case& c : strings) {
    Expect({{"'abcd'" + c.formula, c.outcome},
            {"local stringVar s := 'abcd'; s" + c.formula, c.outcome}});
  }

  const Case arrays[] = {
      {"[2.5]", "number:30"},           {"[-3]", "number:10"},
      {"[0]", "error:29321"},           {"[4]", "error:29321"},
      {"[4294967297]", "error:29321"},  {"[3 to 3][1]", "number:30"},
      {"[upFrom 2][1]", "number:20"},   {"[upTo 2][-1]", "number:20"},
      {"[2 _to_ 3][1]", "error:29321"}, {"[2 to 4][1]", "error:29321"},
  };
  for (const Case& c : arrays) {
    Expect({{"[10, 20, 30]" + c.formula, c.outcome},
            {"local numberVar array a := [10, 20, 30]; a" + c.formula, c.outcome}});
  }
}

TEST_F(Operators, StringsAndArraysStopAtTheirLimits) {
  host_.AddField(u"Long", kDbMemo,
                 {MemoryValue::Text(std::u16string_view(std::u16string(65533, u'x')))});
  const std::string arrays = "local numberVar array a; local numberVar array b; redim a[600]; ";
  Expect({{"({Long} + 'y')[-1]", "string:y"},
          {"{Long} & 'yz'", "error:29319"},
          {arrays + "redim b[400]; b[400] := 7; (a + b)[1000]", "number:7"},
          {arrays + "redim b[401]; (a + b)[1]", "error:29353"}});
}

}  // namespace
}  // namespace tsdb

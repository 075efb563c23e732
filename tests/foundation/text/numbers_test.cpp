#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/text/number_format.h"
#include "foundation/text/number_parse.h"

namespace tsdb {
namespace {

TEST(NumberFormat, PadsIntegers) {
  EXPECT_EQ(CKStrFormatShort(-5, true, 3), u"-05");
  EXPECT_EQ(CKStrFormatWord(65535, false, 6), u" 65535");
  EXPECT_EQ(CKStrFormatDWord(4294967295u, true, 2), u"4294967295");
  EXPECT_EQ(CKFormatIntWidth(INT32_MIN, 12), u" -2147483648");
  EXPECT_EQ(CKFormatIntWidth(7, -3), u"7  ");
}

TEST(NumberFormat, WritesFixedAndScientificForms) {
  const struct {
    double value;
    int decimals;
    std::u16string_view fixed, scientific;
  } cases[] = {
      {1234.5, 2, u"1234.50", u"1.23e+003"},
      {-2.5, 0, u"3", u"3e+000"},
      {0.0456, 3, u"0.046", u"4.560e-002"},
      {0.5, 1, u"0.5", u"5.0e-001"},
      {0.004, 2, u"0", u"4.00e-003"},
      {0, 2, u"0.00", u"0.00e-001"},
      {99.996, 2, u"100.00", u"1.00e+002"},
      {1234567890.1234567, 7, u"1234567890.1234600", u"1.2345679e+009"},
      {0.9999999999999999, 16, u"1.0000000000000000", u"1.0000000000000000e+000"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value);
    const UnsignedText fixed = CKStrFormatFixed(test.value, test.decimals, true);
    EXPECT_EQ(fixed.text.view(), test.fixed);
    EXPECT_EQ(fixed.negative, test.value < 0);
    EXPECT_EQ(CKStrFormatScientific(test.value, test.decimals, true).text.view(), test.scientific);
  }
  EXPECT_EQ(CKStrFormatFixed(-12345, 2, false).text, u"123.45");
  EXPECT_EQ(CKFormatDouble(1.5, 2, u',', true), u"1,50");
  EXPECT_EQ(CKDoubleToTextLocale(100, 6, false), u"100");
}

TEST(NumberFormat, RoundsToSignificantDigits) {
  KStringW digits = u"9999999999999999";
  int exponent = 3;
  CKRoundDigits15(digits, exponent);
  EXPECT_EQ(digits, u"10000000000000000");
  EXPECT_EQ(exponent, 4);

  EXPECT_EQ(CKRoundDouble15(-0.1 - 0.2), -0.3);
  EXPECT_EQ(CKRoundFloat7(1.2345678f), 1.234568f);
  for (const double extreme : {0.0, 1e-300, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(CKRoundDouble15(extreme), extreme);
  }
}

TEST(NumberParse, AnswersWhatItReadUpToAnError) {
  const struct {
    std::u16string_view text;
    double value;
    bool valid;
  } cases[] = {
      {u"  -12.50", -12.5, true}, {u".5", 0.5, true}, {u"5.", 5, true},   {u"12.5 ", 12.5, false},
      {u"1.2.3", 1.2, false},     {u"-", 0, false},   {u"- 1", 0, false}, {u"1e3", 1, false},
      {u"+1", 0, false},          {u"", 0, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    EXPECT_EQ(CKTextToDouble(test.text).value, test.value);
    EXPECT_EQ(CKTextToDouble(test.text).valid, test.valid);
  }
  EXPECT_EQ(CKParseNumber(u"1,5", u',').value, 1.5);
  EXPECT_NEAR(CKTextToDouble(u"0." + std::u16string(400, u'3')).value, 1.0 / 3, 1e-14);
  EXPECT_EQ(CKTextToInt(u" -12x"), -12);
  EXPECT_EQ(CKTextToInt(u"+99999999999999999999"), INT32_MAX);
}

}  // namespace
}  // namespace tsdb

/*
 * Checks how doubles become decimal digits and how those digits are printed. Show writes a number
 * as its digits and exponent, where the value is 0.digits times ten to the exponent: 123.456 to
 * two places is "12346e3".
 */
#include "platform/text/digits.h"

#include <gtest/gtest.h>

#include <limits>

namespace tsdb {
namespace {

std::string Show(const DecimalDigits& number) {
  return (number.negative ? "-" : "") + std::string(number.digits()) + "e" +
         std::to_string(number.exponent);
}

// The results fit a conversion to 17 significant digits before the rounding. 1.45 becomes
// 1.4500000000000000 and rounds up to 1.5, but 1.005 becomes 1.0049999999999999 and rounds down to
// 1.00.
TEST(Digits, RoundTiesAwayFromZero) {
  const struct {
    double value;
    int places;
    const char *fixed, *scientific;
  } cases[] = {
      {123.456, 2, "12346e3", "12e3"},
      {2.5, 0, "3e1", "3e1"},
      {-0.125, 2, "-13e0", "-13e0"},
      {1.45, 1, "15e1", "1e1"},
      {1.005, 2, "100e1", "10e1"},
      {99.996, 2, "10000e3", "10e3"},
      {0.0456, 3, "46e-1", "456e-1"},
      {0.005, 2, "1e-1", "50e-2"},
      {0.004, 2, "e-2", "40e-2"},
      {-1e-9, 2, "-e-2", "-10e-8"},
      {0, 2, "00e0", "00e0"},
      {0.1, 20, "10000000000000001000e0", "10000000000000001000e0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(FixedDigits(c.value, c.places)), c.fixed) << c.value;
    EXPECT_EQ(Show(ScientificDigits(c.value, c.places)), c.scientific) << c.value;
  }
}

TEST(Digits, SurviveTheExtremes) {
  using Limits = std::numeric_limits<double>;
  // The largest double has 309 digits before the point, so 509 means that the million places were
  // cut to 200.
  EXPECT_EQ(FixedDigits(Limits::max(), 1'000'000).count, 509u);
  EXPECT_EQ(Show(ScientificDigits(Limits::denorm_min(), 2)), "49e-323");
  EXPECT_EQ(FormatFixed(-Limits::infinity(), 2), "-inf");
  EXPECT_EQ(FormatGeneral(Limits::quiet_NaN(), 2), "nan");
}

TEST(Digits, PrintInFixedAndGeneralForm) {
  const struct {
    double value;
    int precision;
    const char *fixed, *general;
  } cases[] = {
      {0, 2, "0.00", "0"},
      {0.5, 0, "1", "0.5"},
      {0.4, 0, "0", "0.4"},
      {-0.001, 2, "-0.00", "-0.001"},
      {0.00001, 5, "0.00001", "1e-05"},
      {100, 3, "100.000", "100"},
      {999.5, 3, "999.500", "1e+03"},
      {-1234.5, 6, "-1234.500000", "-1234.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.precision), c.fixed);
    // The general form turns to an exponent after rounding: 999.5 to three digits is 1000, which
    // needs four. Precision 0 counts as 1.
    EXPECT_EQ(FormatGeneral(c.value, c.precision), c.general);
  }
}

}  // namespace
}  // namespace tsdb

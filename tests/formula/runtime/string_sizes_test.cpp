// The sizes that the string functions tell the host.

#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf8.h"
#include "support/formula/memory_host.h"
#include "support/formula/outcome.h"

namespace tsdb {
namespace {

TEST(StringFunctionSize, FollowsFromTheArguments) {
  const std::string variables =
      "local stringVar s := 'abcd'; local stringVar wide := Space(40); local numberVar n; "
      "local currencyVar c; local dateVar d; local timeVar t; local dateTimeVar dt; ";
  const struct {
    const char* call;
    int bytes;
  } cases[] = {
      {"Trim(s)", 10},
      {"Right(s, 10)", 22},
      {"Right(s, n)", 131070},
      {"Right(s, 10000000000)", 131070},
      {"Mid(s, 2, 2)", 6},
      {"Mid(s, 2, 9)", 8},
      {"Mid(s, 6)", 2},
      {"Mid(s, 2, n)", 131070},
      {"ReplicateString(s, 3)", 26},
      {"ReplicateString(s, 2000000000)", 131070},
      {"Replace(s, 'abc', '12345')", 14},
      {"Replace(s, 'ab', 'x')", 10},
      {"Replace(s, '', 'xyz')", 10},
      {"Replace(s, s, 'xyz')", 26},
      {"Split(s)[1]", 10},
      {"Chr(n)", 4},
      {"Roman(n)", 32},
      {"ToWords(n)", 1400},

      {"ToText(n)", 152},
      {"ToText(c)", 162},
      {"ToText(n, 1, '', '.')", 56},
      {"ToText(n, '#,##0.00')", 70},
      {"ToText(n, '#,##0', 0, ',')", 94},
      {"ToText(n, '0,0.00')", 82},  // 18 digits, each but the first after a separator
      {"ToText(n = 0)", 30},
      {"ToText(d)", 122},
      {"ToText(t)", 62},
      {"ToText(dt)", 182},
      {"ToText(d, 'dddd, MMMM d, yyyy')", 102},
      {"ToText(d, 'yyy')", 131070},
      {"ToText(t, 'h tt', 'morn', 'evening')", 22},
      // What the formula supplies may be longer than anything in the host's formats.
      {"ToText(n, 0, wide)", 482},
      {"ToText(n, '#,##0', 0, wide)", 442},
      {"ToText(n, '0.0', 1, '', '.')", 56},
      {"ToText(t, 'tt', wide)", 82},
      {"ToText(d, wide)", 502},
  };

  MemoryHost host;
  ASSERT_EQ(host.Initialize(), kOk);
  for (const auto& c : cases) {
    MemoryFormula& formula = host.AddFormula(u"@Sized", FromUtf8(variables + c.call));
    ASSERT_EQ(formula.Compile(), kOk) << c.call;
    EXPECT_EQ(formula.GetLength(), c.bytes) << c.call;
  }
}

TEST(StringFunctionSize, LeavesRoomForTheHostsOwnSeparators) {
  FLCommonFieldFormatInfo formats;
  formats.number.thousandsSeparator = u"___";
  MemoryHost host;
  ASSERT_EQ(host.Initialize(formats), kOk);
  EXPECT_EQ(Outcome(host, "local numberVar x := 99999999999999984; ToText(x, '#,##0.00') & '|'"),
            "string:100___000___000___000___000___000.00|");
}

}  // namespace
}  // namespace tsdb

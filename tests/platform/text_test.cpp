/*
 * Checks collation, case mapping, character classes, code page and UTF-8 conversion, and locale
 * formatting. Small helpers wrap the buffer calls and return strings, with "failed" standing for a
 * zero result where failure is expected in a table. The last test repeats a sample under several C
 * locales to show that the host's setting has no influence.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/system_kind.h"
#include "platform/text/characters.h"
#include "platform/text/code_page.h"
#include "platform/text/digits.h"
#include "platform/text/locale.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

// Lengths are passed explicitly, so the terminator takes no part in the comparison.
int Compare(const std::u16string& a, const std::u16string& b, DWORD flags = 0) {
  return CompareStringW(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size()));
}

std::u16string Upper(std::u16string text) {
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::u16string Lower(std::u16string text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// A length of -1 converts the terminator too, so the bytes can be used as a C string.
std::string Narrow(const char16_t* text) {
  char bytes[32];
  return WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, 32, nullptr, nullptr) ? bytes : "failed";
}

// The text that `call(out, capacity)` gives, or "failed".
template <typename Call>
std::string TextOf(Call call) {
  char16_t text[64];
  return call(text, 64) ? ToUtf8(text) : "failed";
}

std::string LocaleItem(LCID locale, LCTYPE item) {
  return TextOf([&](char16_t* out, int size) { return GetLocaleInfoW(locale, item, out, size); });
}

std::string Date(SYSTEMTIME date, const char16_t* picture, LCID locale = LOCALE_USER_DEFAULT,
                 DWORD flags = 0) {
  return TextOf([&](char16_t* out, int size) {
    return GetDateFormatW(locale, flags, &date, picture, out, size);
  });
}

std::string Time(WORD hour, const char16_t* picture) {
  // The date fields are zero, so formatting a time must not depend on a valid date.
  const SYSTEMTIME time{0, 0, 0, 0, hour, 5, 9, 0};
  return TextOf([&](char16_t* out, int size) {
    return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, picture, out, size);
  });
}

// The weekday is left at 0, so a formatter has to work out Thursday from the date.
constexpr SYSTEMTIME kThursday{2003, 1, 0, 2};

// Letters decide first, then accents, then case, and hyphens and apostrophes last: "co-op" comes
// before "Coop", which comes before "cope". Digits are compared one by one, so "10" comes before
// "2". Comparing every pair in both directions also catches an order that contradicts itself.
TEST(Collation, SortsAsADictionaryDoes) {
  const std::vector<std::u16string> ascending = {
      u"",     u"'",    u"-",    u" ",  u"\u00A0", u"\t",    u"!",     u".",     u"_",    u"~",
      u"+",    u"=",    u"1",    u"10", u"2",      u"a",     u"A",     u"á",     u"Á",    u"a b",
      u"ab",   u"aB",   u"Ab",   u"B",  u"coop",   u"coo-p", u"co'op", u"co-op", u"Coop", u"cope",
      u"cote", u"coté", u"côte", u"e",  u"é",      u"f",     u"z",     u"α",     u"я"};
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) {
      const int expected = i < j ? CSTR_LESS_THAN : i == j ? CSTR_EQUAL : CSTR_GREATER_THAN;
      EXPECT_EQ(Compare(ascending[i], ascending[j]), expected)
          << ToUtf8(ascending[i]) << " / " << ToUtf8(ascending[j]);
    }
  }
}

// Without case, ß equals SS and a letter with a combining accent equals the composed one. Accents,
// hyphens and a space at the end still count.
TEST(Collation, IgnoringCaseStillSeesAccentsAndHyphens) {
  const struct {
    const char16_t *a, *b;
    int order;
  } cases[] = {
      {u"Orders", u"ORDERS", CSTR_EQUAL},  {u"É", u"é", CSTR_EQUAL},
      {u"straße", u"STRASSE", CSTR_EQUAL}, {u"e\u0301", u"É", CSTR_EQUAL},
      {u"E", u"é", CSTR_LESS_THAN},        {u"a", u"A ", CSTR_LESS_THAN},
      {u"a-b", u"AB", CSTR_GREATER_THAN},  {u"é-b", u"ÉB", CSTR_GREATER_THAN},
  };
  for (const auto& c : cases) EXPECT_EQ(Compare(c.a, c.b, NORM_IGNORECASE), c.order) << ToUtf8(c.a);

  // The length of 2 hides the X, and -1 measures the other text by its terminator.
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, u"abX", 2, u"ab", -1), CSTR_EQUAL);
  // A null text is an error. The result 0 differs from all three orders, so it can't be mistaken
  // for "equal".
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, 0, u"a", -1), 0);
  // These functions return the sign of the order and not the CSTR values.
  EXPECT_EQ(StrCmpW(u"a", u"A"), -1);
  EXPECT_EQ(StrCmpIW(u"a", u"A"), 0);
  EXPECT_EQ(lstrcmpA("\xE9", "F"), -1);
}

// A sort goes wrong if a pair's order depends on whether the texts are pure ASCII.
TEST(Collation, OrdersAsciiTheSameInsideOtherText) {
  for (char16_t a = 1; a < 0x80; ++a) {
    for (char16_t b = 1; b < 0x80; ++b) {
      // The é is the same on both sides, so it must not change the result. It only makes the texts
      // non-ASCII.
      ASSERT_EQ(Compare({u'é', a, u'm'}, {u'é', b, u'm'}), Compare({a, u'm'}, {b, u'm'}))
          << int{a} << " / " << int{b};
    }
  }
}

// The mapping works in place and can't change the length, so ß stays as it is and doesn't become
// SS. The letters µ, ı and İ also stay.
TEST(Characters, CaseMapsOneUnitToOne) {
  EXPECT_EQ(Upper(u"az[éÿßµıя1"), u"AZ[ÉŸßµıЯ1");
  EXPECT_EQ(Lower(u"AZ@ÉŸİЯ1"), u"az@éÿİя1");

  char narrow[] = "a\xE9\xFF\x9A";
  CharUpperBuffA(narrow, 4);
  EXPECT_STREQ(narrow, "A\xC9\x9F\x8A");
}

TEST(Characters, HaveTheirClasses) {
  const struct {
    char16_t unit;
    int classes;
  } cases[] = {
      {u'a', C1_ALPHA | C1_LOWER | C1_XDIGIT},
      {u'G', C1_ALPHA | C1_UPPER},
      {u'7', C1_DIGIT | C1_XDIGIT},
      {u'_', C1_PUNCT},
      {u' ', C1_SPACE | C1_BLANK},
      {u'\t', C1_SPACE | C1_BLANK | C1_CNTRL},
      {u'\n', C1_SPACE | C1_CNTRL},
      {0, C1_CNTRL},
      {u'É', C1_ALPHA | C1_UPPER},
      {u'漢', C1_ALPHA},
      {u'£', C1_PUNCT},
      {u'\u00A0', C1_SPACE | C1_BLANK},
      {u'\u3000', C1_SPACE | C1_BLANK},
  };
  for (const auto& c : cases) {
    WORD classes = 0;
    ASSERT_TRUE(GetStringTypeW(CT_CTYPE1, &c.unit, 1, &classes));
    // C1_DEFINED is added here, because each unit in the table is expected to have it.
    EXPECT_EQ(classes, c.classes | C1_DEFINED) << int{c.unit};
  }
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
  // Code 0 is left out because it would end the text. The buffer holds one unit and the
  // terminator.
  for (int code = 1; code < 256; ++code) {
    const char bytes[] = {static_cast<char>(code), 0};
    char16_t wide[2];
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes, -1, wide, 2), 2);
    EXPECT_EQ(Narrow(wide), bytes) << code;
  }
  // The last character isn't in the code page and becomes a question mark.
  EXPECT_EQ(Narrow(u"é€漢"), "\xE9\x80?");
}

TEST(CodePage, MeasuresAndNeverOverruns) {
  char16_t wide[] = u"###";
  // A capacity of 0 asks for the size, here three units and the terminator. A source length of 0
  // is an error and not an empty text.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, wide, 3), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, wide, 2), 0);
  // The failed call may have filled the two units that it was given, but not the third.
  EXPECT_EQ(wide[2], u'#');
}

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsIllFormed) {
  EXPECT_EQ(ToUtf8(u"aé€\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(FromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), u"aé€\U0001F600");
  // A surrogate without its partner becomes U+FFFD, which is three bytes in UTF-8.
  EXPECT_EQ(ToUtf8(u"\xD800z"), "\xEF\xBF\xBDz");
  // The overlong pair 0xC0 0xAF gives one replacement and not two, and so does the sequence cut
  // off at the end.
  EXPECT_EQ(FromUtf8("\xC0\xAFz\xE2\x82"), u"\uFFFDz\uFFFD");
}

// Day names count from Monday, so the first day of the week, 6, is Sunday. An unknown locale or
// item fails.
TEST(Locale, KnowsItsItems) {
  const struct {
    LCID locale;
    LCTYPE item;
    const char* text;
  } cases[] = {
      {LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, "."},
      {LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, "6"},
      {LOCALE_USER_DEFAULT, LOCALE_IFIRSTWEEKOFYEAR, "0"},
      {LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1, "Monday"},
      {LOCALE_USER_DEFAULT, LOCALE_SABBREVDAYNAME1 + 6, "Sun"},
      {LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME1 + 11, "December"},
      {1033, LOCALE_SABBREVMONTHNAME1 + 8, "Sep"},
      {1036, LOCALE_SMONTHNAME1 + 1, "février"},
      {1036, LOCALE_SDAYNAME1 + 6, "dimanche"},
      {7, LOCALE_SABBREVLANGNAME, "DEU"},
      {4105, LOCALE_SABBREVLANGNAME, "ENC"},
      {0x7777, LOCALE_SDECIMAL, "failed"},
      {LOCALE_USER_DEFAULT, 0x7777, "failed"},
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleItem(c.locale, c.item), c.text);

  char16_t small[6];
  // "Monday" and its terminator need 7 units, so a buffer of 6 gets nothing.
  EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1, nullptr, 0), 7);
  EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1, small, 6), 0);
}

TEST(Locale, FormatsDatesAndTimes) {
  EXPECT_EQ(Date(kThursday, nullptr), "1/2/2003");
  EXPECT_EQ(Date(kThursday, nullptr, 1033, DATE_LONGDATE), "Thursday, January 2, 2003");
  // A doubled quote inside quoted text gives one quote, and a letter that means nothing in a date
  // picture, such as h, is copied.
  EXPECT_EQ(Date(kThursday, u"ddd dd-MMM-yy MM 'day''s' h"), "Thu 02-Jan-03 01 day's h");
  EXPECT_EQ(Date({2003, 13, 0, 1}, nullptr), "failed");
  // Windows calendar times start in 1601.
  EXPECT_EQ(Date({1600, 1, 0, 1}, nullptr), "failed");

  EXPECT_EQ(Time(0, nullptr), "12:05:09 AM");
  EXPECT_EQ(Time(12, nullptr), "12:05:09 PM");
  // A single t gives only the first letter of the PM mark.
  EXPECT_EQ(Time(13, u"HH hh m s t"), "13 01 5 9 P");
  EXPECT_EQ(Time(24, nullptr), "failed");
}

// The callback gets no context argument, so it has to collect into a global, which the test clears
// first.
std::vector<std::u16string> enumerated;

BOOL WINAPI Collect(char16_t* text) {
  enumerated.emplace_back(text);
  // Returning true asks for the next item.
  return true;
}

TEST(Locale, OffersTheGregorianCalendarFirst) {
  enumerated.clear();
  ASSERT_TRUE(
      EnumCalendarInfoW(Collect, LOCALE_USER_DEFAULT, ENUM_ALL_CALENDARS, CAL_ICALINTVALUE));
  EXPECT_EQ(enumerated, std::vector<std::u16string>{u"1"});
}

TEST(Locale, FormatsInALocalesOtherCalendar) {
  // Wine ignores the flag. The driver asks only for calendars that the user's locale offers.
  if (!IsLinuxLayer()) GTEST_SKIP() << "Wine ignores the flag for another calendar";
  // Only the era and year change: 2003 is year 15 of an era counted from 1989, and the Thai
  // calendar below adds 543.
  EXPECT_EQ(Date(kThursday, u"gg y", 17, DATE_USE_ALT_CALENDAR), "平成 15");
  EXPECT_EQ(Date(kThursday, u"yyyy-MM-dd", 30, DATE_USE_ALT_CALENDAR), "2546-01-02");
}

TEST(Locale, IgnoresTheHostsCLocale) {
  // The name is copied, because later calls may overwrite the text that setlocale returned.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"C", "C.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8", "German", "Turkish"}) {
    // The names cover both systems, and those that the host lacks are skipped.
    if (!std::setlocale(LC_ALL, name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(Compare(u"é", u"F"), CSTR_LESS_THAN);
    // Turkish rules would give a dotted capital here, and German ones would put a comma in the
    // number below.
    EXPECT_EQ(Upper(u"ié"), u"IÉ");
    EXPECT_EQ(Narrow(u"é"), "\xE9");
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(Date(kThursday, u"MMMM"), "January");
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace tsdb

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/compare.h"
#include "foundation/text/wildcard.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

TEST(Compare, FollowsTheCollationAndNotTheCodes) {
  EXPECT_EQ(CKCompare(u"a", u"B"), -1);
  EXPECT_EQ(CKCompare(u"a", {}), 1);
  EXPECT_EQ(CKCompare({}, u""), 0);
  EXPECT_NE(CKCompare(u"É", u"é"), 0);
  EXPECT_EQ(CKCompareNoCase(u"É", u"é"), 0);
  EXPECT_EQ(CKCompareN(u"abcd", u"ab", 2), 0);
  EXPECT_EQ(CKCompareA(nullptr, "a"), -1);
  EXPECT_TRUE(CKEndsWith(u"a.DCT", u".dct", false));
  EXPECT_FALSE(CKEndsWith(u"a.DCT", u".dct", true));
  EXPECT_FALSE(CKStartsWith(u"a", u"ab", false));
}

TEST(FindText, HonoursCaseAndWholeWords) {
  EXPECT_EQ(CKFindText(u"concatenate cat", u"CAT", false, false), 3u);
  EXPECT_EQ(CKFindText(u"concatenate cat", u"cat", true, true), 12u);
  EXPECT_EQ(CKFindText(u"concatenate cat", u"CAT", true, false), std::nullopt);
  EXPECT_EQ(CKFindText(u"", u"", true, true), 0u);
}

TEST(FindText, NeverComparesPastTheEndAfterAStepOfTwoUnits) {
  constexpr std::u16string_view kMemory = u"e\u0301e\u0301xyz";
  EXPECT_EQ(CKFindText(kMemory.substr(0, 5), u"xyz", true, false), std::nullopt);
}

TEST(Wildcard, MatchesWholeTexts) {
  const struct {
    std::u16string_view text, pattern;
    bool exactly, ignoringCase;
  } cases[] = {
      {u"report.dct", u"*.DCT", false, true},
      {u"é", u"É", false, true},
      {u"a*b", u"a\\*b", true, true},
      {u"axb", u"a\\*b", false, false},
      {u"", u"", true, true},
      {u"a", u"", false, false},
      {u"", u"**", true, true},
      {u"a", u"a?", false, false},
      {u"abcabd", u"*ab?*d", true, true},
      {u"abab", u"*aba", false, false},
      {u"a\\", u"a\\", true, true},
      {u"a", u"a\\", false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    EXPECT_EQ(CKWildcardMatchExact(test.text, test.pattern), test.exactly);
    EXPECT_EQ(CKWildcardMatch(test.text, test.pattern, false), test.ignoringCase);
  }
}

TEST(Wildcard, LikeKeepsTheCallersWildcardsThroughout) {
  const auto like = [](std::u16string_view text, std::u16string_view pattern) {
    return CKLikeMatch(text, pattern, true, u'_', u'%', u'!');
  };
  EXPECT_TRUE(like(u"abc%d", u"%_c!%%"));
  EXPECT_FALSE(like(u"abc", u"a!%c"));
  EXPECT_FALSE(like(u"abc", u"%*"));
}

TEST(Wildcard, ManyRunsTakeNeitherLongNorMemory) {
  const std::u16string text(10'000, u'a');
  std::u16string pattern;
  for (int i = 0; i < 30; ++i) pattern += u"*a";
  pattern += u'b';
  CKCompareNoCase(u"é", u"b");  // the system sets its collation up once

  const AllocationCounter allocations;
  EXPECT_FALSE(CKWildcardMatch(text, pattern, false));
  EXPECT_FALSE(CKFindText(text, u"éb", false, true));
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace tsdb

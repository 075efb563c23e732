#include "foundation/text/terminated_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/ansi.h"

namespace tsdb {
namespace {

TEST(TerminatedText, CopiesStayWithinTheirBuffers) {
  char16_t wide[5];
  EXPECT_EQ(CKCopyText(wide, u"ab"), 2u);
  EXPECT_EQ(CKCatText(wide, u"cdef"), 2u);
  EXPECT_EQ(std::u16string_view(wide), u"abcd");

  char narrow[5] = "ab";
  EXPECT_EQ(CKMbsCatN(narrow, "cdef"), narrow + 2);
  EXPECT_EQ(CKMbsCatN(narrow, "g"), nullptr);
  EXPECT_STREQ(narrow, "abcd");
}

TEST(TerminatedText, ScansStopAtTheTerminator) {
  char16_t text[] = u"aab  c ";
  EXPECT_EQ(CKFindCharN(text, u'b', 2), nullptr);
  EXPECT_EQ(CKFindCharN(text, 0, 99), nullptr);
  EXPECT_EQ(CKFindCharInN(text, 0, 99), text + 7);
  EXPECT_EQ(CKSkipChar(text, u'a'), text + 2);
  EXPECT_EQ(CKSkipChar(u"aa", u'a'), nullptr);
  CKTrimTrailingBlanks(text, 8);
  EXPECT_EQ(std::u16string_view(text), u"aab  c");
  CKTrimTrailingBlanks(text, 5);
  EXPECT_EQ(std::u16string_view(text), u"aab");
}

TEST(Ansi, TheStoredFormHasTwoBytesForEachCharacterAndOneMore) {
  EXPECT_EQ(CKWideToNewAnsi(u"é€"), (std::vector<std::uint8_t>{0xE9, 0x80, 0, 0, 0}));
  EXPECT_EQ(CKWideToNewAnsi(u""), std::vector<std::uint8_t>(1));
  EXPECT_EQ(CKWideToAnsi(u"a漢"), "a?");
}

TEST(Ansi, StoredTextEndsAtAZeroOrWithItsBytes) {
  EXPECT_EQ(CKAnsiToNewWide(std::vector<std::uint8_t>{0xE9, 0x80}), u"é€");
  EXPECT_EQ(CKAnsiToNewWide(std::vector<std::uint8_t>{'a', 0, 'b'}), u"a");
  EXPECT_EQ(CKMbsToNewWcs(std::string(70'000, 'x').c_str()).size(), 70'000u);
}

}  // namespace
}  // namespace tsdb

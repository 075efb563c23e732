#include "foundation/text/string_edit.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/classlib/exceptions.h"

namespace tsdb {
namespace {

TEST(StringEdit, IndexesOutsideTheTextAreHarmless) {
  EXPECT_EQ(CKStrFind(u"abab", u"ab", 1), 2);
  for (const int start : {-1, 4, 5}) EXPECT_EQ(CKStrFind(u"abab", u"b", start), -1);
  EXPECT_EQ(CKStrFindText(u"Crème", u"ÈM"), 2);
  EXPECT_EQ(CKStrLeft(u"abc", -1), u"");
  EXPECT_EQ(CKStrRight(u"abc", 9), u"abc");
  EXPECT_EQ(CKStrMid(u"abc", 1, INT_MAX), u"bc");
  EXPECT_EQ(CKStrMid(u"abc", 9), u"");

  KStringW text = u"abc";
  CKStrSetAt(text, 3, u'd');
  CKStrSetAt(text, 5, u'x');
  CKStrSetAt(text, 0, u'A');
  CKStrDeleteAt(text, 4);
  CKStrDeleteAt(text, 1);
  EXPECT_EQ(text, u"Acd");
}

TEST(StringEdit, ReplaceDoesNotSearchWhatItPutIn) {
  KStringW text = u"aaa";
  EXPECT_EQ(CKStrReplace(text, u"aa", text), 1);
  EXPECT_EQ(CKStrReplace(text, u"", u"x"), 0);
  EXPECT_EQ(text, u"aaaa");
}

TEST(StringEdit, TrimsBlanksButNotLineBreaks) {
  KStringW text = u" \ta\n ";
  CKStrTrim(text);
  EXPECT_EQ(text, u"a\n");
  text = u" \t ";
  CKStrTrimRight(text);
  EXPECT_TRUE(text.empty());
}

TEST(StringEdit, ADirectWriteUnsharesAndIsMeasured) {
  const KStringW original = u"abc";
  KStringW text = original;
  EXPECT_EQ(CKStrGetBuffer(text, -1), nullptr);
  CKStrGetBuffer(text, 10)[1] = 0;
  EXPECT_THROW(CKStrReleaseBuffer(text, 500), CInvalidArgException);
  CKStrReleaseBuffer(text);
  EXPECT_EQ(text, u"a");
  EXPECT_EQ(original, u"abc");
}

}  // namespace
}  // namespace tsdb

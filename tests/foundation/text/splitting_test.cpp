#include <gtest/gtest.h>

#include "foundation/text/markup.h"
#include "foundation/text/placeholders.h"
#include "foundation/text/splitting.h"
#include "foundation/text/wildcard.h"

namespace tsdb {
namespace {

constexpr SearchDirection kForward = SearchDirection::kForward;
constexpr SearchDirection kBackward = SearchDirection::kBackward;

TEST(Splitting, CutsAtACharacterOrIntoTokens) {
  const SplitText path = CKStrSplitAtChar(u"a\\b\\c", u'\\', kBackward);
  EXPECT_TRUE(path.found && path.left == u"a\\b" && path.right == u"c");
  const SplitText name = CKStrSplitAtChar(u"abc", u'\\', kForward);
  EXPECT_TRUE(!name.found && name.left == u"abc" && name.right.empty());

  std::vector<KStringW> tokens;
  CKStrTokenize(u",a%, ;_c", u",; ", tokens);
  EXPECT_EQ(tokens, (std::vector<KStringW>{u"a%", u"_c"}));
  EXPECT_TRUE(CKLikeMatchAny(u"BC", tokens, false, u'_', u'%', u'!'));
  EXPECT_FALSE(CKLikeMatchAny(u"BC", tokens, true, u'_', u'%', u'!'));
}

TEST(Splitting, LooksPastNestedAndQuotedPairs) {
  const auto find = [](std::u16string_view text, SearchDirection direction) {
    return CKStrFindOutsidePairs(text, u',', u"('", u")'", direction);
  };
  EXPECT_EQ(find(u"((,),),x,", kForward), 6u);
  EXPECT_EQ(find(u"',',(,)", kForward), 3u);
  EXPECT_EQ(find(u"a,b,(,)", kBackward), 3u);
  EXPECT_EQ(find(u"(,)", kForward), std::nullopt);
  EXPECT_EQ(find(u"(x)", kBackward), 3u);
}

TEST(Placeholders, EachIsReplacedOnceFromTheHighestDown) {
  const KStringW arguments[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"};
  KStringW text = u"%10 %1 of %2 %1";
  CKStrReplacePlaceholders(text, arguments);
  EXPECT_EQ(text, u"j a of b %1");
}

TEST(Markup, EscapesTextAndSpellsColours) {
  EXPECT_EQ(CKEscapeXmlText(u"<a b=\"&'\">"), u"&lt;a b=&quot;&amp;&apos;&quot;&gt;");
  EXPECT_EQ(CKColourToHtml(0x0000FF), u"#ff0000");
  EXPECT_EQ(CKColourToHtml(0x800000), u"#000080");
}

}  // namespace
}  // namespace tsdb

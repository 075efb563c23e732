/*
 * Checks the helpers around the formula parser directly, without evaluating a formula. Parsed
 * trees are cloned and dropped to watch the use count of a field, and handed to the constructor
 * folders to see the constant each leaves in the call node. The name and keyword services need no
 * tree and are asked straight away.
 */
#include "compiler_fixture.h"
#include "formula/compiler/syntax/formula_parser.h"
#include "formula/compiler/syntax/literal_dates.h"
#include "formula/compiler/syntax/names.h"

namespace tsdb {
namespace {

class SyntaxServices : public CompilerTest {
 protected:
  FLNodePtr Parse(const std::string& text) {
    FLNodePtr tree;
    EXPECT_EQ(FLFormulaParser(host).Parse(Add("f", text), tree), kOk) << text;
    return tree;
  }
};

TEST_F(SyntaxServices, ACloneOfAnyLengthHoldsItsOwnUses) {
  MemoryField& field = host.AddField(u"n", kDbNumber);
  // One read of n in each of 20000 statements gives 20000 uses per tree, so the clone must add its
  // own to reach 40000.
  FLNodePtr tree = Parse(Repeated("{n} + 1;", 20000));
  FLNodePtr clone = tree->Clone();
  EXPECT_EQ(field.uses, 40000);
  tree.reset();
  clone.reset();
  EXPECT_EQ(field.uses, 0);
}

TEST_F(SyntaxServices, TellWhichNamesAreFree) {
  for (const char16_t* name :
       {u"WEND", u"numbervar", u"yes", u"FORMULA", u"isnull", u"NextValue"}) {
    EXPECT_TRUE(FLIsReservedName(host, name)) << ToUtf8(name);
  }
  EXPECT_FALSE(FLIsReservedName(host, u"total"));

  EXPECT_TRUE(FLIsValidIdentifier(u"_größe2"));
  for (const char16_t* name : {u"", u"_", u"2a", u"a b"}) EXPECT_FALSE(FLIsValidIdentifier(name));

  const std::string basic = ToUtf8(FLKeywordList(FLSyntax::kBasic));
  EXPECT_TRUE(basic.starts_with("shared global ") && basic.ends_with(" formula"));
  // The blanks around the word make this match a whole keyword and not part of a longer one.
  EXPECT_NE(basic.find(" PreviousValue "), std::string::npos);
  EXPECT_EQ(basic.find(" numberVar "), std::string::npos);
}

// The function's name does not matter to these.
TEST_F(SyntaxServices, ConstructorsOfLiteralsFoldWithoutAnEvaluator) {
  const auto fold = [&](bool (*folder)(FLParseTreeNode&), const std::string& arguments) {
    const FLNodePtr call = Parse("IsNull(" + arguments + ")");
    // A folder that declines must leave the call's arguments in place, since the call is still
    // needed afterwards.
    if (!folder(*call)) return std::string(call->second ? "unchanged" : "spoilt");
    if (call->type != FLValueType::kDateTime) return std::to_string(call->As<std::int32_t>());
    return std::to_string(call->As<CKDateTime>().day) + " " +
           std::to_string(call->As<CKDateTime>().seconds);
  };
  EXPECT_EQ(fold(FLFoldDateConstructor, "2000, 1, 1"), "2451544");
  EXPECT_EQ(fold(FLFoldDateConstructor, "0, 0, 0"), "-1");
  EXPECT_EQ(fold(FLFoldDateConstructor, "'1/2/2000'"), "2451545");
  // 2001 is not a leap year, so the day does not exist and the call stays as it was.
  EXPECT_EQ(fold(FLFoldDateConstructor, "2001, 2, 29"), "unchanged");
  // Only the fraction of a day counts: 0.25 * 86400 is 21600 seconds, and the 3 whole days are
  // dropped.
  EXPECT_EQ(fold(FLFoldTimeConstructor, "3.25"), "21600");
  EXPECT_EQ(fold(FLFoldTimeConstructor, "1, 0.5, 0"), "unchanged");
  EXPECT_EQ(fold(FLFoldDateTimeConstructor, "2000, 1, 1, 0, 1, 2"), "2451544 62");
  EXPECT_EQ(fold(FLFoldDateTimeConstructor, "2000, 1, 1, 0"), "unchanged");
}

}  // namespace
}  // namespace tsdb

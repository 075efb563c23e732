/*
 * Compiles custom functions in both syntaxes and checks calls to them, the traits a caller takes
 * over, and the definitions that are refused.
 */
#include "compiler_fixture.h"

namespace tsdb {
namespace {

using CustomFunctionCompile = CompilerTest;
constexpr FLSyntax kBasic = FLSyntax::kBasic;

TEST_F(CustomFunctionCompile, CallsAreCheckedAgainstTheSignature) {
  // T and B are the same function in the two syntaxes, so one loop can hold both to the same
  // results. B also shows that comments may stand before and after the function.
  host.AddCustomFunction(u"T", u"function (currencyVar x, optional numberVar y := 1) x * y");
  host.AddCustomFunction(
      u"B",
      u"Rem times\nFunction B(x As Currency, Optional y As Number = 1) As Currency\n"
      u"B = x * y\nEnd Function\n' done",
      kBasic);
  for (const std::string name : {"T", "B"}) {
    // The default of 1 fills the missing argument: 3 * 1 + 3 * 10 = 33.
    EXPECT_EQ(Outcome(host, name + "(3) + " + name + "(3, 10)"), "currency:33");
    EXPECT_EQ(Outcome(host, name + "()"), "error:29217");
    EXPECT_EQ(Outcome(host, name + "(1, 2, 3)"), "error:29216");
    EXPECT_EQ(Outcome(host, name + "('a')"), "error:29186");
  }
}

TEST_F(CustomFunctionCompile, ResultsMayBeOfAnyShapeOrLeftAtTheirDefault) {
  // The single text 'a' is accepted for an array of ranges, and adding 'z' gives the array a
  // second element to find.
  host.AddCustomFunction(u"Pair", u"function (stringVar range array r) r + 'z'");
  host.AddCustomFunction(u"Nothing", u"Function Nothing As Number\nDim x\nEnd Function", kBasic);
  EXPECT_EQ(Outcome(host, "'z' in Pair('a') and Nothing = 0"), "boolean:true");
}

TEST_F(CustomFunctionCompile, ACallerInheritsThatTextsAreCompared) {
  host.AddCustomFunction(u"IsA", u"function (stringVar s) s = 'a'");
  // The caller compares nothing itself; the flag comes from the body of IsA.
  MemoryFormula& caller = Add("f", "IsA('a')");
  ASSERT_EQ(caller.Compile(), kOk);
  EXPECT_TRUE(caller.GetDependencyFlag(FLDependency::kStringComparison));
}

TEST_F(CustomFunctionCompile, RefusesWhatAFunctionMayNotDo) {
  host.AddField(u"n", kDbNumber);
  const struct {
    const char16_t* text;
    Status status;
    FLSyntax syntax = FLSyntax::kTessera;
  } kCases[] = {
      {u"1", 29128},
      {u"function 1", 29129},
      {u"function ()", 29133},
      {u"function () 1 + F", 29133},
      {u"function (x) 1", 29139},
      {u"function (numberVar x, numberVar x) 1", 29136},
      {u"function (optional numberVar x) 1", 29149},
      {u"function (optional numberVar x := 1, numberVar y) 1", 29128},
      {u"function (optional numberVar x := 'a') 1", 29185},
      {u"function (numberVar x, optional numberVar y := x) 1", 29268},
      {u"function () global numberVar x", 29155},
      {u"function () {n}", 29267},
      {u"function () PageNumber", 29266},
      {u"Function G\nEnd Function", 29154, kBasic},
      {u"Function F(x)\nEnd Function", 29128, kBasic},
      {u"Function F(x(1) As Number)\nEnd Function", 29131, kBasic},
      {u"Function F(Optional x As Number)\nEnd Function", 29145, kBasic},
      {u"Function F\nShared x\nEnd Function", 29155, kBasic},
      {u"Function F\nF = 1", 29159, kBasic},
      {u"Function F\nEnd Function", 29269, kBasic},
  };
  // One function takes each text in turn, so its name stays F. That is why a body declaring G is
  // refused.
  MemoryCustomFunction& function = host.AddCustomFunction(u"F", u"");
  for (const auto& c : kCases) {
    function.SetFormulaText(c.text, c.syntax);
    EXPECT_EQ(function.Compile(), c.status) << ToUtf8(c.text);
  }

  // F calls Other and Other calls F, so compiling either one leads back to itself.
  function.SetFormulaText(u"function () Other", FLSyntax::kTessera);
  host.AddCustomFunction(u"Other", u"function () F");
  EXPECT_EQ(function.Compile(), 29226);
}

}  // namespace
}  // namespace tsdb

/*
 * Checks the string sizes that the compiler deduces, which decide how much room a result gets.
 * Sizes are bytes: two for each character and two for the terminator. They follow values through
 * expressions, variables, other formulas and calls of custom functions. The last tests use long
 * call chains and deep nesting to show that sizing stays bounded in time and stack.
 */
#include <vector>

#include "compiler_fixture.h"

namespace tsdb {
namespace {

class Deducer : public CompilerTest {
 protected:
  std::int32_t SizeOf(const std::string& text) {
    MemoryFormula& formula = Add("f", text);
    EXPECT_EQ(formula.Compile(), kOk) << text;
    return formula.GetLength();
  }

  MemoryCustomFunction& Define(const std::string& name, const std::string& text,
                               FLSyntax syntax = FLSyntax::kTessera) {
    MemoryCustomFunction& function = host.AddCustomFunction(FromUtf8(name), FromUtf8(text), syntax);
    EXPECT_EQ(function.Compile(), kOk) << text;
    return function;
  }

  MemoryField& ab = host.AddField(u"ab", kDbString, {MemoryValue::Text(u"ab")});
  void SetUp() override {
    CompilerTest::SetUp();
    // Room for two characters and the terminator: (2 + 1) * 2.
    ab.length = 6;
  }
};

TEST_F(Deducer, SizesEachKindOfNode) {
  host.AddField(u"n", kDbNumber);
  host.AddField(u"b", kDbBoolean);
  host.AddField(u"memo", kDbMemo);
  host.AddAlert(u"Low").messageLength = 40;
  // The variable s holds 'abcd', so it takes 10 bytes and s + s takes 8 * 2 + 2 = 18. Replacing
  // 'ab' can happen at most twice in four characters, giving 6 characters and 14 bytes. When the
  // search text is a field it might be one character long, so four replacements are allowed for:
  // 12 characters, 26 bytes. The ceiling is 131070.
  const std::pair<const char*, std::int32_t> kSizes[] = {
      {"s + s", 18},
      {"Mid(s, 3)", 6},
      {"Mid(s, 6)", 2},
      {"Mid(s, 2, 1)", 4},
      {"Left(s, 10)", 22},
      {"Left(s, 2147483647)", 131070},
      {"Left(s, -1)", 2},
      {"ReplicateString(s, 3)", 26},
      {"ReplicateString(s, 2147483647)", 131070},
      {"Replace(s, 'ab', 'xyz')", 14},
      {"Replace(s, {ab}, 'xyz')", 26},
      {"UpperCase(Previous({ab}))", 6},
      {"IIf({b}, s, {ab})", 10},
      {"s & {b}", 38},
      {"ToText({n})", 152},
      {"{memo} + {memo}", 131070},
      {"AlertMessage('Low')", 40},
      {"s[{n}]", 4},
      {"s[3 to 2]", 6},
      {"s[2 to 5]", 10},
      {"([s, 'a'] + 'abcdef')[{n}]", 14},
      {"if {b} then 'a' else s", 10},
      {"s := 'a'; s", 4},
      {"if {b} then s := 'abcdef'; s", 14},
      {"if {b} then s := 'a'; s", 10},
      {"while {b} do s := 'abcdef'; s", 14},
      {"while {b} do s := {ab}; s", 131070},
      {"local stringVar unset", 2},
      {"global stringVar unset", 131070},
      {"local stringVar array a := s; redim a[2]; a[1]", 2},
      {"local stringVar array a := s; redim preserve a[2]; a[2] := 'a'; a[1]", 10},
  };
  // Where paths meet, the larger size counts: a conditional 'a' leaves s at 10, and 'abcdef'
  // raises it to 14. A plain assignment replaces the size, so s := 'a' gives 4.
  for (const auto& [text, size] : kSizes) {
    EXPECT_EQ(SizeOf(std::string("local stringVar s := 'abcd'; ") + text), size) << text;
  }
}

TEST_F(Deducer, LeavesRoomForWhatAnotherFormulaAssigns) {
  // The assignment sits two references away, since names only refers to sets. Sizing g from 'a'
  // alone would leave 4 bytes for a text that needs 14.
  Add("sets", "stringVar g := 'abcdef'; 1");
  Add("names", "{sets}");
  Add("other", "1");
  EXPECT_EQ(Outcome(host, "stringVar g := 'a'; {names} + 0; g"), "string:abcdef");
  EXPECT_EQ(SizeOf("stringVar g := 'a'; {other} + 0; g"), 4);
}

TEST_F(Deducer, SizesACustomFunctionForEachCall) {
  Define("T", "function (stringVar s, optional stringVar end := '!!!') s + s + end");
  Define(
      "B",
      "Function B(s As String, Optional tail As String = \"!!!\")\nB = s + s + tail\nEnd Function",
      FLSyntax::kBasic);
  for (const std::string name : {"T", "B"}) {
    // The default tail counts when it is left out: 2 + 2 + 3 characters make 16 bytes. With an
    // empty tail there are 4 characters, and nesting that call gives 8, so 18 bytes.
    EXPECT_EQ(SizeOf(name + "({ab})"), 16);
    EXPECT_EQ(SizeOf(name + "({ab}, '')"), 10);
    EXPECT_EQ(SizeOf(name + "(" + name + "({ab}, ''), '')"), 18);
  }
}

TEST_F(Deducer, LeavesRoomForTheResultAtAnExitFunction) {
  // The function leaves when i reaches 2, with "abcdef" still assigned, so the final empty
  // assignment never runs. The size must cover the value at the exit, not just the one at the end.
  Define("Early",
         "Function Early(s As String) As String\nDim i, j\n"
         "For i = 1 To 3\nFor j = 1 To 3\nIf i = 2 Then Exit Function\nEarly = "
         "\"abcdef\"\nNext\nNext\n"
         "Early = \"\"\nEnd Function",
         FLSyntax::kBasic);
  EXPECT_EQ(Outcome(host, "{ab} + Early({ab})"), "string:ababcdef");
}

TEST_F(Deducer, DoesNotWalkAFunctionForEveryPathToIt) {
  Define("Same0", "function (stringVar s) s");
  Define("Grow0", "function (stringVar a, stringVar b, stringVar c) a");
  // Each level calls the one below twice, so 60 levels hold 2^60 paths. Same passes equal sizes
  // down both branches. Grow passes different ones, as level 2 makes b 2 characters longer or c 4
  // longer, so remembering results by exact argument sizes would help it less.
  for (int i = 1; i <= 60; ++i) {
    const std::string same = "Same" + std::to_string(i - 1);
    const std::string grow = "Grow" + std::to_string(i - 1);
    const std::string more = " + '" + Repeated("x", i) + "'";
    Define("Same" + std::to_string(i),
           "function (stringVar s) if s = '' then " + same + "(s) else " + same + "(s)");
    Define("Grow" + std::to_string(i),
           "function (stringVar a, stringVar b, stringVar c) if a = '' then " + grow + "(a, b" +
               more + ", c) else " + grow + "(a, b, c" + more + more + ")");
  }
  EXPECT_EQ(SizeOf("Same60({ab})"), 6);
  EXPECT_EQ(Outcome(host, "Grow60({ab}, '', '')"), "string:ab");
}

TEST_F(Deducer, FailsTheCompileWhenACalledFunctionCannotBeSized) {
  MemoryCustomFunction& inner = Define("Inner", "function (stringVar s) s");
  Define("Outer", "function (stringVar s) Inner(s)");
  // Outer compiled while Inner was still valid. Breaking Inner afterwards leaves the failure to be
  // found when the new formula sizes its call.
  inner.SetFormulaText(u"function (", FLSyntax::kTessera);
  ASSERT_NE(inner.Compile(), kOk);
  EXPECT_EQ(Compile("Outer({ab})"), 29238);
}

// This also runs with the stack of a Windows thread.
using FormulaNesting = CompilerTest;

TEST_F(FormulaNesting, BoundsTheCustomFunctionsThatOneFormulaSizes) {
  host.AddField(u"s", kDbString);
  // Each function calls the one before it, below that many conditionals.
  const auto chain = [&](const std::string& prefix, const std::vector<int>& depths) {
    // Starts as the parameter itself, so the first function returns its argument; each round then
    // makes the newest function the one to call.
    std::string call = "s";
    for (std::size_t i = 0; i < depths.size(); ++i) {
      const std::string name = prefix + std::to_string(i);
      const std::string text =
          "function (stringVar s) " + Repeated("if s = '' then s else ", depths[i]) + call;
      EXPECT_EQ(host.AddCustomFunction(FromUtf8(name), FromUtf8(text)).Compile(), kOk);
      call = name + "(s)";
    }
    return Compile("local stringVar s := {s}; " + call);
  };
  // Parentheses matter here: they give 1200 zeros, where braces would give a vector of two
  // elements.
  EXPECT_EQ(chain("Flat", std::vector(1200, 0)), kOk);
  // Few functions but much nesting: 3 * 990 + 490 = 3460 conditionals along one chain.
  EXPECT_EQ(chain("Deep", {990, 990, 990, 490}), kOk);
}

}  // namespace
}  // namespace tsdb

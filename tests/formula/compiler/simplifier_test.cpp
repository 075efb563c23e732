/*
 * Checks which parts of a formula are computed at compile time and which are left to the run. Most
 * tests compile a text with folding on and compare it with a shorter text compiled with folding
 * off, or compare the outcomes under both settings. The later fixture adds custom functions, some
 * of which loop and so must not be folded, and counts the work done by the evaluator. The last
 * tests cover fields that the host declares constant.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "compiler_fixture.h"
#include "formula/runtime/builtins/builtin.h"

namespace tsdb {
namespace {

class Simplifier : public CompilerTest {
 protected:
  std::vector<std::uint8_t> CodeOf(std::string_view text, bool fold,
                                   FLSyntax syntax = FLSyntax::kTessera) {
    // The setting stays with the host's compiler after the call, so a test that compiles in
    // another way next must set it again.
    host.GetCompiler()->SetOptions({.foldConstants = fold});
    MemoryFormula& formula = Add("f", text, syntax);
    EXPECT_EQ(formula.Compile(), kOk) << text;
    const FLByteCode* code = formula.GetByteCode();
    // A formula without byte code gives an empty vector, which would equal another empty one.
    return code ? std::vector(code->code().begin(), code->code().end())
                : std::vector<std::uint8_t>();
  }

  MemoryField& n = host.AddField(u"n", kDbNumber, {MemoryValue::Number(2)});
};

TEST_F(Simplifier, LeavesOnlyWhatARunMustCompute) {
  host.AddField(u"b", kDbBoolean);
  host.AddCustomFunction(u"Twice", u"function (numberVar x) 2 * x");
  // Fixes the clock, so that Year(CurrentDate) is 2004 when it is folded.
  host.SetPrintDateTime(CKDateToDay(2004, 3, 15), 0);
  // A constant whose value is dropped disappears, but a part that reads a field stays: {n} + 6 is
  // kept although only the 4 counts. 1 > 2 and {b} becomes false, while in {b} and 1 > 2 the field
  // comes first and remains. A for loop that can't start still sets its variable, hence i := 5.
  const char* const kRewrites[][2] = {
      {"1; 2 * 3; Length('ab' + 'c')", "3"},
      {"{n} + 2 * 3; 1 + 1; 2 + 2", "{n} + 6; 4"},
      {"IIf({b}, 1 + 1, Twice(4))", "IIf({b}, 2, 8)"},
      {"Year(CurrentDate) + Rnd(0 + 1)", "2004 + Rnd(1)"},
      {"{n} in [1 + 1, 3] + 4", "{n} in [2, 3, 4]"},
      {"1 > 2 and {b}", "false"},
      {"{b} and 1 > 2", "{b} and false"},
      {"(true and {b} or false) xor false eqv true", "{b}"},
      {"if 1 = 2 then {n} else if true then -{n}", "-{n}"},
      {"select 2 case 1: {n} case 2 to 3: -{n} case {n}: 0", "-{n}"},
      {"while false do {n}", "true"},
      {"numberVar i; for i := 5 to 1 do {n}", "numberVar i := 5; true"},
      {"numberVar i; for i := 1 to 5 do {n}", "numberVar i; for i := 1 to 5 do {n}"},
  };
  for (const auto& [text, rest] : kRewrites)
    EXPECT_EQ(CodeOf(text, true), CodeOf(rest, false)) << text;

  EXPECT_LT(CodeOf("formula = {n}", true, FLSyntax::kBasic).size(),
            CodeOf("formula = {n}", false, FLSyntax::kBasic).size());
}

TEST_F(Simplifier, FoldsNoBuiltInThatDependsOnARecordOrTheReport) {
  // Every id up to 344 must have an entry, since the result is used without a null check. A change
  // to the folding of a built-in has to be repeated in these inclusive ranges.
  for (int id = 0; id <= 344; ++id) {
    const auto within = [id](int first, int last) { return id >= first && id <= last; };
    FLFolding expected = FLFolding::kNever;
    if (within(13, 16) || within(18, 24) || within(26, 84) || within(86, 101) || within(117, 129) ||
        within(142, 144) || within(148, 183) || id == 230) {
      expected = FLFolding::kAlways;
    } else if (id == 130 || within(145, 147) || within(186, 212)) {
      expected = FLFolding::kWithClock;
    }
    EXPECT_EQ(FLFindBuiltIn(static_cast<FLFunctionId>(id))->folding, expected) << id;
  }
}

TEST_F(Simplifier, ComparesTextsAsTheHostSays) {
  // Two constants are compared at compile time by the host's rule, here without regard to case.
  // The variable in the next check leaves the comparison to the run, which does distinguish case.
  EXPECT_EQ(Outcome(host, "'a' = 'A'"), "boolean:true");
  EXPECT_EQ(Outcome(host, "local stringVar s := 'a'; s = 'A'"), "boolean:false");
  host.caseSensitiveFolding = true;
  EXPECT_EQ(Outcome(host, "'a' = 'A'"), "boolean:false");
}

TEST_F(Simplifier, FailsAtTheFirstConstantThatCannotBeComputed) {
  MemoryFormula& formula = Add("f", "if {n} > 5 then 1 / 0 + ({n} + Sqr(-1)) else 2");
  ASSERT_EQ(formula.Compile(), 29314);
  const FLFormulaErrorInfo* error = FLFindFormulaError(CKGetCurrentError(), &formula);
  // The stretch 16-21 is 1 / 0, the first of the two failing constants in the text. Sqr(-1) must
  // not replace it.
  EXPECT_EQ(error->start(), 16);
  EXPECT_EQ(error->end(), 21);
  EXPECT_FALSE(error->cause());

  host.AddCustomFunction(u"Inverse", u"function (numberVar x) 1 / x");
  ASSERT_EQ(Compile("1 + Inverse(0)"), 29358);
  // A failure inside a custom function is wrapped: the outer error names the function, and its
  // cause holds the division by zero.
  EXPECT_TRUE(CKGetCurrentError()->argument() == u"Inverse");
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 29314);
}

// Adds functions that loop, Spin with a for, Walk with a while and Both through those two, and two
// that don't, Twice and Inverse.
class CustomFunctions : public Simplifier {
 protected:
  void SetUp() override {
    Simplifier::SetUp();
    host.AddCustomFunction(u"Spin",
                           u"function (numberVar n) local numberVar i; for i := 1 to n do 0; n");
    host.AddCustomFunction(
        u"Walk", u"function (numberVar n) local numberVar i := 0; while i < n do i := i + 1; n");
    host.AddCustomFunction(u"Both", u"function (numberVar n) Spin(n) + Walk(n)");
    host.AddCustomFunction(u"Twice", u"function (numberVar x) 2 * x");
    host.AddCustomFunction(u"Inverse", u"function (numberVar x) 1 / x");
  }
};

// Only the run knows how many loop tests come before and after a call, and which limit holds, so
// a function that may loop is no more folded than a loop is.
TEST_F(CustomFunctions, ThatMayLoopAreLeftToTheRun) {
  // A loop of n rounds makes n + 1 tests, and all tests of a run count together. Both(10) makes 11
  // + 11, so two calls need 44, which is why 43 fails and 44 is enough. Spin(20) twice makes 42,
  // too many for 30 but not for 50.
  const char* const kCases[][2] = {
      {"option loop 5; Spin(20)", "error:29358"},
      {"option loop 30; local numberVar x := Spin(20); x + Spin(20)", "error:29358"},
      {"option loop 50; Spin(20) + Spin(20)", "number:40"},
      {"option loop 200000; Spin(150000)", "number:150000"},
      {"option loop 43; Both(10) + Both(10)", "error:29358"},
      {"option loop 44; Both(10) + Both(10)", "number:40"},
      {"if false then Twice(Twice(Inverse(0))) else 3", "number:3"},
  };
  for (const bool fold : {true, false}) {
    SCOPED_TRACE(fold);
    host.GetCompiler()->SetOptions({.foldConstants = fold});
    for (const auto& [text, outcome] : kCases) EXPECT_EQ(Outcome(host, text), outcome) << text;
  }
  // The call to Spin stays, but its argument is still folded, and Twice(Twice(2)) becomes 8.
  EXPECT_EQ(CodeOf("Spin(1 + 1) + Twice(Twice(2))", true), CodeOf("Spin(2) + 8", false));
  // The whole formula is constant and is computed in one go, so the failing branch isn't entered.
  EXPECT_EQ(CodeOf("if false then Twice(Twice(Inverse(0))) else 3", true), CodeOf("3", false));
}

// The constants beside it are folded still, and so fail at compile time even in a branch that no
// run takes, as they do beside a loop.
TEST_F(CustomFunctions, ThatMayLoopLeaveTheConstantsBesideThemToFail) {
  // The loop keeps the whole if from being constant, so 1 / 0 is computed by itself and fails,
  // though the run would skip it.
  for (const char* text : {"if false then Spin(2) + 1 / 0 else 1",
                           "numberVar i; if false then (for i := 1 to 2 do 0; 1 / 0) else 1"}) {
    host.GetCompiler()->SetOptions({.foldConstants = true});
    EXPECT_EQ(Compile(text), 29314) << text;
    host.GetCompiler()->SetOptions({.foldConstants = false});
    EXPECT_EQ(Outcome(host, text), "number:1") << text;
  }
}

// Each largest constant is computed once, as a whole, so compile work keeps in step with the
// formula's size.
TEST_F(CustomFunctions, AreComputedOnceWithTheLargestConstantAroundThem) {
  const auto nested = [](std::string_view call, int depth, std::string_view inside) {
    return Repeated(call, depth) + std::string(inside) + Repeated(")", depth);
  };
  // An array of 999 ones, close to the limit of 1000 items, to make each constant costly to
  // compute.
  const std::string ones = "Sum([1" + Repeated(", 1", 998) + "])";
  // Puts a failing division deep inside a branch that isn't taken. Computing the inner parts one
  // by one would fail or do work that grows with the depth.
  const auto deadBranch = [&](int depth) {
    return "if false then " + nested("Twice(", depth, "1 / 0" + Repeated(" + " + ones, 40)) +
           " else 1";
  };
  // The expected work is the number of programs run and of custom function calls made in them.
  // Doubling the depth from 400 to 800 may double the calls but must not add a program. In the row
  // with Twice(Twice(5)) and Twice(3) the calls to Spin separate two constants, hence 2 programs
  // and 3 calls.
  const struct {
    std::string text;
    Status status;
    FLRunCounts work;
  } kCases[] = {
      {nested("Twice(", 400, "1"), kOk, {1, 400}},
      {nested("Twice(", 800, "1"), kOk, {1, 800}},
      // A failure is computed again without the fields that the host may call constant. The
      // innermost call fails before any other is made.
      {nested("Twice(", 400, "Inverse(0)"), 29358, {2, 2}},
      {nested("Twice(", 800, "Inverse(0)"), 29358, {2, 2}},
      {deadBranch(450), kOk, {1, 0}},
      {deadBranch(900), kOk, {1, 0}},
      {"Spin(1000)" + Repeated(" + Spin(1000)", 989), kOk, {0, 0}},
      {Repeated("(", 800) + "Spin(20)" + Repeated(" + 1)", 800), kOk, {0, 0}},
      {"Spin(Twice(Twice(5))) + Twice(3) * Spin(2)", kOk, {2, 3}},
      {"Twice(Twice(Twice(1))) + 1", kOk, {1, 3}},
  };
  const FLFormulaEvaluator& evaluator = *host.GetEvaluator();
  for (const auto& [text, status, work] : kCases) {
    // The counters keep running from one case to the next, so only the difference counts.
    const FLRunCounts before = evaluator.GetRunCounts();
    EXPECT_EQ(Compile(text), status) << text.substr(0, 40);
    const FLRunCounts after = evaluator.GetRunCounts();
    EXPECT_EQ(after.programs - before.programs, work.programs) << text.substr(0, 40);
    EXPECT_EQ(after.customFunctionCalls - before.customFunctionCalls, work.customFunctionCalls)
        << text.substr(0, 40);
  }
}

TEST_F(Simplifier, FoldsTheFieldsThatTheHostCallsConstant) {
  host.fieldsAreConstant = true;
  // Compiles while the field is 2 and runs while it is 7, so the outcome is 3 if the value was
  // folded in and 8 if it was read by the run.
  const auto isFolded = [&](bool restriction) {
    MemoryFormula& formula = Add("f", "EvaluateAfter({n}); if IsNull({n}) then 0 else {n} + 1");
    formula.foldingRestriction = restriction;
    n.values = {MemoryValue::Number(2)};
    EXPECT_EQ(formula.Compile(), kOk);
    n.values = {MemoryValue::Number(7)};
    return Outcome(formula) == "number:3";
  };
  EXPECT_FALSE(isFolded(false));
  n.adjacentRecords = true;
  // Under the restriction the answer depends on the field: it is folded now, but no longer once
  // its kind is 5 below.
  EXPECT_TRUE(isFolded(true));
  n.kind = 5;
  EXPECT_FALSE(isFolded(true));
  EXPECT_TRUE(isFolded(false));
  host.fieldsAreConstant = false;
  EXPECT_FALSE(isFolded(false));
}

TEST_F(Simplifier, LeavesAConstantFieldToTheRunWhenItFailsOrIsNull) {
  host.fieldsAreConstant = n.adjacentRecords = true;
  // Dividing 6 by zero or by null can't be folded, but the field may hold something else at the
  // run, so the compile must succeed and leave no error.
  for (const MemoryValue& value : {MemoryValue::Number(0), MemoryValue::Null()}) {
    n.values = {value};
    MemoryFormula& formula = Add("f", "(3 + 3) / {n}");
    ASSERT_EQ(formula.Compile(), kOk);
    EXPECT_FALSE(CKGetCurrentError());
    n.values = {MemoryValue::Number(2)};
    // The run reads the new value and gets 6 / 2.
    EXPECT_EQ(Outcome(formula), "number:3");
  }
}

}  // namespace
}  // namespace tsdb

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
    host.GetCompiler()->SetOptions({.foldConstants = fold});
    MemoryFormula& formula = Add("f", text, syntax);
    EXPECT_EQ(formula.Compile(), kOk) << text;
    const FLByteCode* code = formula.GetByteCode();
    return code ? std::vector(code->code().begin(), code->code().end())
                : std::vector<std::uint8_t>();
  }

  MemoryField& n = host.AddField(u"n", kDbNumber, {MemoryValue::Number(2)});
};

TEST_F(Simplifier, LeavesOnlyWhatARunMustCompute) {
  host.AddField(u"b", kDbBoolean);
  host.AddCustomFunction(u"Twice", u"function (numberVar x) 2 * x");
  host.SetPrintDateTime(CKDateToDay(2004, 3, 15), 0);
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
  EXPECT_EQ(Outcome(host, "'a' = 'A'"), "boolean:true");
  EXPECT_EQ(Outcome(host, "local stringVar s := 'a'; s = 'A'"), "boolean:false");
  host.caseSensitiveFolding = true;
  EXPECT_EQ(Outcome(host, "'a' = 'A'"), "boolean:false");
}

TEST_F(Simplifier, FailsAtTheFirstConstantThatCannotBeComputed) {
  MemoryFormula& formula = Add("f", "if {n} > 5 then 1 / 0 + ({n} + Sqr(-1)) else 2");
  ASSERT_EQ(formula.Compile(), 29314);
  const FLFormulaErrorInfo* error = FLFindFormulaError(CKGetCurrentError(), &formula);
  EXPECT_EQ(error->start(), 16);
  EXPECT_EQ(error->end(), 21);
  EXPECT_FALSE(error->cause());

  host.AddCustomFunction(u"Inverse", u"function (numberVar x) 1 / x");
  ASSERT_EQ(Compile("1 + Inverse(0)"), 29358);
  EXPECT_TRUE(CKGetCurrentError()->argument() == u"Inverse");
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 29314);
}

// Only the run knows how many loop tests come before and after a call, and which limit holds.
TEST_F(Simplifier, LeavesACustomFunctionThatLoopsToTheRun) {
  host.AddCustomFunction(u"Spin",
                         u"function (numberVar n) local numberVar i; for i := 1 to n do 0; n");
  for (const bool fold : {true, false}) {
    SCOPED_TRACE(fold);
    host.GetCompiler()->SetOptions({.foldConstants = fold});
    EXPECT_EQ(Outcome(host, "option loop 5; Spin(20)"), "error:29358");
    EXPECT_EQ(Outcome(host, "option loop 30; local numberVar x := Spin(20); x + Spin(20)"),
              "error:29358");
    EXPECT_EQ(Outcome(host, "option loop 50; Spin(20) + Spin(20)"), "number:40");
    EXPECT_EQ(Outcome(host, "option loop 200000; Spin(150000)"), "number:150000");
  }
  EXPECT_EQ(CodeOf("Spin(1 + 1)", true), CodeOf("Spin(2)", false));
}

// Compile work keeps in step with the formula's size: no level computes again what its parts left
// to the run.
TEST_F(Simplifier, ComputesEachCustomFunctionCallOnce) {
  host.AddCustomFunction(u"Spin",
                         u"function (numberVar n) local numberVar i; for i := 1 to n do 0; n");
  host.AddCustomFunction(u"Twice", u"function (numberVar x) 2 * x");
  const std::string nested = Repeated("(", 800) + "Spin(20)" + Repeated(" + 1)", 800);
  const std::string sum = "Spin(20)" + Repeated(" + Spin(20)", 399);
  const struct {
    std::string text;
    std::int64_t calls;
  } kCases[] = {
      {nested, 1},
      {sum, 400},
      {"Spin(Twice(Twice(5))) + Twice(3) * Spin(2)", 5},
      {"Twice(Twice(Twice(1))) + 1", 3},
  };
  const FLFormulaEvaluator& evaluator = *host.GetEvaluator();
  for (const auto& [text, calls] : kCases) {
    const std::int64_t before = evaluator.GetCustomFunctionCallCount();
    EXPECT_EQ(Compile(text), kOk);
    EXPECT_EQ(evaluator.GetCustomFunctionCallCount() - before, calls) << text.substr(0, 40);
  }
  EXPECT_EQ(Outcome(host, nested), "number:820");
  EXPECT_EQ(Outcome(host, sum), "number:8000");
}

TEST_F(Simplifier, FoldsTheFieldsThatTheHostCallsConstant) {
  host.fieldsAreConstant = true;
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
  EXPECT_TRUE(isFolded(true));
  n.kind = 5;
  EXPECT_FALSE(isFolded(true));
  EXPECT_TRUE(isFolded(false));
  host.fieldsAreConstant = false;
  EXPECT_FALSE(isFolded(false));
}

TEST_F(Simplifier, LeavesAConstantFieldToTheRunWhenItFailsOrIsNull) {
  host.fieldsAreConstant = n.adjacentRecords = true;
  for (const MemoryValue& value : {MemoryValue::Number(0), MemoryValue::Null()}) {
    n.values = {value};
    MemoryFormula& formula = Add("f", "(3 + 3) / {n}");
    ASSERT_EQ(formula.Compile(), kOk);
    EXPECT_FALSE(CKGetCurrentError());
    n.values = {MemoryValue::Number(2)};
    EXPECT_EQ(Outcome(formula), "number:3");
  }
}

}  // namespace
}  // namespace tsdb

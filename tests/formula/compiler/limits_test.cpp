/*
 * Drives the compiler to its limits and checks that it refuses what lies beyond them with a status
 * instead of breaking down. The first tests generate texts exactly at a limit and one step past
 * it, then fail memory allocations one after another through a whole compile. The nesting tests do
 * the same for depth, first within one formula and then across formulas whose compiles start one
 * another, since these draw on one shared limit.
 */
#include "compiler_fixture.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

using FormulaLimits = CompilerTest;

TEST_F(FormulaLimits, HoldAtTheirEdges) {
  // The longest allowed name needs a real field behind it, or 256 letters would fail as an unknown
  // field.
  host.AddField(std::u16string(256, u'f'), kDbNumber);
  // The repeat count isn't always the limit itself. Each '' is one character of the string, the
  // date has 8 characters before its 246 spaces, so 254 in all, and the array already holds one 0,
  // so 999 more make 1000.
  const struct {
    const char *before, *repeated, *after;
    int most;
    Status beyond;
  } kLimits[] = {
      {"numberVar ", "n", "", 254, 29127}, {"'", "''", "'", 65534, 29124},
      {"{", "f", "}", 256, 29125},         {"#1/1/2004", " ", "#", 246, 29140},
      {"[0", ", 0", "][1]", 999, 29218},
  };
  for (const auto& limit : kLimits) {
    SCOPED_TRACE(limit.before);
    EXPECT_EQ(Compile(limit.before + Repeated(limit.repeated, limit.most) + limit.after), kOk);
    EXPECT_EQ(Compile(limit.before + Repeated(limit.repeated, limit.most + 1) + limit.after),
              limit.beyond);
  }
}

TEST_F(FormulaLimits, AFractionMayHaveAnyNumberOfDigits) {
  EXPECT_EQ(Outcome(host, "0.5" + Repeated("0", 400)), "number:0.5");
}

TEST_F(FormulaLimits, AnExitLeavesAHundredForLoops) {
  // The exit leaves a hundred for loops at once while the 7 still waits to be added. Their state
  // must be dropped without touching the 7, which then gives 7 + 1.
  EXPECT_EQ(Outcome(host, "local numberVar i; 7 + (while true do " +
                              Repeated("for i := 1 to 2 do ", 100) + "exit while; 1)"),
            "number:8");
}

TEST_F(FormulaLimits, RunningOutOfMemoryAnywhereFailsTheCompileCleanly) {
  MemoryField& field = host.AddField(u"n", kDbNumber, {MemoryValue::Number(2)});
  MemoryCustomFunction& function = host.AddCustomFunction(
      u"Tag", u"Function Tag(s As String, Optional n As Number = 1)\nTag = s + s(n)\nEnd Function",
      FLSyntax::kBasic);
  MemoryFormula& inner = Add("inner", "{n} + $1");
  MemoryFormula& outer = Add("outer",
                             "stringVar s; numberVar i; for i := 1 to 2 do "
                             "s := select {inner} case 1, 2 to 4: Tag('a') default: 'b'; s");
  // Each pass lets the compile get further before an allocation fails, and the loop ends with the
  // first pass in which none does.
  for (std::size_t allowed = 0;; ++allowed) {
    // Without clearing, a pass would reuse what an earlier one compiled and skip the allocations
    // made for the inner formula and the function.
    inner.ClearByteCode();
    function.ClearByteCode();
    Status status = kOk;
    {
      const AllocationFault fault(allowed);
      status = outer.Compile();
      // The fault must be asked before its scope closes. The checks below stand outside that
      // scope, so their own allocations don't fail.
      if (!fault.fired()) break;
    }
    ASSERT_EQ(status, CKError::kOutOfMemory) << allowed;
    ASSERT_FALSE(outer.IsCompiled() || outer.HasByteCode()) << allowed;
  }
  // The inner formula gives 2 + 1, which falls in 2 to 4, so Tag('a') runs with n = 1 and joins
  // 'a' to its first character.
  EXPECT_EQ(Outcome(outer), "string:aa");
  // One use is left after all the failed passes, so each of them gave back what it had taken.
  EXPECT_EQ(field.uses, 1);
  EXPECT_EQ(inner.uses, 1);
}

// These also run with the stack of a Windows thread; see tests/CMakeLists.txt.
using FormulaNesting = CompilerTest;

// One way of nesting: open and close are repeated equally often around the core, while before is
// written once.
struct Nest {
  const char *before, *open, *core, *close;
  // The highest repeat count that still compiles. It is lower where one repeat costs more than one
  // level, as with Left( at 500.
  int deepest;
  FLSyntax syntax = FLSyntax::kTessera;
};

TEST_F(FormulaNesting, IsRefusedBeyondTheLimit) {
  host.AddField(u"n", kDbNumber, {MemoryValue::Number(1)});
  host.AddField(u"s", kDbString, {MemoryValue::Text(u"a")});
  // Compiled beforehand, so that its own compile doesn't start deep inside the nest that calls it.
  ASSERT_EQ(host.AddCustomFunction(u"Same", u"function(stringVar s) s").Compile(), kOk);
  constexpr FLSyntax kBasic = FLSyntax::kBasic;
  const Nest kNests[] = {
      {"", "(", "1", ")", 1000},
      {"", "-", "{n}", "", 1000},
      {"", "", "1", "+1", 1000},
      {"", "", "{s}", "+{s}", 1000},
      {"", "{n}*(", "1", ")", 1000},
      {"", "", "{s}", "[1]", 1000},
      {"", "1^(", "{n}", ")", 1000},
      {"", "Same(", "{s}", ")", 1000},
      {"", "(", "{n}", ";1)", 1000},
      {"", "Left(", "{s}", ", 1)", 500},
      {"", "if {n} in 1 to 2 then ", "{s}", "", 998},
      {"", "if {n} = 2 then '' else ", "{s}", "", 999},
      {"", "select {n} case 1: ", "{s}", "", 998},
      {"select {n}", " case 2: 'a'", "", "", 998},
      {"", "do ", "1", " while false", 1000},
      {"", "stringVar s := ", "{s}", "", 1000},
      {"formula = ", "(", "1", ")", 1000, kBasic},
      {"", "Do\n", "formula = 1", "\nLoop Until True", 998, kBasic},
      {"", "If {n} = 1 Then ", "formula = {s}", "", 499, kBasic},
  };
  for (const Nest& nest : kNests) {
    const auto outcome = [&](int depth) {
      return Outcome(
          host, nest.before + Repeated(nest.open, depth) + nest.core + Repeated(nest.close, depth),
          nest.syntax);
    };
    SCOPED_TRACE(std::string(nest.open) + nest.core + nest.close);
    // Only the absence of an error matters here, as the values differ from nest to nest.
    EXPECT_EQ(outcome(nest.deepest).find("error"), std::string::npos);
    EXPECT_EQ(outcome(nest.deepest + 1), "error:29238");
    EXPECT_EQ(outcome(5000), "error:29238");
  }
  // The parentheses are never closed, yet the depth is reported, so the parser must stop before it
  // reaches the end of the text.
  EXPECT_EQ(Outcome(host, Repeated("(", 60000)), "error:29238");
}

TEST_F(FormulaNesting, DoesNotCountStatementsOrItems) {
  // Statements in a row must not add depth: 20000 of them is twenty times what nesting allows.
  EXPECT_EQ(Outcome(host, "local numberVar n;" + Repeated("n := n + 1;", 20000)), "number:20000");
  EXPECT_EQ(
      Outcome(host, "formula = 0\n" + Repeated("formula = formula + 1\n", 20000), FLSyntax::kBasic),
      "number:20000");
  // The complaint must be about too many arguments and not about nesting, though there are 30001
  // of them.
  EXPECT_EQ(Outcome(host, "IsNull(1" + Repeated(",1", 30000) + ")"), "error:29216");
}

TEST_F(FormulaNesting, IsSharedByTheFormulasThatOneCompileStarts) {
  // Builds formulas that each name the one before and add 1 depth times. Compiling the returned
  // last one starts the compiles of all the others, one inside the other.
  const auto chain = [&](const std::string& prefix, int length, int depth) -> MemoryFormula& {
    MemoryFormula* last = &Add(prefix + "0", "1");
    for (int i = 1; i < length; ++i) {
      last = &Add(prefix + std::to_string(i),
                  "{" + prefix + std::to_string(i - 1) + "}" + Repeated("+1", depth));
    }
    return *last;
  };
  EXPECT_EQ(chain("short", 300, 1).Compile(), kOk);
  // Each text is a mere field name, so the number of compiles inside one another alone passes the
  // limit.
  EXPECT_EQ(chain("long", 3000, 0).Compile(), 29238);
  // 900 additions fit within one formula's limit of 1000, but 29 such formulas inside one another
  // don't.
  EXPECT_EQ(chain("deep", 30, 900).Compile(), 29238);
}

}  // namespace
}  // namespace tsdb

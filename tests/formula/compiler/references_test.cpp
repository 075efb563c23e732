/*
 * Checks what a compile takes from the formulas, fields, variables and functions that a text
 * names, and what it leaves behind. A successful compile holds one use of a field however often it
 * is named, and a failed one gives everything back. Named formulas are compiled along with the one
 * that names them, so circles, shared paths and compiles started from within a look-up are covered
 * too. The long table pairs texts and formula kinds with the dependency codes they produce or the
 * error that refuses them.
 */
#include "compiler_fixture.h"
#include "support/formula/scoped_test_functions.h"

namespace tsdb {
namespace {

using FormulaReferences = CompilerTest;
using enum FLFormulaKind;

// The codes of the formula's dependencies, as in "1 4 6".
std::string Dependencies(MemoryFormula& formula) {
  // A failure comes back as text in place of the codes, so one table can expect either.
  if (const Status status = formula.Compile(); status != kOk)
    return "error:" + std::to_string(status);
  std::string codes;
  for (int code = 1; code <= 15; ++code) {
    if (formula.GetDependencyFlag(static_cast<FLDependency>(code)))
      codes += (codes.empty() ? "" : " ") + std::to_string(code);
  }
  return codes;
}

TEST_F(FormulaReferences, HoldOneUseOfEachFieldAndNoneAfterAFailure) {
  MemoryField& field = host.AddField(u"n", kDbInt16);
  // The texts fail at different stages, by syntax, by type, by evaluation time and by a stray
  // exit, but each only after {n} has been found and taken.
  for (const char* text :
       {"{n} + {n} +", "{n} + {n} + 'a'", "{n}; BeforeReadingRecords", "{n}; exit for"}) {
    EXPECT_NE(Compile(text), kOk);
    EXPECT_EQ(field.uses, 0) << text;
  }

  MemoryFormula& formula = Add("f", "{n} + {n}");
  // The second compile must replace the use held by the first and not add another.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(formula.Compile(), kOk);
  EXPECT_EQ(field.uses, 1);

  formula.text = u"{n} +";
  EXPECT_EQ(formula.Compile(), 29133);
  EXPECT_FALSE(formula.IsCompiled() || formula.HasByteCode());
  // The type of the last good compile stays, so that other formulas can still name this one while
  // it is broken.
  EXPECT_EQ(formula.type, kDbNumber);
}

TEST_F(FormulaReferences, AnEmptyFormulaIsCompiledWithoutCode) {
  MemoryFormula& formula = Add("f", " ");
  EXPECT_EQ(formula.Compile(), kOk);
  EXPECT_TRUE(formula.IsCompiled());
  // Having no byte code therefore doesn't mean that a formula is yet to be compiled.
  EXPECT_FALSE(formula.HasByteCode());
}

TEST_F(FormulaReferences, CirclesAreFound) {
  EXPECT_EQ(Add("self", "{self}").Compile(), 29226);

  MemoryFormula& a = Add("a", "{b} + 1");
  Add("b", "{c} + 1");
  MemoryFormula& c = Add("c", "{a} + 1");
  EXPECT_EQ(a.Compile(), 29226);

  // Also when an edit closes one among formulas that are compiled already.
  c.text = u"1";
  // c gives 1, b adds 1 and a adds 1, which makes 3.
  EXPECT_EQ(Outcome(a), "number:3");
  // a and b are compiled by now, so the circle is found only if the check also follows formulas
  // that need no compile.
  c.text = u"{a}";
  EXPECT_EQ(c.Compile(), 29226);
}

TEST_F(FormulaReferences, AFormulaOnManyPathsIsLookedAtOnce) {
  // The second round puts a type error in every formula after the first, as failed formulas must
  // not be looked at again for each path either.
  for (const std::string fault : {"", " + 'a'"}) {
    const std::string prefix = fault.empty() ? "good" : "bad";
    MemoryFormula* last = &Add(prefix + "0", "1");
    // Each formula names the previous one twice, directly and through its twin, so the number of
    // paths doubles at every step, to 2^59 at the end. Following them all would not finish.
    for (int i = 1; i < 60; ++i) {
      const std::string previous = "{" + prefix + std::to_string(i - 1) + "}";
      // The type is set by hand so that a formula can be named even though its own compile fails.
      Add(prefix + "Twin" + std::to_string(i), previous + fault).type = kDbNumber;
      last = &Add(prefix + std::to_string(i),
                  previous + " + {" + prefix + "Twin" + std::to_string(i) + "}" + fault);
      last->type = kDbNumber;
    }
    EXPECT_EQ(last->Compile(), fault.empty() ? kOk : 29202);
  }
}

TEST_F(FormulaReferences, ABrokenFormulaCanBeNamedButNotABrokenFunction) {
  // The given type is all that the caller below needs in order to check its own + 'a'.
  Add("broken", "1 +").type = kDbString;
  host.AddCustomFunction(u"Broken", u"function() 1 +");
  EXPECT_EQ(Compile("{broken} + 'a'"), kOk);
  // The failure of the named formula must not linger as the current error of a compile that
  // succeeded.
  EXPECT_FALSE(CKGetCurrentError());
  EXPECT_EQ(Compile("Broken"), 29270);
}

TEST(FormulaLookUp, MayStartAnotherCompile) {
  // A host that compiles a formula as soon as it is looked up, while the compile that asked for it
  // is still under way.
  struct EagerHost : MemoryHost {
    Status FindFormulaFieldDefinition(std::u16string_view name,
                                      FLFieldDefinitionInterface*& field) override {
      const Status status = MemoryHost::FindFormulaFieldDefinition(name, field);
      if (field) field->AsFormulaDefinition()->Compile();
      return status;
    }
  } host;
  ASSERT_EQ(host.Initialize(), kOk);
  // Both formulas have a local x, a string here and a number in the outer one, so mixing up the
  // state of the two compiles would show. The inner one gives 2, and the outer one 3 * 2.
  host.AddFormula(u"inner", u"local stringVar x := 'a'; select x case 'a': 2");
  EXPECT_EQ(Outcome(host, "local numberVar x := 3; select {inner} case 2: x * {inner}"),
            "number:6");
}

TEST_F(FormulaReferences, AVariableChangesItsTypeOnlyWhileNoFormulaUsesIt) {
  MemoryFormula& first = Add("first", "numberVar v := 1");
  ASSERT_EQ(first.Compile(), kOk);
  EXPECT_TRUE(first.assignsNonLocalVariables && !first.assignsSharedVariables);
  // The first formula still uses v as a number, so another type is refused. A local v is a
  // different variable and may have its own type.
  EXPECT_EQ(Compile("stringVar v"), 29232);
  EXPECT_EQ(Compile("local stringVar v"), kOk);

  // Kept to look at the variable after it has been replaced, so the object must stay alive
  // although nothing uses it any more.
  FLFormulaVariable* old = host.variables.FindVariable(u"v", FLVariableScope::kGlobal, nullptr);
  // The only formula that uses v is the one being compiled, so its type may change.
  first.text = u"stringVar v := 'a'; shared numberVar w := 1; v";
  ASSERT_EQ(first.Compile(), kOk);
  EXPECT_EQ(Outcome(first), "string:a");
  EXPECT_TRUE(first.assignsSharedVariables);
  EXPECT_TRUE(old->GetName().empty() && old->GetUseCount() == 0 && old->GetValueUseCount() == 0);
}

TEST_F(FormulaReferences, DependenciesAreNotedOrRefusedByTheTimeOfEvaluation) {
  // Adds a number field of the given kind that doesn't vary by record, with the field or formula
  // it relates to, if any.
  const auto addKind = [&](const char16_t* name, int kind,
                           FLFieldDefinitionInterface* related) -> MemoryField& {
    MemoryField& field = host.AddField(name, kDbNumber);
    field.kind = kind;
    field.perRecord = false;
    field.related = related;
    return field;
  };
  MemoryField& memo = host.AddField(u"memo", kDbMemo);
  host.AddField(u"n", kDbNumber);
  host.AddField(u"blob", kDbBlob);
  host.AddField(u"decimal", kDbDecimal);
  host.AddAlert(u"late");
  addKind(u"k1", 1, &memo);
  addKind(u"k2", 2, &memo);
  addKind(u"orphan", 2, nullptr);
  addKind(u"k4", 4, nullptr);
  addKind(u"k5", 5, nullptr);
  MemoryField& pages = host.AddSpecialField(FLSpecialField::kTotalPageCount, kDbNumber, {});
  pages.perRecord = false;
  pages.printTime = true;
  // Gathers several dependencies in one formula, so that naming {printed} shows them passing on to
  // the formula that names it.
  Add("printed", "TotalPageCount; IsAlertEnabled('late'); 'a' = {memo}");

  // Codes add up across everything a text names. 14 comes with the memo field, whether it is named
  // itself or is only related to k1 or k2, while like adds 8. The second half holds texts whose
  // parts demand times that can't be reconciled with each other or with the formula's kind, and
  // fields that can't be used at all.
  const struct {
    const char* text;
    const char* dependencies;
    FLFormulaKind kind = kPlain;
  } kCases[] = {
      {"1", ""},
      {"1", "1", kPerRecord},
      {"local numberVar x", "4", kRestricted},
      {"WhileReadingRecords", "1"},
      {"WhilePrintingRecords", "4"},
      {"shared numberVar s", "4"},
      {"{memo} like 'a'", "1 8 14"},
      {"Previous({n})", "1 4 6"},
      {"IsNull({blob})", "1 4"},
      {"{k1}", "1 2 14"},
      {"{k2}", "1 3 14"},
      {"{k4} + {k5}", "4 5"},
      {"{printed}", "1 4 12 13 14 15"},

      {"WhilePrintingRecords", "error:29233", kWhileReading},
      {"{n}; BeforeReadingRecords", "error:29234"},
      {"{k2}", "error:29234", kWhilePrinting},
      {"WhileReadingRecords; {printed}", "error:29235"},
      {"{printed}", "error:29235", kWhilePrinting},
      {"Next({n})", "error:29236", kWhilePrinting},
      {"WhileReadingRecords; {k1}", "error:29236"},
      {"TotalPageCount", "error:29236", kPerRecord},
      {"Previous({k5})", "error:29229"},
      {"{orphan}", "error:29214"},
      {"numberVar g", "error:29276", kRestricted},
      {"{blob}", "error:29228"},
      {"{decimal}", "error:29238"},
  };
  for (const auto& c : kCases) {
    MemoryFormula& formula = Add("f", c.text);
    // The kind must be set before the compile, as it decides what is noted: a plain 1 has no code,
    // but a per-record 1 has code 1.
    formula.kind = c.kind;
    EXPECT_EQ(Dependencies(formula), c.dependencies) << c.text;
  }

  // The field relates back to the formula that names it. As kind 4 that counts as a circle, while
  // kind 2 has an error of its own.
  MemoryFormula& owner = Add("owner", "{own}");
  MemoryField& own = addKind(u"own", 4, &owner);
  EXPECT_EQ(owner.Compile(), 29226);
  own.kind = 2;
  EXPECT_EQ(owner.Compile(), 29277);

  host.allowsFieldEvaluation = false;
  EXPECT_EQ(Compile("{n}", kRestricted), 29274);
  EXPECT_EQ(Compile("{k5}", kRestricted), 29275);
  // Evaluation is still disallowed here, so the new codes show that a forbidden reference is
  // reported first.
  host.allowsFieldReference = false;
  EXPECT_EQ(Compile("{n}", kRestricted), 29272);
  EXPECT_EQ(Compile("{k5}", kRestricted), 29273);
}

TEST_F(FormulaReferences, AHostCanDemandTheTypeOfTheResult) {
  FLFormulaCompiler& compiler = *host.GetCompiler();
  MemoryFormula& text = Add("text", "'a'");
  EXPECT_EQ(compiler.CompileAndCheckKind(text, kDbString), kOk);
  // The code tells which type was demanded, not which one was found.
  EXPECT_EQ(compiler.CompileAndCheckKind(text, kDbCurrency), 29253);
  EXPECT_EQ(compiler.CompileAndCheckKind(text, kDbBoolean), 29254);
  EXPECT_EQ(compiler.CompileAndCheckKind(text, kDbDate), 29255);
  EXPECT_EQ(compiler.CompileCondition(text), 29220);
  // The formula compiled as a string above, but a refused type must leave no byte code to run.
  EXPECT_FALSE(text.HasByteCode());
  EXPECT_EQ(compiler.CompileCondition(Add("empty", "")), kOk);
}

TEST_F(FormulaReferences, AFieldIsFoundByTheTextThatNamesIt) {
  MemoryField& blob = host.AddField(u"blob", kDbBlob);
  host.AddField(u"n", kDbNumber);
  // Set before the table is built, as the Sum({n}) row copies this pointer.
  host.summaryField = &host.AddField(u"total", kDbNumber);
  MemoryField& today = host.AddSpecialField(FLSpecialField::kPrintDate, kDbDate, {});
  const struct {
    const char16_t* text;
    Status status;
    const MemoryField* field = nullptr;
  } kCases[] = {
      {u"{blob}", kOk, &blob},
      {u"CurrentDate", kOk, &today},
      {u"Sum({n})", kOk, host.summaryField},
      {u"", 29208},
      {u"'a'", 29208},
      {u"{n} + 1", 29138},
      {u"Sum(true)", 29133},
      {u"IsNull({n})", 29238},
      {u"PageNumber", 29215},
  };
  for (const auto& c : kCases) {
    FLFieldUse field;
    EXPECT_EQ(host.GetCompiler()->FindField(c.text, field), c.status) << ToUtf8(c.text);
    // Rows that fail have no field, so the result must also stay null after an error.
    EXPECT_EQ(field.get(), c.field) << ToUtf8(c.text);
  }
}

TEST(FormulaUserFunctions, AreCheckedAgainstTheirDescriptions) {
  // Declared before the host, so it is destroyed after it and the functions outlast everything
  // compiled here.
  const ScopedTestFunctions library;
  MemoryHost host;
  ASSERT_EQ(host.Initialize(), kOk);
  EXPECT_EQ(Outcome(host, "EchoNumber"), "error:29217");
  EXPECT_EQ(Outcome(host, "EchoNumber(1, 2)"), "error:29216");
  EXPECT_EQ(Outcome(host, "EchoNumber($1)"), "error:29185");
  EXPECT_EQ(Outcome(host, "BadParameter(1)"), "error:29238");
  EXPECT_EQ(Outcome(host, "WhileReadingRecords; AtPrintTime"), "error:29236");

  MemoryFormula& formula = host.AddFormula(u"f", u"Numbered255 + NextCount + NextCount");
  ASSERT_EQ(formula.Compile(), kOk);
  // No variable is named in the text, so the mark must come from the functions it calls.
  EXPECT_TRUE(formula.assignsNonLocalVariables);
  // NextCount is called twice but listed once, beside Numbered255.
  ASSERT_EQ(formula.userFunctions.size(), 2U);
  // The second number doesn't fit in one byte, so the running formula must be able to hold a wider
  // one.
  EXPECT_GT(formula.userFunctions[1], 255);
}

}  // namespace
}  // namespace tsdb

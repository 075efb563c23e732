/*
 * Renames custom functions, alerts and grid groups inside formula texts and checks that only real
 * references change, while comments, layout and look-alike strings stay. Each test sets up host
 * objects and definitions that mention the old name, passes the definitions to a renamer and then
 * compares whole texts. The tests also check that no uses or references are left over and which
 * error remains when one definition fails.
 */
#include "formula/compiler/rename/renamers.h"

#include "compiler_fixture.h"

namespace tsdb {
namespace {

using Renamers = CompilerTest;
constexpr FLSyntax kBasic = FLSyntax::kBasic;

// Definitions are added in the order given, which matters when several fail, as the first failure
// is the one reported.
Status Rename(FLRenamer&& renamer, std::initializer_list<FLRenamer::Definition*> definitions) {
  for (FLRenamer::Definition* definition : definitions) renamer.AddDefinition(*definition);
  return renamer.RenameAll();
}

std::string TextOf(const FLRenamer::Definition& definition) {
  return ToUtf8(definition.GetFormulaText());
}

TEST_F(Renamers, RenameACustomFunctionInItsCallsAndItsOwnText) {
  // Inside its own text the name is also the loop variable and the result, and these must follow
  // the new name. The comment and the string "Fun" must not.
  MemoryCustomFunction& own = host.AddCustomFunction(
      u"Fun",
      u"' Fun\r\nFunction fun(n As Number) As Number\r\nFor Fun = 1 To n\r\nNext FUN\r\n"
      u"Fun = (Fun) + Len(\"Fun\")\r\nEnd Function\r\n",
      kBasic);
  MemoryCustomFunction& other = host.AddCustomFunction(u"Funny", u"function () (Fun (1))");
  // The calls come before the local variable is declared. From there on Fun means the variable, so
  // it keeps its name.
  MemoryFormula& caller = Add("f", "fun(Fun(1)) + Funny; // Fun\nlocal numberVar Fun := 2; Fun");
  MemoryFormula& broken = Add("g", "Fun(");

  EXPECT_EQ(Rename(FLCustomFunctionRenamer(host, own, u"Joy"), {&own, &other, &caller, &broken}),
            kOk);
  EXPECT_EQ(TextOf(own),
            "' Fun\r\nFunction Joy(n As Number) As Number\r\nFor Joy = 1 To n\r\nNext Joy\r\n"
            "Joy = (Joy) + Len(\"Fun\")\r\nEnd Function\r\n");
  EXPECT_EQ(TextOf(other), "function () (Joy (1))");
  EXPECT_EQ(TextOf(caller), "Joy(Joy(1)) + Funny; // Fun\nlocal numberVar Fun := 2; Fun");
  // A text that can't be parsed is left as it was, and here it doesn't make the rename fail.
  EXPECT_EQ(TextOf(broken), "Fun(");
  EXPECT_EQ(caller.uses, 0);

  // The renamer depends on the function itself too: with its byte code cleared the rename fails,
  // even with no definition to change.
  own.ClearByteCode();
  EXPECT_EQ(Rename(FLCustomFunctionRenamer(host, own, u"Joy"), {}), 29270);
}

TEST_F(Renamers, RenameAnAlertWhereItIsAskedFor) {
  MemoryAlert& alert = host.AddAlert(u"Low");
  host.AddAlert(u"High");
  // The name is matched without regard to case and through extra parentheses, but only as the
  // argument of an alert function. The last 'Low' is an ordinary string.
  MemoryFormula& formula = Add("f",
                               "if IsAlertEnabled('low') and IsAlertTriggered(( 'Low' )) then "
                               "AlertMessage('High') else 'Low'");
  // The quote in the new name must be doubled when written, or it would end the string early.
  EXPECT_EQ(Rename(FLAlertRenamer(host, alert, u"a\"b"), {&formula}), kOk);
  EXPECT_EQ(
      TextOf(formula),
      R"(if IsAlertEnabled("a""b") and IsAlertTriggered(( "a""b" )) then AlertMessage('High') else 'Low')");
  EXPECT_EQ(alert.references, 0);
}

TEST_F(Renamers, RenameAGridGroupAndReportTheFirstFormulaThatFails) {
  MemoryField& cell = host.AddField(u"cell", kDbString);
  host.grid = {{u"Row", &cell}, {u"Column", &cell}};
  const auto add = [&](const char* name) -> MemoryFormula& {
    MemoryFormula& formula =
        Add(name, R"(formula = GridRowColumnValue("Row") & GridRowColumnValue("Column"))", kBasic);
    // Set before the compile, so that the grid functions are compiled with a current field.
    formula.currentField = &cell;
    EXPECT_EQ(formula.Compile(), kOk);
    return formula;
  };
  MemoryFormula& before = add("before");
  MemoryFormula& edited = add("edited");
  MemoryFormula& after = add("after");
  // This formula compiled once before its text was broken, and its failure must not keep the one
  // after it from being renamed.
  edited.SetFormulaText(u"formula = (1", kBasic);

  EXPECT_EQ(Rename(FLGridGroupAliasRenamer(host, u"ROW", u"Line"), {&before, &edited, &after}),
            29131);
  // The error must still be there after the last formula was renamed successfully.
  EXPECT_EQ(CKGetCurrentError().code(), 29131);
  EXPECT_EQ(TextOf(edited), "formula = (1");
  EXPECT_EQ(TextOf(before),
            R"(formula = GridRowColumnValue("Line") & GridRowColumnValue("Column"))");
  EXPECT_EQ(TextOf(after), TextOf(before));
}

}  // namespace
}  // namespace tsdb

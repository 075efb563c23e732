/*
 * Compiles faulty formulas and checks what is recorded about each failure: the code, the stretch
 * of text it points at and, for some, an extra word such as the token that was expected. A helper
 * turns the record into one short string, which the tests compare with tables.
 */
#include "compiler_fixture.h"
#include "formula/runtime/user_functions/manager.h"

namespace tsdb {
namespace {

using FormulaErrors = CompilerTest;

// Such as "29128 at 5-6 then".
std::string Complaint(MemoryFormula& formula) {
  // The compile has to come first, as it sets the current error that is read next.
  const Status status = formula.Compile();
  const CKErrorRef current = CKGetCurrentError();
  const FLFormulaErrorInfo* error = FLFormulaErrorInfo::From(current);
  // The record must carry the returned code and belong to this very formula, so an error left by
  // another one can't pass.
  if (!error || error->code() != status || error->definition() != &formula) return "not recorded";
  const std::string text = ToUtf8(error->argument());
  return std::to_string(status) + " at " + std::to_string(error->start()) + "-" +
         std::to_string(error->end()) + (text.empty() ? "" : " " + text);
}

TEST_F(FormulaErrors, PointAtTheOffendingText) {
  constexpr FLSyntax kBasic = FLSyntax::kBasic;
  // Positions count from 0 and the end is exclusive: foo bar covers 6-13. Both characters of \r\n
  // count, which puts the * after the line breaks at 9, and a text that stops too early is marked
  // with an empty stretch at its end.
  const struct {
    const char* text;
    const char* complaint;
    FLSyntax syntax = FLSyntax::kTessera;
  } kCases[] = {
      {"1 + 2 foo bar", "29138 at 6-13"},
      {"1 + \"abc", "29122 at 4-8"},
      {"1 + {no.such} + 2", "29134 at 4-13"},
      {"1 +\r\n\n\r\r\r*", "29133 at 9-10"},
      {"1 +", "29133 at 3-3"},
      {"if true 12", "29128 at 8-10 then"},
      {"local x", "29139 at 6-7 numberVar"},
      {"1 * (\"a\" + \"b\") * true", "29200 at 4-15"},
      {"if 1 + 1 then 2", "29187 at 3-8"},
      {"if true then 1 else 2 <> 3", "29185 at 20-26"},
      {"1; 2; is > 3", "29219 at 6-12"},
      {"IsNull(1, 22, 333)", "29216 at 10-12"},
      {"PageNumber(1, 22)", "29216 at 11-16"},
      {"true and IsNull()", "29217 at 9-17"},
      {"1; exit for; 2", "29304 at 3-11"},
      {"If True Then\r\nformula = 1\r\nLoop", "29159 at 27-31 End If", kBasic},
      {"Select Case 1\nEnd If", "29128 at 18-20 Select", kBasic},
      {"formula = 1 _\n  + \"a\"", "29202 at 18-21", kBasic},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Complaint(Add("f", c.text, c.syntax)), c.complaint) << c.text;
}

TEST_F(FormulaErrors, NameTheLibraryThatAnUnknownFunctionCameFrom) {
  // The stored list lets the compiler say which library an unknown function belonged to. Names
  // match without regard to case, and the W9LCOM entry gives a code of its own without a library
  // name.
  const UFUsedFunctionsInUFL stored[] = {{u"shipping", {u"Freight"}}, {u"W9LCOM", {u"Remote"}}};
  ASSERT_EQ(host.GetUserFunctionManager()->SetUsedFunctionsInUFLs(stored), kOk);

  EXPECT_EQ(Complaint(Add("f", "1 + freight(2)")), "29157 at 4-11 shipping");
  EXPECT_EQ(Complaint(Add("f", "Call Remote", FLSyntax::kBasic)), "29158 at 5-11");
  // A name that isn't in the stored list gets the ordinary syntax error.
  EXPECT_EQ(Complaint(Add("f", "1 + other(2)")), "29133 at 4-9");
}

}  // namespace
}  // namespace tsdb

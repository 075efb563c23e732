/*
 * Compiles formulas made of one custom function call and checks the record that the compile leaves
 * in the formula: the function called, a binding for each parameter, and the text they write back
 * in either syntax. The fixture's helpers go from formula text to that record, and from there to a
 * single bound value that outlives the formula's own copy. The later tests use them to check how
 * such values are written, named and ordered, and build some values directly. Formulas of another
 * shape compile too, but leave no record.
 */
#include "compiler_fixture.h"
#include "formula/compiler/expert/expert_info.h"

namespace tsdb {
namespace {

constexpr FLSyntax kTessera = FLSyntax::kTessera;
constexpr FLSyntax kBasic = FLSyntax::kBasic;

class FormulaExpert : public CompilerTest {
 protected:
  // Returns a pointer that the formula owns, or null when the formula isn't a lone call. The first
  // test holds two results at once, so adding a second "f" must leave the first formula alive.
  const FLFormulaExpertInfo* InfoOf(const std::string& text, FLSyntax syntax = kTessera) {
    MemoryFormula& formula = Add("f", text, syntax);
    EXPECT_EQ(formula.Compile(), kOk) << text;
    return formula.expertInfo.get();
  }

  // The value that `argument` becomes for a parameter of that type.
  FormulaExpertValuePtr ValueOf(const std::string& type, const std::string& argument) {
    // A fresh name on every call keeps the parameter types apart, as the host keeps the functions
    // of earlier calls.
    const std::string name = "Take" + std::to_string(++functionCount_);
    host.AddCustomFunction(FromUtf8(name), FromUtf8("function (" + type + " x) 1"));
    // The argument must be a constant, or there is no value binding to read. The clone frees the
    // result from the formula that owns the binding.
    return ValueIn(*InfoOf(name + "(" + argument + ")")->bindings().at(0)).Clone();
  }

  // Casting to a reference throws std::bad_cast for a field binding, so a binding of the wrong
  // kind fails the test instead of being misread.
  static const FormulaExpertValue& ValueIn(const FormulaExpertBinding& binding) {
    return dynamic_cast<const FormulaExpertValueBinding&>(binding).value();
  }

  MemoryField& n = host.AddField(u"n", kDbNumber, {MemoryValue::Number(2)});
  MemoryCustomFunction& times = host.AddCustomFunction(
      u"Times", u"function (currencyVar x, numberVar y, optional stringVar note := '') x * y");

 private:
  int functionCount_ = 0;
};

TEST_F(FormulaExpert, BindsTheFieldsAndConstantsOfASingleCall) {
  // The two texts differ in letter case, quotes and syntax but must give the same record, written
  // back with the declared spelling of Times.
  for (const FLFormulaExpertInfo* info :
       {InfoOf("Times({n}, 1 + 2, 'a\"b')"),
        InfoOf("FORMULA = times({n}, 1 + 2, \"a\"\"b\")", kBasic)}) {
    ASSERT_TRUE(info);
    EXPECT_EQ(&info->function(), &times);
    const FormulaExpertBindingsArray& bindings = info->bindings();
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_TRUE(bindings[0]->IsFieldBinding() && !bindings[0]->IsValueBinding());
    EXPECT_EQ(ToUtf8(bindings[0]->Clone()->GetDisplayText()), "n");
    EXPECT_TRUE(bindings[1]->IsEnteredValue());
    // 1 + 2 is computed to 3, and the number value holds it times a hundred, hence 300.
    EXPECT_TRUE(ValueIn(*bindings[1]).IsEqual(FormulaExpertNumberValue(300)));
    // The entered value is left blank between its commas, while the field and the string are
    // written out. The string comes back in double quotes with the inner quote doubled.
    EXPECT_EQ(ToUtf8(info->GetFormulaText(kTessera)), "Times ({n}, , \"a\"\"b\")\r\n");
    EXPECT_EQ(ToUtf8(info->GetFormulaText(kBasic)), "formula = Times ({n}, , \"a\"\"b\")\r\n");
  }
}

TEST_F(FormulaExpert, HasNothingToSayOfAnyOtherFormula) {
  host.AddCustomFunction(u"First", u"function (stringVar array a) 1");
  // Each text breaks the pattern in its own way: no call, a built-in, a sum around the call, a
  // second statement, or an argument that is neither a plain field nor an accepted constant.
  for (const char* text :
       {"", "Abs({n})", "Times({n}, 1 + 2) + 1", "1; Times(1, 2)", "Times({n} + 1, 2)",
        "Times(1, Year(CurrentDate))", "Times(Times(1, 2), 3)", "First(Filter(['a'], 'b'))"}) {
    EXPECT_FALSE(InfoOf(text)) << text;
  }
  EXPECT_FALSE(InfoOf("Dim x\nx = 1\nformula = Times(1, 2)", kBasic));
  // A constant argument that can't be computed fails the whole compile, so there is no formula
  // left to ask for a record.
  EXPECT_EQ(Compile("Times({n}, 1 / 0)"), 29314);
}

TEST_F(FormulaExpert, GivesItsUsesBackWhenItIsReplaced) {
  MemoryFormula& formula = Add("f", "Times({n}, 2)");
  // The field holds 2, so Times gives 2 * 2, as currency because x is a currencyVar.
  EXPECT_EQ(Outcome(formula), "currency:4");
  formula.SetFormulaText(u"1", kTessera);
  ASSERT_EQ(formula.Compile(), kOk);
  // The new text names neither the field nor the function, so both counts must fall to zero,
  // including whatever the old record held.
  EXPECT_EQ(n.uses, 0);
  EXPECT_EQ(times.uses, 0);
}

TEST_F(FormulaExpert, WritesRangesAndArrays) {
  // A trailing or leading underscore leaves out the end it stands beside: upTo_ 'm' becomes < m,
  // and 'a' _to 'm' drops a but keeps m. A range whose ends are equal is kept as written, and a
  // single value given to a range parameter is written without a range word.
  const struct {
    const char *type, *argument, *tessera, *basic, *display;
  } kCases[] = {
      {"stringVar range", "upTo 'm'", R"(upTo "m")", R"(Is <= "m")", "value <= m"},
      {"stringVar range", "upTo_ 'm'", R"(upTo_ "m")", R"(Is < "m")", "value < m"},
      {"stringVar range", "upFrom 'm'", R"(upFrom "m")", R"(Is >= "m")", "value >= m"},
      {"stringVar range", "upFrom_ 'm'", R"(upFrom_ "m")", R"(Is > "m")", "value > m"},
      {"stringVar range", "'a' _to 'm'", R"("a" _To "m")", R"("a" _To "m")", "a < value <= m"},
      {"stringVar range", "'a' to_ 'a'", R"("a" To_ "a")", R"("a" To_ "a")", "a <= value < a"},
      {"stringVar range", "'a'", R"("a")", R"("a")", "a"},
      {"stringVar array", "['a', 'b']", R"(["a", "b"])", R"(Array ("a", "b"))", "a b "},
      {"dateVar range", "CDate(0, 0, 0) to CDate(0, 0, 0)", "", "", ""},
  };
  for (const auto& c : kCases) {
    const FormulaExpertValuePtr value = ValueOf(c.type, c.argument);
    EXPECT_EQ(ToUtf8(value->GetFormulaText(kTessera)), c.tessera);
    EXPECT_EQ(ToUtf8(value->GetFormulaText(kBasic)), c.basic);
    EXPECT_EQ(ToUtf8(value->GetDisplayText()), c.display);
  }
}

TEST_F(FormulaExpert, NamesTheTypeOfEachValue) {
  // The name follows the parameter and not the argument: a single date passed to a range array
  // parameter is a "Date range array".
  const char* const kCases[][3] = {
      {"booleanVar", "true", "Boolean"},
      {"currencyVar", "1", "Currency"},
      {"dateTimeVar", "CDate(2004, 1, 1)", "Date-time"},
      {"timeVar range", "upTo CTime(1, 2, 3)", "Time range"},
      {"dateVar range array", "CDate(2004, 1, 1)", "Date range array"},
  };
  for (const auto& [type, argument, name] : kCases) {
    EXPECT_EQ(ToUtf8(FLValueTypeDisplayName(ValueOf(type, argument)->GetValueType())), name);
  }
  EXPECT_TRUE(FLValueTypeDisplayName(FLValueType::kNone).empty());
}

TEST_F(FormulaExpert, OrdersValuesOfOneType) {
  const auto moment = [](CKDay day, CKSeconds seconds) {
    const CKDateTime value = {day, seconds};
    return FormulaExpertValue::CreateFromHostValue(&value, kDbDateTime);
  };
  // Values of different types have no order, so 2 isn't greater than a currency 1. The booleans
  // below aren't ordered either.
  EXPECT_FALSE(FormulaExpertNumberValue(2).IsGreaterThan(FormulaExpertCurrencyValue(1), true));
  EXPECT_FALSE(
      FormulaExpertBooleanValue(true).IsGreaterThan(FormulaExpertBooleanValue(false), true));
  EXPECT_FALSE(FormulaExpertStringValue(u"A").IsGreaterThan(FormulaExpertStringValue(u"a"), false));
  // The days are equal, so the seconds decide.
  EXPECT_TRUE(moment(2, 6)->IsGreaterThan(*moment(2, 5), true));

  // The ends are given the wrong way round with only day 2 included. Normalize swaps them, and the
  // inclusion moves with its end: day 2 is now the upper end, so the bits become kUpperIncluded.
  FormulaExpertRangeValue range(moment(2, 0), moment(1, 9), kLowerIncluded);
  range.Normalize(true);
  EXPECT_TRUE(range.lower()->IsEqual(*moment(1, 9)));
  EXPECT_EQ(range.bits(), kUpperIncluded);
}

TEST_F(FormulaExpert, MarksTheValueOfAnOmittedParameter) {
  const FormulaExpertOptionalValueBinding omitted(ValueOf("stringVar", "'a'"));
  // The prefix must survive cloning, which is why the text is asked of the clone.
  EXPECT_EQ(ToUtf8(omitted.Clone()->GetDisplayText()), "Optional: a");
}

}  // namespace
}  // namespace tsdb

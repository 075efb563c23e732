/*
 * Follows values from the host into formulas, and covers what the host decides for itself. The
 * fields of the memory host supply numbers, nulls, failures and lists for the current record, and
 * the tests watch both the outcome and the reference counts of the values lent. Alerts add runs
 * nested within a run, each with its own condition and message formulas. The last tests turn to
 * the default behaviour of the bare interface and to the names of group conditions.
 */
#include "formula/core/formula_error.h"
#include "foundation/errors/current_error.h"
#include "runtime_fixture.h"

namespace tsdb {
namespace {

using Value = MemoryValue;
using Fields = RuntimeTest;

TEST_F(Fields, EachRecordGivesItsValueAndANullOneGivesNone) {
  MemoryField& price =
      host_.AddField(u"Price", kDbNumber, {Value::Number(1), Value::Null(), Value::Number(3)});
  MemoryFormula& twice = host_.AddFormula(u"@Twice", u"{Price} * 2");
  // This formula reads the other one, so a null in Price has to pass through both: the second
  // record gives none, not 100.
  MemoryFormula& more = host_.AddFormula(u"@More", u"100 + {@Twice}");
  const char* expected[][2] = {
      {"number:2", "number:102"}, {"none", "none"}, {"number:6", "number:106"}};
  for (host_.record = 0; host_.record < 3; ++host_.record) {
    EXPECT_EQ(Outcome(twice), expected[host_.record][0]);
    EXPECT_EQ(Outcome(more), expected[host_.record][1]);
    // The evaluator borrows the value and must have returned it once the outcome is known.
    EXPECT_EQ(price.values[host_.record].references, 0);
  }

  host_.record = 1;
  // Neighbouring records are read without touching the null of the current one: 1 * 10 + 3 is 13.
  Expect({{"Previous({Price}) * 10 + Next({Price})", "number:13"},
          {"IsNull({Price}) and not PreviousIsNull({Price}) and not NextIsNull({Price})",
           "boolean:true"},
          {"EvaluateAfter({Price})", "number:0"}});
  host_.record = 0;
  // The first record has no predecessor, which counts as null and is no error.
  Expect({{"Previous({Price})", "none"}, {"PreviousIsNull({Price})", "boolean:true"}});
}

TEST_F(Fields, IntegersOfEveryWidthAreNumbers) {
  const std::pair<DbValueType, const char*> cases[] = {
      {kDbInt8, "number:-2"},      {kDbUInt8, "number:254"}, {kDbInt16, "number:-2"},
      {kDbUInt16, "number:65534"}, {kDbInt32, "number:-2"},  {kDbUInt32, "number:4294967294"}};
  // One 32-bit pattern serves every width, as the narrower types read only its low bytes: -2
  // becomes 254 in eight unsigned bits and 65534 in sixteen.
  MemoryField& field = host_.AddField(u"n", kDbInt8, {Value::Raw<std::int32_t>(-2)});
  for (const auto& [type, outcome] : cases) {
    field.type = type;
    Expect({{"{n}", outcome}});
  }
}

TEST_F(Fields, AFailedReadIsTheFormulasErrorAndKeepsTheEarlierResult) {
  MemoryField& field =
      host_.AddField(u"n", kDbNumber, {Value::Number(1), Value::Failing(CKError::kFailure)});
  MemoryFormula& formula = host_.AddFormula(u"f", u"{n}");
  EXPECT_EQ(Outcome(formula), "number:1");
  host_.record = 1;
  EXPECT_EQ(Outcome(formula), "error:14596");
  // The buffer still holds the 1 of the first record, stored as 100, although the second run
  // failed.
  EXPECT_EQ(formula.GetValueBuffer()->Get<double>(), 100);
  // A failed read is not a null, so IsNull passes the error on and gives no answer.
  Expect({{"IsNull({n})", "error:14596"}});
  EXPECT_EQ(field.values[1].references, 0);
}

TEST_F(Fields, ListsBecomeArraysAndRanges) {
  const std::vector<Value> bounds = {Value::Number(1), Value::Number(3), Value::Null(),
                                     Value::Number(-5)};
  // For a multivalued field the values form one list for the current record, not one value per
  // record.
  host_.AddField(u"Many", kDbString, {Value::Text(u"a"), Value::Text(u"b")}).multiValued = true;
  host_.AddField(u"Nothing", kDbNumber).multiValued = true;
  MemoryField& holed = host_.AddField(u"Holed", kDbNumber, bounds);
  holed.multiValued = true;
  // The two values are the bounds of a single range from 1 up to but not including 3.
  host_.AddField(u"Range", kDbNumber, {bounds[0], bounds[1]}).ranges = {kLowerIncluded};
  MemoryField& ranges = host_.AddField(u"Ranges", kDbNumber, bounds);
  ranges.multiValued = true;
  // The bounds are taken in pairs. The second range has null as its lower bound, which is allowed
  // because the flag says that there is none: it reaches from -5 downwards.
  ranges.ranges = {kBothIncluded, kBothIncluded | kNoLowerBound};

  // An empty list and a list with a null in it both make the whole field null as soon as it is
  // used.
  Expect({{"{Many}[2]", "string:b"}, {"1 in {Nothing}", "none"}, {"1 in {Holed}", "none"}});
  ExpectTrue({"IsNull({Nothing}) and not IsNull({Many})", "1 in {Range} and not (3 in {Range})",
              "-9 in {Ranges} and 3 in {Ranges} and not (0 in {Ranges})"});
  // The values read before the null was met have to be released as well.
  for (const Value& value : holed.values) EXPECT_EQ(value.references, 0);
}

// An empty text passes as true, while a null or an error gives false; only the error changes the
// status.
TEST_F(Fields, AConditionIsTrueWithoutCodeAndFalseWithoutAValue) {
  host_.AddField(u"Null", kDbNumber, {Value::Null()});
  const struct {
    const char16_t* text;
    Status status;
    bool result;
  } cases[] = {{u"", kOk, true},
               {u"{Jan1} < {Feb28}", kOk, true},
               {u"{Jan1} > {Feb28}", kOk, false},
               {u"{Null} = 0 or true", kOk, false},
               {u"{Jan1} + 0.5 < {Feb28}", 29318, false}};
  for (const auto& c : cases) {
    MemoryFormula& formula = host_.AddFormula(u"f", c.text);
    ASSERT_EQ(formula.Compile(), kOk);
    // Starting from the opposite value proves that the call writes its result in every case, even
    // when it fails.
    bool result = !c.result;
    EXPECT_EQ(host_.GetEvaluator()->EvaluateCondition(formula, true, result), c.status);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(Fields, AStringResultIsCutToTheDefinitionsLength) {
  MemoryFormula& formula = host_.AddFormula(u"f", u"'abcdef'");
  ASSERT_EQ(formula.Compile(), kOk);
  // The length is not a count of characters: 9 leaves three of them, and 0 leaves none.
  formula.length = 9;
  EXPECT_EQ(Outcome(formula), "string:abc");
  formula.length = 0;
  EXPECT_EQ(Outcome(formula), "string:");
}

class Alerts : public RuntimeTest {
 protected:
  // The host owns the formula, so an alert can keep the pointer returned here.
  MemoryFormula* Compiled(std::u16string_view text) {
    MemoryFormula& formula = host_.AddFormula(u"of an alert", text);
    EXPECT_EQ(formula.Compile(), kOk);
    return &formula;
  }

  MemoryAlert& alert_ = host_.AddAlert(u"a");
};

TEST_F(Alerts, GiveTheirMessageOnlyWhenEnabledAndTriggered) {
  alert_.defaultMessage = u"default";
  Expect({{"IsAlertTriggered('a')", "boolean:false"}});
  alert_.condition = Compiled(u"{Jan1} > {Feb28}");
  // A default message is set, but the condition is false, so the text stays empty.
  Expect({{"AlertMessage('a')", "string:"}});
  alert_.condition = Compiled(u"{Jan1} < {Feb28}");
  Expect({{"AlertMessage('a')", "string:default"}});
  // The message formula takes precedence over the default text.
  alert_.message = Compiled(u"'own'");
  Expect({{"'<' + AlertMessage('a') + '>'", "string:<own>"}});
  // The condition still holds at this point, so the switch alone must silence the alert.
  alert_.enabled = false;
  Expect({{"IsAlertEnabled('a') or IsAlertTriggered('a')", "boolean:false"}});
}

TEST_F(Alerts, LeaveTheRunThatAsksAsItWas) {
  alert_.condition = Compiled(u"local numberVar k; for k := 1 to 50 do 0; true");
  const std::string loop =
      "local numberVar i; local numberVar n; "
      "for i := 1 to 3 do n := n + (if IsAlertTriggered('a') then i else 0); n";
  // The condition loops 50 times whenever it is asked, yet none of that counts here. The caller's
  // own loop over 1 to 3 uses 4 of the limit and gives 1 + 2 + 3, so 4 is enough and 3 is not.
  Expect({{"option loop 4; " + loop, "number:6"}, {"option loop 3; " + loop, "error:29352"}});
}

TEST_F(Alerts, PassOnTheirFailuresAndCannotRecurseForever) {
  alert_.condition = Compiled(u"{Jan1} + 0.5 < {Feb28}");
  Expect({{"IsAlertTriggered('a')", "error:29318"}});
  // The error names the condition in which it arose, not the formula that asked about the alert.
  EXPECT_EQ(FLFormulaErrorInfo::From(CKGetCurrentError())->definition(), alert_.condition);

  // The condition asks about its own alert. The recursion has to end in an error before it
  // exhausts the program's stack.
  alert_.condition = Compiled(u"IsAlertTriggered('a')");
  Expect({{"AlertMessage('a')", "error:29322"}});
}

TEST(FormulaInterface, DeclinesWhatItsHostDoesNotOverride) {
  FLFormulaInterface bare;
  MemoryField field(u"f", kDbNumber);
  MemoryFormula formula(bare, u"f", u"", FLSyntax::kTessera);
  // The program is written by hand, so that evaluating the field is the first thing asked of the
  // bare host.
  FLCodeWriter code;
  code.Emit(FLOpcode::kPushField, &field);
  formula.SetByteCode(code.Finish());
  EXPECT_EQ(FLFormulaEvaluator(bare).EvaluateFormula(formula, true), CKError::kNotSupported);

  EXPECT_GT(bare.GetPrintDate(), CKDateToDay(2020, 1, 1));
  // Only the date is fixed; the null time still has to be answered with a valid one.
  bare.SetPrintDateTime(5, kNullTime);
  EXPECT_EQ(bare.GetPrintDate(), 5);
  EXPECT_GE(bare.GetPrintTime(), 0);
}

TEST(GroupConditions, HaveNamesOnlyWithinTheTableOfTheirType) {
  // The case of letters is ignored, but the type decides the code: the same words give 10 for a
  // date with time, 2 for a time and nothing for a date.
  EXPECT_EQ(FLLookUpGroupCondition(u"BY HOUR", kDbDateTime), 10);
  EXPECT_EQ(FLLookUpGroupCondition(u"by hour", kDbTime), 2);
  EXPECT_EQ(FLLookUpGroupCondition(u"by hour", kDbDate), std::nullopt);
  EXPECT_EQ(FLLookUpGroupCondition(u"", kDbString), 0);

  EXPECT_TRUE(FLGroupConditionName(kDbDateTime, 8) == u"by second");
  EXPECT_TRUE(FLGroupConditionName(kDbBoolean, 6) == u"next is No");
  // These codes have no name for their type, among them a negative one, and must give an empty
  // text.
  const std::pair<DbValueType, int> nameless[] = {{kDbBoolean, 0}, {kDbBoolean, 7},
                                                  {kDbDate, 8},    {kDbTime, 4},
                                                  {kDbTime, -1},   {kDbDateTime, 12}};
  for (const auto& [type, code] : nameless) EXPECT_TRUE(FLGroupConditionName(type, code).empty());
}

}  // namespace
}  // namespace tsdb

/*
 * Runs builtins whose values the host supplies at evaluation: print state, special fields, default
 * attributes and grid values. Each test fills the in-memory host, runs formula text and compares
 * an outcome written as "type:value", "none" or "error:code". Formulas that format something are
 * built by Formatting and mostly run with an evaluation context that hands in the values, while
 * Expect takes plain text. Tests change the host between runs of one formula to show that its
 * answers are fetched anew.
 */
#include <string>
#include <string_view>

#include "formula/runtime/runtime_fixture.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

class ReportValues : public RuntimeTest {
 protected:
  // Sets kind, type and current field on the formula before the caller compiles or runs it. The
  // host keeps the formula, so the reference stays usable after later calls, which add further
  // formulas under the same name.
  MemoryFormula& Formatting(std::u16string_view text, DbValueType type,
                            FLFieldDefinitionInterface* field = nullptr) {
    MemoryFormula& formula = host_.AddFormula(u"format", text);
    formula.kind = FLFormulaKind::kFormatting;
    formula.type = type;
    formula.currentField = field;
    return formula;
  }

  MemoryField& price_ = host_.AddField(u"Price", kDbNumber, {MemoryValue::Number(7)});
  MemoryField& city_ = host_.AddField(u"City", kDbString, {MemoryValue::Text(u"Oslo")});
  // Present but null, so that a null value can be told from one that is not handed in at all.
  MemoryField& unknown_ = host_.AddField(u"Unknown", kDbNumber, {MemoryValue::Null()});
  // The tests use only its address, as the grid context; the number itself plays no part.
  int grid_ = 0;
};

TEST_F(ReportValues, TheStateOfPrintingIsAskedAtEveryRun) {
  host_.recordCount = 2;
  // The weights give each flag its own decimal digit, so one number shows all three: 100 is the
  // first record alone, and 11 is the last record (10) inside a repeated header (1).
  MemoryFormula& state = host_.AddFormula(
      u"state",
      u"IIf(OnFirstRecord, 100, 0) + IIf(OnLastRecord, 10, 0) + IIf(InRepeatedGroupHeader, 1, 0)");
  EXPECT_EQ(Outcome(state), "number:100");
  // Records count from 0, so with a recordCount of 2 this is the last one.
  host_.record = 1;
  host_.inRepeatedGroupHeader = true;
  EXPECT_EQ(Outcome(state), "number:11");

  Expect({{"DrillDownGroupLevel", "error:14593"},
          {"WhileReadingRecords; OnFirstRecord", "error:29236"}});
  host_.drillDownLevel = 2;
  Expect({{"DrillDownGroupLevel", "number:2"}});
}

TEST_F(ReportValues, SpecialFieldsAreAskedForByTheirCodes) {
  // The names below must stand in the order of their codes, which run from 2 for ModificationDate
  // to 17 for PageNofM.
  int code = 2;
  for (const char* name : {"ModificationDate", "ModificationTime", "DataDate", "DataTime",
                           "RecordNumber", "PageNumber", "GroupNumber", "TotalPageCount",
                           "ReportTitle", "ReportComments", "RecordSelection", "GroupSelection",
                           "Filename", "FileAuthor", "FileCreationDate", "PageNofM"}) {
    // Each field is added in its own round, so this error also shows that the fields of earlier
    // rounds do not answer for this name.
    Expect({{name, "error:29215"}});
    host_.AddSpecialField(static_cast<FLSpecialField>(code), kDbNumber, MemoryValue::Number(code));
    // The value equals the code, and the increment takes effect after the old number is used,
    // which readies the next name.
    Expect({{name, "number:" + std::to_string(code++)}});
  }
}

TEST_F(ReportValues, FunctionsTellTheHostWhatTheyDependOn) {
  using enum FLDependency;
  const struct {
    const char16_t* text;
    FLDependency dependency;
    // Count is the one case that expects false: counting texts compares none of them, while
    // counting distinct ones does.
    bool depends = true;
  } kCases[] = {
      {u"Rnd", kPerRecordValues},
      {u"OnLastRecord", kPrintState},
      {u"IsAlertTriggered('late')", kPrintState},
      {u"Timer", kCurrentDateTime},
      {u"Count(LastFullWeek)", kCurrentDateTime},
      {u"Maximum([{City}])", kStringComparison},
      {u"DistinctCount([{City}])", kStringComparison},
      {u"Count([{City}])", kStringComparison, false},
      {u"IncludesLowerBound(upFrom {City})", kStringComparison},
      {u"DefaultAttribute", kDefaultAttribute},
      {u"CurrentFieldValue", kCurrentFieldValue},
  };
  host_.AddAlert(u"late");
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToUtf8(c.text));
    // The appended "; 1" makes each formula end in a number, so it fits kDbNumber even where the
    // tested expression yields a text or a range.
    MemoryFormula& formula = Formatting(c.text + KStringW(u"; 1"), kDbNumber, &price_);
    ASSERT_EQ(formula.Compile(), kOk);
    EXPECT_EQ(formula.GetDependencyFlag(c.dependency), c.depends);
  }
}

TEST_F(ReportValues, DefaultAttributeNeedsAValueOfTheFormulasType) {
  MemoryFormula& doubled = Formatting(u"DefaultAttribute * 2", kDbNumber);
  EXPECT_EQ(Outcome(doubled, true, {.defaultAttribute = price_.ValueIn(0)}), "number:14");
  EXPECT_EQ(Outcome(doubled), "error:14593");
  EXPECT_EQ(Outcome(doubled, true, {.defaultAttribute = unknown_.ValueIn(0)}), "error:14593");
  // A value that carries an error reports that error, unlike the missing and null values above,
  // which both give 14593.
  MemoryValue failing = MemoryValue::Failing(CKError::kOutOfMemory);
  EXPECT_EQ(Outcome(doubled, true, {.defaultAttribute = &failing}), "error:14594");

  EXPECT_EQ(Outcome(Formatting(u"DefaultAttribute", kDbString), true,
                    {.defaultAttribute = city_.ValueIn(0)}),
            "string:Oslo");
  EXPECT_EQ(Outcome(Formatting(u"DefaultAttribute", kDbDate)), "error:29242");
  Expect({{"DefaultAttribute", "error:29257"}});
}

TEST_F(ReportValues, CurrentFieldValueIsHandedInOrFoundInTheGrid) {
  MemoryFormula& text = Formatting(u"CurrentFieldValue + '!'", kDbString, &city_);
  EXPECT_EQ(Outcome(text, true, {.currentFieldValue = city_.ValueIn(0)}), "string:Oslo!");
  // Without a value the result is "none" and not an error, which differs from DefaultAttribute.
  EXPECT_EQ(Outcome(text), "none");
  Expect({{"CurrentFieldValue", "error:29258"}});

  MemoryField& cell = host_.AddField(u"cell", kDbString);
  cell.kind = 4;
  cell.gridName = u"Total";
  EXPECT_EQ(Outcome(Formatting(u"CurrentFieldValue", kDbNumber, &cell)), "error:29265");
  // The related field settles the type: the cell holds text, yet a numeric formula compiles once
  // Price is related to it.
  cell.related = &price_;
  MemoryFormula& total = Formatting(u"CurrentFieldValue", kDbNumber, &cell);
  // Both sources are present, and the grid wins: the outcome is "none" while the grid lacks Total,
  // then 7, and never Oslo.
  const FLEvaluationContext context = {.currentFieldValue = city_.ValueIn(0),
                                       .gridContext = &grid_};
  EXPECT_EQ(Outcome(total, true, context), "none");
  host_.grid[u"Total"] = &price_;
  EXPECT_EQ(Outcome(total, true, context), "number:7");
  // References taken on the grid value must be given back by the end of the evaluation.
  EXPECT_EQ(price_.values[0].references, 0);
}

TEST_F(ReportValues, AGridValueIsSizedByItsOwnFieldNotByTheCell) {
  MemoryField& notes = host_.AddField(u"Notes", kDbString, {MemoryValue::Text(u"abcdefghij")});
  // Lengths are bytes of two-byte characters with a terminator. The ten letters need 22, which 402
  // holds and the cell's 6 does not.
  notes.length = 402;
  MemoryField& cell = host_.AddField(u"cell", kDbString);
  cell.kind = 4;
  cell.gridName = u"Notes";
  cell.related = &notes;
  cell.length = 6;
  host_.grid[u"Notes"] = &notes;
  MemoryFormula& value = Formatting(u"CurrentFieldValue", kDbString, &cell);
  const FLEvaluationContext context = {.currentFieldValue = city_.ValueIn(0),
                                       .gridContext = &grid_};
  EXPECT_EQ(Outcome(value, true, context), "string:abcdefghij");
  EXPECT_EQ(value.length, 402);
}

TEST_F(ReportValues, GridRowColumnValueFailsOutsideItsGrid) {
  host_.grid[u"Row"] = &price_;
  MemoryFormula& row = Formatting(u"GridRowColumnValue('Row')", kDbNumber, &city_);
  EXPECT_EQ(Outcome(row, true, {.gridContext = &grid_}), "number:7");
  EXPECT_EQ(Outcome(row), "error:14593");
  host_.grid[u"Row"] = &unknown_;
  EXPECT_EQ(Outcome(row, true, {.gridContext = &grid_}), "none");
  host_.grid.clear();
  EXPECT_EQ(Outcome(row, true, {.gridContext = &grid_}), "error:14593");

  // The name is also checked when a formula compiles. The earlier formula compiled while the grid
  // held Row; this new one meets an empty grid and fails with a different code.
  EXPECT_EQ(Outcome(Formatting(u"GridRowColumnValue('Row')", kDbNumber, &city_)), "error:29265");
  EXPECT_EQ(Outcome(Formatting(u"GridRowColumnValue({City})", kDbNumber, &city_)), "error:29189");
  Expect({{"GridRowColumnValue('Row')", "error:29258"}});
}

}  // namespace
}  // namespace tsdb

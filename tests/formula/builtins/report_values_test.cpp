#include <string_view>

#include "formula/runtime/runtime_fixture.h"

namespace tsdb {
namespace {

class ReportValues : public RuntimeTest {
 protected:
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
  MemoryField& unknown_ = host_.AddField(u"Unknown", kDbNumber, {MemoryValue::Null()});
  int grid_ = 0;
};

TEST_F(ReportValues, TheStateOfPrintingIsAskedAtEveryRun) {
  host_.recordCount = 2;
  MemoryFormula& state = host_.AddFormula(
      u"state",
      u"IIf(OnFirstRecord, 100, 0) + IIf(OnLastRecord, 10, 0) + IIf(InRepeatedGroupHeader, 1, 0)");
  EXPECT_EQ(Outcome(state), "number:100");
  host_.record = 1;
  host_.inRepeatedGroupHeader = true;
  EXPECT_EQ(Outcome(state), "number:11");

  Expect({{"DrillDownGroupLevel", "error:14593"},
          {"WhileReadingRecords; OnFirstRecord", "error:29236"}});
  host_.drillDownLevel = 2;
  Expect({{"DrillDownGroupLevel", "number:2"}});
}

TEST_F(ReportValues, DefaultAttributeNeedsAValueOfTheFormulasType) {
  MemoryFormula& doubled = Formatting(u"DefaultAttribute * 2", kDbNumber);
  EXPECT_EQ(Outcome(doubled, true, {.defaultAttribute = price_.ValueIn(0)}), "number:14");
  EXPECT_EQ(Outcome(doubled), "error:14593");
  EXPECT_EQ(Outcome(doubled, true, {.defaultAttribute = unknown_.ValueIn(0)}), "error:14593");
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
  EXPECT_EQ(Outcome(text), "none");
  Expect({{"CurrentFieldValue", "error:29258"}});

  MemoryField& cell = host_.AddField(u"cell", kDbString);
  cell.kind = 4;
  cell.gridName = u"Total";
  EXPECT_EQ(Outcome(Formatting(u"CurrentFieldValue", kDbNumber, &cell)), "error:29265");
  cell.related = &price_;
  MemoryFormula& total = Formatting(u"CurrentFieldValue", kDbNumber, &cell);
  const FLEvaluationContext context = {.currentFieldValue = city_.ValueIn(0),
                                       .gridContext = &grid_};
  EXPECT_EQ(Outcome(total, true, context), "none");
  host_.grid[u"Total"] = &price_;
  EXPECT_EQ(Outcome(total, true, context), "number:7");
  EXPECT_EQ(price_.values[0].references, 0);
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

  EXPECT_EQ(Outcome(Formatting(u"GridRowColumnValue('Row')", kDbNumber, &city_)), "error:29265");
  EXPECT_EQ(Outcome(Formatting(u"GridRowColumnValue({City})", kDbNumber, &city_)), "error:29189");
  Expect({{"GridRowColumnValue('Row')", "error:29258"}});
}

}  // namespace
}  // namespace tsdb

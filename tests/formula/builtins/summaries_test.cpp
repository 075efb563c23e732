/*
 * Checks how summary functions become requests to the host, and which calls are refused before the
 * host is asked. The fixture's host answers an accepted summary with a fixed 42 and records the
 * specification it received, so the tests examine the request and not any arithmetic. Groups are
 * found by field and condition, and their order decides which may serve as the base of a
 * percentage.
 */
#include <string>

#include "formula/runtime/runtime_fixture.h"
#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

// Records are grouped by region, then by the month of their date, then by whether they are paid.
class Summaries : public RuntimeTest {
 protected:
  // Runs after the member initialisers below, so Price, Weight and the three groups are already in
  // the host.
  void SetUp() override {
    RuntimeTest::SetUp();
    host_.summaryField = &host_.AddField(u"summary", kDbCurrency, {MemoryValue::Number(42)});
    host_.AddField(u"Notes", kDbMemo);
    // A field that does not change by record can be neither summarised (29207) nor grouped by
    // (29209).
    host_.AddField(u"Setting", kDbNumber).perRecord = false;
  }

  // What the host is asked for that formula.
  FLSummarySpec Request(const std::string& formula) {
    // Cleared first, so that the last entry belongs to this formula and not to an earlier case.
    host_.summaryRequests.clear();
    Expect({{formula, "currency:42"}});
    // The default specification lets the caller's comparisons fail normally where back() on an
    // empty list would be undefined.
    return host_.summaryRequests.empty() ? FLSummarySpec() : host_.summaryRequests.back();
  }

  MemoryField& price_ = host_.AddField(u"Price", kDbCurrency);
  MemoryField& weight_ = host_.AddField(u"Weight", kDbInt32);
  FLGroupInterface* report_ = host_.GetDefaultGroup();
  // Declaration order is group order, from outermost to innermost. Moving these members changes
  // which base groups are legal.
  FLGroupInterface* region_ = &host_.AddGroup(host_.AddField(u"Region", kDbString));
  // Condition 4 is the one the formulas name 'monthly', and condition 3 on Paid is 'every Yes'.
  FLGroupInterface* month_ = &host_.AddGroup(host_.AddField(u"Date", kDbDate), 4);
  FLGroupInterface* paid_ = &host_.AddGroup(host_.AddField(u"Paid", kDbBoolean), 3);
};

TEST_F(Summaries, ReachTheHostWithTheirOperation) {
  const struct {
    const char* formula;
    int operation;
    int n = 0;
    bool hasSecondField = false;
  } kCases[] = {
      {"Sum({Price})", 0},
      {"Average({Price})", 1},
      {"Variance({Price})", 2},
      {"StdDev({Price})", 3},
      {"Maximum({Price})", 4},
      {"Minimum({Price})", 5},
      {"Count({Price})", 6},
      {"PopulationVariance({Price})", 7},
      {"PopulationStdDev({Price})", 8},
      {"DistinctCount({Price})", 9},
      {"Correlation({Price}, {Weight})", 10, 0, true},
      {"Covariance({Price}, {Weight})", 11, 0, true},
      {"WeightedAverage({Price}, {Weight})", 12, 0, true},
      {"Median({Price})", 13},
      {"PthPercentile(0, {Price})", 14, 0},
      {"PthPercentile(100, {Price})", 14, 100},
      {"NthLargest(1, {Price})", 15, 1},
      {"NthSmallest(2, {Price})", 16, 2},
      {"Mode({Price})", 17},
      {"NthMostFrequent(100, {Price})", 18, 100},
      {"PercentOfSum({Price})", 0},
      {"PercentOfAverage({Price})", 1},
      {"PercentOfMaximum({Price})", 4},
      {"PercentOfMinimum({Price})", 5},
      {"PercentOfCount({Price})", 6},
      {"PercentOfDistinctCount({Price})", 9},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.formula);
    const FLSummarySpec request = Request(c.formula);
    EXPECT_EQ(static_cast<int>(request.operation), c.operation);
    EXPECT_EQ(request.n, c.n);
    EXPECT_EQ(request.field, &price_);
    EXPECT_EQ(request.secondField, c.hasSecondField ? &weight_ : nullptr);
    EXPECT_EQ(request.group, report_);
    // A percentage shares its operation with the plain function, as Sum and PercentOfSum both send
    // 0, so this flag alone tells them apart.
    EXPECT_EQ(request.percentage, std::string(c.formula).starts_with("PercentOf"));
  }
  // Naming a field in a summary must leave no use counted on the field itself.
  EXPECT_EQ(price_.uses, 0);
}

TEST_F(Summaries, NameTheirGroupsByFieldAndCondition) {
  const struct {
    const char* formula;
    FLGroupInterface* group;
    // Null for plain summaries. A percentage that names no base gets the whole report, and a group
    // may be its own base. A condition text belongs to the field just before it, so in the last
    // case 'monthly' qualifies Date and not Weight.
    FLGroupInterface* baseGroup = nullptr;
  } kCases[] = {
      {"Count({Region}, {Region})", region_},
      {"Sum({Price}, {Date}, 'Monthly')", month_},
      {"Correlation({Price}, {Weight}, {Paid}, 'every Yes')", paid_},
      {"NthLargest(3, {Region}, {Date}, 'monthly')", month_},
      {"PercentOfCount({Region}, {Region})", region_, report_},
      {"PercentOfSum({Price}, {Region}, {Region})", region_, region_},
      {"PercentOfSum({Price}, {Date}, 'monthly')", month_, report_},
      {"PercentOfSum({Price}, {Date}, 'monthly', {Region})", month_, region_},
      {"PercentOfSum({Price}, {Paid}, 'every Yes', {Date}, 'monthly')", paid_, month_},
      {"PercentOfSum({Price}, {Weight}, {Date}, 'monthly')", &host_.AddGroup(weight_), month_},
  };
  for (const auto& c : kCases) {
    const FLSummarySpec request = Request(c.formula);
    EXPECT_EQ(request.group, c.group) << c.formula;
    EXPECT_EQ(request.baseGroup, c.baseGroup) << c.formula;
  }

  host_.groupNameField = &host_.AddField(u"name", kDbString, {MemoryValue::Text(u"March")});
  // Date is grouped by month, so leaving out the condition finds no group.
  Expect({{"GroupName({Date}, 'monthly')", "string:March"}, {"GroupName({Date})", "error:29213"}});
}

TEST_F(Summaries, RefuseWhatCannotBeSummarisedOrGrouped) {
  // The codes separate near misses: 'weekly' is a condition that no Date group here uses (29213),
  // while 'by hour' gets 29212. A base must not lie inside the group, so Region measured against
  // the month fails with 29214. N starts at 1 and must be whole; a percentile runs from 0 to 100.
  Expect({{"Sum({Region})", "error:29206"},
          {"Correlation({Price}, {Region})", "error:29206"},
          {"PercentOfMaximum({Region})", "error:29206"},
          {"Count({Notes})", "error:29207"},
          {"Sum({Setting})", "error:29207"},
          {"Median({Price} + 1)", "error:29208"},
          {"Sum({Price}, 'Region')", "error:29208"},
          {"Sum({Price}, {Setting})", "error:29209"},
          {"Sum({Price}, {Region}, 'daily')", "error:29210"},
          {"Sum({Price}, {Date}, {Region})", "error:29211"},
          {"PercentOfSum({Price}, {Date}, {Region}, {Date}, 'monthly')", "error:29211"},
          {"Sum({Price}, {Date}, 'by hour')", "error:29212"},
          {"Sum({Price}, {Date}, 'weekly')", "error:29213"},
          {"PercentOfSum({Price}, {Region}, {Date}, 'monthly')", "error:29214"},
          {"Sum({Price}, {Date}, 'monthly', 1)", "error:29216"},
          {"Covariance({Price})", "error:29217"},
          {"NthLargest({Weight}, {Price})", "error:29185"},
          {"NthLargest(0, {Price})", "error:29260"},
          {"NthSmallest(1.5, {Price})", "error:29260"},
          {"PthPercentile(101, {Price})", "error:29259"},
          {"PthPercentile(-1, {Price})", "error:29259"}});
  // Every refusal above has to come before a request is sent.
  EXPECT_TRUE(host_.summaryRequests.empty());
}

TEST_F(Summaries, AHostThatDeclinesIsTheCauseOfTheError) {
  host_.summaryField = nullptr;
  Expect({{"Sum({Price})", "error:29214"}});
  // The current error is that of the latest failure, so its cause is read before the next Expect
  // replaces it.
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 14593);
  // No groupNameField is set in this test, so the host declines here too.
  Expect({{"GroupName({Region})", "error:29243"}});
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 14593);
}

}  // namespace
}  // namespace tsdb

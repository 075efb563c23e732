#include "runtime_fixture.h"

namespace tsdb {
namespace {

using Variables = RuntimeTest;

// One formula assigns, and another reads what the host kept.
TEST_F(Variables, EveryTypeSurvivesBetweenRuns) {
  const struct {
    std::string type, low, middle, high;
  } scalars[] = {
      {"number", "1", "2", "3"},
      {"currency", "$1", "$2", "$3"},
      {"date", "{Jan1}", "({Jan1} + 1)", "{Feb28}"},
      {"time", "{1am}", "({1am} + 1)", "{11pm}"},
      {"dateTime", "#1/1/2004 1:00#", "#1/1/2004 2:00#", "#1/2/2004#"},
      {"string", "'a'", "'b'", "'c'"},
  };
  int serial = 0;
  const auto roundTrip = [&](const std::string& type, const std::string& value,
                             std::initializer_list<std::string> conditions) {
    const std::string declaration = type + " v" + std::to_string(++serial);
    const std::string copy = declaration + "; local " + type + " v := v" + std::to_string(serial);
    ExpectTrue({declaration + " := " + value + "; true"});
    for (const std::string& condition : conditions) ExpectTrue({copy + "; " + condition});
  };

  for (const auto& s : scalars) {
    const std::string range = s.low + " _to " + s.high;
    roundTrip(s.type + "Var", s.middle, {"v = " + s.middle});
    roundTrip(s.type + "Var range", range,
              {s.middle + " in v", s.high + " in v", "not (" + s.low + " in v)"});
    roundTrip(s.type + "Var array", "[" + s.high + ", " + s.low + "]",
              {"v[2] = " + s.low, "not (" + s.middle + " in v)"});
    roundTrip(s.type + "Var range array", "[" + range + ", upTo_ " + s.middle + "]",
              {s.low + " < v[1]", s.high + " in v[1]", s.low + " in v[2]", s.middle + " > v[2]"});
  }
  roundTrip("booleanVar", "true", {"v"});
  roundTrip("booleanVar array", "[false, true]", {"v[2] and not v[1]"});
  EXPECT_EQ(serial, 26);
}

TEST_F(Variables, StartAsTheDefaultOfTheirType) {
  Expect({{"local currencyVar v; v", "currency:0"},
          {"local booleanVar v; v", "boolean:false"},
          {"local dateTimeVar v; v", "datetime:null null"},
          {"local stringVar v; v", "string:"},
          {"local numberVar range v; 0 in v", "boolean:true"},
          {"local numberVar array v; v[1]", "error:29321"},
          {"local numberVar array none; local numberVar array v := [1]; v := none; 1 in v",
           "boolean:false"}});
}

TEST_F(Variables, AbsentBoundsStayAbsent) {
  ExpectTrue({"local numberVar range r := upTo 5; -1 in r",
              "local numberVar range array a := [upTo 5]; -1 in a",
              "local numberVar range array a := [1 to 2]; a[1] := upTo 5; -1 in a[1]"});
}

TEST_F(Variables, GlobalsOutliveARunAndLocalsDoNot) {
  MemoryFormula& global = host_.AddFormula(u"g", u"numberVar n; n := n + 1");
  MemoryFormula& local = host_.AddFormula(u"l", u"local numberVar n; n := n + 1");
  for (const char* expected : {"number:1", "number:2", "number:3"}) {
    EXPECT_EQ(Outcome(global), expected);
    EXPECT_EQ(Outcome(local), "number:1");
  }
}

TEST_F(Variables, AreAssignedByValue) {
  Expect({{"local stringVar a := 'x'; local stringVar b := a; a := a + 'y'; b + a", "string:xxy"},
          {"local stringVar array a := ['x']; local stringVar array b := a; a[1] := 'y'; b[1]",
           "string:x"}});
}

TEST_F(Variables, ElementsAreAssignedAndArraysResized) {
  const std::string array = "local numberVar array a := [1, 2, 3]; ";
  Expect({{array + "a[-1] := 9; a[3]", "number:9"},
          {array + "a[2] := 9", "number:9"},
          {array + "a[0] := 9", "error:29321"},
          {array + "a[4] := 9", "error:29321"},
          {array + "redim a[3]; a[1]", "number:0"},
          {array + "redim preserve a[5]; a[3] * 10 + a[5]", "number:30"},
          {array + "redim preserve a[2]; a[-1]", "number:2"},
          {array + "redim a[1000]; a[1000]", "number:0"},
          {array + "redim a[1001]; 0", "error:29353"},
          {array + "redim a[0.5]; 0", "error:29353"},
          {array + "redim preserve a[4294967297]; 0", "error:29353"}});
}

TEST_F(Variables, ForLoopsFollowTheirStepAndTheirCounter) {
  const std::string start = "local numberVar i; local numberVar n; ";
  Expect({{start + "for i := 3 to 1 step -1 do n := n * 10 + i; n", "number:321"},
          {start + "for i := 1 to 6 do (n := n + 1; i := i + 1); n", "number:3"},
          {start + "for i := 1 to 2 step 0 do n := 1; n", "error:29352"}});
}

TEST_F(Variables, EachRunHasItsOwnLoopLimit) {
  const std::string loop = "local numberVar i; while i < ";
  Expect({{"option loop 10; " + loop + "9 do i := i + 1; i", "number:9"},
          {"option loop 10; " + loop + "10 do i := i + 1; i", "error:29352"},
          {loop + "99999 do i := i + 1; i", "number:99999"},
          {loop + "100000 do i := i + 1; i", "error:29352"}});
}

TEST(VariableBuffer, CopiesAreIndependentAndEqualityCoversTheRangeBits) {
  EXPECT_EQ(FormulaValueSize(FLValueType::kNumberRangeArray, 3), 51u);
  EXPECT_EQ(FormulaValueSize(FLValueType::kStringRange, 0), 2 * sizeof(void*) + 1);
  EXPECT_EQ(FormulaValueSize(FLValueType::kNone, 3), 0u);

  FLVariableBuffer original(FLValueType::kStringRangeArray, 2);
  original.Slots<KStringW>()[3] = u"upper";
  original.RangeFlags()[1] = kBothIncluded;
  FLVariableBuffer copy = original;
  EXPECT_TRUE(copy == original);

  copy.RangeFlags()[1] = kUpperIncluded;
  EXPECT_FALSE(copy == original);
  copy.Slots<KStringW>()[3] += u"most";
  EXPECT_TRUE(original.Slots<KStringW>()[3] == u"upper");
}

}  // namespace
}  // namespace tsdb

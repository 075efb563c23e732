#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/formula/outcome.h"

namespace tsdb {

// An initialised host with a field of each kind of date and time, which have no literals.
class RuntimeTest : public testing::Test {
 protected:
  struct Case {
    std::string formula;
    std::string outcome;
  };

  void SetUp() override {
    ASSERT_EQ(host_.Initialize(), kOk);
    host_.AddField(u"Jan1", kDbDate, {MemoryValue::Date(2004, 1, 1)});
    host_.AddField(u"Feb28", kDbDate, {MemoryValue::Date(2004, 2, 28)});
    host_.AddField(u"NoDate", kDbDate, {MemoryValue::Raw(kNullDate)});
    host_.AddField(u"1am", kDbTime, {MemoryValue::Time(1, 0, 0)});
    host_.AddField(u"11pm", kDbTime, {MemoryValue::Time(23, 0, 0)});
    host_.AddField(u"NoTime", kDbTime, {MemoryValue::Raw(kNullTime)});
  }

  void Expect(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Outcome(host_, c.formula), c.outcome) << c.formula.substr(0, 200);
    }
  }

  // Each of them must be true.
  void ExpectTrue(std::initializer_list<std::string> conditions) {
    for (const std::string& condition : conditions) Expect({{condition, "boolean:true"}});
  }

  MemoryHost host_;
};

}  // namespace tsdb

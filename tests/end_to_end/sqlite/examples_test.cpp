// The example programs, run as their user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

// Each command runs in a shell inside the temporary root_, which also receives its two output
// streams as the files out and errors. SetUp puts the sample there first, and a failed ASSERT in
// SetUp keeps the test body from running.
class ExamplesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Succeeds("make_sample .")) << Errors(); }

  bool Succeeds(const std::string& commandLine) const {
    // The folder names are quoted, but commandLine is not, so that the shell splits it into a
    // program and its arguments. A run overwrites out and errors, so Output and Errors speak of
    // the last command only.
    const std::string script =
        "cd '" + root_.NativePath() + "' && '" + programs_ + "'/" + commandLine + " >out 2>errors";
    return std::system(script.c_str()) == 0;
  }
  std::string Output() const { return root_.Read(u"out"); }
  std::string Errors() const { return root_.Read(u"errors"); }

  ScopedSystemRoot root_;
  std::string programs_ = PROGRAMS;
};

TEST_F(ExamplesTest, TheHostPrintsTheJoinedSample) {
  ASSERT_TRUE(Succeeds("tsdb-host sales.dc5 read Orders.Discount Customers.City Orders.Placed"))
      << Errors();
  EXPECT_TRUE(Output().starts_with("Orders.Discount\tCustomers.City\tOrders.Placed\n"));
  EXPECT_NE(Output().find("\n0.1\tZürich\t2024-01-08\n"), std::string::npos);
  // A line that starts with a tab has no value in its first column, here Orders.Discount.
  EXPECT_NE(Output().find("\n\tŁódź\t2024-01-26\n"), std::string::npos);
}

TEST_F(ExamplesTest, TheHostPrintsTheFormulaFieldsOfTheSample) {
  ASSERT_TRUE(Succeeds("tsdb-host sales.dc5 read Customers.Label Orders.Net")) << Errors();
  EXPECT_NE(Output().find("\nCAF-Zürich\t199.8\n"), std::string::npos);
  EXPECT_NE(Output().find("\nKAW-Łódź\t\n"), std::string::npos);
}

TEST_F(ExamplesTest, WithoutTheManagerOfUserFunctionsOnlyFormulasFail) {
  const std::string script =
      "cd '" PROGRAMS "' && cp tsdb-host *tsdb_*.* v2everu.dll '" + root_.NativePath() + "'";
  ASSERT_EQ(std::system(script.c_str()), 0);
  // From here on Succeeds starts the copy, which has beside it only the files matched above.
  // Listing the tables still works, but listing the fields of Orders needs its formulas and fails.
  programs_ = root_.NativePath();

  EXPECT_TRUE(Succeeds("tsdb-host sales.dc5 tables")) << Errors();
  EXPECT_FALSE(Succeeds("tsdb-host sales.dc5 fields Orders"));
  EXPECT_EQ(Errors(), "tsdb-host: error 11: Current table does not contain any fields\n");
}

TEST_F(ExamplesTest, AFailureGoesToStandardError) {
  // Table names are case-sensitive: the sample has Orders, not orders.
  const std::pair<const char*, const char*> cases[] = {
      {"tsdb-host sails.dc5 tables", "tsdb-host: there is no file sails.dc5\n"},
      {"tsdb-host orders.sqlite tables", "tsdb-host: error 30: "},
      {"tsdb-host sales.dc5 fields orders", "tsdb-host: there is no table orders\n"},
      {"make_sample no/parent", "make_sample: cannot create the folder no/parent\n"},
      {"make_sample Łódź", "make_sample: the ANSI code page lacks a character of the path: "},
  };
  for (const auto& [commandLine, complaint] : cases) {
    EXPECT_FALSE(Succeeds(commandLine)) << commandLine;
    EXPECT_EQ(Output(), "");
    EXPECT_TRUE(Errors().starts_with(complaint)) << Errors();
  }
  EXPECT_EQ(root_.TemporaryFiles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tsdb

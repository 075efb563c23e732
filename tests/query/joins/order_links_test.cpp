/*
 * Pins down the order OrderLinks gives to the links between tables under different preferences,
 * and how it fails. Parse turns short words into engine links, OrderLinks arranges them, and Spell
 * turns the result back into words for comparison. OrderLinks appends to its output, so a test has
 * to allow for links left there by an earlier call. Faults set on the engine show which link
 * properties are read, and when.
 */
#include "query/joins/order_links.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/messages/status.h"
#include "query/joins/engine_links.h"
#include "support/allocation/allocation_fault.h"
#include "support/engine/test_engine.h"

namespace tsdb {
namespace {

using Links = std::vector<ComPtr<qe::ILink>>;

constexpr JoinPreferences kInnerFirst = {.innerJoinsFirst = true};
constexpr JoinPreferences kByType = {.sortByJoinType = true};
constexpr JoinPreferences kByLevel = {.sortByLevel = true};
constexpr JoinPreferences kByTypeInnerFirst = {.innerJoinsFirst = true, .sortByJoinType = true};
constexpr JoinPreferences kByLevelInnerFirst = {.innerJoinsFirst = true, .sortByLevel = true};

class OrderLinksTest : public testing::Test {
 protected:
  // "AB" is an inner equality from A to B, "AB*" an outer join, "AB<" an inequality, "-" null.
  Links Parse(const char* text) {
    Links links;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "-") {
        links.emplace_back();
        continue;
      }
      // The last character decides, so a word can carry one mark at most.
      const auto kind = word.back() == '*' ? qe::JoinKind::kLeftOuter : qe::JoinKind::kInner;
      const auto test = word.back() == '<' ? qe::Comparison::kLess : qe::Comparison::kEqual;
      links.push_back(engine_.MakeLink(Key(word[0]), Key(word[1]), kind, test));
    }
    return links;
  }

  ComPtr<qe::IColumn> Key(char table) {
    return ColumnOf(engine_.MakeTable(std::u16string(1, table), {{u"ID"}}), u"ID");
  }

  // Marks are not spelled: AB* comes back as AB.
  static std::string Spell(const Links& links) {
    std::string text;
    for (const auto& link : links) {
      KStringW from, to;
      GetLinkTableNames(link.get(), from, to);
      text += {' ', static_cast<char>(from[0]), static_cast<char>(to[0])};
    }
    return text.erase(0, 1);
  }

  TestEngine engine_;
  Links ordered_;
};

TEST_F(OrderLinksTest, FollowsTheConnectionsAndThePreferences) {
  // Without preferences, one branch is followed to its end before the next: 12 23 14 45 gives 12
  // 14 45 23, but by level 12 14 23 45. AB and bC do not connect, because table names keep their
  // case. The sort by type keeps the given order within a type and puts outer joins first unless
  // inner ones are preferred. By level with inner first, equalities precede inequalities and outer
  // joins come last.
  const struct {
    const char* links;
    JoinPreferences preferences;
    const char* expected;
  } cases[] = {
      {"", {}, ""},
      {"12 34 25", {}, "34 12 25"},
      {"AB AC AB", {}, "AB AB AC"},
      {"AB bC", {}, "bC AB"},
      {"AB - BC", {}, "AB BC"},
      {"CD AB* BC AE", {}, "AB AE BC CD"},
      {"CD AB* BC AE", kInnerFirst, "AE AB BC CD"},
      {"CD AB* BC AE", kByType, "AB CD BC AE"},
      {"CD AB* - BC AE", kByTypeInnerFirst, "CD BC AE AB"},
      {"12 23 14 45", {}, "12 14 45 23"},
      {"12 23 14 45", kByLevel, "12 14 23 45"},
      {"AB* AC< AD AE< AF", kByLevelInnerFirst, "AD AF AC AE AB"},
      {"AB BA CC", kByLevel, "CC AB BA"},
  };
  for (const auto& [links, preferences, expected] : cases) {
    Links ordered;
    EXPECT_EQ(OrderLinks(Parse(links), ordered, preferences), S_OK) << links;
    EXPECT_EQ(Spell(ordered), expected) << links;
  }
}

TEST_F(OrderLinksTest, DeclinesBothSortsAndANullLinkInTheLevelSort) {
  EXPECT_EQ(OrderLinks(Parse("AB"), ordered_, {.sortByJoinType = true, .sortByLevel = true}), 1);
  // Other orders skip a null link, while the level sort declines and adds nothing.
  EXPECT_EQ(OrderLinks(Parse("AB -"), ordered_, kByLevel), 1);
  EXPECT_TRUE(ordered_.empty());
}

TEST_F(OrderLinksTest, FailsTheLevelSortOverAReadThatComesBeforeTheNullLink) {
  // Planned as Ea EE DD -, so EE's comparison is read before the null link is met.
  const Links links = Parse("- DD Ea EE");
  const auto failure = static_cast<HRESULT>(0x8004A003);
  engine_.faults().Fail("Link::GetComparison", failure);
  EXPECT_EQ(OrderLinks(links, ordered_, kByLevelInnerFirst), failure);
  // Without the inner-first preference no comparison is read, so the fault goes unnoticed and the
  // null link decides.
  EXPECT_EQ(OrderLinks(links, ordered_, kByLevel), 1);
  EXPECT_TRUE(ordered_.empty());
}

TEST_F(OrderLinksTest, ReadsEachLinkOnceAndStopsAtAFailedRead) {
  const Links links = Parse("AB* AC< AD AE< AF");
  ASSERT_EQ(OrderLinks(links, ordered_, kByLevelInnerFirst), S_OK);
  for (const char* call : {"Link::GetFromColumn", "Link::GetToColumn", "Link::GetJoinKind"}) {
    EXPECT_EQ(engine_.faults().Count(call), 5) << call;
  }
  // Only inner links ranked against another inner link are asked.
  EXPECT_EQ(engine_.faults().Count("Link::GetComparison"), 4);

  // The success above left five links here, which would spoil the final check for an empty output.
  ordered_.clear();
  engine_.faults().Fail("Link::GetJoinKind", E_ABORT, nullptr, 3);
  EXPECT_EQ(OrderLinks(links, ordered_, kByType), E_ABORT);
  // Otherwise the earlier fault could give the same E_ABORT and hide whether the comparison was
  // reached.
  engine_.faults().Heal();
  engine_.faults().Fail("Link::GetComparison", E_ABORT);
  EXPECT_EQ(OrderLinks(links, ordered_, kByLevelInnerFirst), E_ABORT);
  EXPECT_TRUE(ordered_.empty());
}

TEST_F(OrderLinksTest, ALoneLinkNeedNotNameItsTablesExceptForTheLevelSort) {
  const Links links = Parse("AB");
  engine_.faults().Fail("Link::GetComparison", E_ABORT);
  EXPECT_EQ(OrderLinks(links, ordered_, kByLevelInnerFirst), S_OK);
  engine_.faults().Fail("Link::GetFromColumn", E_ABORT);
  EXPECT_EQ(OrderLinks(links, ordered_, kInnerFirst), S_OK);
  EXPECT_EQ(OrderLinks(links, ordered_, kByType), S_OK);
  EXPECT_EQ(OrderLinks(links, ordered_, kByLevel), E_ABORT);
  // Three successes appended one link each, and the failed call added none.
  EXPECT_EQ(ordered_.size(), 3u);
}

TEST_F(OrderLinksTest, ReportsLackOfMemoryWithAnEmptyOutput) {
  // Parsed before the fault is set, so that it strikes OrderLinks and not the setup.
  const Links links = Parse("AB BC");
  const AllocationFault fault;
  EXPECT_EQ(OrderLinks(links, ordered_, {}), CKError::kOutOfMemory);
  EXPECT_TRUE(ordered_.empty());
}

}  // namespace
}  // namespace tsdb

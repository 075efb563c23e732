/*
 * Checks the life of a link record: validation, choice of indexes, grouping by lookup kind,
 * description and copying. Links run from the orders table to the lines table, or to a row of
 * small tables made for the occasion. The validation tests build on their own earlier steps, so
 * their order matters. Results are compared as short strings, with the boxes shown since the last
 * look attached.
 */
#include "query/catalogue/link_description.h"
#include "query/catalogue/link_editing.h"
#include "query/catalogue/link_validation.h"
#include "query/catalogue/sample_catalogue.h"

namespace tsdb {
namespace {

class LinkRecords : public CatalogueTest {
 protected:
  // "valid" or "invalid", then the boxes.
  std::string Validate(const QELinkRecord& link) {
    bool valid = false;
    // The call reports kOk for an invalid link too; the verdict comes back through the last
    // argument. Boxes left unread from an earlier step would also appear in the returned text.
    EXPECT_EQ(QEValidateLink(link, links_, Feedback::kShowMessages, valid), kOk);
    return (valid ? "valid " : "invalid ") + NewBoxes();
  }

  // One link from the orders for each digit, of that lookup kind, to the tables "a", "b" ...
  void AddLinksOfKinds(std::string_view kinds) {
    // The list is emptied first so that aliases start at "a" again: "201" gives links to a, b and
    // c.
    links_.clear();
    for (const char kind : kinds) {
      const auto alias = static_cast<char16_t>(u'a' + links_.size());
      AddLink(orders_, u"A", AddTable(KStringW() + alias, u"A")).lookupKind =
          static_cast<QELookupKind>(kind - '0');
    }
  }

  QETableRecord& orders_ = AddTable(u"Orders", u"AB", {u"A"});
  // Index 0 is on A, index 1 on the expression F(A), index 2 on B, C and index 3 on B alone.
  QETableRecord& lines_ = AddTable(u"Lines", u"ABC", {u"A", u"=F(A)", u"BC", u"B"});
};

TEST_F(LinkRecords, EachDefectOfAFileLinkHasItsMessage) {
  // Each step adds a defect on top of the earlier ones, and only one message comes back each time.
  // The expected codes therefore also fix which defect is reported ahead of the others.
  QELinkRecord& link = AddLink(orders_, u"A", lines_);
  EXPECT_EQ(Validate(link), "valid ");
  EXPECT_TRUE(QESetLinkSingleIndex(link, 2));
  // Setting the index that is already set reports no change.
  EXPECT_FALSE(QESetLinkSingleIndex(link, 2));
  // This box is only a warning: the link stays valid.
  EXPECT_EQ(Validate(link), "valid Error code 28854|");
  EXPECT_TRUE(QEClearLinkFields(link));
  EXPECT_EQ(Validate(link), "invalid Error code 28853|");
  EXPECT_TRUE(QEClearLinkIndexes(link));
  EXPECT_EQ(Validate(link), "invalid Error code 28852|");
  AddLink(orders_, u"B", lines_);
  EXPECT_EQ(Validate(link), "invalid Error code 28851|");
  // The alias is found regardless of case, and the link now leads from the orders back to
  // themselves.
  EXPECT_TRUE(QESetLinkTableByAlias(link, LinkSide::kTo, tables_, u"orders"));
  EXPECT_EQ(Validate(link), "invalid Error code 28850|");
  EXPECT_TRUE(QEClearLinkTable(link, LinkSide::kFrom));
  EXPECT_EQ(Validate(link), "invalid Error code 28849|");

  // Starting from true proves that the silent call writes its verdict.
  bool valid = true;
  EXPECT_EQ(QEValidateLink(link, links_, Feedback::kSilent, valid), kOk);
  EXPECT_FALSE(valid);
  EXPECT_EQ(NewBoxes(), "");
}

TEST_F(LinkRecords, AServerLinkHasAnIndexForEachFieldAndMayBeRepeated) {
  QELinkRecord& link = AddLink(orders_, u"AB", lines_, {true, 3, {}});
  link.lookupKind = QELookupKind::kSeries;
  PutOnServer(orders_);
  PutOnServer(lines_, u"MAIN", u"another database");
  // Between two server tables the single index number 3 moves into the list, and the lookup kind
  // is reset.
  QEAdjustLinkIndexForm(link);
  EXPECT_TRUE(!link.index.indexed && link.lookupKind == QELookupKind::kParallel);
  EXPECT_EQ(link.index.list, Numbers{3});
  EXPECT_EQ(Validate(link), "invalid Error code 28847|");

  // Two fields with one index were refused above. The second index makes the counts agree, and the
  // repeated link added next is no defect on a server.
  QEAddLinkIndex(link, 0);
  AddLink(orders_, u"A", lines_);
  EXPECT_EQ(Validate(link), "valid ");

  // Two indexes are left, so position 2 is out of range. Removing from an empty list has an error
  // code of its own.
  EXPECT_EQ(QERemoveLinkIndexAt(link, 2), 28802);
  EXPECT_EQ(QERemoveLinkIndexAt(link, 0), kOk);
  EXPECT_EQ(QERemoveLinkIndexAt(link, 0), kOk);
  EXPECT_EQ(QERemoveLinkIndexAt(link, 0), 14596);
}

TEST_F(LinkRecords, IndexesAreChosenToSpellTheNames) {
  // The longest key that fits the next names wins: B, C takes index 2 rather than index 3. For A,
  // X, B the search stops at X and keeps what it has. Case counts, so "a" finds nothing.
  const struct {
    std::vector<KStringW> names;
    Numbers indexes;
  } cases[] = {
      {{u"A", u"B", u"C"}, {0, 2}},
      {{u"B", u"C", u"A"}, {2, 0}},
      {{u"B"}, {3}},
      {{u"A", u"X", u"B"}, {0}},
      {{u"a"}, {}},
      {{}, {}},
  };
  for (const auto& [names, indexes] : cases) {
    // The leftover 9 must disappear even when no index is chosen.
    QELinkRecord& link = AddLink(orders_, u"A", lines_, {false, 0, {9}});
    EXPECT_EQ(QEChooseLinkIndexes(link, names), kOk);
    EXPECT_EQ(link.index.list, indexes);
    EXPECT_EQ(link.index.indexed, !indexes.empty());
  }

  QETableRecord& keyedPastItsFields = AddTable(u"Past", u"A", {u"A"});
  // Key field 9 does not exist in a table with one field. The choice fails and leaves the list
  // empty.
  keyedPastItsFields.indexes[0].keyFields = {0, 9};
  QELinkRecord& link = AddLink(orders_, u"A", keyedPastItsFields);
  EXPECT_EQ(QEChooseLinkIndexes(link, std::vector<KStringW>{u"A"}), 28802);
  EXPECT_TRUE(link.index.list.empty());
}

TEST_F(LinkRecords, NormalisingLeavesNoLinkAloneInAGroup) {
  // The first link is the one that was edited.
  for (const auto& [before, after] : {std::pair("122", "121"),
                                      {"1000", "1001"},
                                      {"01", "00"},
                                      {"21", "22"},
                                      {"022", "020"},
                                      {"210", "222"},
                                      {"1", "1"},
                                      {"0011", "0011"}}) {
    AddLinksOfKinds(before);
    EXPECT_EQ(QENormalizeLookupKinds(*links_[0], links_), std::string(before) != after);
    std::string kinds;
    for (const auto& link : links_) kinds += std::to_string(static_cast<int>(link->lookupKind));
    EXPECT_EQ(kinds, after);
  }
}

TEST_F(LinkRecords, ADescriptionNamesEveryPartAndIsCutToFit) {
  const QELinkRecord& link = AddLink(orders_, u"AB", lines_, {true, 0, {2, 1}});
  EXPECT_EQ(QEGetLinkDescription(link, 200),
            u"From table Orders, fields A, B to table Lines, looked up by B, C, F(A)");
  // The three dots count towards the limit: seven characters and the dots make ten. A limit of
  // three leaves no room for them.
  EXPECT_EQ(QEGetLinkDescription(link, 10), u"From ta...");
  EXPECT_EQ(QEGetLinkDescription(link, 3), u"Fro");
  EXPECT_EQ(QEGetLinkDescription({}, 200),
            u"From table (none), field (none) to table (none), looked up by (none)");
}

TEST_F(LinkRecords, TheLinksOfATableAreDescribedInReadingOrder) {
  // The links to a and f have kind 2 and are read on their own, in their places. The pair of kind
  // 1, c and e, is told before the pair of kind 0, b and d, although b comes first in the list.
  AddLinksOfKinds("201012");
  EXPECT_EQ(QEDescribeTableLinks(links_, orders_, 500),
            u"All records of a are read. Then every record of c is combined with every record of "
            u"e. After these combinations, the records of b and of d are read side by side. Then "
            u"all records of f are read.");
  // Here the text is cut after a whole word and gets no dots. If not even the first word fits,
  // nothing is left.
  EXPECT_EQ(QEDescribeTableLinks(links_, orders_, 5), u"All");
  EXPECT_EQ(QEDescribeTableLinks(links_, orders_, 1), u"");
}

TEST_F(LinkRecords, ACopyOfTheListIsIndependent) {
  AddLink(orders_, u"A", lines_);
  AddLink(lines_, u"A", AddTable(u"Parts", u"A"));
  const QELinkList copy = QECopyLinkList(links_);
  // Only the link from the lines remains in the list, yet the copy can still name the field of the
  // removed one.
  QERemoveTableLinks(links_, orders_);
  EXPECT_EQ(links_.size(), 1u);
  EXPECT_EQ(QEGetLinkFieldName(copy.at(0)->fromFields.at(0)), u"A");
}

}  // namespace
}  // namespace tsdb

/*
 * Exercises a link from the choice of an index in the target table to the finished record in the
 * catalogue. The fixture ties one link to two sample tables, and each test refills its field pairs
 * before asking it to choose or build. File tables need one index whose key begins with the target
 * fields, while server tables take an index for each field. Refusals are recognised by the boxes
 * they show, and a failed build must leave the list of links as it was.
 */
#include "query/adapters/link_in_dictionary.h"

#include "foundation/messages/message_format.h"
#include "query/catalogue/sample_catalogue.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

struct JoiningTable final : FileInDictionary {
  using FileInDictionary::FileInDictionary;
  bool CanJoinOnServer() const override { return true; }
};

class LinkObjects : public CatalogueTest {
 protected:
  // The body runs after the members are initialised, so both tables and the link already exist
  // here.
  LinkObjects() {
    link_.SetFromTable(&ObjectOf(from_));
    link_.SetToTable(&ObjectOf(to_));
  }

  // Replaces both field lists. Without an index argument the stored number is emptied, and the
  // link has to find an index by itself.
  void Join(Letters fromFields, Letters toFields, std::optional<std::uint16_t> index = {}) {
    link_.RemoveAllFromFields();
    link_.RemoveAllToFields();
    for (const char16_t name : fromFields) link_.AddFromField(FieldOf(from_, name));
    for (const char16_t name : toFields) link_.AddToField(FieldOf(to_, name));
    link_.SetIndexNumber(index);
  }

  FieldInTable& FieldOf(const QETableRecord& table, char16_t name) {
    // The letter is turned into a position, 'B' into 1, which holds only because both tables list
    // their fields as A, B, C and so on.
    return *ObjectOf(table).GetFieldList()->at(static_cast<std::size_t>(name - u'A'));
  }

  bool LastBoxIs(Status id) { return CKFormatMessage(id) == boxes_.boxes().back().text; }

  QETableRecord& from_ = AddTable<JoiningTable>(u"From", u"ABC");
  // Index 0 is on A, B, C, index 1 on B and index 2 on D. E is in none of them.
  QETableRecord& to_ = AddTable(u"To", u"ABCDE", {u"ABC", u"B", u"D"});
  LinkInDictionary link_{catalogue_};
};

TEST_F(LinkObjects, TheToFieldsMustStartAKey) {
  // Order and repetition do not matter: "BA" and "ABA" both cover the first two key fields of
  // index 0. C alone fails, since no key starts with it.
  for (const auto& [fields, index] : {std::pair(u"A", 0), {u"B", 1}, {u"BA", 0}, {u"ABA", 0}}) {
    Join(u"A", fields);
    EXPECT_TRUE(link_.ChooseToTableIndex(Feedback::kShowMessages));
    EXPECT_EQ(link_.GetIndexNumber(), index);
  }
  Join(u"A", u"C");
  EXPECT_FALSE(link_.ChooseToTableIndex(Feedback::kSilent));
  EXPECT_EQ(NewBoxes(), "");

  // In turn: E has no index; A and D are in different indexes; A and C skip B in the key; index 0
  // does not start with B; and there is no index 3.
  const struct {
    Letters fields;
    std::optional<std::uint16_t> index;
    Status message;
  } refusals[] = {{u"AE", {}, 16763},
                  {u"AD", {}, 16762},
                  {u"AC", {}, 16761},
                  {u"B", 0, 16760},
                  {u"A", 3, 16760}};
  for (const auto& [fields, index, message] : refusals) {
    Join(u"A", fields, index);
    EXPECT_FALSE(link_.ChooseToTableIndex(Feedback::kShowMessages));
    EXPECT_TRUE(LastBoxIs(message)) << message;
  }
}

TEST_F(LinkObjects, DifferentStorageIsOnlyWarnedOf) {
  Join(u"A", u"A");
  to_.fields[0]->storage->storedWidth = 9;
  EXPECT_TRUE(link_.ChooseToTableIndex(Feedback::kShowMessages) && LastBoxIs(17496));
  // The width still differs, but the difference in type is now the one reported. The choice
  // succeeds in both cases.
  to_.fields[0]->storage->value1 = 'N';
  EXPECT_TRUE(link_.ChooseToTableIndex(Feedback::kShowMessages) && LastBoxIs(17495));
}

TEST_F(LinkObjects, TheRecordHasItsFromFieldsInKeyOrder) {
  // C is paired with B and A with A. The key runs A, B, so the record must list the from fields as
  // A, C.
  Join(u"CA", u"BA");
  link_.SetJoinType(4);
  ASSERT_TRUE(link_.BuildLinkRecord());
  const QELinkRecord& record = *links_.at(0);
  EXPECT_TRUE(record.fromTable == &from_ && record.toTable == &to_ && record.joinType == 4);
  EXPECT_TRUE(record.index.indexed && record.index.list == Numbers{0});
  EXPECT_EQ(record.fromFields.at(0).field, from_.fields[0].get());
  EXPECT_EQ(record.fromFields.at(1).field, from_.fields[2].get());
}

TEST_F(LinkObjects, AServerLinkTakesAnIndexForEachToField) {
  PutOnServer(from_);
  PutOnServer(to_);
  // D is found in index 2 and C in index 0, where it is only the third key field. Position in the
  // key does not count on a server, and the list follows the order of the to fields.
  Join(u"AB", u"DC");
  EXPECT_TRUE(link_.ChooseToTableIndex(Feedback::kShowMessages) && link_.BuildLinkRecord());
  EXPECT_EQ(links_.at(0)->index.list, (Numbers{2, 0}));
  from_.options1 = 2;
  EXPECT_FALSE(link_.ChooseToTableIndex(Feedback::kShowMessages));
  EXPECT_EQ(NewBoxes(), "Error code 28848|");
}

TEST_F(LinkObjects, WhatCannotBeBuiltAppendsNothing) {
  Join(u"A", u"BA");
  EXPECT_FALSE(link_.BuildLinkRecord());

  Join(u"AB", u"BA");
  // Each round permits one more allocation until the build succeeds. Every failed round must leave
  // the list empty and the to fields in their given order, with B still first.
  for (std::size_t allowed = 0; links_.empty(); ++allowed) {
    ASSERT_EQ(link_.GetToField(0), &FieldOf(to_, u'B'));
    const AllocationFault fault(allowed);
    const bool built = link_.BuildLinkRecord();
    ASSERT_EQ(built, !links_.empty());
  }
  // Only the record is renamed, so it no longer agrees with its object and a second link is
  // refused.
  to_.alias = u"Renamed";
  EXPECT_FALSE(link_.BuildLinkRecord());
  EXPECT_EQ(links_.size(), 1u);
}

}  // namespace
}  // namespace tsdb

/*
 * A list keeps a first and a second location for a table, found by the table's id, and each slot
 * can hold a different kind of location. The tests check that a lookup of the wrong kind or slot
 * gives null, and that a failed allocation leaves no entry behind.
 */
#include <gtest/gtest.h>

#include "dictionary/physical/location_description_list.h"
#include "dictionary/physical/location_text_pairs.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

constexpr WhichLocation kFirst = WhichLocation::kFirst;
constexpr WhichLocation kSecond = WhichLocation::kSecond;

TEST(LocationDescriptions, ATableHasTwoAndEachAnswersOnlyAsItsKind) {
  LocationDescriptionList list;
  EXPECT_EQ(list.SetFileLocation(5, kFirst, {u"a.dbf"}, {u"D:\\"}), kOk);
  // Setting the same slot again replaces the location instead of adding an entry.
  EXPECT_EQ(list.SetFileLocation(5, kFirst, {u"b.dbf"}, {u"E:\\"}), kOk);
  EXPECT_EQ(list.SetSQLLocation(7, kSecond, {u"orders"}, {}), kOk);

  EXPECT_EQ(list.GetFileLocation(5, kFirst)->GetTexts().fileName, u"b.dbf");
  EXPECT_EQ(list.GetFileLocation(5, kSecond), nullptr);
  // The slot is filled, but with an SQL location, so asking for a file gives null.
  EXPECT_EQ(list.GetFileLocation(7, kSecond), nullptr);
  EXPECT_TRUE(list.GetKindTextOf(7, kSecond) == u"SQL");
  EXPECT_FALSE(list.GetKindTextOf(6, kSecond));

  // A new entry can be found under id 0 until it has another.
  LocationEntry& entry = list.AppendEntry();
  EXPECT_TRUE(entry.IsEmpty());
  entry.SetDictLocation(kFirst, u"sales.dc5");
  EXPECT_EQ(list.FindEntry(0)->GetDictLocation(kFirst)->GetPath(), u"sales.dc5");
}

TEST(LocationDescriptions, WithoutMemoryNoEntryIsLeftHalfMade) {
  LocationDescriptionList list;
  // Zero and one allowed allocations make the call fail at two different points; both must undo
  // what was begun.
  for (const std::size_t allowed : {0u, 1u}) {
    const AllocationFault fault(allowed);
    EXPECT_EQ(list.SetFileLocation(5, kFirst, {}, {}), 14594);
    EXPECT_EQ(list.FindEntry(5), nullptr);
  }
}

TEST(LocationTextPairs, EntriesStartWithoutTextsAndCanBeFreedTwice) {
  LocationTextPairs pairs(2);
  // A new entry has no text and its own position as value.
  EXPECT_TRUE(!pairs.At(1)->first && pairs.At(1)->value == 1);
  pairs.FreeEntries();
  pairs.FreeEntries();
  EXPECT_EQ(pairs.At(0), nullptr);
}

}  // namespace
}  // namespace tsdb

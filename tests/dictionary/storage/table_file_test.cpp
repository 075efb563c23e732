/*
 * Writes rows into dictionary tables on disk and reads them back through keys, walks and reopened
 * files. The fixture creates the tables empty and leaves them open once for reading, a mode that
 * also takes inserts, so one close really closes a table. Most look-ups report "no such row" and
 * "could not read" apart, through ReadFailed. The tests without the fixture deal with disabled
 * tables, absent files and write mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_walk.h"
#include "empty_tables.h"
#include "foundation/files/file_system.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

class TableFileTest : public testing::Test {
 protected:
  void SetUp() override { OpenEmptyTables(tables, base); }

  // The base path is made from root, so root comes first. As tables stands last, it is destroyed
  // first, while the folder is still there.
  ScopedSystemRoot root;
  BoxRecorder recorder;
  const std::u16string base = root.Path(u"sales");
  DictionaryTables tables;
};

TEST_F(TableFileTest, ARowComesBackAsItWasWritten) {
  ASSERT_TRUE(tables.tsy.Insert({u"Ventes \u00e9t\u00e9", u"Help", 1, 2, 'B', 70000, 3}));
  tables.CloseTables(OpenMode::kRead);

  ASSERT_TRUE(tables.tsy.Open(OpenMode::kRead));
  ASSERT_TRUE(tables.tsy.ReadFirst());
  const HeaderRow row = tables.tsy.Row();
  EXPECT_EQ(row.name, u"Ventes \u00e9t\u00e9");
  EXPECT_EQ(row.helpText, u"Help");
  EXPECT_EQ(row.versionMajor, 1);
  EXPECT_EQ(row.versionMinor, 2);
  EXPECT_EQ(row.versionLetter, 'B');
  EXPECT_EQ(row.lastObjectId, 70000);
  EXPECT_EQ(row.viewCount, 3);
  EXPECT_TRUE(recorder.boxes().empty());
}

TEST_F(TableFileTest, RowsAreFoundInKeyOrderWhateverTheOrderOfInserting) {
  // The third number is part of the key and sorts as a number: 0, 9, 10 gives the members 101,
  // 102, 103, where text order would put 10 before 9. The parents 9 and 100 lie on both sides, so
  // the walk has to stop at the end of parent 10.
  for (const MemberRow& row :
       {MemberRow{10, 103, 10}, {9, 90, 0}, {10, 101, 0}, {100, 7, 0}, MemberRow{10, 102, 9}}) {
    ASSERT_TRUE(tables.ptf.Insert(row));
  }

  MemberWalk walk(tables.ptf, 10);
  std::vector<ObjectId> members;
  while (const auto id = walk.Next()) members.push_back(*id);
  EXPECT_EQ(members, (std::vector{101, 102, 103}));

  EXPECT_EQ(tables.ptf.Find({10, 9})->memberId, 102);
  EXPECT_EQ(tables.ptf.Find(7, IndexTag::kByMember)->parentId, 100);
  EXPECT_FALSE(tables.ptf.Find({10, 1}));
  EXPECT_FALSE(tables.ptf.ReadFailed());

  // No row has parent 11, so the seek stops at the next higher key, which is 100. Reading past
  // that last row clears the current row.
  ASSERT_TRUE(tables.ptf.SeekKey(IndexTag::kPrimary, 11));
  EXPECT_EQ(tables.ptf.Row().parentId, 100);
  EXPECT_FALSE(tables.ptf.ReadNext());
  EXPECT_EQ(tables.ptf.Row().parentId, 0);

  ASSERT_TRUE(tables.lfd.Insert({4, 0, u"@Total", 0}));
  EXPECT_EQ(tables.lfd.Find(RecordKey::ForName(u"@Total"), IndexTag::kByFormulaName)->linkId, 4);
}

TEST_F(TableFileTest, OnlyTheLastCloseCloses) {
  ASSERT_TRUE(tables.vw.Insert({.id = 1}));
  // The second open, after the one in SetUp. The first close therefore leaves the table readable
  // and the second ends it; a further close still succeeds.
  ASSERT_TRUE(tables.vw.Open(OpenMode::kRead));
  EXPECT_TRUE(tables.vw.Close(OpenMode::kRead));
  EXPECT_TRUE(tables.vw.ReadFirst());

  EXPECT_TRUE(tables.vw.Close(OpenMode::kRead));
  EXPECT_FALSE(tables.vw.ReadFirst());
  EXPECT_TRUE(tables.vw.ReadFailed());
  EXPECT_FALSE(tables.vw.Insert({.id = 2}));
  EXPECT_TRUE(tables.vw.Close(OpenMode::kRead));
}

TEST_F(TableFileTest, AFailedOpenLeavesNothingOpenAndFailsAgain) {
  tables.CloseTables(OpenMode::kRead);
  // Spoils the index of one of the field tables.
  root.Write(u"salespfd.mdx", "no index");

  // The second round shows that the first left no table open that would let the next open pass,
  // and that the user is told again.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(ScopedFieldTables(tables));
    for (const DictionaryOpenFile* table : tables.All()) {
      EXPECT_FALSE(table->IsOpen(OpenMode::kRead));
    }
    ASSERT_EQ(recorder.boxes().size(), static_cast<std::size_t>(attempt));
    // The exclamation icon is made of two bits that other icons use singly, so the whole mask is
    // compared.
    EXPECT_EQ(recorder.boxes().back().style & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  }
}

TEST_F(TableFileTest, TheFieldTablesNestAndLeaveTheOthersOpen) {
  // The temporary object opens the field tables a second time and lets go at the end of the
  // statement, which must not undo the open from SetUp.
  EXPECT_TRUE(ScopedFieldTables(tables));
  EXPECT_TRUE(tables.vtb.IsOpen(OpenMode::kRead));
  EXPECT_TRUE(tables.fld.IsOpen(OpenMode::kRead));
}

TEST_F(TableFileTest, AFormulaThatDoesNotFitIsAnErrorRatherThanCut) {
  const std::u16string longest(1535, u'x');
  // Null means that nothing would be cut: 1535 characters fit and 1536 do not.
  EXPECT_EQ(tables.pfm.FindCutColumn({u"@A", KStringW(longest)}), nullptr);
  EXPECT_NE(tables.pfm.FindCutColumn({u"@A", KStringW(longest + u'x')}), nullptr);
  ASSERT_TRUE(tables.pfm.Insert({u"@A", u"1 + 1", u"A", u"Two"}));
  ASSERT_TRUE(tables.pfm.Insert({u"@B", KStringW(longest), u"B"}));
  EXPECT_EQ(tables.pfm.Find(RecordKey::ForName(u"@B"))->text.size(), 1535U);

  tables.pfm.Close(OpenMode::kRead);
  // Set while the table is closed, so that the reopening goes by this letter. The short row @A
  // still reads in full, but the 1535 characters of @B no longer fit, which gives a read error and
  // an empty row.
  tables.SetVersionLetter(0);
  ASSERT_TRUE(OpenDictTable(tables.pfm, base, OpenMode::kRead));
  ASSERT_TRUE(tables.pfm.ReadFirst());
  EXPECT_EQ(tables.pfm.Row().fieldName, u"A");
  EXPECT_EQ(tables.pfm.Row().helpText, u"Two");
  EXPECT_FALSE(tables.pfm.ReadNext());
  EXPECT_TRUE(tables.pfm.ReadFailed());
  EXPECT_TRUE(tables.pfm.Row().name.empty());
}

TEST_F(TableFileTest, ASecurityFormulaThatDoesNotFitIsCut) {
  // Written through a schema with more room, as another program might have.
  const TableSchema& schema = tables.scr.GetSchema();
  std::vector<ColumnSchema> columns(schema.columns.begin(), schema.columns.end());
  columns.back().size = 3000;
  TableSchema roomy = schema;
  roomy.columns = columns;
  // The wide schema writes 2000 characters, then the real one reads the same file and gets 1023.
  // std::as_const gives both pointers one type, which the braced list needs.
  for (const TableSchema* use : {&std::as_const(roomy), &schema}) {
    tables.scr.Close(OpenMode::kRead);
    tables.scr.SetSchema(*use);
    ASSERT_TRUE(tables.scr.Open(OpenMode::kRead));
    if (use == &roomy) {
      ASSERT_TRUE(tables.scr.Insert({.formulaText = KStringW(std::u16string(2000, u'x'))}));
    }
  }
  ASSERT_TRUE(tables.scr.ReadFirst());
  EXPECT_EQ(tables.scr.Row().formulaText.size(), 1023U);
}

TEST(TableFile, ADisabledTableSucceedsWithEmptyRowsExceptForTheHeader) {
  DictionaryTables tables;
  EXPECT_FALSE(OpenDictTable(tables.tsy, u"nowhere", OpenMode::kRead));
  EXPECT_TRUE(tables.OpenViewTables(u"nowhere", OpenMode::kRead));
  EXPECT_TRUE(tables.vw.Insert({.id = 5}));
  // The insert reported success but stored nothing: the row found is an empty one with id 0, not
  // 5.
  EXPECT_EQ(tables.vw.Find(5)->id, 0);

  tables.SetLegacy(false);
  // Leaving legacy mode enables other tables but not these two.
  EXPECT_TRUE(tables.ptp.IsDisabled() && tables.ppm.IsDisabled());
}

TEST(TableFile, AnOptionalTableWithoutFilesReadsAsEmpty) {
  const ScopedSystemRoot root;
  const BoxRecorder recorder;
  DictionaryTables tables;
  tables.SetLegacy(false);
  EXPECT_TRUE(OpenDictTable(tables.qry, root.Path(u"none"), OpenMode::kRead));
  EXPECT_FALSE(tables.qry.ReadFirst());
  EXPECT_FALSE(tables.qry.ReadFailed());
  // Checked before the next open, since gph is not optional and its absence is a failure.
  EXPECT_TRUE(recorder.boxes().empty());
  EXPECT_FALSE(OpenDictTable(tables.gph, root.Path(u"none"), OpenMode::kRead));
}

TEST(TableFile, WritingCreatesEveryTableAndLeavesNoFileBehind) {
  const ScopedSystemRoot root;
  DictionaryTables tables;
  tables.SetLegacy(false);
  ASSERT_TRUE(tables.OpenViewTables(root.Path(u"new"), OpenMode::kWrite));
  EXPECT_TRUE(tables.scr.Insert({.formulaText = u"true"}));
  // The row's formula is kept in a memo file beside the table, which the deletion has to remove as
  // well.
  EXPECT_TRUE(CKFileExists(MakeMemoPath(tables.scr.GetWritePath())));

  tables.DeleteWorkingCopies();
  EXPECT_EQ(root.Files(), std::vector<std::string>());
}

}  // namespace
}  // namespace tsdb

/*
 * Checks where a table is said to live: its file path, alternative and new paths, and server
 * logon. Three tables start out in the same folder, and each test moves or renames some of them
 * and watches which others follow or are reported as changed. Much depends on how two places are
 * compared, as some comparisons ignore case or the folder and others do not.
 */
#include "query/catalogue/location_reports.h"
#include "query/catalogue/location_snapshots.h"
#include "query/catalogue/sample_catalogue.h"
#include "query/catalogue/table_paths.h"
#include "query/catalogue/table_relocation.h"

namespace tsdb {
namespace {

class TableLocations : public CatalogueTest {
 protected:
  QETableRecord& a_ = AddTable(u"A", u"X");
  QETableRecord& b_ = AddTable(u"B", u"X");
  QETableRecord& c_ = AddTable(u"C", u"X");
};

TEST_F(TableLocations, APathIsSplitOnlyWhereItNamesAFolder) {
  // A slash separates a folder even when no point follows. With a backslash, "a.b\c" stays whole
  // because its only point is in the folder part, and text in angle brackets is never split.
  // Joining the parts must always give back the input.
  for (const auto& [path, folder] : {std::pair<KStringW, KStringW>(u"D:\\a\\b.dbf", u"D:\\a\\"),
                                     {u"/a/b", u"/a/"},
                                     {u"a\\b.dbf", u"a\\"},
                                     {u"a.b\\c", u""},
                                     {u"<a\\b.c>", u""},
                                     {u"b.dbf", u""},
                                     {u"", u""}}) {
    const FolderAndFile parts = QESplitPath(path);
    EXPECT_EQ(parts.folder, folder);
    EXPECT_EQ(parts.folder + parts.fileName, path);
  }
}

TEST_F(TableLocations, TheDefaultFolderServesWhatNamesNone) {
  EXPECT_EQ(QEGetTablePath(a_, u"E:\\"), u"D:\\Data\\A.dbf");
  // Without a folder of its own the table falls back on the default one. Once a new location is
  // set, the default serves the new path instead, and the old path is given bare.
  a_.folder = u"";
  EXPECT_EQ(QEGetTablePath(a_, u"E:\\"), u"E:\\A.dbf");
  EXPECT_EQ(QEGetResolvedNewPath(a_, u"E:\\"), u"");
  QESetTableNewLocation(a_, {true, u"moved.dbf"});
  EXPECT_EQ(QEGetTablePath(a_, u"E:\\"), u"A.dbf");
  EXPECT_EQ(QEGetResolvedNewPath(a_, u"E:\\"), u"E:\\moved.dbf");

  QECopyTableLocation(b_, c_);
  // The copy receives the whole path as its file name and an empty folder.
  EXPECT_TRUE(c_.fileName == u"D:\\Data\\B.dbf" && c_.folder == u"");
}

TEST_F(TableLocations, ANewLocationLeavesTheLogonAlone) {
  PutOnServer(a_);
  QESetTableNewLocation(a_, {true, u"path", u"text"});
  EXPECT_EQ(a_.logon->GetTexts().database, u"sales");
  // A table that had no logon gets one with empty texts, whereas the server table above keeps its
  // own.
  QESetTableNewLocation(b_, {true, u"path", u"text"});
  EXPECT_EQ(b_.logon.value().GetTexts().server, u"");
}

TEST_F(TableLocations, AMoveReachesEveryTableThatWasAtThePlace) {
  b_.folder = u"E:\\";
  // The folder differs from the first table's only in case and still counts as the same place.
  c_.folder = u"d:\\data\\";
  QESetTableFileAndFolder(a_, tables_, u"new.dbf", u"F:\\", Propagation::kTablesAtSamePlace);
  EXPECT_TRUE(a_.folder == u"F:\\" && b_.folder == u"E:\\" && c_.folder == u"F:\\");

  QESetTableAltPath(a_, {true, u"old"});
  // Here case matters: "OLD" is not the same alternative path as "old", so this table is not moved
  // along.
  QESetTableAltPath(b_, {true, u"OLD"});
  QESetTableAltPath(c_, {true, u"old"});
  QESetAltPath(tables_, a_, u"new", Propagation::kTablesAtSamePlace);
  EXPECT_TRUE(a_.altPath == u"new" && b_.altPath == u"OLD" && c_.altPath == u"new");
  // The path to replace is read from a record that the call itself changes, yet the third table
  // must still be matched after the first was rewritten. The second replacement ignores case and
  // reaches "OLD" as well.
  QEReplaceAltPaths(tables_, *a_.altPath, u"old");
  QEReplaceAltPaths(tables_, *a_.altPath, u"last");
  EXPECT_TRUE(a_.altPath == u"last" && b_.altPath == u"last" && c_.altPath == u"last");
}

TEST_F(TableLocations, SnapshotsNoticeWhatHasMoved) {
  QESetTableAltPath(a_, {true, u"D:\\alt.dbf"});
  QESetTableNewLocation(a_, {true, u"D:\\new.dbf"});
  const PathSnapshot altPaths = QESnapshotAltPaths(tables_);
  const PathSnapshot newPaths = QESnapshotNewPaths(tables_);
  const TablePathSnapshot paths = QESnapshotTablePaths(tables_);
  const std::vector<std::int16_t> numbers = QESnapshotTableNumbers(tables_);
  EXPECT_FALSE(QENewPathsChanged(tables_, newPaths) || QETablePathsChanged(tables_, paths));

  // Both paths change drive. For the alternative path only the file name counts, and without
  // regard to case, so nothing is noticed; for the new path the drive makes the difference.
  a_.altPath = u"E:\\ALT.dbf";
  a_.newPath = u"E:\\new.dbf";
  EXPECT_FALSE(QEAltPathsChanged(tables_, altPaths));
  EXPECT_TRUE(QENewPathsChanged(tables_, newPaths));

  // Only the second table gets both a file name and a folder, and only it is marked. An empty pair
  // or a missing folder does not mark a table.
  const QEStringHandle fileNames[] = {u"", u"other.dbf", u"late.dbf"};
  const QEStringHandle folders[] = {u"", u"E:\\", std::nullopt};
  QEApplyTableLocations(tables_, fileNames, folders);
  EXPECT_TRUE(QETablePathsChanged(tables_, paths));
  EXPECT_TRUE(!a_.marked && b_.marked && !c_.marked);

  const std::int16_t renumbered[] = {0, 0, 7};
  // Two numbers for three tables are refused.
  EXPECT_EQ(QESetTableNumbers(tables_, std::span(renumbered, 2)), 28802);
  EXPECT_EQ(QESetTableNumbers(tables_, renumbered), kOk);
  EXPECT_EQ(QETableNumbersChanged(tables_, numbers), 2u);
}

TEST_F(TableLocations, ServersAreMatchedByDriverAndLogon) {
  // Two file tables without a logon agree on the server but not on a database.
  EXPECT_TRUE(QESameServerLogon(a_, b_) && !QESameServerDatabase(a_, b_));
  PutOnServer(a_);
  EXPECT_FALSE(QESameServerLogon(a_, b_));
  b_.isSql = true;
  b_.locationText = a_.locationText;
  // The driver now matches, but only one side has a logon, and that is refused whichever table
  // comes first.
  EXPECT_FALSE(QESameServerLogon(a_, b_) || QESameServerLogon(b_, a_));

  std::vector<std::size_t> positions;
  // The third table is not on a server yet, so there is nothing to search for.
  EXPECT_EQ(QEFindTablesOnSameServer(tables_, c_, positions), 14596);
  PutOnServer(b_, u"main", u"other");
  PutOnServer(c_, u"MAIN");
  EXPECT_EQ(QEFindTablesOnSameServer(tables_, a_, positions), kOk);
  // "MAIN" matches "main", but the second table has another database and is left out.
  EXPECT_EQ(positions, (std::vector<std::size_t>{0, 2}));
  // A server block on one side only is a difference too, so the table now matches just itself.
  a_.serverBlock = std::make_shared<QEServerBlock>(QEServerBlock{0, 0, {1}, 0});
  EXPECT_EQ(QEFindTablesOnSameServer(tables_, a_, positions), kOk);
  EXPECT_EQ(positions, std::vector<std::size_t>{0});
}

TEST_F(TableLocations, DescriptionsAreKeptByPosition) {
  constexpr WhichLocation kFirst = WhichLocation::kFirst;
  // Numbers are chosen to differ from positions. Descriptions are fetched by position 1 and 2,
  // while the table's number 7 is merely recorded inside; asking for 7 finds nothing, and neither
  // does asking for the wrong kind.
  b_.tableNumber = 2;
  c_.tableNumber = 7;
  PutOnServer(c_);
  LocationDescriptionList list;
  ASSERT_EQ(QEDescribeFileLocation(tables_, b_, list, kFirst), kOk);
  ASSERT_EQ(QEDescribeSQLLocation(tables_, c_, list, kFirst), kOk);

  const FileLocationDescription* file = list.GetFileLocation(1, kFirst);
  const SQLLocationDescription* sql = list.GetSQLLocation(2, kFirst);
  ASSERT_TRUE(file && sql);
  EXPECT_EQ(file->Get().path, u"D:\\Data\\");
  EXPECT_EQ(sql->Get().logon.database, u"sales");
  EXPECT_EQ(sql->Get().locationNumber, 7);
  EXPECT_EQ(sql->GetTexts().driverName, u"q2sodbc.dll");
  EXPECT_FALSE(list.GetFileLocation(0, kFirst) || list.GetSQLLocation(1, kFirst) ||
               list.GetSQLLocation(7, kFirst));

  // No location text is kept under any number, so a table's never matches.
  bool equal = true;
  EXPECT_EQ(QECompareTableLocationText(7, c_, equal), kOk);
  EXPECT_FALSE(equal);
}

TEST_F(TableLocations, OnlyTheFolderDriversNamesHeedCase) {
  EXPECT_FALSE(QEUsesBtrvDriver(a_));
  a_.driverName = u"qxbbtrv.dll";
  b_.driverName = u"qxbdao.dll";
  EXPECT_TRUE(QEUsesBtrvDriver(a_) && QEUsesJetOrDaoDriver(b_));
  // The folder driver is recognised in capitals and not in small letters, while the drivers above
  // are recognised in small letters.
  EXPECT_TRUE(QEIsDirJetOrDaoDriver(u"QXIRJET.DLL") && !QEIsDirJetOrDaoDriver(u"qxirjet.dll"));
}

}  // namespace
}  // namespace tsdb

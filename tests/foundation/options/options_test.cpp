/*
 * Checks how option groups are read from a profile, corrected, cached and saved. The fixture
 * points the application at test.ini in a temporary root, and Profile replaces that file's whole
 * content. A group is read when it is first asked for and kept from then on, so a test must write
 * the profile before its first getter call. The last test switches from the file to the registry,
 * where a user's value hides the machine's.
 */
#include <gtest/gtest.h>

#include "foundation/options/designer_options.h"
#include "foundation/options/new_object_options.h"
#include "foundation/options/option_groups.h"
#include "foundation/system/folders.h"
#include "foundation/system/profile.h"
#include "platform/classlib/application.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

class Options : public testing::Test {
 protected:
  Options() { application_.SetProfileName(root_.Path(u"test.ini")); }

  void Profile(const std::string& text) { root_.Write(u"test.ini", text); }

  // Declared first and so destroyed last, because the application's profile path lies inside this
  // root.
  ScopedSystemRoot root_;
  CWinApp application_;
  OptionGroups groups_;
};

TEST_F(Options, WithoutAProfileTheDefaultsHold) {
  const DatabaseOptionsGroup& database = *groups_.GetDatabaseOptions();
  EXPECT_TRUE(database.dosMemo && database.saveSummariesWithReport && !database.sortFieldNames);
  EXPECT_EQ(database.databaseSelector, u"*.mdb;*.db;*.dbf;*.ddf");
  EXPECT_EQ(database.browseTimeoutMs, 5000u);
  EXPECT_EQ(database.convertDateTimeOption, 2);
  EXPECT_EQ(groups_.GetReportViewOptions()->suppressedFieldTextColour.value, 0x969696u);
  EXPECT_EQ(*groups_.GetReportDirectory(), CKGetDocumentsFolder());
  EXPECT_EQ(*groups_.GetPathOption(), u"");
}

TEST_F(Options, TheDatabaseGroupIsReadOnce) {
  Profile(
      "[DatabaseOptions]\nAliases=no\nSortFieldNames=Yes\nIndexSpeed=No\nGroupingOnServer=Yes\n"
      "DisplayDBFieldBy=NameAndDescription\nLinkMethod=linkbykey\nDataDirectory=D:\\data\n"
      "[DatabaseServer]\nBrowseTimeout=7\n"
      "[FetchOptions]\nNTablesMax=9\nTableNameLike=" +
      std::string(200, 'x') + "\n");
  groups_.GetDatabaseOptions();
  // The file is emptied after the first read, so the values below can only come from the cached
  // group. The data directory must have been read along with it.
  Profile("");

  const DatabaseOptionsGroup& database = *groups_.GetDatabaseOptions();
  // Words count only in their exact case: "no" does not switch aliases off and "linkbykey" does
  // not select the key method. GroupingOnServer ends false despite its Yes, next to an IndexSpeed
  // of No.
  EXPECT_TRUE(database.aliases && database.sortFieldNames);
  EXPECT_FALSE(database.indexSpeed || database.groupingOnServer);
  EXPECT_EQ(database.displayDBFieldBy, DisplayDBFieldBy::kNameAndDescription);
  EXPECT_EQ(database.linkMethod, LinkMethod::kByName);
  // The profile holds seconds, the group milliseconds.
  EXPECT_EQ(database.browseTimeoutMs, 7000u);
  EXPECT_EQ(database.tableNameLike.size(), 128u);
  EXPECT_EQ(database.nTablesMax, 9);
  EXPECT_EQ(*groups_.GetDataDirectory(), u"D:\\data");
}

TEST_F(Options, AGroupThatCannotBeMadeIsTriedAgain) {
  Profile("[DatabaseOptions]\nDOSMemo=No\n");
  // The temporary fault lives until the end of the full expression, so it covers the getter after
  // the comma and nothing later. The failure is not cached: the next call reads the profile.
  const DatabaseOptionsGroup* starved = (AllocationFault(1), groups_.GetDatabaseOptions());
  EXPECT_EQ(starved, nullptr);
  EXPECT_FALSE(groups_.GetDatabaseOptions()->dosMemo);
}

TEST_F(Options, UnusableValuesAreReplaced) {
  Profile(
      "[ReportView]\nGridSize=10\nAutosaveInterval=30\n"
      "[MainFrame]\nMainFramePlacement=10,10,159,900\n"
      "[Sheets]\nInsertFieldsSheetInit=-1, 2,x,4\n");
  EXPECT_EQ(groups_.GetReportViewOptions()->gridSize, 120);
  EXPECT_EQ(groups_.GetReportViewOptions()->autosaveInterval, 60);
  // One unusable side replaces the whole rectangle. The sheet rectangle below keeps what was read
  // before the "x" and gets zeros from there on, even for the valid 4.
  EXPECT_EQ(groups_.GetMainFrameOptions()->mainFramePlacement, (OptionRect{0, 0, 640, 480}));
  EXPECT_EQ(groups_.GetSheetsOptions()->insertFieldsSheetInit, (OptionRect{-1, 2, 0, 0}));

  // The ratio decides: 25/2 = 12.5 is kept, while 2/3, 13 and a zero denominator give a numerator
  // of 1.
  constexpr int kMagnifications[][3] = {{2, 3, 1}, {25, 2, 25}, {13, 1, 1}, {5, 0, 1}};
  for (const auto& [numerator, denominator, expected] : kMagnifications) {
    CKWriteProfileInt(u"Export", u"BitMapMagnifNumerator", numerator);
    CKWriteProfileInt(u"Export", u"BitMapMagnifDenominator", denominator);
    // A new OptionGroups is needed in each round, since an existing one would answer from its
    // cache.
    EXPECT_EQ(OptionGroups().GetExportOptions()->bitMapMagnifNumerator, expected);
  }
}

TEST_F(Options, AColoursPrefixGivesItsBase) {
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"0x00FF00", 65280}, {"65280", 65280}, {"010", 8}, {"0", 0}, {"red", 7}, {"", 7}};
  for (const auto& [text, expected] : cases) {
    Profile("[s]\nk=" + text + "\n");
    // 7 is the value to keep when the text is no number, as with "red" and "". A leading 0x means
    // hexadecimal and a leading 0 octal, so "010" gives 8.
    std::uint32_t colour = 7;
    ReadNumberTextOption(u"s", u"k", colour);
    EXPECT_EQ(colour, expected) << text;
  }
}

TEST_F(Options, SavingWritesTheGroupsThatWereAskedFor) {
  groups_.GetDatabaseOptions()->linkMethod = LinkMethod::kByKey;
  groups_.GetReportViewOptions()->magnificationIndex = -2;
  groups_.GetSheetsOptions()->insertFieldsSheetInit = {1, 2, 3, 4};
  NewObjectOptionsGroup& objects = *groups_.GetNewObjectOptions();
  // Only the top line is named, so the other members of this border are reset to their defaults.
  objects.borders[objects.kDate] = {.top = NewObjectOptionsGroup::LineStyle::kDashed};
  objects.fonts[objects.kTextFont] = LOGFONTW{.lfItalic = 1};
  groups_.SaveAll();

  const std::string saved = root_.Read(u"test.ini");
  // The carriage return makes the match exact: 5000 ms must be written as 5 seconds, and "5000"
  // would not pass.
  for (const char* line : {"LinkMethod=LinkByKey", "BrowseTimeout=5\r", "MagnificationIndex=-2",
                           "SuppressedFieldBackColour=0xffffff", "InsertFieldsSheetInit=1,2,3,4",
                           "DateTopLineStyle=Dashed", "TextFontItalic=Yes"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
  // The export group was never asked for, so saving leaves its section out.
  EXPECT_EQ(saved.find("[Export]"), std::string::npos);
}

TEST_F(Options, WithARegistryKeyTheUserOverridesTheMachine) {
  // Machine-wide values need a registry key; with a profile file the write is refused.
  EXPECT_FALSE(CKWriteMachineProfileInt(u"DatabaseServer", u"MaxNBrowseValues", 1));

  application_.SetRegistryKey(u"Maker");
  application_.SetProfileName(u"Product");
  EXPECT_EQ(CKBuildProfileKeyPath(u"S").value(), u"SOFTWARE\\Maker\\Product\\S");
  ASSERT_TRUE(CKWriteMachineProfileInt(u"DatabaseServer", u"MaxNBrowseValues", 1));
  ASSERT_TRUE(CKWriteMachineProfileString(u"DatabaseServer", u"ServerName", u"machine"));
  ASSERT_TRUE(CKWriteMachineProfileString(u"DatabaseServer", u"UserID", u"machine"));
  // UserID now exists in both places and the user's wins, while ServerName is found only under the
  // machine.
  ASSERT_TRUE(CKWriteProfileString(u"DatabaseServer", u"UserID", u"user"));

  const DatabaseOptionsGroup& database = *groups_.GetDatabaseOptions();
  EXPECT_EQ(database.maxNBrowseValues, 1);
  EXPECT_EQ(database.serverName, u"machine");
  EXPECT_EQ(database.userID, u"user");
}

}  // namespace
}  // namespace tsdb

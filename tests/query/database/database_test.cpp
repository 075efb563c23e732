/*
 * Checks Database in two settings: alone, with tables entered by hand in its catalogue, and over a
 * dictionary view that SampleViewTest builds and opens. The first part also covers the list that
 * deletes databases left behind, and the option records with their stored form. The second runs
 * through a fixture whose callback writes down what happens to report fields and removes the ones
 * that are gone, so a test can compare one text for the whole course of events.
 */
#include "query/database/database.h"

#include "dictionary/model/location_info.h"
#include "dictionary/physical/sql_server_info.h"
#include "foundation/options/option_groups.h"
#include "query/database/opened_database_list.h"
#include "query/database/sample_view.h"

namespace tsdb {
namespace {

using IfMissing = Database::IfMissing;

TEST(OpenedDatabases, WhatIsLeftBehindIsDeletedLastFirst) {
  struct Witness : CKObject {
    Witness(std::string& log, char name) : log(log), name(name) {}
    ~Witness() override { log += name; }
    std::string& log;
    char name;
  };
  std::string deleted;
  OpenedDatabaseList::Initialize();
  for (const char name : {'a', 'b'}) {
    // Nothing but the list refers to the database now, so it is left for Terminate to delete. The
    // witness belongs to the database alone and logs its name when the database goes.
    std::make_unique<Database>().release()->SetReadObject(std::make_shared<Witness>(deleted, name));
    // Repeated calls must keep the entries, and one Terminate has to be enough for all of them.
    OpenedDatabaseList::Initialize();
  }
  EXPECT_EQ(OpenedDatabaseList::GetCount(), 2u);
  OpenedDatabaseList::Terminate();
  EXPECT_EQ(deleted, "ba");

  // After Terminate a new database is not entered.
  const Database unlisted;
  EXPECT_EQ(OpenedDatabaseList::GetCount(), 0u);
}

TEST(DatabaseOptions, OverrideTheUsersFromTheFirstAcquireToTheLastRelease) {
  DatabaseOptionsGroup& group = *OptionGroups::Instance().GetDatabaseOptions();
  DatabaseOptionsRecord options;
  options.SetDefaults();
  ASSERT_EQ(options.convertDateTimeOption, 2);
  options.convertDateTimeOption = 1;
  options.cartesianProduct = true;

  options.Acquire();
  options.Acquire();
  // One of two uses is still left, so the record's values stay in force; the second release brings
  // the former ones back.
  options.Release();
  EXPECT_TRUE(group.convertDateTimeOption == 1 && group.cartesianProduct);
  options.Release();
  EXPECT_TRUE(group.convertDateTimeOption == 2 && !group.cartesianProduct);
}

TEST(DatabaseOptions, AreStoredIn116Bytes) {
  DatabaseOptionsRecord options;
  options.text = u"T";
  options.cartesianProduct = true;
  options.doAsyncQuery = true;
  std::vector<std::uint8_t> expected(116);
  for (const std::size_t offset : {0u, 10u, 12u, 24u, 94u, 96u, 106u, 114u}) expected[offset] = 1;
  expected[28] = 'T';
  EXPECT_EQ(options.Encode(), expected);

  DatabaseOptionsRecord read;
  read.Decode(expected);
  EXPECT_EQ(read.Encode(), expected);
}

TEST(DatabaseOptions, AStoredRecordSetsNoUseCountAndAShortOneKeepsTheDefaults) {
  DatabaseOptionsRecord options;
  // Longer than the 116 bytes, and set throughout: the surplus is ignored, the use count is not
  // taken from the bytes, and a text with no ending zero is cut at 31 characters.
  options.Decode(std::vector<std::uint8_t>(200, 'x'));
  EXPECT_EQ(options.GetUseCount(), 0u);
  EXPECT_EQ(options.text.size(), 31u);

  // Values beyond byte 60 start from the defaults again, not from the record decoded before:
  // doAsyncQuery is off although every byte was set then.
  options.Decode(std::vector<std::uint8_t>(60));
  EXPECT_FALSE(options.indexSpeed);
  EXPECT_TRUE(options.createGroupTree && options.browseDistinct && !options.doAsyncQuery);
}

TEST(FieldHolders, SplitTheirNamesAtTheFirstPoint) {
  Database database;
  EXPECT_FALSE(database.AddFieldHolder(nullptr));
  for (const char16_t* name : {u"T.a.b", u"plain"}) {
    database.AddFieldHolder(std::make_unique<DictFieldHolder>(SavedField{.qualifiedName = name}));
  }
  const QEFieldRecord* field = database.FindFieldHandleByName(u"T.a.b");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->tableName == u"T" && field->name == u"a.b");
  EXPECT_EQ(database.FindFieldHolderByHandle(field), database.GetFieldHolder(0));
  EXPECT_EQ(database.FindFieldHandleByName(u"t.a.b"), nullptr);
  // Without a point the field's name stays empty, yet the holder is still found by the whole name.
  EXPECT_EQ(database.FindFieldHandleByName(u"plain")->name, u"");
}

TEST(CatalogueTables, TellWhereTheyAre) {
  Database database;
  database.SetBaseFolder(u"R:\\Reports\\sales.rpt");
  QETableList& tables = database.GetCatalogue().tables;
  QETableRecord& file = *tables.emplace_back(std::make_unique<QETableRecord>());
  file.fileName = u"orders.dbf";
  QETableRecord& sql = *tables.emplace_back(std::make_unique<QETableRecord>());
  sql.isSql = true;
  sql.locationText = u"server.dll";
  sql.logon.emplace(LogonTexts{.server = u"main", .password = u"secret"});

  const auto path = [&](DefaultFolder folder) {
    KStringW found;
    EXPECT_EQ(database.GetTablePath(0, folder, found), kOk);
    return found;
  };
  EXPECT_EQ(path(DefaultFolder::kBaseFolder), u"R:\\Reports\\orders.dbf");
  EXPECT_EQ(path(DefaultFolder::kNone), u"orders.dbf");
  file.hasAltPath = true;
  file.altPath = u"other.dbf";
  EXPECT_EQ(path(DefaultFolder::kBaseFolder), u"R:\\Reports\\other.dbf");
  LocationInfo info;
  ASSERT_EQ(database.GetTableLocationInfo(0, info), kOk);
  EXPECT_EQ(info.GetFileName(), u"other.dbf");

  TableLocation location;
  ASSERT_EQ(database.GetTableLocation(1, location), kOk);
  EXPECT_TRUE(location.isSql && location.driverName == u"server.dll" && location.server == u"main");
  EXPECT_EQ(database.GetTableLocation(2, location), 14596);
  LogonStrings logon;
  ASSERT_EQ(database.GetTableLogon(1, logon), kOk);
  // The server comes back but the password does not.
  EXPECT_TRUE(logon.server == u"main" && logon.password.empty());

  std::size_t index = 0;
  EXPECT_TRUE(database.IndexOfTableHandle(&sql, index) == kOk && index == 1);
  EXPECT_EQ(database.IndexOfTableHandle(nullptr, index), 28802);
}

class DatabaseOverView : public SampleViewTest {
 protected:
  DatabaseOverView() {
    database_->SetDictionaryView(&view_);
    database_->SetDictionaryPath(u"D:\\sales.dc5");
    database_->SetFieldChangeCallback(Note, this);
  }

  // The database points into the view, so it has to go before the base class closes the dictionary
  // and checks that none is open.
  void TearDown() override {
    database_.reset();
    SampleViewTest::TearDown();
  }

  // Like a report, it lets go of the fields that are gone.
  static void Note(DBTableField* field, const DBFieldDescription* before,
                   const DBFieldDescription* after, void* context) {
    auto& test = *static_cast<DatabaseOverView*>(context);
    // A null before means that the field is gone, and then the second description is not read.
    test.changes_ += before ? before->tableName + u'.' + after->fieldName + u' ' : u"gone ";
    // Removing within the callback means that the database's fields change while it is still
    // reporting.
    if (!before) test.database_->RemoveReportField(field);
  }

  DictField& Field(std::u16string_view name) { return *view_.FindFieldByQualifiedName(name); }

  DictView& view_ = Open();
  std::unique_ptr<Database> database_ = std::make_unique<Database>();
  KStringW changes_;
};

TEST_F(DatabaseOverView, TellsWhereItsPhysicalTablesAre) {
  EXPECT_EQ(database_->GetOptions().convertDateTimeOption, 1);
  EXPECT_EQ(database_->GetTableCount(), 2u);
  KStringW path;
  ASSERT_EQ(database_->GetTablePath(0, DefaultFolder::kNone, path), kOk);
  EXPECT_EQ(path, u"D:\\Data\\orders.dbf");

  TableLocation location;
  ASSERT_EQ(database_->GetTableLocation(1, location), kOk);
  EXPECT_TRUE(location.isSql && location.server == u"server");
  EXPECT_EQ(database_->GetTableLocation(2, location), 14596);

  TableUserData data;
  ASSERT_EQ(database_->SetTableUserData(0, {u"ann", u"more", 1}), kOk);
  ASSERT_EQ(database_->GetTableUserData(0, data), kOk);
  EXPECT_TRUE(data.firstText == u"ann" && data.secondText == u"more" && data.value == 1);
}

TEST_F(DatabaseOverView, NumbersTheFieldsInUseByKind) {
  DictField& id = Field(u"Orders.ID");
  DictField& name = Field(u"Customers.Name");
  EXPECT_TRUE(database_->AddFieldInUse(&id) && database_->AddFieldInUse(&id));
  EXPECT_TRUE(database_->InsertFieldInUse(&name, 0));
  EXPECT_FALSE(database_->AddFieldInUse(nullptr));

  // The second AddFieldInUse returned true without making a second entry, so the list is now Name,
  // ID.
  EXPECT_EQ(database_->CountRecordFields(), 2u);
  EXPECT_EQ(database_->IndexOfRecordField(&id), 1u);
  EXPECT_EQ(database_->GetRecordField(1), &id);
  EXPECT_EQ(database_->GetRecordField(2), nullptr);
  EXPECT_EQ(database_->IndexOfComputedField(&id), std::nullopt);
  EXPECT_EQ(database_->FindFieldInUseById(name.GetID()), &name);
}

TEST_F(DatabaseOverView, AsksOnceAboutDetachedFields) {
  const auto first = DictView::MakeDetachedField(901);
  const auto second = DictView::MakeDetachedField(902);
  const QEFieldRecord ofCatalogue;
  // Fields of the catalogue and of the view itself are no cause for a question.
  database_->FindDatabaseField(&ofCatalogue, IfMissing::kCreate);
  database_->FindDictionaryField(Field(u"Orders.ID"), IfMissing::kCreate);
  EXPECT_EQ(database_->VerifyDictionaryFields(), kOk);
  EXPECT_TRUE(boxes_.boxes().empty());

  database_->FindDictionaryField(*first, IfMissing::kCreate);
  database_->FindDictionaryField(*second, IfMissing::kCreate);
  // One box serves both detached fields. No leaves them in place and gives 14597; Yes, answered to
  // a new box below, reports each as gone.
  boxes_.Answer(IDNO);
  EXPECT_EQ(database_->VerifyDictionaryFields(), 14597);
  EXPECT_EQ(changes_, u"");
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_NE(boxes_.boxes()[0].text.find(u"D:\\sales.dc5"), std::u16string::npos);

  boxes_.Answer(IDYES);
  EXPECT_EQ(database_->VerifyDictionaryFields(), kOk);
  EXPECT_EQ(boxes_.boxes().size(), 2u);
  EXPECT_EQ(changes_, u"gone gone ");
  EXPECT_EQ(database_->FindDictionaryField(*first, IfMissing::kNothing), nullptr);
}

TEST_F(DatabaseOverView, RemappingMovesAFieldsPlaceAndUsesToItsCounterpart) {
  DictField& former = *dictionary_->GetDefaultView().FindFieldByQualifiedName(u"Customers.name");
  const auto lost = DictView::MakeDetachedField(901);
  const QEFieldRecord ofCatalogue;
  database_->FindDictionaryField(*lost, IfMissing::kCreate);
  database_->FindDatabaseField(&ofCatalogue, IfMissing::kCreate);
  DictionaryField& placed = *database_->FindDictionaryField(former, IfMissing::kCreate);
  // Starts the count over, so that the three uses below are all there is to move.
  placed.DropUse();
  for (int use = 0; use < 3; ++use) placed.AddUse();
  database_->AddFieldInUse(&former);
  database_->AddFieldInUse(&Field(u"Orders.ID"));

  database_->RemapDictionaryFields();
  DictField& counterpart = Field(u"Customers.Name");
  // The lost field was created first but is reported last: the counterpart is settled before the
  // removal. The catalogue's field is not reported.
  EXPECT_EQ(changes_, u"Customers.Name gone ");
  EXPECT_EQ(placed.GetDictionaryField(), &counterpart);
  EXPECT_EQ(database_->GetFieldInUse(0), &counterpart);
  EXPECT_FALSE(former.IsInUse());
  // Three uses came over, so taking one leaves 2.
  EXPECT_EQ(counterpart.RemoveUse(), 2u);
}

}  // namespace
}  // namespace tsdb

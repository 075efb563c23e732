/*
 * Follows tables and fields through the objects that wrap the catalogue's records. The first tests
 * change a table's records, options or field objects and check that listings, index descriptions
 * and aliases follow. The later ones look through the database adapters, which forward to those
 * objects and must give empty answers once the objects are gone.
 */
#include "foundation/options/option_groups.h"
#include "query/adapters/db_table_in_database.h"
#include "query/adapters/field_notification.h"
#include "query/catalogue/sample_catalogue.h"
#include "query/database/database.h"
#include "query/database/sample_view.h"

namespace tsdb {
namespace {

class TableObjects : public CatalogueTest {
 protected:
  // The options belong to one shared instance, so a changed order would otherwise carry over into
  // later tests.
  ~TableObjects() override {
    options_.sortFieldNames = false;
    options_.displayDBFieldBy = DisplayDBFieldBy::kName;
  }

  KStringW FieldNames() {
    KStringW names;
    const auto fields = object_.GetFieldList();
    for (const FieldInTable* field : fields.value()) names += field->GetNameCopy();
    return names;
  }

  DatabaseOptionsGroup& options_ = *OptionGroups::Instance().GetDatabaseOptions();
  // The keys become a, C at index 0, the expression F(B) at index 1 and C at index 2.
  QETableRecord& table_ = AddTable(u"T", u"CaB", {u"aC", u"=F(B)", u"C"});
  FileInDictionary& object_ = ObjectOf(table_);
};

TEST_F(TableObjects, EveryOrderOfTheFieldsFollowsEveryChange) {
  // By description "a" sorts as Zebra and comes last, giving B, C, a. By name and description it
  // comes first again, ahead of B, so case is ignored. Unsorted, the record order stays.
  table_.fields[1]->alias = u"Zebra";
  EXPECT_EQ(FieldNames(), u"CaB");
  options_.sortFieldNames = true;
  options_.displayDBFieldBy = DisplayDBFieldBy::kDescription;
  EXPECT_EQ(FieldNames(), u"BCa");
  options_.displayDBFieldBy = DisplayDBFieldBy::kNameAndDescription;
  EXPECT_EQ(FieldNames(), u"aBC");

  std::vector<std::unique_ptr<FieldInTable>> fields;
  // The list is still sorted as a, B, C, so position 1 is B. Removal hands over ownership, and the
  // same object then becomes the whole new list.
  fields.push_back(object_.RemoveField(*object_.GetFieldList()->at(1)));
  EXPECT_EQ(FieldNames(), u"aC");
  object_.SetFields(std::move(fields));
  EXPECT_EQ(FieldNames(), u"B");
}

TEST_F(TableObjects, AFieldsIndexesAreListedAsFarAsTheyFit) {
  const std::vector<FieldInTable*> fields = object_.GetFieldList().value();
  // An index with a tag is listed by that tag, one without by its key fields joined with commas. B
  // occurs only inside an expression, so it gets the heading and no entries.
  table_.indexes[2].tagName = u"ByC";
  EXPECT_EQ(object_.DescribeFieldIndexes(*fields[0]),
            u"T.C is in these indexes:\r\nkey field 2 of a,C\r\nkey field 1 of ByC\r\n");
  EXPECT_EQ(object_.DescribeFieldIndexes(*fields[2]), u"T.B is in these indexes:\r\n");
  EXPECT_EQ(object_.GetIndexName(1), u"F(B)");
  EXPECT_FALSE(object_.GetIndexName(3));

  table_.indexes.resize(40, QEIndexRecord(table_.indexes[2]));
  // The heading takes 26 characters and each entry 20, so 26 + 24 * 20 = 506. Entries are listed
  // whole: the remaining ones are dropped, not cut.
  EXPECT_EQ(object_.DescribeFieldIndexes(*fields[0]).size(), 506u);
}

// Hands out its proposals in order and then gives none, which ends a rename without an alias.
struct ScriptedAdviser final : AliasAdviser {
  std::optional<KStringW> ProposeAlias(std::u16string_view) override {
    if (next == proposals.size()) return std::nullopt;
    return proposals[next++];
  }
  void OnRename(std::u16string_view from, std::u16string_view to) override {
    renames += KStringW(from) + u'>' + to;
  }

  std::vector<KStringW> proposals;
  std::size_t next = 0;
  KStringW renames;
};

TEST_F(TableObjects, ARenameAsksAgainForAnAliasThatIsTaken) {
  AddTable(u"Taken", u"A");
  ScriptedAdviser adviser;
  // With no proposal the rename fails and changes nothing: the record of renames below still
  // starts from T.
  EXPECT_EQ(QERenameTableAlias(table_, objects_, tables_, adviser), 14596);
  adviser.proposals = {u"Taken", u"Free"};
  EXPECT_EQ(QERenameTableAlias(table_, objects_, tables_, adviser), kOk);
  EXPECT_EQ(NewBoxes(), "Error code 28836|");
  EXPECT_EQ(adviser.renames, u"T>Free");
  EXPECT_EQ(object_.GetNameCopy(), u"Free");
  EXPECT_TRUE(table_.fields[2]->tableName == u"Free" &&
              table_.fields[2]->storage->tableAlias == u"Free");
}

TEST_F(TableObjects, TheCallbackHearsOfTheTablesFieldsInTheChain) {
  Database database;
  // The chain holds a field of a table named "t" and just one field of "T". Only the latter may be
  // heard, so neither a name differing in case nor a field outside the chain counts.
  database.GetFieldChain() = {AddTable(u"t", u"X").fields[0].get(), table_.fields[2].get()};
  KStringW heard;
  database.SetFieldChangeCallback(
      [](DBTableField*, const DBFieldDescription* field, const DBFieldDescription*, void* text) {
        *static_cast<KStringW*>(text) += field->tableName + u'.' + field->fieldName;
      },
      &heard);
  QENotifyFieldsOfTable(database, table_);
  EXPECT_EQ(heard, u"T.B");
}

TEST_F(TableObjects, AFullNameIsSplitAtItsFirstPointUnlessThatLeads) {
  const DBFieldInTableImpl field(object_.GetFieldList()->front());
  table_.fields[0]->name = u"C.D";
  EXPECT_TRUE(field.Describe()->tableName == u"T" && field.Describe()->fieldName == u"C.D");
  // The full name is now ".C.D". Its leading point does not separate a table name, so all of it is
  // taken as the field name.
  table_.fields[0]->tableName = u"";
  EXPECT_TRUE(field.GetTableName() == u"" && field.Describe()->fieldName == u".C.D");

  // The adapter outlives its field and must notice that, instead of describing what was deleted.
  object_.DeleteAllFields();
  EXPECT_FALSE(field.Describe());
}

using Adapters = SampleViewTest;

TEST_F(Adapters, ForwardUntilTheDictionaryGoesAndThenAnswerNothing) {
  DBTableInDatabaseImpl table(Open().GetTable(1));
  const DBTableInDatabaseImpl copy(table);
  DBFieldList fields;
  ASSERT_TRUE(table.Open());
  table.AppendFields(fields);
  table.Close();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_TRUE(table.IsDictTable() && copy.GetDisplayName() == u"Customers");
  const DBFieldDescription name = fields[1]->Describe().value();
  EXPECT_TRUE(name.tableName == u"Customers" && name.fieldName == u"Name");
  EXPECT_TRUE(name.valueType == kDbString && name.length == 20);

  // With one field removed, an append that still worked would bring the size above one.
  fields.erase(fields.begin());
  // Table, copy and field adapters all survive the dictionary. From here on they answer false,
  // zero or empty text, and closing or appending does nothing.
  dictionary_ = {};
  EXPECT_FALSE(table.Open() || table.IsDictTable());
  table.Close();
  table.AppendFields(fields);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(copy.GetName() + fields[0]->GetFullName() + fields[0]->GetName(), u"");
  EXPECT_TRUE(fields[0]->GetLength() == 0 && !fields[0]->Describe());
}

}  // namespace
}  // namespace tsdb

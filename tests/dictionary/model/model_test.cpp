#include <gtest/gtest.h>

#include <memory>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/sample_stream.h"
#include "dictionary/physical/physical_dictionary.h"

namespace tsdb {
namespace {

class DictionaryModel : public testing::Test {
 protected:
  DictTable& DefaultTable(std::u16string_view name) { return *defaultView_.FindTableByName(name); }

  DictionaryRef dictionary_ = LoadStream(SampleStream().ToBytes());
  DictView& defaultView_ = dictionary_->GetDefaultView();
  DictView& sales_ = *dictionary_->GetView(0);
  PhysViewFieldManager& manager_ = sales_.GetFieldManager();
};

struct DeletionCounter : CKObject {
  void Update(CKObjectWithDependencies&, UpdateHint, std::intptr_t) override { ++count; }
  int count = 0;
};

TEST_F(DictionaryModel, FindsFieldsByExactNameAndById) {
  EXPECT_EQ(sales_.FindFieldByQualifiedName(u"Orders.Number")->GetID(), 211);
  for (const char16_t* name : {u"orders.Number", u"Orders.number", u"Orders", u"Orders.Number.x"}) {
    EXPECT_EQ(sales_.FindFieldByQualifiedName(name), nullptr);
  }
  EXPECT_EQ(sales_.FindFieldById(221, 0)->GetName(), u"Name");
  EXPECT_EQ(sales_.FindFieldById(221, 210), nullptr);

  DictTable& orders = *sales_.GetTable(0);
  orders.GetField(1)->SetName(u"Number");
  EXPECT_EQ(orders.FindFieldByName(u"Net"), nullptr);
  EXPECT_EQ(orders.FindFieldByName(u"Number"), orders.GetField(0));
}

TEST(FieldManager, ReadsNoFormulasFromTheTablesOfALegacyDictionary) {
  KestrelDictionary dictionary;
  EXPECT_TRUE(dictionary.GetViewDefinition().LoadFormulasFromTables());
  EXPECT_TRUE(dictionary.GetViewDefinition().GetFieldManager().GetFormulaDefinitions().empty());
}

TEST_F(DictionaryModel, MatchesAFieldOfAnotherViewByNameThenByColumn) {
  EXPECT_EQ(sales_.FindMatchingField(*DefaultTable(u"Orders").GetField(0))->GetID(), 211);
  EXPECT_EQ(sales_.FindMatchingField(*dictionary_->GetView(1)->FindFieldById(342, 0))->GetID(),
            212);
  EXPECT_EQ(sales_.FindMatchingField(*DefaultTable(u"Remote").GetField(0)), nullptr);
  EXPECT_EQ(sales_.FindMatchingField(*DictView::MakeDetachedField(5)), nullptr);
}

TEST_F(DictionaryModel, AnswersNullPastTheEnd) {
  EXPECT_EQ(dictionary_->GetView(2), nullptr);
  EXPECT_EQ(sales_.GetTable(2), nullptr);
  EXPECT_EQ(sales_.GetTable(0)->GetField(2), nullptr);
  EXPECT_EQ(sales_.GetLink(0)->GetToIndex(1), nullptr);
}

TEST_F(DictionaryModel, MovingAFieldLeavesBothTablesLoaded) {
  DictTable& orders = *sales_.GetTable(0);
  DictTable& clients = *sales_.GetTable(1);
  DictField& name = *clients.GetField(0);
  EXPECT_EQ(orders.RemoveField(name), nullptr);

  name.MoveToTable(clients, orders);
  EXPECT_EQ(name.GetFullName(), u"Orders.Name");
  EXPECT_EQ(orders.GetFieldList().value().size(), 3u);
  EXPECT_EQ(clients.GetFieldList().value().size(), 0u);
}

TEST_F(DictionaryModel, OnlyATableOfTheDefaultViewIsBoundAndRenamesItsAlias) {
  PhysicalTable& physical = *DefaultTable(u"Customers").GetPhysicalTable();
  DictTable unbound(sales_, physical, kNewObjectId);
  EXPECT_EQ(unbound.GetID(), 901);
  unbound.SetName(u"Other");
  EXPECT_EQ(physical.GetAlias(), u"Customers");

  DictTable bound(defaultView_, physical, kNewObjectId);
  bound.SetName(u"Buyers");
  EXPECT_EQ(bound.GetField(1)->GetPhysicalName(), u"Buyers.Name");

  const DictTable copy(sales_, *sales_.GetTable(0), kNewObjectId);
  EXPECT_EQ(copy.GetField(0)->GetPhysicalName(), u"Orders.ID");
  EXPECT_TRUE(copy.GetField(1)->IsFormulaField());
}

TEST_F(DictionaryModel, AFieldWithoutHelpShowsThatOfItsColumn) {
  PhysicalField& column = *PhysicalFieldOf(*DefaultTable(u"Orders").GetField(0));
  DictDBField field(u"F", DictHelp(), nullptr, 0, column, 7);
  EXPECT_EQ(field.GetHelpText(), u"column help");
  field.SetHelpText(u"");
  EXPECT_EQ(field.GetHelpText(), u"");
}

TEST_F(DictionaryModel, TablesAndFieldsAnnounceTheirDeletionOnce) {
  DeletionCounter table;
  DeletionCounter field;
  DeletionCounter formulaTable;
  sales_.GetTable(0)->AddDependent(table);
  sales_.GetTable(0)->GetField(0)->AddDependent(field);
  manager_.GetFormulaTable().AddDependent(formulaTable);

  dictionary_ = {};
  EXPECT_EQ(table.count, 1);
  EXPECT_EQ(field.count, 1);
  EXPECT_EQ(formulaTable.count, 1);
}

TEST_F(DictionaryModel, DeletesOnlyATableThatNothingPointsAt) {
  EXPECT_FALSE(dictionary_->DeleteTable(DefaultTable(u"Folder")));  // a view's field
  EXPECT_FALSE(dictionary_->DeleteTable(*sales_.GetTable(0)));      // not bound
  sales_.RemoveTable(*sales_.FindTableByName(u"Clients"));
  EXPECT_FALSE(dictionary_->DeleteTable(DefaultTable(u"Customers")));  // links

  DictFormulaField& net = *manager_.FindFormula(u"Net");
  net.SetFormulaText(u"{Remote.Key}");
  ASSERT_EQ(net.Compile(), 0);
  EXPECT_FALSE(dictionary_->DeleteTable(DefaultTable(u"Remote")));  // a formula

  net.SetFormulaText(u"1");
  ASSERT_EQ(net.Compile(), 0);
  EXPECT_TRUE(dictionary_->DeleteTable(DefaultTable(u"Remote")));
  EXPECT_EQ(dictionary_->GetPhysicalDictionary().FindTableById(30), nullptr);
  EXPECT_EQ(manager_.FindField(u"Remote.Key"), nullptr);
}

TEST_F(DictionaryModel, RelocatesTablesAndFilesAgainstItsFolder) {
  const DictQuery& query = sales_.AddQuery(std::make_unique<DictQuery>(
      sales_, std::nullopt, DictHelp(), u"D:\\Reports\\Saved\\Top.qry", kNewObjectId));
  dictionary_->RelocateAll();
  EXPECT_EQ(sales_.FindQueryByName(u"Top"), &query);
  EXPECT_EQ(query.GetLocation().GetRelativeLocation(), u"Saved\\");
  EXPECT_EQ(DefaultTable(u"Orders").GetPhysicalTable()->GetLocation().GetRelativeLocation(),
            u"..\\Data\\");
}

TEST_F(DictionaryModel, FormulasNameFieldsOfTheDefaultViewAndNoOtherFormula) {
  DictField* field = nullptr;
  EXPECT_EQ(manager_.FindFormulaField(u"Customers.Name", field), 0);
  EXPECT_EQ(field, DefaultTable(u"Customers").GetField(1));
  EXPECT_EQ(manager_.FindField(u"Customers.name"), nullptr);
  EXPECT_EQ(manager_.FindField(u"Clients.Name"), nullptr);
  EXPECT_EQ(manager_.FindFormulaField(u"@Net", field), 14593);
}

TEST_F(DictionaryModel, AFormulaIsCreatedOnceAndRemovedWithItsField) {
  bool created = true;
  EXPECT_EQ(&manager_.FindOrCreateFormulaField(u"@Net", created), manager_.FindFormula(u"Net"));
  EXPECT_FALSE(created);
  manager_.FindOrCreateFormulaField(u"Gross", created);
  EXPECT_TRUE(created);

  DictFormulaField* definition = manager_.FindFormulaDefinition(u"Gross");
  manager_.RemoveFormula(definition);
  manager_.RemoveFormula(definition);
  EXPECT_EQ(manager_.FindFormula(u"Gross"), nullptr);
  EXPECT_EQ(manager_.GetFormulaTable().GetFieldCount(), 1u);
}

TEST_F(DictionaryModel, ValidationNamesALinksFirstDefect) {
  DictTable* orders = &DefaultTable(u"Orders");
  DictTable* customers = &DefaultTable(u"Customers");
  DictField* id = orders->GetField(0);
  DictField* name = customers->GetField(1);
  PhysicalIndex* index = sales_.GetLink(0)->GetToIndex(0);
  DictTable sameServer(defaultView_, *customers->GetPhysicalTable(), kNewObjectId);

  const struct {
    DictTable *from, *to;
    DictTableLink::FieldList fields;
    DictTableLink::IndexList indexes;
    bool valid;
    Status reason;
  } cases[] = {
      {orders, nullptr, {id}, {index}, false, 28849},
      {orders, orders, {id}, {index}, false, 28850},
      {orders, customers, {}, {index}, false, 28851},
      {orders, customers, {id}, {}, false, 28852},
      {&sameServer, customers, {name, name}, {index}, false, 28847},
      {orders, customers, {id, id}, {index}, true, 28854},
      {orders, customers, {id}, {index}, true, 0},
  };
  for (const auto& test : cases) {
    const DictTableLink link(sales_, test.from, test.to, test.fields, test.indexes, {}, 7);
    const LinkValidation result = link.Validate(*dictionary_->GetView(1));
    EXPECT_EQ(result.reason, test.reason);
    EXPECT_EQ(result.valid, test.valid) << test.reason;
    EXPECT_EQ(result.message.empty(), test.reason == 0) << test.reason;
  }

  sales_.AddLink(std::make_unique<DictTableLink>(sales_, *sales_.GetLink(0), kNewObjectId));
  EXPECT_EQ(sales_.GetLink(0)->Validate(sales_).reason, 28851);
}

TEST_F(DictionaryModel, ALinkDescribesItself) {
  const DriverLinkRecord record{DefaultTable(u"Orders").GetPhysicalTable(),
                                DefaultTable(u"Customers").GetPhysicalTable(),
                                {1},
                                {0}};
  const DictTableLink link(defaultView_, record, kNewObjectId);
  EXPECT_EQ(link.GetText(),
            u"From table Orders, field Customer to table Customers, looked up by ID");
  EXPECT_TRUE(link.IsFullKeyMatch());
  EXPECT_FALSE(link.IsLastKeyFieldString());
  EXPECT_TRUE(link.IsNotFileToServerJoin());
  EXPECT_EQ(link.GetFromNativeType(), 78);
}

TEST_F(DictionaryModel, ALinkWithoutAToTableDoesNotOpenButIsSaved) {
  DictTableLink& link = *sales_.GetLink(0);
  link.SetToTable(nullptr);
  EXPECT_FALSE(link.Open());
  EXPECT_FALSE(link.HasSelection());
  EXPECT_EQ(link.GetTitle(), u"Orders--->");

  const DictionaryRef saved = LoadStream(SaveStream(*dictionary_).value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetView(0)->GetLinkCount(), 0u);
}

class OpenDictionaries : public testing::Test {
 protected:
  OpenDictionaries() { CreateOpenDictionaryList(); }
  ~OpenDictionaries() override { CloseAllDictionaries(); }

  const Bytes bytes_ = SampleStream().ToBytes();
};

TEST_F(OpenDictionaries, AreSharedByPathWhateverItsCase) {
  DictionaryRef first = LoadStream(bytes_, u"D:\\a\\b.dct", DictionaryReuse::kAllowed);
  ASSERT_TRUE(first);
  DictionaryRef second = OpenDictionary(u"d:\\A\\B.DCT", u"en");
  EXPECT_EQ(second.get(), first.get());
  EXPECT_NE(LoadStream(bytes_, u"D:\\a\\b.dct", DictionaryReuse::kNever).get(), first.get());
  EXPECT_NE(OpenDictionary(u"D:\\a\\b.dct", u"en", u"DSN=x").get(), first.get());

  first = {};
  EXPECT_EQ(GetOpenDictionaryCount(), 1u);
  second->SetConnectionString(u"DSN=x");
  EXPECT_FALSE(FindOpenDictionary(u"D:\\a\\b.dct"));
  second = {};
  EXPECT_EQ(GetOpenDictionaryCount(), 0u);
}

TEST_F(OpenDictionaries, ClosingThemAllEmptiesTheReferencesThatRemain) {
  const DictionaryRef kept = LoadStream(bytes_);
  EXPECT_TRUE(CloseAllDictionaries());
  EXPECT_FALSE(kept);
  EXPECT_FALSE(CloseAllDictionaries());
}

}  // namespace
}  // namespace tsdb

/*
 * Runs dictionary loading against a metadata service held in memory. The fixture gives the service
 * a default view with two tables and a link, and two named views, of which the tests open Sales.
 * Physical tables do not come from the service, so a test adds them before it opens a table or
 * link that refers to their columns. The service counts calls and live objects, which lets a test
 * fail one chosen call and check that nothing is left alive.
 */
#include <gtest/gtest.h>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/open_dictionaries.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/storage/table_rows.h"
#include "support/dictionary/memory_service.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using enum metadata::Text;
using enum metadata::Number;
using enum metadata::Members;

ServiceItem Field(const char16_t* name, const char16_t* table, const char16_t* column) {
  return {{{kName, name}, {kPhysicalTable, table}, {kColumn, column}, {kUserType, u"7"}}};
}

// The stated field count is taken from the list, so the two agree. The name serves as the physical
// table's name as well.
ServiceItem Table(const char16_t* name, std::vector<ServiceItem> fields) {
  return {{{kName, name}, {kPhysicalTable, name}},
          {{kFieldCount, static_cast<LONG>(fields.size())}},
          {{kFields, fields}}};
}

class MetadataService : public testing::Test {
 protected:
  MetadataService() {
    const ServiceItem link = {
        {{kFromTable, u"Orders"}, {kToTable, u"Customers"}, {kJoinType, u"4"}},
        {{kFromFieldCount, 1}, {kToIndexCount, 1}},
        {{kFromFields, {ServiceItem{{{kName, u"ID"}}}}},
         {kToIndexes, {ServiceItem{{{kKeyFields, u"ID"}}}}}}};
    service.defaultView.members = {{kTables,
                                    {Table(u"Orders", {Field(u"ID", u"Orders", u"ID")}),
                                     Table(u"Customers", {Field(u"ID", u"Customers", u"ID")})}},
                                   {kLinks, {link}}};
    const ServiceItem logo = {{{kName, u"Logo"}, {kHelp, u"a.bmp"}, {kAbsoluteLocation, u"C:\\"}}};
    const ServiceItem formula = {.numbers = {{kIsFormula, 1}}};
    // Sales is the second view, which the security test relies on when it changes views[1]. Its
    // table has a field on Orders.ID and a formula, which names no column.
    service.views = {
        {{{kName, u"Other"}}},
        {.texts = {{kName, u"Sales"}},
         .members = {{kTables, {Table(u"Sold", {Field(u"No", u"Orders", u"ID"), formula})}},
                     {kGraphics, {logo}}}}};
  }

  // Runs when the locals of the test are gone but the service is still there, so an object counted
  // here was never released.
  void TearDown() override { EXPECT_EQ(service.liveObjects, 0); }

  // The text is the path of the dictionary and the name of the view, parted by a line break.
  static DictionaryRef Open(std::u16string_view text = u"D:\\shop.dc5\nSales") {
    return OpenDictionary(text, u"en", u"pwd=secret");
  }

  // The service brings none. Each has the field ID and an index on it.
  static void AddPhysicalTables(KestrelDictionary& dictionary) {
    PhysicalDictionary& physical = dictionary.GetPhysicalDictionary();
    for (const char16_t* alias : {u"Orders", u"Customers"}) {
      auto table = std::make_unique<PhysicalSQLTable>(physical, kNewObjectId);
      table->SetAlias(alias);
      table->SetFieldsFromDescriptors(std::array{DriverFieldEntry{u"ID", kDbInt32, 4}});
      // Key position 0 refers to the first field, ID, so the fields are set before the indexes.
      table->SetIndexesFromDescriptors(std::array{DriverIndexEntry{{.keyPositions = {0}}}});
      physical.AddTable(std::move(table));
    }
  }

  BoxRecorder boxes;
  MemoryService service;
};

TEST_F(MetadataService, OpensTheNamedViewAndReadsFieldsOnFirstUse) {
  const DictionaryRef dictionary = Open();
  ASSERT_TRUE(dictionary);
  // The service is given the path without the view name; choosing the view is left to the loading
  // code.
  EXPECT_TRUE(service.opened == u"nnxodbc.dll|MetaDataOpen.xml|pwd=secret|D:\\shop.dc5");
  EXPECT_TRUE(dictionary->GetLocation().GetFullPath() == u"D:\\shop.dc5");
  ASSERT_EQ(dictionary->GetViewCount(), 1u);
  EXPECT_TRUE(dictionary->GetView(0)->GetGraphic(0)->GetLocation().GetFullPath() == u"C:\\a.bmp");

  DictTable& sold = *dictionary->GetView(0)->FindTableByName(u"Sold");
  // The first open fails because Orders.ID cannot be found. The same table opens once the physical
  // tables exist, so a failed open does not stick.
  EXPECT_FALSE(ScopedOpen(sold)) << "no physical table has the column";
  AddPhysicalTables(*dictionary);
  ASSERT_TRUE(ScopedOpen(sold));
  ASSERT_EQ(sold.GetFieldCount(), 2u);
  EXPECT_TRUE(sold.FindFieldByName(u"No")->GetPhysicalName() == u"Orders.ID");
  EXPECT_EQ(sold.GetField(0)->GetUserType(), 7);
  EXPECT_TRUE(sold.GetField(1)->IsFormulaField());
}

TEST_F(MetadataService, ALinkFindsItsFieldsAndIndexesInBoundTables) {
  // The default view is taken out of the service so that Open does not meet its link yet. It is
  // loaded by hand after the physical tables are there for the link to bind to.
  const ServiceItem defaultView = std::exchange(service.defaultView, {});
  const DictionaryRef dictionary = Open();
  AddPhysicalTables(*dictionary);
  DictView& view = dictionary->GetDefaultView();
  ASSERT_TRUE(view.LoadDefaultFromService(ServiceObject(service.Serve(defaultView))));

  DictTableLink& link = *view.GetLink(0);
  ASSERT_TRUE(ScopedOpen(link));
  EXPECT_EQ(link.GetJoinType(), DictJoinType::kLeftOuter);
  EXPECT_TRUE(link.GetFromField(0)->GetPhysicalName() == u"Orders.ID");
  EXPECT_TRUE(link.GetToIndex(0)->GetTable().GetAlias() == u"Customers");
}

TEST_F(MetadataService, RefusesUnknownViewsNewVersionsAndSecuredViews) {
  // The view name is compared with case, and a path without a view name is refused as well.
  EXPECT_FALSE(Open(u"D:\\shop.dc5\nsales"));
  EXPECT_FALSE(Open(u"D:\\shop.dc5"));
  // 65537 is 65536 + 1, so a major version cut to 16 bits would pass for 1.0A. The letter is no
  // obstacle: 1.0Z opens below.
  for (const char16_t* version : {u"1.1C", u"2.0A", u"65537.0A", u""}) {
    service.version = version;
    EXPECT_FALSE(Open());
  }
  EXPECT_TRUE(boxes.boxes().empty());

  service.version = u"1.0Z";
  EXPECT_TRUE(Open());
  service.views[1].securedName = u"Managers";
  EXPECT_FALSE(Open());
  // The secured view is the one refusal here that shows a box; the others above stay silent.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes()[0].caption == u"Permission Error");
}

TEST_F(MetadataService, EveryFailingCallFailsTheLoadAndLeavesNothingAlive) {
  // Fields and link ends are read on first use, so the table and the link must be opened too for
  // their calls to be counted. Everything opened is released on return, before the live objects
  // are checked.
  const auto loadAll = [] {
    const DictionaryRef dictionary = Open();
    if (!dictionary) return false;
    AddPhysicalTables(*dictionary);
    return ScopedOpen(*dictionary->GetView(0)->GetTable(0)) &&
           ScopedOpen(*dictionary->GetDefaultView().GetLink(0));
  };
  ASSERT_TRUE(loadAll());
  // The successful run has counted the calls. With n of them, the loop fails call n, then n - 1,
  // down to the first, and the count restarts at 0 for each run so that the number names the same
  // call.
  for (service.failingCall = service.calls; service.failingCall > 0; --service.failingCall) {
    service.calls = 0;
    EXPECT_FALSE(loadAll()) << "call " << service.failingCall;
    EXPECT_EQ(service.liveObjects, 0);
  }
}

TEST_F(MetadataService, AnSqlTableThatLacksItsFieldsDoesNotLoad) {
  const DictionaryRef dictionary = Open();
  PhysicalSQLTable table(dictionary->GetPhysicalDictionary(), kNewObjectId);
  // The record promises one field, but no field row can be found for the new table. The failure
  // also leaves the table unloaded.
  EXPECT_FALSE(table.LoadFromRecord({.fieldCount = 1})) << "there is no server row either";
  EXPECT_FALSE(table.EnsureLoaded());
}

TEST_F(MetadataService, DescribesALogonAndAParameter) {
  KestrelDictionary dictionary;
  PhysicalSQLTable table(dictionary.GetPhysicalDictionary(), kNewObjectId);
  // One item serves as logon and as parameter. The length is in bytes: "12" and its closing zero
  // are three characters of two bytes, so 6. That puts the '2' at byte 2 of the value.
  ServiceItem item = {{{kServer, u"Main"}, {kName, u"Limit"}, {kValueType, u"-5"}, {kValue, u"12"}},
                      {{kValueLength, 6}}};
  const ServiceObject object(service.Serve(item));
  ASSERT_TRUE(table.ServerFromLogon(object));
  EXPECT_TRUE(table.GetServerName() == u"Main");

  PhysicalParam param(table, kNewObjectId);
  ASSERT_TRUE(param.LoadFromObject(object));
  EXPECT_TRUE(param.GetName() == u"Limit" && param.GetValueType() == -5 &&
              param.GetValue()[2] == '2');
  // The object served before sees the change, and a length of 7 does not fit the value.
  item.numbers[kValueLength] = 7;
  EXPECT_FALSE(param.LoadFromObject(object));
}

}  // namespace
}  // namespace tsdb

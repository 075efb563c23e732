/*
 * Checks what the host learns about tables, fields and foreign keys once it has logged on to a
 * described database. A test alters a description, logs on to it, and then asks through the host's
 * entry points, directly or by way of the connection. The expected answers use the names that the
 * description shows, and a failed call is matched by its code and message.
 */
#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

using CatalogueTest = FixedRowsTest;

TEST_F(CatalogueTest, ShowsTheTablesOfTheFirstViewUnderTheirOwnNames) {
  builder::Description shop = Shop();
  shop.tables[1].shownAs = u"Sales";
  shop.tables[1].help = u"What was sold";
  // Only Orders belongs to the first view, so the table list has one entry, under the shown name
  // Sales.
  shop.views = {{u"First", {u"Orders"}}, {u"Second"}};
  ASSERT_EQ(LogonTo(shop).answer, "0");
  EXPECT_EQ(connection_.TableNames(), Lines{"Sales"});

  DbTableInfo* table = nullptr;
  // Lookup is sensitive to case: "sales" finds nothing.
  EXPECT_EQ(host_.Call(host_.DbFetchTableInfo, connection_.get(), u"sales", &table),
            "11 [11 The Dictionary view is empty. Check dictionary definition.]");
  ASSERT_EQ(host_.Call(host_.DbFetchTableInfo, connection_.get(), u"Sales", &table), "0");
  EXPECT_EQ(ValueText(table->qualifiedName), "Sales");
  EXPECT_EQ(ValueText(table->alias), "What was sold");
  EXPECT_EQ(table->kind, 2);

  std::uint32_t count = 0;
  DbForeignKeyInfo** keys = nullptr;
  ASSERT_EQ(host_.DbGetForeignKeyInfo(connection_.get(), table, nullptr, &count, &keys, _), kDbOk);
  ASSERT_EQ(count, 1U);
  // The one key names Sales as its first table and, in its columns, as the second table too, while
  // the key's own second table name stays empty.
  EXPECT_EQ(keys[0]->kind, 512U);
  EXPECT_EQ(ValueText(keys[0]->firstTableName), "Sales");
  EXPECT_EQ(ValueText(keys[0]->keyColumns->secondTableName), "Sales");
  EXPECT_EQ(std::u16string(keys[0]->secondTableName), u"");
  host_.DbFreeForeignKeyInfoList(count, keys);

  DbFieldInfo** fields = nullptr;
  // Changing the kind makes the driver refuse the very table it handed out, with code 12. The
  // table is freed only after this last use.
  table->kind = kDbTableKindDefault;
  EXPECT_EQ(
      host_.Call(host_.DbFetchTableFields, connection_.get(), table, _, _, _, &count, &fields),
      "12");
  host_.DbFreeTableInfo(table);
}

TEST_F(CatalogueTest, DescribesFieldsInTheHostsTypesAndBytes) {
  builder::Description shop = Shop();
  // Character lengths come back in bytes, two for each character, so 20 becomes 40. A decimal is
  // described as a string of 32 bytes, and the shown name and heading replace the stored name.
  shop.tables[1].fields = {{u"CustomerID", kDbInt16, 2, u"Buyer", u"Who ordered"},
                           {u"Text", kDbString, 20},
                           {u"Memo", kDbTransientMemo, 10},
                           {u"Moment", kDbDateTime, 8},
                           {u"Decimal", kDbDecimal, 16}};
  ASSERT_EQ(LogonTo(shop).answer, "0");

  Lines described;
  for (const FieldDescription& field : connection_.Fields("Orders")) {
    described.push_back(field.name + ' ' + std::to_string(field.type) + ' ' +
                        std::to_string(field.length) + ' ' + field.heading);
    EXPECT_EQ(field.kind, kDbFieldKindDatabase);
  }
  EXPECT_EQ(described, (Lines{"Buyer 2 2 Who ordered", "Text 11 40 ", "Memo 13 10 ", "Moment 15 8 ",
                              "Decimal 11 32 "}));
}

TEST_F(CatalogueTest, AListThatCannotBeMadeWholeIsNotHandedOut) {
  builder::Description shop = Shop();
  // The formula breaks off after its operator. One such field costs Orders its whole list, while
  // Customers keeps both of its fields.
  shop.formulas = {{u"Orders", u"Broken", u"1 +"}};
  ASSERT_EQ(LogonTo(shop).answer, "0");

  std::vector<FieldDescription> fields;
  for (const char* table : {"Orders", "Unknown"}) {
    EXPECT_EQ(connection_.FetchFields(table, fields),
              "11 [11 Current table does not contain any fields]");
    EXPECT_TRUE(fields.empty());
  }
  EXPECT_EQ(connection_.Fields("Customers").size(), 2U);

  LogonTo({});
  DbTableInfo** tables = nullptr;
  // Starts at 7 so that the check for 0 proves the failing call resets the count.
  std::uint32_t count = 7;
  EXPECT_EQ(host_.Call(host_.DbFetchTableList, connection_.get(), _, _, _, &tables, &count),
            "11 [11 There are no tables exist in current data source]");
  EXPECT_EQ(count, 0U);
}

}  // namespace
}  // namespace tsdb::host

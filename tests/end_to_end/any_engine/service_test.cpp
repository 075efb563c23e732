// A report whose logon data holds a connection string gets its dictionary from the service.
#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "foundation/bytes/byte_writer.h"
#include "support/dictionary/memory_service.h"

namespace tsdb::host {
namespace {

class ServiceTest : public FixedRowsTest {
 protected:
  MemoryService service;
};

Bytes LogonDataWithConnectionString() {
  ByteWriter out;
  out.U16(0x201D).U16(1364).WideText(u"", 80).WideText(u"", 80).U32(0);
  out.WideText(u"D:\\shop.dc5\nSales", 260).WideText(u"", 260);
  return out.U16(0x2053).U16(22).WideText(u"pwd=secret").Take();
}

TEST_F(ServiceTest, ShowsTheTablesOfTheViewAndNeverTheConnectionString) {
  using enum metadata::Text;
  service.views = {{.texts = {{kName, u"Sales"}},
                    .members = {{metadata::Members::kTables, {ServiceItem{{{kName, u"Sold"}}}}}}}};

  LogonReply reply = connection_.Logon(LogonInput::Stored(LogonDataWithConnectionString()));
  ASSERT_EQ(reply.answer.code, 202) << "the service names no database to log on to";
  EXPECT_EQ(connection_.TableNames(), Lines{"Sold"});
  EXPECT_EQ(testing::PrintToString(reply.properties).find("secret"), std::string::npos);
  connection_.Logoff();
  EXPECT_EQ(service.liveObjects, 0);

  // The logon data that was written leads to the service again, which now refuses.
  service.views[0].securedName = u"Managers";
  EXPECT_EQ(connection_.Logon(LogonInput::Stored(reply.logonData)).answer, kDictionaryNotOpened);
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_TRUE(boxes_.boxes()[0].text == u"Opening Secured Pano Views is not allowed.\n");
}

}  // namespace
}  // namespace tsdb::host

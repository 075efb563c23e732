// Starting and stopping the driver, and what it answers without a connection.
#include <map>

#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

using LifetimeTest = FixedRowsTest;

// Starts and terminations are counted together. The explicit start below comes on top of the one
// that already carried the logon, so the first termination leaves one start open and the field
// list still arrives. The second closes the dictionaries, although nobody has logged off.
TEST_F(LifetimeTest, OnlyTheLastTerminationClosesTheDictionaries) {
  ASSERT_EQ(LogonTo(Shop()).answer, "0");
  const auto listsTables = [&] {
    std::vector<FieldDescription> fields;
    return connection_.FetchFields("Orders", fields).code == kDbOk;
  };

  host_.DbInitialize(nullptr, _, _);
  host_.DbTerminate(_, _);
  EXPECT_TRUE(listsTables());
  host_.DbTerminate(_, _);
  EXPECT_FALSE(listsTables());

  // One call too many is not counted: the next start is a real one, with its messages.
  host_.DbTerminate(_, _);
  host_.DbInitialize(nullptr, _, _);
  Command command{"Orders.ID"};
  // connection_ was not logged on again after the restart, so its command cannot be built. That
  // the answer has a text and not only the code 11 shows that the messages are back.
  EXPECT_EQ(connection_.Build(command), kCommandNotBuilt);
  EXPECT_EQ(LogonTo(Shop()).answer, "0");
}

TEST_F(LifetimeTest, AnswersTheHostsQuestions) {
  constexpr std::int32_t kUntouched = 99;
  // A question missing from this map must answer 0. An entry of kUntouched stands for a refused
  // question: 22 gives the result 100 and leaves value at 99, whereas 17 gives the result 0 and
  // sets value to -1.
  const std::map<std::uint32_t, std::int32_t> others = {
      {0, kUntouched},  {3, 1},          {4, 1},           {5, 1},           {12, 1},
      {17, -1},         {21, 134217728}, {22, kUntouched}, {23, kUntouched}, {25, kUntouched},
      {27, kUntouched}, {28, 1},         {29, 1},          {30, kUntouched}};
  for (std::uint32_t question = 0; question <= 30; ++question) {
    const std::int32_t expected = others.contains(question) ? others.at(question) : 0;
    std::int32_t value = kUntouched;
    EXPECT_EQ(host_.DbGetInfo(_, question, &value, _), expected == kUntouched ? 100 : 0);
    EXPECT_EQ(value, expected) << question;
  }

  char16_t* name = nullptr;
  EXPECT_EQ(host_.DbFetchDatabaseType(u"en", &name, _), kDbOk);
  EXPECT_EQ(ValueText(name), "Dictionary/Panoview");
  host_.DbFreeString(name);
}

TEST_F(LifetimeTest, KnowsItsFilesByTheirExtension) {
  // Only the end of the last path component counts, in upper or lower case: b.Pnv is of kind 6,
  // but a.dc5\b is not, since there .dc5 belongs to the folder. An empty or null path is refused
  // with 12 and still sets the kind to 0.
  const struct {
    const char16_t* path;
    int result;
    std::int32_t kind;
  } cases[] = {{u"a\\b.dc5", 0, 6}, {u"b.Pnv", 0, 6}, {u"b.DCT", 0, 6}, {u"b.dbf", 0, 0},
               {u"a.dc5\\b", 0, 0}, {u"", 12, 0},     {nullptr, 12, 0}};
  for (const auto& [path, result, expectedKind] : cases) {
    std::int32_t kind = -1;
    EXPECT_EQ(host_.DbCanOpenDataFile(path, _, _, &kind, _), result);
    EXPECT_EQ(kind, expectedKind) << ValueText(path);
  }
}

TEST_F(LifetimeTest, ANullOutPointerIsAnInvalidArgument) {
  ASSERT_EQ(LogonTo(Shop()).answer, "0");
  // Live handles make sure that the refusals below are not due to a null connection or rowset.
  const Rowset open(connection_, {"Orders.ID"});
  DbConnection* c = connection_.get();
  DbRowset* r = open.get();
  LogonInput input = LogonInput::At(u"x");
  const DbLogonInfo* in = input.get();
  const DbTableInfo table = {.size = sizeof table, .kind = kDbTableKindDictionary};
  const DbFieldReference first = {sizeof first, kDbReferenceByPosition, 1};
  DbLogonInfo* logon = nullptr;
  std::uint32_t count = 7;
  std::uint16_t shortCount = 7;

  int index = 0;
  // The whole braced list is evaluated, from left to right, before the first result is checked.
  // index is thus the place of the call in the list, from 0: a failure with 1 points to DbGetInfo.
  for (const DbResultCode result : {
           host_.DbCanMakeThreadSafeConnection(_, _, _, nullptr),
           host_.DbGetInfo(_, 1, nullptr, _),
           host_.DbFetchDatabaseType(u"en", nullptr, _),
           host_.DbCanOpenDataFile(u"a.dc5", _, _, nullptr, _),
           host_.DbFetchLogonUIInfo(c, in, u"", u"", nullptr, nullptr),
           host_.DbHandleUIPropertyRequest(c, 1, u"", _, u"", nullptr, nullptr, nullptr),
           host_.DbLogonServer(in, nullptr, _, u"", u"", &c, nullptr),
           host_.DbLogonServer(in, &logon, _, u"", u"", nullptr, nullptr),
           host_.DbMatchLogonInfo(in, in, u"", u"", u"", in, nullptr),
           host_.DbFetchServerName(c, nullptr, nullptr),
           host_.DbFetchTableList(c, _, _, _, nullptr, &count, nullptr),
           host_.DbFetchTableInfo(c, u"Orders", nullptr, nullptr),
           host_.DbFetchTableFields(c, &table, _, _, _, &count, nullptr, nullptr),
           host_.DbGetForeignKeyInfo(c, &table, &table, &count, nullptr, _),
           host_.DbFetchTableQualifiers(_, _, _, &count, nullptr, _),
           host_.DbExecuteQuery(c, _, nullptr, _, _, _, nullptr, _, nullptr),
           host_.DbFetchRowsetFields(r, &shortCount, nullptr, nullptr),
           host_.DbBindToField(r, &first, nullptr, nullptr),
           host_.DbGetNRecords(r, _, nullptr, nullptr),
           host_.DbReadRecord(r, kDbMoveFirst, _, nullptr, _),
           host_.DbReadVariantColumnValue(r, nullptr, kDbUnset, _, nullptr, nullptr),
       }) {
    EXPECT_EQ(result, kDbInvalidArgument) << index;
    ++index;
  }
  // A refused call must not hand out a count without its list, so both counters keep their 7.
  EXPECT_EQ(count, 7U);
  EXPECT_EQ(shortCount, 7);
}

TEST_F(LifetimeTest, ANullHandleIsExplained) {
  const std::string contact = " System error, check with system administrator";
  const std::string noConnection = "11 [11" + contact + "(server handle is null)]";
  Command command;
  DbRowset* rowset = nullptr;
  std::int32_t count = 7;

  EXPECT_EQ(connection_.Build(command), noConnection);
  EXPECT_EQ(host_.Call(host_.DbExecuteQuery, nullptr, _, nullptr, _, _, _, &rowset, _),
            noConnection);
  EXPECT_EQ(connection_.FetchDialog(LogonInput::At(u"x")).answer, noConnection);
  EXPECT_EQ(host_.Call(host_.DbGetNRecords, nullptr, _, &count),
            "12 [12" + contact + "(rowset handle returned is null)]");
  // Here the out pointer is good and only the handle is null, so the count is cleared from 7 to 0.
  EXPECT_EQ(count, 0);
  // A host that passes no error pointer only gets no record.
  EXPECT_EQ(host_.DbBuildCommand(nullptr, nullptr, _, _, _, nullptr), kDbFailed);
}

}  // namespace
}  // namespace tsdb::host

/*
 * Runs queries over two records held in memory and reads, describes and binds their columns, with
 * engine calls that fail on demand. SetUp fills the records and logs on; the tests then execute a
 * command and work on its rowset. The Rowset helper closes its handle when it goes out of scope,
 * whereas tests that hold a bare DbRowset pointer close it themselves. faults_ both injects
 * failures and counts engine calls.
 */
#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "support/allocation/allocation_fault.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

class RowsetTest : public FixedRowsTest {
 protected:
  void SetUp() override {
    // 36526.5 is a date counted in days, with noon as the half day: 2000/01/01 12:00. The second
    // record has no Orders.Placed.
    backend_->rows = {
        {{u"Orders.ID", Variant::Int32(11)}, {u"Orders.Placed", Variant::Date(36526.5)}},
        {{u"Orders.ID", Variant::Int32(12)}}};
    ASSERT_EQ(LogonTo(Shop()).answer, "0");
  }
};

TEST_F(RowsetTest, WaitsForARunningQueryAndClosesItsRecords) {
  faults_->runningStates = 3;
  // Three running states and the one that ends the wait make four calls of GetState. The Rowset is
  // a temporary, destroyed at the end of this statement, so its Close is already counted below.
  EXPECT_EQ(Rowset(connection_, {"Orders.ID"}).ReadAll(), (Lines{"11", "12"}));
  EXPECT_EQ(faults_->Count("RecordSet::GetState"), 4);
  EXPECT_EQ(faults_->Count("RecordSet::Close"), 1);
}

TEST_F(RowsetTest, WithoutRecordsNoMoveArrives) {
  backend_->rows.clear();
  const Rowset rowset(connection_, {"Orders.ID"});
  for (const DbMoveMode mode : {kDbMoveFirst, kDbMoveNext, kDbMovePrevious, kDbMoveLast}) {
    EXPECT_EQ(rowset.Move(mode), kDbNoMoreRecords);
  }
}

TEST_F(RowsetTest, ADateBecomesTextOnlyWhenTextIsRequested) {
  const Rowset rowset(connection_, {"Orders.Placed", "Orders.ID"});
  ASSERT_EQ(rowset.Move(kDbMoveFirst), kDbOk);
  Variant value;
  rowset.Read(0, value, kDbString);
  EXPECT_EQ(ValueText(value), "2000/01/01 12:00:00.00");
  rowset.Read(0, value, kDbMemo);
  EXPECT_EQ(value.vt, VT_DATE);
  rowset.Read(1, value, kDbString);
  EXPECT_EQ(value.vt, VT_I4);
}

TEST_F(RowsetTest, DescribesItsColumns) {
  const Rowset rowset(connection_, {"Orders.Price", "Customers.Name"});
  std::uint16_t count = 0;
  DbFieldInfo** fields = nullptr;
  ASSERT_EQ(host_.Call(host_.DbFetchRowsetFields, rowset.get(), &count, &fields), "0");
  ASSERT_EQ(count, 2);
  EXPECT_EQ(fields[0]->valueType, kDbNumber);
  EXPECT_EQ(ValueText(fields[1]->name), "Name");
  EXPECT_EQ(fields[1]->length, 20U);
  EXPECT_EQ(fields[1]->engineValue, 1U);
  host_.DbFreeFieldList(count, fields);

  // count is still 2 and fields still points to the freed list, so the checks below show that a
  // failure overwrites both.
  faults_->Fail("Field::GetDescription", E_FAIL, nullptr, 1);
  EXPECT_EQ(host_.Call(host_.DbFetchRowsetFields, rowset.get(), &count, &fields),
            "11 [11 Query engine failed, while fetch rowset fields]");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(fields, nullptr);
}

TEST_F(RowsetTest, RefusesToDescribeMoreColumnsThanTheCountCanTell) {
  Command command;
  // 65536 is one more than a std::uint16_t can hold and would wrap to a count of 0. All entries
  // point to the same field. The query itself must succeed, as only the description has the narrow
  // count.
  std::vector<DbFieldInfo*> many(65536, command.Add("Orders.ID"));
  const DbCommandInfo info = {.size = sizeof info, .fieldCount = 65536, .fields = many.data()};
  DbRowset* rowset = nullptr;
  ASSERT_EQ(host_.Call(host_.DbBuildCommand, connection_.get(), &info, _, _, _), "0");
  ASSERT_EQ(host_.Call(host_.DbExecuteQuery, connection_.get(), _, &info, _, _, _, &rowset, _),
            "0");

  std::uint16_t count = 0;
  DbFieldInfo** fields = nullptr;
  EXPECT_EQ(host_.Call(host_.DbFetchRowsetFields, rowset, &count, &fields),
            "11 [11 Query engine failed, while fetch rowset fields]");
  host_.DbCloseRowset(rowset, _);
}

TEST_F(RowsetTest, BindsOnlyAFieldOfTheCommand) {
  Command command{"Orders.ID"};
  DbFieldInfo* second = command.Add("Orders.Price");
  const Rowset rowset(connection_, command);
  const auto bind = [&](DbFieldReferenceKind kind, std::uint32_t position) {
    const DbFieldReference reference = {sizeof reference, kind, position};
    DbFieldBinding* binding = nullptr;
    Answer answer = host_.Call(host_.DbBindToField, rowset.get(), &reference, &binding);
    EXPECT_EQ(binding, nullptr);
    return answer;
  };

  EXPECT_EQ(bind(kDbReferenceByPosition, 0), "11");
  EXPECT_EQ(bind(kDbReferenceByPosition, 3), "11");
  EXPECT_EQ(bind(kDbReferenceNone, 1), "11");
  // The field changes after the query has run, and binding sees it: the driver goes back to the
  // field descriptions of the command. Orders.Placed exists in the table but is not a column of
  // this query.
  second->name = command.Text("Placed");
  EXPECT_EQ(bind(kDbReferenceByPosition, 2), "11");
  second->table = nullptr;
  EXPECT_EQ(bind(kDbReferenceByPosition, 2),
            "11 [11 Dictionary get table from view by table name failed.]");
  faults_->Fail("RecordSet::GetFields", E_FAIL);
  EXPECT_EQ(bind(kDbReferenceByPosition, 1),
            "11 [11 Dictionay driver get columns collection failed.]");
}

TEST_F(RowsetTest, BindsInItsOwnCommandWhateverRunsAfterIt) {
  Command command{"Orders.ID"};
  DbRowset* rowset = nullptr;
  ASSERT_EQ(connection_.Execute(command, rowset), "0");
  // Opened on the same connection while rowset is still in use. If the binding took the latest
  // command, position 1 would be Orders.Placed and not the 11 read below.
  const Rowset later(connection_, {"Orders.Placed"});

  const DbFieldReference first = {sizeof first, kDbReferenceByPosition, 1};
  DbFieldBinding* binding = nullptr;
  EXPECT_EQ(host_.Call(host_.DbBindToField, rowset, &first, &binding), "0");
  Variant value;
  EXPECT_EQ(host_.DbReadRecord(rowset, kDbMoveFirst, _, &first, _), kDbOk);
  EXPECT_EQ(host_.DbReadVariantColumnValue(rowset, binding, kDbUnset, _, value.Receive(), nullptr),
            kDbOk);
  EXPECT_EQ(ValueText(value), "11");
  host_.DbFreeFieldBinding(binding);
  host_.DbCloseRowset(rowset, _);
}

TEST_F(RowsetTest, AFailingEngineCallIsNeverTakenForARecord) {
  const Rowset rowset(connection_, {"Orders.ID"});
  const std::pair<const char*, DbMoveMode> cases[] = {
      {"RecordSet::IsEOF", kDbMoveFirst},     {"RecordSet::IsBOF", kDbMoveLast},
      {"RecordSet::IsEOF", kDbMoveNext},      {"RecordSet::IsBOF", kDbMovePrevious},
      {"RecordSet::MoveFirst", kDbMoveFirst}, {"RecordSet::MoveNext", kDbMoveNext}};
  for (const auto& [call, mode] : cases) {
    // A failed call must not look like kDbNoMoreRecords, or a host would take a broken read for
    // the end of the data. IsEOF is asked on the way forward and IsBOF on the way back. Heal
    // leaves the next case with its own fault only.
    faults_->Fail(call, E_ABORT);
    EXPECT_EQ(rowset.Move(mode), kDbFailed) << call;
    faults_->Heal();
  }

  faults_->Fail("Field::GetValue", E_ABORT);
  EXPECT_EQ(rowset.Record(), "<error 11>");

  faults_->Fail("RecordSet::GetRecordCount", E_ABORT);
  std::int32_t count = 7;
  EXPECT_EQ(host_.Call(host_.DbGetNRecords, rowset.get(), _, &count),
            "11 [11 Dictionary driver failed to get number of records from query engine]");
  EXPECT_EQ(count, 0);
}

TEST_F(RowsetTest, WithoutMemoryAQueryNeverSucceedsWithoutARowset) {
  Command command{"Orders.ID"};
  const DbCommandInfo* info = command.get();
  DbResultCode lastFailure = kDbOk;
  // Each round lets one more allocation succeed, starting from none, so the failure moves step by
  // step through building and executing until the query gets all it needs.
  for (std::size_t allowed = 0;; ++allowed) {
    DbRowset* rowset = nullptr;
    DbErrorInfo* error = nullptr;
    // The fault ends with the lambda, before the checks and the clean-up need memory themselves.
    const DbResultCode result = [&] {
      const AllocationFault fault(allowed);
      const DbResultCode built = host_.DbBuildCommand(connection_.get(), info, _, _, _, &error);
      if (built != kDbOk) return built;
      return host_.DbExecuteQuery(connection_.get(), _, info, _, _, _, &rowset, _, &error);
    }();
    host_.DbFreeErrorInfo(error);
    ASSERT_EQ(result == kDbOk, rowset != nullptr) << allowed;
    host_.DbCloseRowset(rowset, _);
    if (result == kDbOk) break;
    lastFailure = result;
  }
  // Only the last failing round has to report kDbOutOfMemory; for the earlier ones just the
  // pairing of result and rowset is checked.
  EXPECT_EQ(lastFailure, kDbOutOfMemory);
}

}  // namespace
}  // namespace tsdb::host

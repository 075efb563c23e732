#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "driver/messages/error_reporter.h"
#include "driver/reading/data_context.h"
#include "driver/records/field_binding.h"
#include "driver/records/record.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

class DbConnection;
class DictFormulaField;

// The handle that DbExecuteQuery gives to the host: a cursor over the engine's records.
//
// Moving and reading happen millions of times. They allocate nothing of their own and look nothing
// up by name: BindField does that, once.
class DbRowset {
 public:
  // The connection, and the host's description of the command that gave the records, must outlive
  // the rowset.
  DbRowset(const DbConnection& connection, const DbCommandInfo* command,
           ComPtr<qe::IRecordSet> records);
  DbRowset(const DbRowset&) = delete;
  DbRowset& operator=(const DbRowset&) = delete;
  ~DbRowset() { Close(); }

  // Afterwards every operation fails.
  void Close() noexcept;

  // kDbNoMoreRecords when there is no record to move to.
  DbResultCode MoveFirst();
  DbResultCode MoveNext();
  DbResultCode MovePrevious();
  DbResultCode MoveLast();

  // Counts the steps since the first record; a move to the last leaves it as it was.
  std::int32_t GetPosition() const { return position_; }
  ComPtr<qe::IRecordSet> GetRecordSet() const { return records_; }

  // These fill their result only on success. `error` is the export's argument.
  DbResultCode GetRecordCount(std::int32_t& count, DbErrorInfo** error) const;
  DbResultCode FetchFields(std::vector<RecordPtr<DbFieldInfo>>& fields, DbErrorInfo** error) const;
  // By position in the rowset's own command.
  DbResultCode BindField(const DbFieldReference& reference,
                         std::unique_ptr<DbFieldBinding>& binding, DbErrorInfo** error);

  // The value, in the current record, of a field that has no engine field bound to it. A formula
  // must be one of the formula table, as BindField gives it.
  DbResultCode ReadColumnValue(DictField& field, VARIANT& value);

 private:
  using Move = HRESULT (WINAPI qe::IRecordSet::*)();
  using EndFlag = HRESULT (WINAPI qe::IRecordSet::*)(VARIANT_BOOL*);

  DbResultCode JumpToEnd(Move move, std::int32_t position);
  DbResultCode Step(Move move, EndFlag isPastEnd, std::int32_t direction);
  // Every move that reaches a record ends here.
  DbResultCode Arrive(std::int32_t position);

  DbResultCode ReadFormulaValue(DictFormulaField& formula, VARIANT& value);

  // Null when the engine fails.
  ComPtr<qe::ICollection> GetColumns() const;
  ErrorReporter ErrorsTo(DbErrorInfo** error) const;

  const DbConnection& connection_;
  // Its fields are what BindField numbers, whatever the connection runs afterwards.
  const DbCommandInfo* command_;
  ComPtr<qe::IRecordSet> records_;
  std::int32_t position_ = 0;
  // Made for the first formula that is read, so that other rowsets do not pay for it.
  std::optional<DSDataContext> dataContext_;
};

// Replaces a date by its text, "2000/01/01 12:00:00.00".
void DateColumnToText(VARIANT& value);

}  // namespace tsdb

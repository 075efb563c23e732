#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "query/reading/read_level.h"
#include "query/reading/read_plan.h"
#include "query/reading/record_buffer.h"
#include "query/reading/record_context.h"

namespace tsdb {

// Reads a view without the host's query engine: each record of the root table with every record
// that the links find for it, and with nulls where they find none. Formulas are evaluated over the
// record being read.
class ViewReader final : private FieldValueSource {
 public:
  // The view, the opener and the fields must outlive the reader.
  ViewReader(const DictView& view, TableOpener& opener) : plan_(view, opener) {}
  ViewReader(const ViewReader&) = delete;
  ViewReader& operator=(const ViewReader&) = delete;

  // Once, before anything is read.
  Status PrepareReading(std::span<DictField* const> recordFields,
                        std::span<DictField* const> computedFields);

  // Fills the record. Past the last one that is all null, and the answer is kEndOfData; a failure
  // is repeated likewise. Without tables there is neither a record nor an end.
  Status ReadNextRecord(bool& got);
  // Fills the computed record.
  Status FetchRecordValues() { return computedRecord_.Fill(*this); }
  bool IsEndOfData() const;

  const RecordBuffer& GetRecord() const { return record_; }
  const RecordBuffer& GetComputedRecord() const { return computedRecord_; }
  // Of the root table, so far.
  std::size_t GetRecordCount() const { return recordCount_; }
  const ReadPlan& GetPlan() const { return plan_; }

 private:
  Status ReadFieldValue(DictField& field, MutableByteSpan value, bool& isNull) override;
  Status ReadOutsideLevels();
  Status Advance();

  ReadPlan plan_;
  ReadRecordContext context_{plan_};
  std::vector<ReadLevel> levels_;  // from the root down
  RecordBuffer record_;
  RecordBuffer computedRecord_;
  std::size_t recordCount_ = 0;
  Status ending_ = kOk;
};

}  // namespace tsdb

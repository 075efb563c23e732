// The columns of the engine's record set. The engine's failures are thrown as ComError.
#pragma once

#include <optional>
#include <vector>

#include "driver/records/record.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

class PhysicalField;

ComPtr<qe::IField> ResultColumnAt(qe::ICollection& columns, LONG index);

// Refuses more columns than the host's 16-bit count can tell.
std::vector<RecordPtr<DbFieldInfo>> DescribeResultColumns(qe::ICollection& columns);

// Asks the engine for the field's column, under its table's name and then under the engine's alias
// for that table. Null when it has neither.
ComPtr<qe::IField> FindResultColumn(qe::ICollection& columns, const PhysicalField& field);

// Goes through the descriptions for the field's qualified name, ignoring case. Null for none.
ComPtr<qe::IField> SearchResultColumns(qe::ICollection& columns, const PhysicalField& field);

// The position of the column that a formula reads for the field. It goes through the descriptions,
// ignoring case, for either qualified name, and only then for the bare name, which other tables
// may have too.
std::optional<LONG> FindInputColumn(qe::ICollection& columns, const PhysicalField& field);

}  // namespace tsdb

// The records in which the host sees a view's tables and fields.
#pragma once

#include "driver/records/record.h"

namespace tsdb {

class DictField;
class DictTable;

RecordPtr<DbTableInfo> DescribeTable(DictTable& table);

// The record points to `table`. Null for a formula field whose formula is missing or faulty.
RecordPtr<DbFieldInfo> DescribeField(DictField& field, const DbTableInfo& table);

// Names the two tables, of which either may be null, and no key columns: the dictionary joins its
// tables itself.
RecordPtr<DbForeignKeyInfo> DescribeRelation(const DbTableInfo* first, const DbTableInfo* second);

}  // namespace tsdb

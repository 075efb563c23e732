// Moves a row between its struct and the record buffer that the xBase library reads and fills.
// `row` points at the struct of the schema's table; `record` has the schema's record length.
#pragma once

#include <cstdint>
#include <span>

#include "dictionary/storage/table_schema.h"

namespace tsdb {

void DecodeRecord(const TableSchema& schema, std::span<const std::uint8_t> record, void* row);

// Cuts each text to its column's capacity.
void EncodeRecord(const TableSchema& schema, void* row, std::span<std::uint8_t> record);

// The first column whose text EncodeRecord would cut, or null.
const ColumnSchema* FindCutColumn(const TableSchema& schema, void* row);

}  // namespace tsdb

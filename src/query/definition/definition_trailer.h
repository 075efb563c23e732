// The last records of a saved definition: the extra texts of its block, the tables' server blocks,
// and a description for each table.
#pragma once

#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {

class Database;

void WriteDefinitionTrailer(RecordWriter& out, const Database& database);
// Any of it may be missing. A table without a stored description gets the empty one.
void ReadDefinitionTrailer(RecordReader& in, Database& database);

}  // namespace tsdb

// What a saved definition holds for its tables behind the catalogue proper: the buffers of their
// drivers and the blocks of their servers. Each names its table by an alias of at most 255
// characters.
//
// These are later additions, which a definition may lack. Their readers therefore never fail: they
// stop at the first thing that they cannot use.
#pragma once

#include <string_view>

#include "query/catalogue/table_record.h"
#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {

// An interface pointer in a buffer means nothing to another process, and is passed over both ways.
void WriteDriverBuffers(RecordWriter& out, const QETableList& tables);
void ReadDriverBuffers(RecordReader& in, QETableList& tables);
// kFailure when no table has the alias.
Status ApplyDriverBuffer(QETableList& tables, std::u16string_view alias, QEDriverBuffer buffer);

// A block is stored with the first table of its key; the others have the key alone.
void WriteServerBlocks(RecordWriter& out, const QETableList& tables);
void ReadServerBlocks(RecordReader& in, QETableList& tables);

}  // namespace tsdb

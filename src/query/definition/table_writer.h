// Writing the tables of a catalogue into a saved definition. Indexes and passwords are not written.
#pragma once

#include "query/catalogue/table_record.h"
#include "query/definition/record_writer.h"

namespace tsdb {

struct DBDictionary;

// Their number, and then each. A table fails that lacks a name, a folder or a text that its flags
// announce.
void WriteDefinitionTables(RecordWriter& out, const DBDictionary& catalogue);
void WriteDefinitionSqlLogon(RecordWriter& out, const QETableRecord& table);
// From the last to the first, leaving out the empty slots.
void WriteDefinitionTableFields(RecordWriter& out, const QETableRecord& table);

// The two texts with which the oldest definitions began.
void WriteTableTexts(RecordWriter& out, const QEStringHandle& first, const QEStringHandle& second);

}  // namespace tsdb

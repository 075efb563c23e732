// The links of a catalogue in a saved definition. They name their tables and fields.
#pragma once

#include "query/catalogue/link_list.h"
#include "query/definition/layout_switches.h"
#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {

// Their number, and then each.
void WriteDefinitionLinks(RecordWriter& out, const QELinkList& links);
// Fails for a link that lacks a table or has more indexes than the record holds.
void WriteDefinitionLink(RecordWriter& out, const QELinkRecord& link);

// Appends the links to the catalogue, without their stored option. After a failure it has none.
void ReadDefinitionLinks(RecordReader& in, DefinitionLayoutSwitches layout,
                         DBDictionary& catalogue);
// Fails with QueryError::kDatabaseError for a table or a field that the catalogue lacks.
QELinkRecord ReadDefinitionLink(RecordReader& in, DefinitionLayoutSwitches layout,
                                const QETableList& tables);
// All of a link but its tables and fields.
void ReadLinkRecord(RecordReader& in, DefinitionLayoutSwitches layout, QELinkRecord& link);

}  // namespace tsdb

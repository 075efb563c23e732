// Reading the tables of a catalogue from a saved definition.
#pragma once

#include <array>
#include <optional>

#include "query/catalogue/table_record.h"
#include "query/definition/layout_switches.h"
#include "query/definition/record_reader.h"

namespace tsdb {

// Reads their number, and appends each to the catalogue.
void ReadDefinitionTables(RecordReader& in, DefinitionLayoutSwitches layout,
                          DBDictionary& catalogue);

// The table's options, and whatever their flags announce: other paths, the logon, further texts.
void ReadTableLocationRecord(RecordReader& in, DefinitionLayoutSwitches layout,
                             QETableRecord& table);
// Updates the logon, or makes one for the calling thread. No password is stored.
void ReadDefinitionSqlLogon(RecordReader& in, std::optional<SQLServerInfo>& logon);

// The two texts with which the oldest definitions began.
std::array<QEStringHandle, 2> ReadTableTexts(RecordReader& in);

}  // namespace tsdb

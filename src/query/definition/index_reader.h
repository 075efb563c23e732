// The indexes by which links were read, as older definitions stored them with each table. They are
// no longer written, and reading a catalogue passes over them.
#pragma once

#include <cstdint>

#include "query/catalogue/index_record.h"
#include "query/definition/layout_switches.h"
#include "query/definition/record_reader.h"

namespace tsdb {

// The value ahead of a table's own indexes, and one of those.
std::uint16_t ReadTableFlagRecord(RecordReader& in);
QEIndexRecord ReadOlderLinkRecord(RecordReader& in, DefinitionLayoutSwitches layout);

// The same for its additional indexes. The count is 0 unless its record comes next.
std::uint16_t ReadOptionalCountRecord(RecordReader& in);
QEIndexRecord ReadOlderLinkRecord2(RecordReader& in, DefinitionLayoutSwitches layout);

}  // namespace tsdb

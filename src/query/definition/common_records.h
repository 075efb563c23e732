// The records that the definition of a dictionary and that of a catalogue have in common.
#pragma once

#include <cstdint>
#include <optional>

#include "query/database/database_options_record.h"
#include "query/database/definition_block.h"
#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {

class Database;

struct DefinitionHeader {
  bool dictionaryMode = false;
  std::uint32_t format = 0;
  char versionLetter = 0;
};

void WriteDefinitionHeader(RecordWriter& out, const Database& database);
DefinitionHeader ReadDefinitionHeader(RecordReader& in);

void WriteDefinitionExtension(RecordWriter& out, DefinitionExtension extension);
// Nothing unless it comes next and has exactly its size.
std::optional<DefinitionExtension> ReadDefinitionExtension(RecordReader& in);

// Without the extra texts, which belong to the trailer.
void WriteDefinitionBlock(RecordWriter& out, const DefinitionBlock& block);
DefinitionBlock ReadDefinitionBlock(RecordReader& in);
// A text that cannot be read is absent; that is no failure.
QEStringHandle ReadBlockString(RecordReader& in);

void WriteDefinitionOptions(RecordWriter& out, const DatabaseOptionsRecord& options);
// Leaves the options alone unless their record comes next and can be read.
void ReadDefinitionOptions(RecordReader& in, DatabaseOptionsRecord& options);

}  // namespace tsdb

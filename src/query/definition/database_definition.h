// A saved definition in its complete form, which has a header and describes either a dictionary's
// view or a catalogue of tables and links. One of a catalogue is written by, in order:
//
//   WriteDefinitionExtension, WriteDefinitionHeader   common_records.h
//   WriteDatabaseDefinition
//   WriteDriverBuffers                                table_attachments.h
//   WriteDefinitionTrailer                            definition_trailer.h
#pragma once

#include <memory>
#include <string_view>

#include "foundation/messages/status.h"

namespace tsdb {

class Database;
class RecordWriter;
class TLVDescriptor;

// The catalogue's block, tables and links, and the options.
void WriteDatabaseDefinition(RecordWriter& out, const Database& database);

// Reads either kind. `database` is null after a failure; the caller holds the OpenedDatabaseList.
// Besides a damaged record's status:
//   QueryError::kDatabaseError         an unknown format or version (shown in a box), a link to
//                                      what the catalogue lacks, or a view that the dictionary
//                                      lacks
//   DictionaryError::kTableNotOpened   the dictionary was found nowhere
Status ReadDatabaseDefinition(TLVDescriptor& stream, std::u16string_view reportFolder,
                              std::unique_ptr<Database>& database);

}  // namespace tsdb

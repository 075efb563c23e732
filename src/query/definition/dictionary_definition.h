// The saved definition that a report keeps as its logon data. Its records, in order:
//
//   the dictionary record                     ReadDictionaryRecord
//   the connection string, if there is one    ReadDictionaryPath
//   the number of fields                      ReadDefinitionFieldCount
//   three records for each field of the view  LoadDictionaryDefinition
//   a copy of the whole dictionary            LoadDictionaryDefinition
//
// Nothing here throws: running out of memory is a failure like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/model/dictionary_ref.h"
#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "query/definition/dictionary_record.h"

namespace tsdb {

class Database;
class DictView;
class TLVDescriptor;

// Where the dictionary of a definition is to be found again.
struct DictionarySource {
  // For a connection that was restored from a definition. The record gets the view's id and is
  // written back, with the connection string.
  DictionaryRecord* storedRecord = nullptr;
  std::optional<std::u16string_view> connectionString;

  // Otherwise a new record is made of these. The folder carries its trailing separator.
  std::u16string_view reportFolder;
  std::u16string_view location;
};

// False without a view and after any failure; the stream then holds nothing of use.
[[nodiscard]] bool SaveDictionaryDefinition(DictView* view, const DictionarySource& source,
                                            TLVDescriptor& stream);

// The records ahead of the fields, made of the database's paths.
Status WriteDictionaryRecordFromDatabase(TLVDescriptor& stream, const Database& database);

// Reads the connection string if it is the next record, and otherwise consumes nothing and leaves
// `connectionString` alone. kFailure when no record follows or it is empty.
Status ReadDictionaryPath(TLVDescriptor& stream, std::optional<KStringW>& connectionString);

// kFailure, and a count of 0, unless the field count is the next record.
Status ReadDefinitionFieldCount(TLVDescriptor& stream, std::uint16_t& count);

// A view, and the reference that keeps its dictionary open.
struct LoadedView {
  DictionaryRef dictionary;
  DictView* view = nullptr;
};

// Passes over the fields that follow the count and opens the dictionary's embedded copy. `loaded`
// receives its first view on success and is left alone otherwise.
Status LoadDictionaryDefinition(TLVDescriptor& stream, std::uint16_t fieldCount,
                                LoadedView& loaded);

}  // namespace tsdb

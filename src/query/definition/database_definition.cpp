/*
 * Reads a saved definition into a new Database, and writes the middle part of one. After the
 * optional extension, the header decides the path: a view is looked up in a dictionary that must
 * first be found and opened, while a catalogue is rebuilt from its own tables and links. Both
 * paths then meet for the driver buffers and the trailer. Most reading steps report through the
 * shared RecordReader, whose status is returned at the end, and the caller receives the Database
 * only if everything succeeded.
 */
#include "query/definition/database_definition.h"

#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/open_dictionaries.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "platform/system/message_box.h"
#include "query/database/database.h"
#include "query/definition/common_records.h"
#include "query/definition/definition_links.h"
#include "query/definition/definition_trailer.h"
#include "query/definition/dictionary_definition.h"
#include "query/definition/table_attachments.h"
#include "query/definition/table_reader.h"
#include "query/definition/table_writer.h"

namespace tsdb {
namespace {

// Of a definition from before the extension record.
constexpr DefinitionExtension kDefaultExtension = {.value = 5};

// The kind of database, in the driver's own string table.
constexpr Status kDatabaseTypeCaption = 2;

// The format must match exactly, but every version letter from 'A' to 'T' is accepted; 'U' is
// refused.
bool IsReadable(const DefinitionHeader& header) {
  return header.format == DBDictionary::kFormat &&
         header.versionLetter >= DBDictionary::kFirstVersionLetter &&
         header.versionLetter <= DBDictionary::kVersionLetter;
}

void ReadCatalogueForm(RecordReader& in, const DefinitionHeader& header, Database& database) {
  if (!IsReadable(header)) {
    CKErrorBox(QueryError::kUnknownDefinitionFormat);
    return in.Fail(QueryError::kDatabaseError);
  }
  // The letter tells which parts and fields a definition of that version has, so the table and
  // link readers need it too.
  const DefinitionLayoutSwitches layout(header.versionLetter);
  DBDictionary& catalogue = database.GetCatalogue();
  if (layout.Has(LayoutFeature::kDefinitionBlock)) catalogue.block = ReadDefinitionBlock(in);
  // Tables go before links, because a link refers to what the catalogue already holds.
  ReadDefinitionTables(in, layout, catalogue);
  ReadDefinitionLinks(in, layout, catalogue);
  ReadDefinitionOptions(in, database.GetOptions());
}

// Beside the report, where it was, or with the metadata service. The database learns which.
DictionaryRef FindDictionary(TLVDescriptor& stream, const DictionaryRecord& record,
                             std::u16string_view reportFolder, Database& database) {
  if (const auto path = ResolveStoredRelativePath(reportFolder, record.relativePath)) {
    // Set before the attempt, so the database keeps the path tried last even when nothing opens. A
    // path that resolves but does not open leads on to the stored one.
    database.SetDictionaryPath(*path);
    if (DictionaryRef dictionary = OpenDictionary(*path, {})) return dictionary;
  }
  database.SetDictionaryPath(record.dictionaryPath);
  if (DictionaryRef dictionary = OpenDictionary(record.dictionaryPath, {})) return dictionary;

  std::optional<KStringW> connectionString;
  // The connection string is looked for only after both files have failed. Without one the search
  // ends with an empty reference.
  if (ReadDictionaryPath(stream, connectionString) != kOk || !connectionString) return {};
  database.SetStoredDictionaryPath(connectionString);
  return OpenDictionary(record.dictionaryPath, {}, *connectionString);
}

// A definition with fields can still be restored from its copy of the dictionary, so then the
// warning is only recorded, for the caller to show or not.
void WarnDictionaryNotFound(TLVDescriptor& stream, const KStringW& path) {
  // If the count cannot be read, the definition is treated as one without fields and the box is
  // shown.
  std::uint16_t fieldCount = 0;
  if (ReadDefinitionFieldCount(stream, fieldCount) == kOk && fieldCount > 0) {
    CKSetError(QueryError::kDictionaryNotFound, kOk, path);
  } else {
    CKMessageBox(kDatabaseTypeCaption, QueryError::kDictionaryNotFound, MB_ICONEXCLAMATION, {path});
  }
}

Status ReadView(TLVDescriptor& stream, std::u16string_view reportFolder, Database& database) {
  DictionaryRecord record;
  if (const Status status = ReadDictionaryRecord(stream, record); status != kOk) return status;

  const DictionaryRef dictionary = FindDictionary(stream, record, reportFolder, database);
  if (!dictionary) {
    WarnDictionaryNotFound(stream, record.dictionaryPath);
    return DictionaryError::kTableNotOpened;
  }
  // The dictionary may have opened and yet lack the view; the check below turns that into an
  // error.
  database.SetDictionaryView(dictionary->FindViewById(record.viewId));
  return database.HasDictionaryView() ? kOk : QueryError::kDatabaseError;
}

// The reader and the functions that take the stream directly work on the same stream, so the order
// of the steps matters.
Status ReadInto(TLVDescriptor& stream, std::u16string_view reportFolder, Database& database) {
  RecordReader in(stream);
  // The extension stands ahead of the header, so it has to be tried first. A missing one, or one
  // of the wrong size, gives the default with value 5 and flag 0.
  database.SetExtension(ReadDefinitionExtension(in).value_or(kDefaultExtension));
  const DefinitionHeader header = ReadDefinitionHeader(in);
  // Without this check a damaged header could choose the wrong branch below.
  if (!in.ok()) return in.status();

  if (header.dictionaryMode) {
    if (const Status status = ReadView(stream, reportFolder, database); status != kOk)
      return status;
    // ReadView has used the stream directly, so the block is searched for instead of being
    // expected next. A definition of a view may lack it.
    if (in.Seek(DefinitionTag::kBlock)) database.GetDefinitionBlock() = ReadDefinitionBlock(in);
    ReadDefinitionOptions(in, database.GetOptions());
  } else {
    // Returns nothing: a failure stays in the reader and comes out with the status at the end.
    ReadCatalogueForm(in, header, database);
  }
  // Needs the tables that the catalogue form has just read, so it cannot move ahead of the branch.
  ReadDriverBuffers(in, database.GetCatalogue().tables);
  ReadDefinitionTrailer(in, database);
  return in.status();
}

}  // namespace

// The order is the one in which ReadCatalogueForm reads. The block is written unconditionally, so
// the header written before must carry a version letter whose layout includes it.
void WriteDatabaseDefinition(RecordWriter& out, const Database& database) {
  const DBDictionary& catalogue = database.GetCatalogue();
  WriteDefinitionBlock(out, catalogue.block);
  WriteDefinitionTables(out, catalogue);
  WriteDefinitionLinks(out, catalogue.links);
  WriteDefinitionOptions(out, database.GetOptions());
}

Status ReadDatabaseDefinition(TLVDescriptor& stream, std::u16string_view reportFolder,
                              std::unique_ptr<Database>& database) {
  // Dropped before reading starts, so a failure cannot leave the caller with the previous
  // database.
  database.reset();
  return CKGuard([&] {
    // Filled aside and handed over only on success; otherwise the partly read database is
    // destroyed here.
    auto read = std::make_unique<Database>();
    const Status status = ReadInto(stream, reportFolder, *read);
    if (status == kOk) database = std::move(read);
    return status;
  });
}

}  // namespace tsdb

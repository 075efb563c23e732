/*
 * Saves a dictionary view as a definition and loads one back, through a Database that lives for a
 * single call. Saving writes the leading records, including the field count, and then leaves the
 * fields and the dictionary's copy to WriteDefinitionFields. Loading is split into steps that the
 * caller runs in stream order, since they read from the current position and
 * LoadDictionaryDefinition needs the count found before it.
 */
#include "query/definition/dictionary_definition.h"

#include <memory>

#include "dictionary/model/dict_view.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/query_messages.h"
#include "foundation/tlv/tlv_descriptor.h"
#include "query/database/database.h"
#include "query/database/opened_database_list.h"
#include "query/definition/definition_fields.h"
#include "query/definition/record_writer.h"

namespace tsdb {
namespace {

Status WriteLeadingRecords(TLVDescriptor& stream, const DictionaryRecord& record,
                           const Database& database) {
  RecordWriter out(stream);
  out.Bytes(DefinitionTag::kDictionary, NarrowDictionaryRecord(record));
  out.PaddedText(DefinitionTag::kConnectionString, database.GetStoredDictionaryPath());
  // Counting also loads the view's tables, which WriteDefinitionFields depends on later.
  out.Count(DefinitionTag::kFieldCount, CountDefinitionFields(database));
  return out.status();
}

Status WriteSource(TLVDescriptor& stream, const DictionarySource& source, Database& database) {
  if (!source.storedRecord) {
    // Both are set before the record is made, because it takes its absolute and relative paths
    // from the database.
    database.SetDictionaryPath(source.location);
    database.SetBaseFolder(source.reportFolder);
    return WriteDictionaryRecordFromDatabase(stream, database);
  }
  // This changes the caller's own record, which keeps the new id even if the writing fails.
  source.storedRecord->viewId = database.GetViewId();
  if (source.connectionString) database.SetStoredDictionaryPath(KStringW(*source.connectionString));
  return WriteLeadingRecords(stream, *source.storedRecord, database);
}

}  // namespace

bool SaveDictionaryDefinition(DictView* view, const DictionarySource& source,
                              TLVDescriptor& stream) {
  if (!view) return false;
  const auto save = [&] {
    // Declared ahead of the database so that it is destroyed after it.
    const OpenedDatabaseList::Scope list;
    const auto database = std::make_unique<Database>();
    database->SetDictionaryView(view);
    const Status status = WriteSource(stream, source, *database);
    return status == kOk ? WriteDefinitionFields(stream, *database) : status;
  };
  return CKGuard(save) == kOk;
}

Status WriteDictionaryRecordFromDatabase(TLVDescriptor& stream, const Database& database) {
  return CKGuard([&] {
    const DictView* view = database.GetDictionaryView();
    DictionaryRecord record;
    record.SetDictionaryPath(database.GetDictionaryPath());
    record.SetRelativePath(database.GetRelativeDictionaryPath());
    record.viewId = view ? view->GetID() : database.GetViewId();
    return WriteLeadingRecords(stream, record, database);
  });
}

Status ReadDictionaryPath(TLVDescriptor& stream, std::optional<KStringW>& connectionString) {
  TLVHeader next;
  if (stream.PeekElement(next) != kOk) return CKError::kFailure;
  if (next.tag != DefinitionTag::kConnectionString) return kOk;

  TLVElement record;
  if (stream.ReadElement(record) != kOk || record.empty()) return CKError::kFailure;
  return QENarrowToWideString(record.value(), connectionString);
}

Status ReadDefinitionFieldCount(TLVDescriptor& stream, std::uint16_t& count) {
  count = 0;
  const auto record = stream.ReadIf(DefinitionTag::kFieldCount);
  if (!record) return CKError::kFailure;

  ByteReader in(record->value());
  // A record of one byte holds the count in 8 bits; any other size is read as 16 bits.
  count = record->size() == 1 ? in.U8() : in.U16();
  return kOk;
}

Status LoadDictionaryDefinition(TLVDescriptor& stream, std::uint16_t fieldCount,
                                LoadedView& loaded) {
  return CKGuard([&] {
    const OpenedDatabaseList::Scope list;
    const auto database = std::make_unique<Database>();
    // The status is not returned at once, because the view decides first: without one the result
    // is kDatabaseError, even if all the fields were read. Field holders alone are not enough.
    const Status status = ReadDefinitionFields(stream, *database, fieldCount);

    DictView* view = database->GetDictionaryView();
    if (!view) return QueryError::kDatabaseError;
    // The reference is taken while the database still holds the view, as the database is gone when
    // this call ends.
    loaded = {DictionaryRef(view->GetDictionary()), view};
    return status;
  });
}

}  // namespace tsdb

// An input is a saved definition in its complete form. What can be read is written again.
#include "dictionary/model/open_dictionaries.h"
#include "foundation/tlv/tlv_memory.h"
#include "query/database/database.h"
#include "query/database/opened_database_list.h"
#include "query/definition/common_records.h"
#include "query/definition/database_definition.h"
#include "query/definition/definition_trailer.h"
#include "query/definition/dictionary_definition.h"
#include "query/definition/table_attachments.h"
#include "stored_data.h"

namespace tsdb::fuzz {
namespace {

// The calls follow the order of the parts in the stream. CatalogueSeed uses the result as a seed,
// while Run drops it and only needs the writing to come to an end.
Bytes Write(const Database& database) {
  StreamCollector stream;
  RecordWriter out(stream);
  WriteDefinitionExtension(out, database.GetExtension());
  WriteDefinitionHeader(out, database);
  WriteDatabaseDefinition(out, database);
  WriteDriverBuffers(out, database.GetCatalogue().tables);
  WriteDefinitionTrailer(out, database);
  return stream.Take();
}

// The catalogue owns each record through a pointer of its own, so the reference returned stays
// valid when a further table makes the vector grow.
QETableRecord& AddTable(DBDictionary& catalogue, const KStringW& alias) {
  QETableRecord& table = *catalogue.tables.emplace_back(std::make_unique<QETableRecord>());
  table.alias = table.fileName = table.description = alias;
  table.fields.push_back(std::make_unique<QEFieldRecord>(
      QEFieldRecord{.name = u"ID", .valueType = kDbInt32, .storage = {{{}, 1, 2, 4, 8}}}));
  return table;
}

// One table has the parts of a file and the other those of a server, so that the seed holds both
// forms.
Bytes CatalogueSeed() {
  Database database;
  database.SetExtension({6, 1});
  DBDictionary& catalogue = database.GetCatalogue();
  catalogue.block = {{{{1, {u"a", u"b"}}}}, true, {u"A"}};
  QETableRecord& file = AddTable(catalogue, u"Orders");
  file.driverName = u"files.dll";
  file.hasAltPath = file.hasNewPath = true;
  file.driverBuffer = {3, {1, 2, 3}};
  QETableRecord& sql = AddTable(catalogue, u"Customers");
  sql.isSql = true;
  sql.logon.emplace(LogonTexts{u"type", u"main", u"sales", u"ann"});
  sql.serverBlock = std::make_shared<QEServerBlock>(QEServerBlock{7, 11, {4, 5}, 12});
  // The link points to the records themselves, which the database owns; it must live until Write
  // is done.
  QEAppendLink(catalogue.links, {&file, {{file.fields[0].get()}}, &sql, {true, 1, {1, 2}}});
  return Write(database);
}

// Written once, at the first call; later calls only answer the path.
const std::u16string& DictionaryBesideTheReport() {
  static const std::u16string path = WriteSampleDictionary();
  return path;
}

// A header, then a view of that dictionary.
Bytes DictionarySeed() {
  const std::u16string& path = DictionaryBesideTheReport();
  // Run passes the same folder when it reads, so a location stored relative to the report resolves
  // to the sample.
  const std::u16string folder = SystemRoot().Path();
  const DictionaryRef dictionary = OpenDictionary(path, u"en");
  StreamCollector stream;
  const std::uint8_t header[] = {1, 0, 1, 0, 0, 0, 'T'};
  stream.WriteElement(0x2000, header);
  Require(SaveDictionaryDefinition(dictionary->GetView(0),
                                   {.reportFolder = folder, .location = path}, stream),
          "the seed cannot be written");
  return stream.Take();
}

}  // namespace

// The sample must exist before the input is read, since a definition may refer to it, and under
// libFuzzer no call to MakeSeeds has written it. The locals are destroyed in reverse order, so the
// database, the stream and the list's scope are gone before ScopedInput looks for temporary files.
void Run(ByteSpan input) {
  DictionaryBesideTheReport();
  const ScopedInput scope;
  const OpenedDatabaseList::Scope databases;
  TLVMemory stream(input);
  std::unique_ptr<Database> database;
  if (ReadDatabaseDefinition(stream, SystemRoot().Path(), database) == kOk) Write(*database);
}

std::vector<Bytes> MakeSeeds() { return {CatalogueSeed(), DictionarySeed()}; }

}  // namespace tsdb::fuzz

// The physical layer of a dictionary: all its physical tables, whichever views use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "dictionary/physical/indexed_list.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/objects/object.h"

namespace tsdb {

class KestrelDictionary;
class SQLServerInfo;

class PhysicalDictionary : public CKObject {
 public:
  enum class NameKind { kAlias, kFileName };

  explicit PhysicalDictionary(KestrelDictionary& dictionary) : dictionary_(dictionary) {}
  PhysicalDictionary(const PhysicalDictionary&) = delete;
  PhysicalDictionary& operator=(const PhysicalDictionary&) = delete;

  // The physical objects' way back to their dictionary.
  KestrelDictionary& GetDictionary() const { return dictionary_; }
  KStringW GetDictionaryFolder() const;
  void SetModified();
  ObjectId ResolveObjectId(ObjectId id);

  // Getters and finders answer null where there is none; of several, the first.
  const MemberList<PhysicalTable>& GetTableList() const { return tables_.members(); }
  std::size_t GetTableCount() const { return tables_.size(); }
  PhysicalTable* GetTable(std::size_t position) const { return tables_.At(position); }
  PhysicalTable* FindTableById(ObjectId id) const { return tables_.FindById(id); }
  PhysicalTable* FindTableByName(std::u16string_view name, NameKind kind) const;
  PhysicalTable& AddTable(std::unique_ptr<PhysicalTable> table);
  std::unique_ptr<PhysicalTable> RemoveTable(const PhysicalTable& table);

  // Loads one table after the other until one has the field.
  PhysicalField* FindFieldById(ObjectId id);
  // Asks ptf, which must be open, whose field it is, and loads only that table.
  PhysicalField* FindStoredFieldById(ObjectId id);

  // Add a table for each row of ptb, which must be open as must psv; or for each table that comes
  // next in the stream. The tables read before a failure stay.
  [[nodiscard]] bool LoadTablesFromRecords();
  [[nodiscard]] bool LoadTablesFromStream(TLVDescriptor& stream);

  // The tables on the same server as an SQL table, or in the same folder as any other; the table
  // itself counts.
  std::size_t CountTablesLike(const PhysicalTable& table) const;

  // Move the tables that lie in `oldFolder`, or without it all that can move, to `folder`. The
  // arguments are copies, since they may be the locations of the very tables that move.
  void SetLocationAll(KStringW folder, std::optional<KStringW> oldFolder);
  // The same for the other dictionaries in which tables live.
  void SetDictFolderAll(KStringW folder, std::optional<KStringW> oldFolder);
  // Points the folder tables of one folder at another.
  void SetDirLocationAll(LocationInfo folder, LocationInfo oldFolder);
  // Runs UpdateFromLogonRecord on the SQL tables of a server or, for null, on all.
  [[nodiscard]] bool UpdateSqlLogonAll(std::int32_t tableNumber, const SQLServerInfo* server);
  // Makes the tables' locations relative to the dictionary's folder.
  void MakeAllRelative();

 private:
  KestrelDictionary& dictionary_;
  IndexedList<PhysicalTable> tables_;
  // Where FindFieldById looks first: by a field's id, the id of the table that brought it along.
  std::unordered_map<ObjectId, ObjectId> tableOfField_;
};

}  // namespace tsdb

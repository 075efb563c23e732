// A table, file or stored procedure of one of the databases under a dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/model/location_info.h"
#include "dictionary/physical/driver_descriptors.h"
#include "dictionary/physical/indexed_list.h"
#include "dictionary/physical/physical_field.h"
#include "dictionary/physical/physical_index.h"
#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"
#include "platform/com/com_ptr.h"

namespace tsdb {

class DictionaryTables;
class PhysicalDictionary;
class PhysicalDictTable;
class PhysicalDirTable;
class PhysicalSQLTable;
struct PhysicalSessionInfo;
struct PhysicalTableRow;

enum class PhysicalTableKind {
  kFile,        // PhysicalDBTable
  kDictionary,  // PhysicalDictTable
  kFolder,      // PhysicalDirTable
  kSql,         // PhysicalSQLTable
};

// What the four kinds share. A table that comes from the dictionary's tables knows at first only
// how many fields and indexes it has; EnsureLoaded reads them.
class PhysicalTable : public CKObjectWithID {
 public:
  PhysicalTable(const PhysicalTable&) = delete;
  PhysicalTable& operator=(const PhysicalTable&) = delete;

  PhysicalDictionary& GetPhysicalDictionary() const { return owner_; }

  // Kinds. All but the SQL kind count as file kinds.
  virtual PhysicalTableKind GetKind() const = 0;
  bool IsFileKind() const { return !IsSqlKind(); }
  bool IsDictKind() const { return GetKind() == PhysicalTableKind::kDictionary; }
  bool IsDirKind() const { return GetKind() == PhysicalTableKind::kFolder; }
  bool IsSqlKind() const { return GetKind() == PhysicalTableKind::kSql; }
  // Null for a table of another kind.
  virtual PhysicalDictTable* AsDictTable() { return nullptr; }
  virtual PhysicalDirTable* AsDirTable() { return nullptr; }
  virtual PhysicalSQLTable* AsSqlTable() { return nullptr; }
  virtual const PhysicalSQLTable* AsSqlTable() const { return nullptr; }

  // A table of the same kind for the same data, without fields, indexes and help text.
  virtual std::unique_ptr<PhysicalTable> Clone(ObjectId id) const = 0;

  const KStringW& GetAlias() const { return alias_; }
  void SetAlias(std::u16string_view alias) { alias_ = alias; }
  const KStringW& GetHelpText() const { return helpText_; }
  void SetHelpText(std::u16string_view text) { helpText_ = text; }
  std::uint16_t GetLenInRec() const { return recordLength_; }
  std::uint16_t GetFileType() const { return fileType_; }
  // File type 2 marks a stored procedure.
  bool IsFileType2() const { return fileType_ == 2; }

  // "[name]" becomes "name". Answers false when there was nothing to strip.
  virtual bool StripBrackets();

  // The library that reads the table's data.
  const KStringW& GetDriverDllName() const { return driverDllName_; }
  virtual bool IsJetOrDao() const { return false; }
  // Whether that library's names come in brackets, which the dictionary drops.
  bool HasBracketedNames() const;
  // The name by which that library knows the table, where the location does not say it.
  virtual KStringW GetDriverTableName() const { return {}; }

  // Logon. The server's name is empty for the file kinds; few of those have a session.
  virtual KStringW GetServerName() const { return {}; }
  virtual const PhysicalSessionInfo* GetSessionInfo() const { return nullptr; }
  // Does nothing for an SQL table.
  virtual void SetSessionInfo(const PhysicalSessionInfo& /*session*/) {}

  // Location. The setters mark the dictionary modified.
  const LocationInfo& GetLocation() const { return location_; }
  // What a logon opens: the other dictionary, the folder, or else the table's own location.
  virtual const LocationInfo& GetDataLocation() const { return location_; }
  virtual KStringW GetFullPath() const { return location_.GetFullPath(); }
  KStringW GetPathCopy() const { return GetFullPath(); }
  // An SQL table has no folder, and keeps only `path`.
  void SetLocation(std::u16string_view path, std::u16string_view absoluteLocation);
  // Also makes the location relative to the dictionary's folder.
  void SetAbsoluteLocation(std::u16string_view folder);
  virtual bool CanRelocate() const { return true; }
  // False for a table that does not lie in a folder.
  virtual bool MakeRelative(std::u16string_view /*baseFolder*/) { return false; }

  // Reads the fields and indexes that are still missing, and on success counts one load. What a
  // failed load has read stays. See also ScopedLoad.
  [[nodiscard]] bool EnsureLoaded();
  // Answers the loads that are left. Nothing is ever unloaded.
  std::uint32_t ReleaseLoad() { return loadCount_ == 0 ? 0 : --loadCount_; }

  // The fields that are present. Getters and finders answer null where there is none; inserting
  // past the end appends. Adding raises the declared count when it is reached, removing lowers it.
  const MemberList<PhysicalField>& GetFieldList() const { return fields_.members(); }
  std::size_t GetFieldCount() const { return fields_.size(); }
  std::size_t GetDeclaredFieldCount() const { return declaredFieldCount_; }
  PhysicalField* GetField(std::size_t position) const { return fields_.At(position); }
  std::optional<std::size_t> IndexOfField(const PhysicalField& field) const {
    return fields_.IndexOf(field);
  }
  PhysicalField* FindFieldById(ObjectId id) const { return fields_.FindById(id); }
  PhysicalField* FindFieldByName(std::u16string_view name) const;
  // The named field's position; 0 also when there is none.
  std::size_t GetFieldNumber(std::u16string_view name) const;
  bool HasFlaggedField() const;
  PhysicalField& AddField(std::unique_ptr<PhysicalField> field);
  PhysicalField& InsertField(std::unique_ptr<PhysicalField> field, std::size_t position);
  // The field also leaves the keys of the table's indexes.
  std::unique_ptr<PhysicalField> RemoveField(const PhysicalField& field);

  // The same for indexes.
  const MemberList<PhysicalIndex>& GetIndexList() const { return indexes_.members(); }
  std::size_t GetIndexCount() const { return indexes_.size(); }
  std::size_t GetDeclaredIndexCount() const { return declaredIndexCount_; }
  PhysicalIndex* GetIndex(std::size_t position) const { return indexes_.At(position); }
  std::optional<std::size_t> IndexOfIndex(const PhysicalIndex& index) const {
    return indexes_.IndexOf(index);
  }
  PhysicalIndex* FindIndexById(ObjectId id) const { return indexes_.FindById(id); }
  // The first index whose key fields are those of a list such as "A, B", in any order. A list
  // without a name finds the first index.
  PhysicalIndex* FindIndexByFieldNames(std::u16string_view names) const;
  PhysicalIndex& AddIndex(std::unique_ptr<PhysicalIndex> index);
  PhysicalIndex& InsertIndex(std::unique_ptr<PhysicalIndex> index, std::size_t position);
  std::unique_ptr<PhysicalIndex> RemoveIndex(const PhysicalIndex& index);

  // Descriptors for and from a database library. An entry with a key position that the table
  // lacks is kFailure.
  DriverTableDescriptor BuildFieldDescriptors() const;
  DriverIndexDescriptor BuildIndexDescriptors() const;
  void SetFieldsFromDescriptors(std::span<const DriverFieldEntry> entries);
  Status SetIndexesFromDescriptors(std::span<const DriverIndexEntry> entries);
  void InitAliasFromDescriptor(const DriverTableHeader& descriptor);

  // Keeps an object of such a library alive, in place of the one before.
  void AttachObject(IUnknown* object) { attached_ = ComPtr(object); }

  // The row of selected fields that such a library fills; see DriverRow.
  void SelectField(PhysicalField& field) { row_.Choose(field.RowPlacement()); }
  Status LayOutSelectedFields();
  Status ReadRowValue(const RowPlace& place, std::size_t length, MutableByteSpan buffer,
                      std::size_t& count) {
    return row_.Read(place, length, buffer, count);
  }
  Status GetRowValuePointer(const RowPlace& place, std::size_t length, MutableByteSpan& value) {
    return row_.Locate(place, length, value);
  }
  std::uint16_t ClearRow() { return row_.Zero(); }
  // Also clears the key selection.
  void ClearSelection();

  // The same for the key fields, in their native lengths.
  void SelectKeyField(PhysicalField& field) { keyRow_.Choose(field.KeyPlacement()); }
  Status LayOutKeyFields();
  Status ReadKeyValue(const RowPlace& place, std::size_t length, MutableByteSpan buffer,
                      std::size_t& count) {
    return keyRow_.Read(place, length, buffer, count);
  }
  std::uint16_t ClearKeyRow() { return keyRow_.Zero(); }
  void ClearKeySelection();

  // Reading through such a library. The driver attaches none, since the host's query engine reads
  // the records: a file table does not open, and an SQL table opens but reads nothing.
  virtual bool IsOpen() const { return false; }
  virtual Status Open(std::int32_t mode = 0) = 0;
  virtual Status OpenAlternate(std::int32_t mode, std::int32_t option) = 0;
  virtual Status Close() = 0;
  virtual Status StartReading(const DriverTableDescriptor& /*fields*/,
                              const DriverIndexDescriptor& /*indexes*/) {
    return CKError::kNotSupported;
  }
  virtual Status StopReading() { return CKError::kNotSupported; }
  // Readies both rows for a record; where there is none, every value in them is null.
  virtual Status PrepareRows(bool /*hasRecord*/) { return CKError::kNotSupported; }
  virtual Status BrowseValue(MutableByteSpan /*value*/, bool& /*isNull*/, bool& /*isFirst*/) {
    return CKError::kNotSupported;
  }

  // Fill a new table, before it joins the physical dictionary. An SQL table needs psv open.
  [[nodiscard]] bool LoadFromRecord(const PhysicalTableRow& row);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  // Loads the table first, and fails when that does.
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

 protected:
  // kNewObjectId takes the dictionary's next.
  PhysicalTable(PhysicalDictionary& owner, ObjectId id);
  PhysicalTable(PhysicalDictionary& owner, LocationInfo location, std::u16string_view driverDllName,
                ObjectId id);

  // What a kind adds to the row and to the stream's records.
  virtual bool LoadKindColumns(const PhysicalTableRow& /*row*/) { return true; }
  virtual bool LoadKindRecords(TLVDescriptor& /*stream*/) { return true; }
  virtual bool SaveKindRecords(TLVDescriptor& /*stream*/) const { return true; }

  // Corrects a field from the dictionary's tables for the ways of the table's driver library.
  virtual void AdaptToDriver(PhysicalField& field) const = 0;

  void SetRowsNull(bool isNull);
  // The members of a table whose id is still to be read wait for theirs too.
  ObjectId IdForNewMember() const {
    return GetID() == kPendingObjectId ? kPendingObjectId : kNewObjectId;
  }

  bool DriverIs(std::u16string_view dllName) const;
  LocationInfo& location() { return location_; }
  void SetDriverDllName(std::u16string_view name) { driverDllName_ = name; }

 private:
  bool LoadFields(DictionaryTables& tables);
  bool LoadIndexes(DictionaryTables& tables);
  bool LoadMissingMembers();

  PhysicalDictionary& owner_;
  KStringW alias_;
  KStringW helpText_;
  KStringW driverDllName_;
  LocationInfo location_;
  std::uint16_t fileType_ = 1;
  std::uint16_t recordLength_ = 0;
  IndexedList<PhysicalField> fields_;
  IndexedList<PhysicalIndex> indexes_;
  std::size_t declaredFieldCount_ = 0;
  std::size_t declaredIndexCount_ = 0;
  std::uint32_t loadCount_ = 0;
  DriverRow row_;
  DriverRow keyRow_;
  ComPtr<IUnknown> attached_;
};

// Pairs EnsureLoaded with ReleaseLoad.
class ScopedLoad {
 public:
  explicit ScopedLoad(PhysicalTable& table) : table_(table), loaded_(table.EnsureLoaded()) {}
  ScopedLoad(const ScopedLoad&) = delete;
  ScopedLoad& operator=(const ScopedLoad&) = delete;
  ~ScopedLoad() {
    if (loaded_) table_.ReleaseLoad();
  }

  explicit operator bool() const { return loaded_; }

 private:
  PhysicalTable& table_;
  bool loaded_;
};

}  // namespace tsdb

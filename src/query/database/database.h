#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/model/dictionary_ref.h"
#include "dictionary/model/object_id.h"
#include "foundation/objects/object.h"
#include "query/catalogue/field_record.h"
#include "query/database/database_options_record.h"
#include "query/database/db_dictionary.h"
#include "query/database/definition_block.h"
#include "query/database/dict_field_holder.h"
#include "query/database/handle.h"
#include "query/database/prompting_variables.h"
#include "query/database/report_field.h"
#include "query/database/table_facts.h"

namespace tsdb {

class DictView;
class PhysicalTable;
class TableOpener;
class TLVDescriptor;
class ViewReader;
struct FieldRecordPosition;

// The data source of one query. Its tables are either those of a dictionary's view or those of its
// own catalogue. OpenedDatabaseList deletes what is left behind, so one that is made while that
// list exists belongs on the heap.
//
// Throughout, a Get by index answers null past the end, and running out of memory throws.
class Database final : public CKObject {
 public:
  Database();
  explicit Database(QEStringHandle catalogueName);
  ~Database() override;

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  DBDictionary& GetCatalogue() { return catalogue_; }
  const DBDictionary& GetCatalogue() const { return catalogue_; }
  DatabaseOptionsRecord& GetOptions() { return options_; }
  const DatabaseOptionsRecord& GetOptions() const { return options_; }
  DefinitionBlock& GetDefinitionBlock() { return block_; }
  const DefinitionBlock& GetDefinitionBlock() const { return block_; }
  DefinitionExtension GetExtension() const { return extension_; }
  void SetExtension(DefinitionExtension extension) { extension_ = extension; }
  DBPromptingVarInfoList& GetPromptingVariables() { return promptingVariables_; }

  // Kept alive for as long as the query reads.
  void SetReadObject(std::shared_ptr<CKObject> object) { readObject_ = std::move(object); }

  // --- The dictionary

  bool HasDictionaryView() const { return view_ != nullptr; }
  DictView* GetDictionaryView() const { return view_; }
  // Keeps the view's dictionary open, and sets the options that dictionaries need. Null leaves the
  // view id as it was.
  void SetDictionaryView(DictView* view);
  ObjectId GetViewId() const { return viewId_; }
  void SetViewId(ObjectId id) { viewId_ = id; }

  // Whether the query is over a dictionary, be it at hand or not.
  bool UsesDictionary() const { return HasDictionaryView() || !fieldHolders_.empty(); }

  const KStringW& GetDictionaryPath() const { return dictionaryPath_; }
  KStringW DupDictionaryPath() const { return dictionaryPath_; }
  void SetDictionaryPath(std::u16string_view path) { dictionaryPath_ = path; }
  // The way from the base folder to the dictionary, followed by its file name.
  KStringW GetRelativeDictionaryPath() const;

  // The connection string of a dictionary of the metadata service.
  const std::optional<KStringW>& GetStoredDictionaryPath() const { return connectionString_; }
  void SetStoredDictionaryPath(std::optional<KStringW> text) {
    connectionString_ = std::move(text);
  }

  // Takes the report's path, which QESplitPath divides into folder and file name.
  void SetBaseFolder(std::u16string_view path);
  const KStringW& GetBaseFolder() const { return baseFolder_; }
  const KStringW& GetBaseFileName() const { return baseFileName_; }

  // Passes the flag to the view's dictionary, to all of its views and to the fields in use.
  void MarkSelected(bool selected);

  // --- The copy of the dictionary in a saved definition (definition/embedded_dictionary.cpp)

  // Writes nothing without a view.
  Status EmbedDictionary(TLVDescriptor& stream);
  // Takes the first view of the copy, if that comes next and the query has no view yet.
  Status LoadEmbeddedDictionary(TLVDescriptor& stream, bool& found);
  bool HasEmbeddedDictionary() const { return hasEmbeddedDictionary_; }
  void SetHasEmbeddedDictionary(bool has) { hasEmbeddedDictionary_ = has; }

  // --- The fields of a saved definition

  using FieldHolderList = std::vector<std::unique_ptr<DictFieldHolder>>;
  const FieldHolderList& GetFieldHolderList() const { return fieldHolders_; }
  std::size_t GetFieldHolderCount() const { return fieldHolders_.size(); }
  DictFieldHolder* GetFieldHolder(std::size_t index) const;
  DictFieldHolder* FindFieldHolderByHandle(QEHandle<const QEFieldRecord> field) const;
  // Case matters.
  QEHandle<const QEFieldRecord> FindFieldHandleByName(std::u16string_view qualifiedName) const;
  // False for null.
  bool AddFieldHolder(std::unique_ptr<DictFieldHolder> holder);
  void RemoveAllFieldHolders() { fieldHolders_.clear(); }

  // --- The tables (database_tables.cpp)

  // They are numbered among the physical tables behind the view's loaded fields or, without a view,
  // in the catalogue. An index past the end answers kFailure and changes nothing.
  std::size_t GetTableCount() const;
  Status GetTableLocation(std::size_t index, TableLocation& location) const;
  // In the catalogue, an alternate path goes before a new one, and that before the table's own.
  Status GetTablePath(std::size_t index, DefaultFolder defaultFolder, KStringW& path) const;
  Status GetTableLocationInfo(std::size_t index, LocationInfo& location) const;
  // Without the password. All empty for a table that has no logon.
  Status GetTableLogon(std::size_t index, LogonStrings& logon) const;
  Status GetTableUserData(std::size_t index, TableUserData& data) const;
  Status SetTableUserData(std::size_t index, const TableUserData& data);

  // The view's own tables, in place of the physical ones.
  std::size_t GetViewTableCount() const;

  // These know only the catalogue. A table that it lacks is QueryError::kDatabaseError.
  QEHandle<QETableRecord> GetTableHandleAt(std::size_t index) const;
  Status IndexOfTableHandle(QEHandle<const QETableRecord> table, std::size_t& index) const;
  // The fields that the report or a link uses, of the table that `object` presents.
  Status CountTableFieldsInUse(const TableInDictionary& object, std::size_t& count) const;

  DictionaryObjects& GetDictionaryObjects() { return catalogue_.objects; }
  TableInDictionary& AddDictionaryObject(std::unique_ptr<TableInDictionary> object);
  // Hands the object to the caller; null when the catalogue lacks it.
  std::unique_ptr<TableInDictionary> RemoveDictionaryObject(const TableInDictionary& object);
  // Ignores case.
  TableInDictionary* FindDictionaryObjectByName(std::u16string_view name) const;

  // --- The fields that the query reads (database_fields_in_use.cpp)

  // Of the catalogue.
  QEFieldChain& GetFieldChain() { return fieldChain_; }
  const QEFieldChain& GetFieldChain() const { return fieldChain_; }

  // Of the view, each at most once. Adding answers false only for null; past the end it appends.
  const std::vector<DictField*>& GetFieldsInUse() const { return fieldsInUse_; }
  bool AddFieldInUse(DictField* field) { return InsertFieldInUse(field, fieldsInUse_.size()); }
  bool InsertFieldInUse(DictField* field, std::size_t index);
  void RemoveFieldInUse(const DictField* field);
  std::size_t GetFieldInUseCount() const { return fieldsInUse_.size(); }
  std::optional<std::size_t> IndexOfFieldInUse(const DictField* field) const;
  DictField* GetFieldInUse(std::size_t index) const;
  DictField* FindFieldInUseById(ObjectId id) const;

  // Those of them that are computed, and those that come with a record.
  std::size_t CountComputedFields() const;
  std::optional<std::size_t> IndexOfComputedField(const DictField* field) const;
  DictField* GetComputedField(std::size_t index) const;
  std::size_t CountRecordFields() const;
  std::optional<std::size_t> IndexOfRecordField(const DictField* field) const;
  DictField* GetRecordField(std::size_t index) const;

  // --- The report's fields (database_report_fields.cpp)

  enum class IfMissing { kNothing, kCreate };
  DictionaryField* FindDictionaryField(DictField& field, IfMissing ifMissing);
  DatabaseField* FindDatabaseField(QEHandle<const QEFieldRecord> field, IfMissing ifMissing);
  // Deletes the field and clears the pointer.
  void RemoveReportField(DBTableField*& field);

  void SetFieldChangeCallback(FieldChangeCallback callback, void* context);
  // Does nothing without a callback.
  void NotifyFieldChange(DBTableField* field, const DBFieldDescription* before,
                         const DBFieldDescription* after) const;

  // Asks the user, once, whether to go on without the fields that have left the view, and then
  // reports each to the callback. kCancelled for any answer but Yes.
  Status VerifyDictionaryFields();
  // Points the report's fields, and the fields in use, at their counterparts in the view. Reports
  // each change to the callback, and last the fields that have no counterpart.
  void RemapDictionaryFields();

  // --- Reading the view's records (reading/database_reading.cpp)

  // The layout is RecordBuffer's. A field's position is among the fields in use of its kind.
  Status GetRecordSize(std::size_t& size) const;
  Status GetComputedRecordSize(std::size_t& size) const;
  Status GetFieldRecordPosition(const DictField& field, FieldRecordPosition& position) const;

  // The opener, the view and the fields in use must stay until the reading ends. Fails without a
  // view.
  Status StartReading(TableOpener& opener) noexcept;
  void EndReading();
  // As ViewReader's, which holds the records. It is null unless a reading has started.
  Status ReadNextRecord(bool& got);
  Status FetchRecordValues();
  bool IsEndOfData() const;
  const ViewReader* GetReader() const { return reader_.get(); }

 private:
  void HoldView(DictView* view);
  std::vector<PhysicalTable*> GetPhysicalTables() const;
  template <typename OfView, typename OfCatalogue>
  Status WithTable(std::size_t index, OfView ofView, OfCatalogue ofCatalogue) const;
  std::vector<DictionaryField*> GetDictionaryFields() const;
  bool HasReportField(const DBTableField* field) const;
  void RemapField(DictionaryField& field, DictField& counterpart);
  void NotifyFieldsMissing(const std::vector<DictionaryField*>& fields) const;

  // Declared so that whatever is pointed at outlives what points at it.
  DictionaryRef dictionary_;
  DBDictionary catalogue_;
  FieldHolderList fieldHolders_;
  QEFieldChain fieldChain_;
  std::vector<DictField*> fieldsInUse_;
  std::vector<std::unique_ptr<DBTableField>> reportFields_;
  std::unique_ptr<ViewReader> reader_;

  DictView* view_ = nullptr;
  ObjectId viewId_ = 0;
  KStringW dictionaryPath_;
  std::optional<KStringW> connectionString_;
  KStringW baseFolder_;
  KStringW baseFileName_;
  bool hasEmbeddedDictionary_ = false;

  DatabaseOptionsRecord options_;
  DefinitionBlock block_;
  DefinitionExtension extension_;
  DBPromptingVarInfoList promptingVariables_;
  std::shared_ptr<CKObject> readObject_;
  FieldChangeCallback fieldChangeCallback_ = nullptr;
  void* callbackContext_ = nullptr;
};

}  // namespace tsdb

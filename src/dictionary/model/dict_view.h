#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_file_reference.h"
#include "dictionary/model/dict_help.h"
#include "dictionary/model/dict_table.h"
#include "dictionary/model/dict_table_link.h"
#include "dictionary/model/member_list.h"

namespace tsdb {

class PhysViewFieldManager;
struct ViewRow;

// One view of a dictionary: tables, the links that join them, and the files it refers to.
//
// In every list, Get answers null past the end, Insert appends past the end, and Remove hands the
// member to the caller. Names are compared with case, and the first match wins.
class DictView final : public CKObjectWithID {
 public:
  DictView(KestrelDictionary& dictionary, ObjectId id);
  DictView(KestrelDictionary& dictionary, std::u16string_view name, DictHelp help, ObjectId id);
  ~DictView() override;

  KestrelDictionary& GetDictionary() const { return dictionary_; }
  PhysViewFieldManager& GetFieldManager() const;

  const KStringW& GetName() const { return name_; }
  void SetName(std::u16string_view name);
  const KStringW& GetHelpText() const { return help_.GetText(); }
  void SetHelpText(std::u16string_view text);
  void SetModified();

  const MemberList<DictTable>& GetTableList() const { return tables_; }
  std::size_t GetTableCount() const { return tables_.size(); }
  DictTable* GetTable(std::size_t index) const { return tables_.At(index); }
  DictTable* FindTableById(ObjectId id) const;
  DictTable* FindTableByName(std::u16string_view name) const;
  DictTable* GetTableByName(std::u16string_view name) const { return FindTableByName(name); }
  DictTable& AddTable(std::unique_ptr<DictTable> table);
  std::unique_ptr<DictTable> RemoveTable(const DictTable& table);

  const MemberList<DictTableLink>& GetLinkList() const { return links_; }
  std::size_t GetLinkCount() const { return links_.size(); }
  DictTableLink* GetLink(std::size_t index) const { return links_.At(index); }
  std::optional<std::size_t> IndexOfLink(const DictTableLink* link) const;
  DictTableLink& AddLink(std::unique_ptr<DictTableLink> link);
  DictTableLink& InsertLink(std::unique_ptr<DictTableLink> link, std::size_t index);
  std::unique_ptr<DictTableLink> RemoveLink(const DictTableLink& link);

  // The links between the same two tables in the same direction, `link` itself included.
  std::size_t CountParallelLinks(const DictTableLink& link) const;
  // The links that start where `link` does.
  enum class LinkTargets { kAll, kOtherTables };
  std::size_t CountLinksFromTable(const DictTableLink& link, LinkTargets targets) const;

  std::size_t GetQueryCount() const { return queries_.size(); }
  DictQuery* GetQuery(std::size_t index) const { return queries_.At(index); }
  DictQuery* FindQueryByName(std::u16string_view name) const;
  DictQuery& AddQuery(std::unique_ptr<DictQuery> query);
  DictQuery& InsertQuery(std::unique_ptr<DictQuery> query, std::size_t index);
  std::unique_ptr<DictQuery> RemoveQuery(const DictQuery& query);

  std::size_t GetGraphicCount() const { return graphics_.size(); }
  DictGraphic* GetGraphic(std::size_t index) const { return graphics_.At(index); }
  DictGraphic& AddGraphic(std::unique_ptr<DictGraphic> graphic);
  DictGraphic& InsertGraphic(std::unique_ptr<DictGraphic> graphic, std::size_t index);
  std::unique_ptr<DictGraphic> RemoveGraphic(const DictGraphic& graphic);

  std::size_t GetScreenCount() const { return screens_.size(); }
  DictScreen* GetScreen(std::size_t index) const { return screens_.At(index); }
  DictScreen& AddScreen(std::unique_ptr<DictScreen> screen);
  std::unique_ptr<DictScreen> RemoveScreen(const DictScreen& screen);

  // These open the tables they search.
  // Looks only in the table `tableId` if the view has it, else in all of them.
  DictField* FindFieldById(ObjectId fieldId, ObjectId tableId) const;
  // "Table.Field", split at the first point.
  DictField* FindFieldByQualifiedName(std::u16string_view name) const;
  // The counterpart of a field of another view: by its full name, else by its physical name.
  DictField* FindMatchingField(const DictField& field) const;

  // A nameless, unbound field without a table, to stand in for one that the view no longer has.
  static std::unique_ptr<DictField> MakeDetachedField(ObjectId id);
  static bool IsDetachedField(const DictField& field) { return field.GetTable() == nullptr; }

  // Appends the physical tables behind the fields loaded so far, unless `tables` has them.
  void CollectPhysicalTables(std::vector<PhysicalTable*>& tables) const;

  // Whether a link, or a table other than `ignored`, points into `physicalTable`.
  bool RefersTo(const PhysicalTable& physicalTable, const DictTable& ignored) const;

  // Makes the locations of the queries and graphics relative to the dictionary's folder.
  void MakeLocationsRelative();

  // A change is passed on to every field of every table.
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);
  // The tables that SaveToStream writes.
  std::vector<DictTable*> GetTablesToSave() const;
  // Loads, as far as it can be loaded, whatever SaveToStream would.
  void LoadForSaving();

  // Reads the view's members from the member tables, which must be open. After a failure the view
  // is only fit to be deleted.
  [[nodiscard]] bool LoadFromRecord(const ViewRow& row);
  [[nodiscard]] bool LoadFromService(const ServiceObject& view);
  [[nodiscard]] bool LoadDefaultFromService(const ServiceObject& view);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

 private:
  bool LoadTables(std::size_t count);
  bool LoadQueries(std::size_t count);
  bool LoadGraphics(std::size_t count);
  bool LoadLinks(std::size_t count);
  bool LoadTablesFromService(const ServiceObject& view);
  bool LoadGraphicsFromService(const ServiceObject& view);
  bool LoadLinksFromService(const ServiceObject& view);
  bool LoadDefaultTablesFromService(const ServiceObject& view);
  bool LoadTablesFromStream(TLVDescriptor& stream, std::size_t count);
  bool CompileFormulaFields() const;
  bool LoadLinksFromStream(TLVDescriptor& stream, std::size_t count);
  bool SkipOptionalBlock(TLVDescriptor& stream) const;

  KestrelDictionary& dictionary_;
  KStringW name_;
  DictHelp help_;
  MemberList<DictTable> tables_;
  MemberList<DictScreen> screens_;
  MemberList<DictQuery> queries_;
  MemberList<DictGraphic> graphics_;
  MemberList<DictTableLink> links_;
  bool selected_ = false;
};

}  // namespace tsdb

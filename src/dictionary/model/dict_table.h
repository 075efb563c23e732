#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_field.h"
#include "dictionary/model/dict_help.h"
#include "dictionary/model/member_list.h"
#include "dictionary/model/object_id.h"
#include "dictionary/model/scoped_open.h"
#include "dictionary/model/table_in_dictionary.h"
#include "dictionary/service/service_object.h"

namespace tsdb {

class DictView;
struct TableRow;

// A table of a view: a named list of fields, which the first successful Open loads for good.
// The tables of the default view are each bound to a physical table.
class DictTable : public TableInDictionary {
 public:
  DictTable(DictView& view, ObjectId id);
  DictTable(DictView* view, std::u16string_view name, DictHelp help, ObjectId id);
  // One field for each physical field. Bound only in the default view.
  DictTable(DictView& view, PhysicalTable& physicalTable, ObjectId id);
  // An unbound copy of the fields that `other` has loaded.
  DictTable(DictView& view, const DictTable& other, ObjectId id);
  ~DictTable() override;

  bool IsDictTable() const override { return true; }

  // A bound table passes its name and help text on to the physical table, and shows that table's
  // help text when it has none of its own.
  const KStringW& GetName() const { return name_; }
  KStringW GetNameCopy() const override { return name_; }
  void SetName(std::u16string_view name);
  KStringW GetHelpText() const override;
  void SetHelpText(std::u16string_view text);

  // Null only while the formula table waits for its field manager's owner.
  DictView* GetView() const { return view_; }
  void SetView(DictView* view) { view_ = view; }
  KestrelDictionary* GetDictionary() const;
  // Null for an unbound table.
  PhysicalTable* GetPhysicalTable() const { return physicalTable_; }

  // A failed load leaves no fields, and the next Open tries again. A formula that names its own
  // table opens it in the middle of the load, and finds the fields read so far.
  [[nodiscard]] bool Open() override;
  void Close() override;
  std::size_t GetOpenCount() const { return openCount_; }
  std::optional<std::vector<FieldInTable*>> GetFieldList() override;

  // These see the fields loaded so far; none of them opens the table.
  const MemberList<DictField>& GetFields() const { return fields_; }
  std::size_t GetFieldCount() const { return fields_.size(); }
  DictField* GetField(std::size_t index) const { return fields_.At(index); }
  std::optional<std::size_t> IndexOfField(const DictField* field) const;
  DictField* FindFieldById(ObjectId id) const;
  // The first of that name; case matters.
  DictField* FindFieldByName(std::u16string_view name) const;
  DictField* FindFieldByPhysicalId(ObjectId id) const;

  DictField& AddField(std::unique_ptr<DictField> field);
  DictField& InsertField(std::unique_ptr<DictField> field, std::size_t index);
  std::unique_ptr<DictField> RemoveField(const DictField& field);
  // For a field of this table whose name has changed.
  void OnFieldRenamed() { fieldsByName_.clear(); }

  // Whether saving only the selected views writes this table.
  bool HasSelection() const;
  void SetSelected(bool selected);
  // Opens the table and answers the fields that SaveToStream writes.
  std::vector<DictField*> GetFieldsToSave();

  // Whether the table is bound to `physicalTable`, or has loaded a field that stands for one of
  // its.
  bool RefersTo(const PhysicalTable& physicalTable) const;

  void SetModified();

  void LoadFromRecord(const TableRow& row);
  [[nodiscard]] bool LoadFromService(const ServiceObject& table);
  [[nodiscard]] bool LoadDefaultFromService(const ServiceObject& table);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  // A table that does not open is written without fields.
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

 private:
  class LoadInProgress;

  bool IsLoaded() const;
  bool Load();
  bool LoadFields();
  bool LoadFieldsFromService();
  void CreateFieldsFromPhysicalTable(const PhysicalTable& physicalTable);
  bool LoadFieldFromStream(TLVDescriptor& stream);
  bool SkipOptionalBlock(TLVDescriptor& stream) const;
  void BindTo(ObjectId physicalTableId);
  void DeleteFields();

  KStringW name_;
  DictHelp help_;
  DictView* view_;
  PhysicalTable* physicalTable_ = nullptr;
  MemberList<DictField> fields_;
  ServiceObject serviceObject_;  // from which the fields are read, on that route
  std::size_t expectedFieldCount_ = 0;
  std::size_t openCount_ = 0;
  bool loading_ = false;

  // The fields sorted by name, from the first look-up after a change.
  mutable std::vector<DictField*> fieldsByName_;
};

// A table laid out as a screen. A view can hold screens, but no stored form carries them.
class DictScreen final : public DictTable {
 public:
  using DictTable::DictTable;
};

}  // namespace tsdb

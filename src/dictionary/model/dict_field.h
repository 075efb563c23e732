#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_help.h"
#include "dictionary/model/field_in_table.h"
#include "dictionary/model/object_id.h"
#include "dictionary/storage/dictionary_stream.h"
#include "foundation/bytes/byte_span.h"

namespace tsdb {

class DictDBField;
class DictFormulaField;
class DictTable;
class DSDataContextInterface;
class FLFieldDefinitionInterface;
class KestrelDictionary;
class PhysicalTable;
struct FieldRow;

// The values that a user is offered for a field.
using VItemList = std::vector<KStringW>;

// A column of a dictionary table: a DictDBField or a DictFormulaField.
class DictField : public FieldInTable {
 public:
  DictField(const DictField&) = delete;
  DictField& operator=(const DictField&) = delete;
  ~DictField() override { AnnounceDeletion(); }

  // Tells the dependents, once: at the latest when the field is deleted.
  void AnnounceDeletion();

  // Null for a field of the other kind.
  virtual DictDBField* AsDatabaseField() { return nullptr; }
  virtual DictFormulaField* AsFormulaField() { return nullptr; }
  virtual bool IsFormulaField() const { return false; }
  // Whether an SQL server stores the field.
  virtual bool IsServerField() const { return false; }
  // The field as the formula engine sees it.
  virtual FLFieldDefinitionInterface& GetDefinition() = 0;

  const KStringW& GetName() const { return name_; }
  void SetName(std::u16string_view name);
  KStringW GetNameCopy() const override { return name_; }
  // "Table.Field"; the name alone for a field without a table.
  KStringW GetFullName() const;
  KStringW GetQualifiedNameCopy() const override { return GetFullName(); }

  // The names by which the database knows the field: with its table's alias, and without.
  virtual KStringW GetPhysicalName() const { return GetFullName(); }
  virtual KStringW GetPhysicalFieldName() const { return name_; }
  // `name` as a column of the field's physical table; without one, the field's own name.
  virtual KStringW QualifyName(std::u16string_view /*name*/) const { return name_; }

  virtual KStringW GetHelpText() const { return help_.GetText(); }
  virtual void SetHelpText(std::u16string_view text);

  DbValueType GetValueType() const override { return kDbString; }
  std::uint32_t GetLength() const override { return 0; }
  virtual std::uint16_t GetFileType() const { return 1; }
  std::int16_t GetUserType() const { return userType_; }

  // Null for a detached field.
  DictTable* GetTable() const { return table_; }
  void SetTable(DictTable* table);
  // Does nothing when `from` does not hold the field.
  void MoveToTable(DictTable& from, DictTable& to);
  virtual PhysicalTable* GetPhysicalTable() const { return nullptr; }

  // Counts the compiled formulas that refer to the field. RemoveUse answers the new count.
  void AddUse() { ++useCount_; }
  std::size_t RemoveUse() { return useCount_ > 0 ? --useCount_ : 0; }
  bool IsInUse() const { return useCount_ > 0; }

  bool IsSelected() const { return selected_; }
  virtual void SetSelected(bool selected) { selected_ = selected; }

  const VItemList& GetValueList() const { return values_; }
  bool HasValueList() const { return !values_.empty(); }
  // Sets the values flag even when `values` is empty, which leaves the list as it was.
  void SetValueList(const VItemList& values);
  bool GetValuesFlag() const { return valuesFlag_; }
  void SetValuesFlag(bool flag) { valuesFlag_ = flag; }

  // Reading values without the query engine, from the rows that a database driver fills. A field
  // that cannot be read that way answers false.
  struct ReadFlags {
    bool isNull = false;
    bool isFirst = false;
  };
  virtual bool OpenForReading() { return false; }
  virtual bool CloseAfterReading() { return false; }
  // The value as it is fetched for a record. `context` gives a formula the values of that record;
  // without one it has those of the formula interface's context.
  virtual bool ReadValue(MutableByteSpan /*buffer*/, ReadFlags& /*flags*/,
                         DSDataContextInterface* /*context*/) {
    return false;
  }
  bool ReadValue(MutableByteSpan buffer, ReadFlags& flags) { return ReadValue(buffer, flags, {}); }
  // Each gives the field a place in its table's row or key, and adds that table to `tables`.
  virtual bool SelectForReading(std::vector<PhysicalTable*>& /*tables*/) { return false; }
  virtual bool SelectAsKey(std::vector<PhysicalTable*>& /*tables*/) { return false; }
  virtual bool ReadRowValue(MutableByteSpan /*buffer*/, std::size_t& /*length*/) { return false; }
  virtual bool ReadKeyValue(MutableByteSpan /*buffer*/, std::size_t& /*length*/) { return false; }

  void SetModified();

  // Only for a field whose table belongs to a view.
  [[nodiscard]] virtual bool LoadFromRecord(const FieldRow& row) = 0;
  [[nodiscard]] virtual bool LoadFromStream(TLVDescriptor& stream) = 0;
  [[nodiscard]] bool SkipOptionalBlock(TLVDescriptor& stream) const;
  [[nodiscard]] virtual bool SaveToStream(TLVDescriptor& stream) const = 0;

 protected:
  DictField(DictTable* table, ObjectId id);
  DictField(std::u16string_view name, DictHelp help, DictTable* table, std::int16_t userType,
            ObjectId id);

  // Null unless the field has a table that belongs to a view.
  KestrelDictionary* GetDictionary() const;
  const DictHelp& GetOwnHelp() const { return help_; }
  void SetUserType(std::int16_t userType) { userType_ = userType; }
  // Takes the columns that both kinds of field have.
  void LoadCommonColumns(const FieldRow& row);

 private:
  KStringW name_;
  DictHelp help_;
  DictTable* table_;
  VItemList values_;
  std::size_t useCount_ = 0;
  std::int16_t userType_ = 0;
  bool selected_ = false;
  bool valuesFlag_ = false;
  bool deletionAnnounced_ = false;
};

// The empty field of the kind that a stream record announces; null when `tag` starts no field.
std::unique_ptr<DictField> CreateFieldForTag(DictTable& table, StreamTag tag);

}  // namespace tsdb

// One column of a physical table.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictionary/model/object_id.h"
#include "dictionary/physical/driver_field_record.h"
#include "dictionary/physical/driver_row.h"
#include "foundation/bytes/stored_flag.h"
#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

class PhysicalTable;
class TLVDescriptor;
struct PhysicalFieldRow;

// The column as its database stores it.
struct PhysicalPrivateFieldInfo {
  std::uint16_t nativeType = 0;
  std::uint16_t nativeOffset = 0;
  std::uint16_t nativeLength = 0;
  std::uint16_t decimalPlaces = 0;
};

struct PhysicalFieldInfo {
  KStringW name;
  KStringW prefix;  // the table's alias
  DbValueType valueType = kDbString;
  std::uint16_t byteLength = 0;
  std::uint16_t fileType = 1;
  KStringW picture;
  std::uint16_t alignment = 0;
  StoredFlag sortable;
  PhysicalPrivateFieldInfo privateInfo;
};

class PhysicalField : public CKObjectWithID {
 public:
  // kNewObjectId takes the dictionary's next. The field is not added to the table.
  PhysicalField(PhysicalTable& table, ObjectId id) : PhysicalField(table, {}, id) {}
  PhysicalField(PhysicalTable& table, PhysicalFieldInfo info, ObjectId id);
  // Of the same table and with the same information; without help text, uses and flag.
  PhysicalField(const PhysicalField& other, ObjectId id)
      : PhysicalField(*other.table_, other.info_, id) {}
  PhysicalField(const PhysicalField&) = delete;
  PhysicalField& operator=(const PhysicalField&) = delete;

  PhysicalTable& GetTable() const { return *table_; }
  // Also makes the table's alias the prefix, and answers whether that changed it.
  bool SetTable(PhysicalTable& table);

  const PhysicalFieldInfo& GetFieldInfo() const { return info_; }
  PhysicalFieldInfo& GetFieldInfo() { return info_; }

  const KStringW& GetName() const { return info_.name; }
  KStringW GetNameCopy() const { return info_.name; }
  // "alias.name"; the second with the alias under which the query engine knows the table.
  KStringW GetQualifiedName() const;
  KStringW GetSafeQualifiedName() const;
  // "[name]" becomes "name".
  void StripBrackets();

  const KStringW& GetHelpText() const { return helpText_; }
  void SetHelpText(std::u16string_view text) { helpText_ = text; }

  // Count the dictionary fields that stand for this one. Release answers those that are left.
  void Retain() { ++useCount_; }
  std::uint32_t Release() { return useCount_ == 0 ? 0 : --useCount_; }

  // Set while a selected dictionary field stands for this one.
  bool GetFlag() const { return flag_; }
  void SetFlag(bool flag) { flag_ = flag; }

  void DescribeToDriver(DriverFieldRecord& record) const;
  static void ClearDriverRecord(DriverFieldRecord& record);

  // The field's places in its table's row and key row, which the table gives out.
  RowPlace& RowPlacement() { return inRow_; }
  RowPlace& KeyPlacement() { return inKey_; }
  bool IsSelected() const { return inRow_.chosen; }
  bool IsKey() const { return inKey_.chosen; }
  std::uint16_t GetRowNumber() const { return inRow_.number; }
  std::uint16_t GetRowOffset() const { return inRow_.offset; }
  std::uint16_t GetKeyNumber() const { return inKey_.number; }
  std::uint16_t GetKeyOffset() const { return inKey_.offset; }
  void Deselect() { inRow_ = {}; }
  void ClearKeyFlag() { inKey_ = {}; }

  // The value in those rows, as DriverRow gives it. A field without a place there reads nothing.
  Status ReadValue(MutableByteSpan buffer, std::size_t& count);
  Status ReadKeyValue(MutableByteSpan buffer, std::size_t& count);
  Status GetValuePointer(MutableByteSpan& value);

  // Reading this field alone, value by value.
  Status OpenForDriver();
  Status DriverCall(MutableByteSpan value, bool& isNull, bool& isFirst);
  void CloseForDriver();

  void LoadFromRecord(const PhysicalFieldRow& row);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream) const;

 private:
  PhysicalTable* table_;
  PhysicalFieldInfo info_;
  KStringW helpText_;
  std::uint32_t useCount_ = 0;
  bool flag_ = false;
  RowPlace inRow_;
  RowPlace inKey_;
};

}  // namespace tsdb

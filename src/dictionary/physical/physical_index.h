// One index of a physical table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/model/object_id.h"
#include "foundation/bytes/stored_flag.h"
#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class PhysicalField;
class PhysicalTable;
class TLVDescriptor;
struct MemberRow;
struct PhysicalIndexRow;
template <typename RowType>
class TableFile;

struct PhysicalIndexInfo {
  // The expression; without one, the key fields' names joined by ", ".
  KStringW GetExpressionText() const;
  // In bytes: the expression's length; without one, the key fields' native lengths added up.
  std::uint32_t GetKeyLength() const;

  StoredFlag unique;
  std::vector<PhysicalField*> keyFields;  // of the index's table, which owns them
  KStringW expression;
  std::uint16_t expressionLength = 0;
  std::uint16_t indexType = 0;
  StoredFlag hasDefaultFile;
  StoredFlag hasDefaultTag;
  KStringW defaultFileName;
  KStringW defaultTagName;
  StoredFlag ascending;
  StoredFlag caseSensitive;
};

class PhysicalIndex : public CKObjectWithID {
 public:
  // The most key fields that the dictionary stream has room for.
  static constexpr std::size_t kMaxStreamKeyFields = 16;

  // kNewObjectId takes the dictionary's next. The index is not added to the table.
  PhysicalIndex(PhysicalTable& table, ObjectId id) : PhysicalIndex(table, {}, id) {}
  PhysicalIndex(PhysicalTable& table, PhysicalIndexInfo info, ObjectId id);
  PhysicalIndex(const PhysicalIndex& other, ObjectId id)
      : PhysicalIndex(*other.table_, other.info_, id) {}
  PhysicalIndex(const PhysicalIndex&) = delete;
  PhysicalIndex& operator=(const PhysicalIndex&) = delete;

  PhysicalTable& GetTable() const { return *table_; }
  void SetTable(PhysicalTable& table) { table_ = &table; }

  const PhysicalIndexInfo& GetIndexInfo() const { return info_; }
  PhysicalIndexInfo& GetIndexInfo() { return info_; }

  KStringW GetExpressionText() const { return info_.GetExpressionText(); }
  std::uint32_t GetKeyLength() const { return info_.GetKeyLength(); }

  std::size_t GetKeyFieldCount() const { return info_.keyFields.size(); }
  // Null past the end.
  PhysicalField* GetKeyField(std::size_t position) const {
    return position < GetKeyFieldCount() ? info_.keyFields[position] : nullptr;
  }

  // The table's fields must be there already; a key field that it lacks is left out.
  [[nodiscard]] bool LoadFromRecord(const PhysicalIndexRow& row, TableFile<MemberRow>& pxf);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  // Fails for an index with too many key fields: cutting them off would change what it joins.
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream) const;

 private:
  void AddKeyField(ObjectId fieldId);

  PhysicalTable* table_;
  PhysicalIndexInfo info_;
};

}  // namespace tsdb

// A table that lives in another dictionary.
#pragma once

#include "dictionary/physical/physical_db_table.h"

namespace tsdb {

class PhysicalDictTable : public PhysicalDBTable {
 public:
  PhysicalDictTable(PhysicalDictionary& owner, ObjectId id) : PhysicalDBTable(owner, id) {}
  // The name in the other dictionary also becomes the alias.
  PhysicalDictTable(PhysicalDictionary& owner, std::u16string_view path, const FileAccess& access,
                    std::u16string_view otherTableName, std::u16string_view dictionaryPath,
                    std::int32_t kindValue, ObjectId id);

  PhysicalTableKind GetKind() const override { return PhysicalTableKind::kDictionary; }
  PhysicalDictTable* AsDictTable() override { return this; }
  std::unique_ptr<PhysicalTable> Clone(ObjectId id) const override;
  KStringW GetDriverTableName() const override { return otherTableName_; }
  const LocationInfo& GetDataLocation() const override { return dictLocation_; }
  // Only a table with a file name of its own can move.
  bool CanRelocate() const override;
  bool MakeRelative(std::u16string_view baseFolder) override;

  const KStringW& GetOtherTableName() const { return otherTableName_; }
  const LocationInfo& GetDictLocation() const { return dictLocation_; }
  std::int32_t GetKindValue() const { return kindValue_; }

  // Moves the other dictionary, and marks this one modified.
  void SetDictFolder(std::u16string_view folder);

 private:
  bool LoadKindColumns(const PhysicalTableRow& row) override;
  bool LoadKindRecords(TLVDescriptor& stream) override;
  bool SaveKindRecords(TLVDescriptor& stream) const override;

  LocationInfo dictLocation_;
  KStringW otherTableName_;
  std::int32_t kindValue_ = 0;
};

}  // namespace tsdb

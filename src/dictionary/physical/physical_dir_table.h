// A folder that is used as a table.
#pragma once

#include "dictionary/physical/physical_db_table.h"

namespace tsdb {

class PhysicalDirTable : public PhysicalDBTable {
 public:
  PhysicalDirTable(PhysicalDictionary& owner, ObjectId id) : PhysicalDBTable(owner, id) {}
  // `path` is kept whole.
  PhysicalDirTable(PhysicalDictionary& owner, std::u16string_view path, const FileAccess& access,
                   std::u16string_view folderPath, std::u16string_view dirText,
                   std::int32_t kindValue, ObjectId id);

  PhysicalTableKind GetKind() const override { return PhysicalTableKind::kFolder; }
  PhysicalDirTable* AsDirTable() override { return this; }
  std::unique_ptr<PhysicalTable> Clone(ObjectId id) const override;
  const LocationInfo& GetDataLocation() const override { return folderLocation_; }
  bool MakeRelative(std::u16string_view baseFolder) override;

  const LocationInfo& GetFolderLocation() const { return folderLocation_; }
  // The table's own text, which only its driver library interprets.
  const KStringW& GetDirText() const { return dirText_; }
  std::int32_t GetKindValue() const { return kindValue_; }

  // These mark the dictionary modified.
  void SetFolderFileName(std::u16string_view fileName);
  void SetFolderAbsolute(std::u16string_view absoluteLocation);
  void SetDirText(std::u16string_view text);

 private:
  bool LoadKindColumns(const PhysicalTableRow& row) override;
  bool LoadKindRecords(TLVDescriptor& stream) override;
  bool SaveKindRecords(TLVDescriptor& stream) const override;

  LocationInfo folderLocation_;
  KStringW dirText_;
  std::int32_t kindValue_ = 0;
};

}  // namespace tsdb

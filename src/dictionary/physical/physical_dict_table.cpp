#include "dictionary/physical/physical_dict_table.h"

#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/table_rows.h"

namespace tsdb {

PhysicalDictTable::PhysicalDictTable(PhysicalDictionary& owner, std::u16string_view path,
                                     const FileAccess& access, std::u16string_view otherTableName,
                                     std::u16string_view dictionaryPath, std::int32_t kindValue,
                                     ObjectId id)
    : PhysicalDBTable(owner, LocationInfo(path), access, id),
      dictLocation_(dictionaryPath),
      otherTableName_(otherTableName),
      kindValue_(kindValue) {
  SetAlias(otherTableName);
}

std::unique_ptr<PhysicalTable> PhysicalDictTable::Clone(ObjectId id) const {
  return std::make_unique<PhysicalDictTable>(GetPhysicalDictionary(), GetFullPath(), GetAccess(),
                                             otherTableName_, dictLocation_.GetFullPath(),
                                             kindValue_, id);
}

bool PhysicalDictTable::CanRelocate() const { return !GetLocation().GetFileName().empty(); }

bool PhysicalDictTable::MakeRelative(std::u16string_view baseFolder) {
  dictLocation_.MakeRelative(baseFolder);
  return PhysicalDBTable::MakeRelative(baseFolder);
}

void PhysicalDictTable::SetDictFolder(std::u16string_view folder) {
  GetPhysicalDictionary().SetModified();
  dictLocation_.SetAbsoluteLocation(folder);
}

bool PhysicalDictTable::LoadKindColumns(const PhysicalTableRow& row) {
  otherTableName_ = row.sessionUserId;
  dictLocation_ = MakeDataLocation(row.dictionaryPath, row.dictionaryRelativeLocation);
  return true;
}

bool PhysicalDictTable::LoadKindRecords(TLVDescriptor& stream) {
  return ReadText(stream, StreamTag::kOtherTableName, otherTableName_) &&
         LoadDataLocation(stream, dictLocation_);
}

bool PhysicalDictTable::SaveKindRecords(TLVDescriptor& stream) const {
  return WriteText(stream, StreamTag::kOtherTableName, otherTableName_) &&
         SaveDataLocation(stream, dictLocation_);
}

}  // namespace tsdb

#include "dictionary/physical/physical_dir_table.h"

#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/table_rows.h"

namespace tsdb {

PhysicalDirTable::PhysicalDirTable(PhysicalDictionary& owner, std::u16string_view path,
                                   const FileAccess& access, std::u16string_view folderPath,
                                   std::u16string_view dirText, std::int32_t kindValue, ObjectId id)
    : PhysicalDBTable(owner, LocationInfo(path, LocationInfo::PathUse::kKeepWhole), access, id),
      folderLocation_(folderPath),
      dirText_(dirText),
      kindValue_(kindValue) {}

std::unique_ptr<PhysicalTable> PhysicalDirTable::Clone(ObjectId id) const {
  return std::make_unique<PhysicalDirTable>(GetPhysicalDictionary(), GetFullPath(), GetAccess(),
                                            folderLocation_.GetFullPath(), dirText_, kindValue_,
                                            id);
}

bool PhysicalDirTable::MakeRelative(std::u16string_view baseFolder) {
  folderLocation_.MakeRelative(baseFolder);
  return PhysicalDBTable::MakeRelative(baseFolder);
}

void PhysicalDirTable::SetFolderFileName(std::u16string_view fileName) {
  GetPhysicalDictionary().SetModified();
  folderLocation_.SetFileName(fileName);
}

void PhysicalDirTable::SetFolderAbsolute(std::u16string_view absoluteLocation) {
  GetPhysicalDictionary().SetModified();
  folderLocation_.SetAbsoluteLocation(absoluteLocation);
}

void PhysicalDirTable::SetDirText(std::u16string_view text) {
  GetPhysicalDictionary().SetModified();
  dirText_ = text;
}

// The row keeps the table's own text where the other kinds keep their relative location.
bool PhysicalDirTable::LoadKindColumns(const PhysicalTableRow& row) {
  SetSessionUser(row.sessionUserId);
  location().SetRelativeLocation(u"");
  dirText_ = row.relativeLocation;
  folderLocation_ = MakeDataLocation(row.folderPath, row.folderRelativeLocation);
  return true;
}

bool PhysicalDirTable::LoadKindRecords(TLVDescriptor& stream) {
  KStringW userId;
  if (!ReadText(stream, StreamTag::kSessionUserId, userId)) return false;
  SetSessionUser(userId);
  return ReadText(stream, StreamTag::kDirText, dirText_) &&
         LoadDataLocation(stream, folderLocation_);
}

bool PhysicalDirTable::SaveKindRecords(TLVDescriptor& stream) const {
  const PhysicalSessionInfo* session = GetSessionInfo();
  return WriteText(stream, StreamTag::kSessionUserId, session ? session->userId : KStringW()) &&
         WriteText(stream, StreamTag::kDirText, dirText_) &&
         SaveDataLocation(stream, folderLocation_);
}

}  // namespace tsdb

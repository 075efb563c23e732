#include "dictionary/physical/physical_db_table.h"

#include <utility>

#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "foundation/files/file_system.h"
#include "foundation/messages/dictionary_messages.h"

namespace tsdb {
namespace {

// The xBase driver describes a short memo or blob field four bytes shorter than it delivers it.
constexpr std::uint16_t kFullHandleLength = 8;
constexpr std::uint16_t kMissingHandleBytes = 4;

}  // namespace

PhysicalDBTable::PhysicalDBTable(PhysicalDictionary& owner, LocationInfo location,
                                 const FileAccess& access, ObjectId id)
    : PhysicalTable(owner, std::move(location), access.driverDllName, id),
      kindCode_(access.kindCode),
      session_(access.session) {}

std::unique_ptr<PhysicalTable> PhysicalDBTable::Clone(ObjectId id) const {
  return std::make_unique<PhysicalDBTable>(GetPhysicalDictionary(), LocationInfo(GetFullPath()),
                                           GetAccess(), id);
}

bool PhysicalDBTable::IsJetOrDao() const {
  return DriverIs(u"QXBJET.DLL") || DriverIs(u"QXBDAO.DLL");
}

bool PhysicalDBTable::MakeRelative(std::u16string_view baseFolder) {
  location().MakeRelative(baseFolder);
  return true;
}

void PhysicalDBTable::AdaptToDriver(PhysicalField& field) const {
  PhysicalFieldInfo& info = field.GetFieldInfo();
  const bool isHandle = info.valueType == kDbMemo || info.valueType == kDbBlob;
  if (isHandle && info.byteLength < kFullHandleLength && DriverIs(u"QXBXBSE.DLL")) {
    info.byteLength += kMissingHandleBytes;
    info.privateInfo.nativeLength = info.byteLength;
  }
}

LocationInfo PhysicalDBTable::MakeDataLocation(std::u16string_view path,
                                               std::u16string_view relative) {
  LocationInfo location(path);
  location.SetRelativeLocation(relative);
  return location;
}

bool PhysicalDBTable::LoadDataLocation(TLVDescriptor& stream, LocationInfo& location) {
  KStringW path, relative;
  if (!ReadText(stream, StreamTag::kAbsoluteLocation, path) ||
      !ReadText(stream, StreamTag::kRelativeLocation, relative)) {
    return false;
  }
  location = MakeDataLocation(path, relative);
  return true;
}

bool PhysicalDBTable::SaveDataLocation(TLVDescriptor& stream, const LocationInfo& location) {
  return WriteText(stream, StreamTag::kAbsoluteLocation, location.GetFullPath()) &&
         WriteText(stream, StreamTag::kRelativeLocation, location.GetRelativeLocation());
}

Status PhysicalDBTable::Open(std::int32_t mode) {
  for (const auto& path : {IsDirKind() ? std::nullopt : FindRelativeFile(), {GetFullPath()}}) {
    if (open_ || !path) continue;
    if (const Status status = OpenFileHook(*path, mode, open_); status != kOk) return status;
  }
  return open_ ? kOk : DictionaryError::kTableNotOpened;
}

Status PhysicalDBTable::OpenAlternate(std::int32_t mode, std::int32_t option) {
  if (open_) return kOk;
  const auto relative = FindRelativeFile();
  if (relative && OpenAlternateHook(*relative, mode, option) == kOk) return kOk;
  return OpenAlternateHook(GetFullPath(), mode, option);
}

Status PhysicalDBTable::Close() {
  const Status status = RequireOpen();
  open_ = false;
  return status;
}

Status PhysicalDBTable::PrepareRows(bool hasRecord) {
  if (open_) SetRowsNull(!hasRecord);
  return RequireOpen();
}

std::optional<KStringW> PhysicalDBTable::FindRelativeFile() const {
  auto path = GetLocation().GetResolvedPath(GetPhysicalDictionary().GetDictionaryFolder());
  return path && CKFileExists(*path) ? path : std::nullopt;
}

}  // namespace tsdb

// A physical table in the dictionary stream: a header, six texts, the records of its kind, its
// fields and its indexes.
#include <vector>

#include "dictionary/physical/physical_table.h"
#include "dictionary/physical/physical_table_kinds.h"
#include "dictionary/storage/dictionary_stream.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {
namespace {

// The header of an SQL table ends with a word that means nothing.
constexpr std::size_t kSqlHeaderPadding = 2;

bool LoadLocation(TLVDescriptor& stream, LocationInfo& location) {
  KStringW fileName, absolute, relative;
  if (!ReadText(stream, StreamTag::kFileName, fileName) ||
      !ReadText(stream, StreamTag::kAbsoluteLocation, absolute) ||
      !ReadText(stream, StreamTag::kRelativeLocation, relative)) {
    return false;
  }
  location = LocationInfo(fileName, relative, absolute);
  return true;
}

bool SaveLocation(TLVDescriptor& stream, const LocationInfo& location) {
  return WriteText(stream, StreamTag::kFileName, location.GetFileName()) &&
         WriteText(stream, StreamTag::kAbsoluteLocation, location.GetAbsoluteLocation()) &&
         WriteText(stream, StreamTag::kRelativeLocation, location.GetRelativeLocation());
}

template <typename Member>
bool LoadMembers(TLVDescriptor& stream, std::size_t count, PhysicalTable& table,
                 Member& (PhysicalTable::*add)(std::unique_ptr<Member>)) {
  for (std::size_t i = 0; i < count; ++i) {
    auto member = std::make_unique<Member>(table, kPendingObjectId);
    if (!member->LoadFromStream(stream)) return false;
    (table.*add)(std::move(member));
  }
  return true;
}

}  // namespace

bool PhysicalTable::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  if (!ReadRecord(stream, PhysicalTableTag(GetKind()), header)) return false;

  ByteReader in(header);
  SetID(in.I32());
  fileType_ = in.U16();
  recordLength_ = in.U16();
  const std::size_t fieldCount = in.U16();
  const std::size_t indexCount = in.U16();
  if (IsSqlKind()) in.Skip(kSqlHeaderPadding);

  return in.ok() && ReadText(stream, StreamTag::kDriverDllName, driverDllName_) &&
         ReadText(stream, StreamTag::kAlias, alias_) && LoadLocation(stream, location_) &&
         ReadText(stream, StreamTag::kPhysicalTableHelp, helpText_) && LoadKindRecords(stream) &&
         LoadMembers(stream, fieldCount, *this, &PhysicalTable::AddField) &&
         LoadMembers(stream, indexCount, *this, &PhysicalTable::AddIndex);
}

bool PhysicalTable::SaveToStream(TLVDescriptor& stream) {
  const ScopedLoad loaded(*this);
  if (!loaded || !FitsRecordCount(GetFieldCount()) || !FitsRecordCount(GetIndexCount())) {
    return false;
  }

  ByteWriter header;
  header.I32(GetID()).U16(fileType_).U16(recordLength_);
  header.U16(static_cast<std::uint16_t>(GetFieldCount()));
  header.U16(static_cast<std::uint16_t>(GetIndexCount()));
  if (IsSqlKind()) header.Zeros(kSqlHeaderPadding);

  return WriteRecord(stream, PhysicalTableTag(GetKind()), header.bytes()) &&
         WriteText(stream, StreamTag::kDriverDllName, driverDllName_) &&
         WriteText(stream, StreamTag::kAlias, alias_) && SaveLocation(stream, location_) &&
         WriteText(stream, StreamTag::kPhysicalTableHelp, helpText_) && SaveKindRecords(stream) &&
         SaveAll(GetFieldList(), stream) && SaveAll(GetIndexList(), stream);
}

}  // namespace tsdb

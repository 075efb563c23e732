#include "dictionary/storage/container.h"

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/errors/current_error.h"
#include "foundation/files/file.h"
#include "foundation/files/temporary_file.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {
namespace {

std::optional<std::vector<std::uint16_t>> ReadContents(TLVDescriptor& container) {
  TLVElement element;
  if (container.ReadElement(element) != kOk) return std::nullopt;
  if (element.size() % 2 != 0) {
    CKSetError(CKError::kDamagedElement);
    return std::nullopt;
  }
  std::vector<std::uint16_t> tags;
  for (ByteReader in(element.value()); !in.AtEnd();) tags.push_back(in.U16());
  return tags;
}

// Reading, unlike skipping, notices an element that is cut.
bool PassOver(TLVDescriptor& container, TLVTag tag) {
  for (TLVElement element; container.NextIs(tag);) {
    if (container.ReadElement(element) != kOk) return false;
  }
  return true;
}

// A file also ends where an element's header is cut.
bool HasBytesLeft(TLVDescriptor& container) {
  std::uint8_t byte = 0;
  std::size_t count = 0;
  return container.ReadBytes({&byte, 1}, count) == kOk;
}

}  // namespace

bool ExtractContainerMember(TLVDescriptor& container, std::uint16_t tag, const KStringW& path) {
  if (!container.NextIs(tag)) return false;

  ScopedTempFile unfinished;
  CKFile file;
  if (!CreateMemberFile(file, path)) return false;
  unfinished = ScopedTempFile(path);

  TLVHeader next;
  Status status = kOk;
  do {
    TLVElement element;
    if (container.ReadElement(element) != kOk || file.Write(element.value()) != kOk) return false;
    status = container.PeekElement(next);
  } while (status == kOk && next.tag == tag);

  if ((status != kOk && status != CKError::kEndOfFile) || file.Close() != kOk) return false;
  unfinished.Release();
  return true;
}

Status WriteContainerContents(TLVDescriptor& container, std::span<const std::uint16_t> tags) {
  ByteWriter out;
  for (const std::uint16_t tag : tags) out.U16(tag);
  return container.WriteElement(kContainerContentsTag, out.bytes());
}

std::optional<ExtractedMembers> ExtractContainer(TLVDescriptor& container,
                                                 const std::map<std::uint16_t, KStringW>& paths) {
  ExtractedMembers members;
  std::set<std::uint16_t> held;
  std::optional<std::vector<std::uint16_t>> listed;
  TLVHeader header;
  Status status = kOk;
  while ((status = container.PeekElement(header)) == kOk) {
    const std::uint16_t tag = header.tag.number();
    if (tag == kContainerContentsTag) {
      if (listed) return std::nullopt;
      listed = ReadContents(container);
      if (!listed) return std::nullopt;
      continue;
    }
    held.insert(tag);
    if (const auto path = paths.find(tag); path != paths.end()) {
      if (members.contains(tag)) return std::nullopt;
      members[tag] = ExtractContainerMember(container, tag, path->second);
    }
    if (!PassOver(container, tag)) return std::nullopt;
  }
  if (status != CKError::kEndOfFile || HasBytesLeft(container)) return std::nullopt;
  if (listed && !std::all_of(listed->begin(), listed->end(),
                             [&](std::uint16_t tag) { return held.contains(tag); })) {
    CKSetError(CKError::kDamagedElement);
    return std::nullopt;
  }
  return members;
}

bool CreateMemberFile(CKFile& file, std::u16string_view path) {
  return file.Open(path, CFile::kModeCreate | CFile::kModeTemporary | CFile::kModeReadWrite |
                             CFile::kShareDenyWrite) == kOk;
}

}  // namespace tsdb

#include "dictionary/storage/container.h"

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/errors/current_error.h"
#include "foundation/files/file.h"
#include "foundation/files/temporary_file.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {
namespace {

using MemberSizes = std::map<std::uint16_t, std::uint64_t>;

// The sizes that the list gives its members. None for a damaged list, or a member listed twice.
std::optional<MemberSizes> ReadContents(TLVDescriptor& container) {
  TLVElement element;
  if (container.ReadElement(element) != kOk) return std::nullopt;
  MemberSizes sizes;
  ByteReader in(element.value());
  bool once = true;
  while (once && in.ok() && !in.AtEnd()) {
    const std::uint16_t tag = in.U16();
    const std::uint32_t size = in.U32();
    once = sizes.emplace(tag, size).second;
  }
  if (!once || !in.ok()) {
    CKSetError(CKError::kDamagedElement);
    return std::nullopt;
  }
  return sizes;
}

// Reading, unlike skipping, notices an element that is cut. Counts the bytes of the values.
bool PassOver(TLVDescriptor& container, TLVTag tag, std::uint64_t& size) {
  for (TLVElement element; container.NextIs(tag);) {
    if (container.ReadElement(element) != kOk) return false;
    size += element.size();
  }
  return true;
}

// Copies the elements of the member that comes next to its file, counting the bytes of their
// values.
bool CopyMember(TLVDescriptor& container, std::uint16_t tag, const KStringW& path,
                std::uint64_t& size) {
  if (!container.NextIs(tag)) return false;

  ScopedTempFile unfinished;
  CKFile file;
  if (!CreateMemberFile(file, path)) return false;
  unfinished = ScopedTempFile(path);

  TLVHeader next;
  Status status = kOk;
  do {
    TLVElement element;
    if (container.ReadElement(element) != kOk) return false;
    size += element.size();
    if (file.Write(element.value()) != kOk) return false;
    status = container.PeekElement(next);
  } while (status == kOk && next.tag == tag);

  if ((status != kOk && status != CKError::kEndOfFile) || file.Close() != kOk) return false;
  unfinished.Release();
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
  std::uint64_t size = 0;
  return CopyMember(container, tag, path, size);
}

Status WriteContainerContents(TLVDescriptor& container, std::span<const ContainerEntry> members) {
  ByteWriter out;
  for (const ContainerEntry& member : members) out.U16(member.tag).U32(member.size);
  return container.WriteElement(kContainerContentsTag, out.bytes());
}

std::optional<ExtractedMembers> ExtractContainer(TLVDescriptor& container,
                                                 const std::map<std::uint16_t, KStringW>& paths) {
  ExtractedMembers members;
  MemberSizes held;
  std::optional<MemberSizes> listed;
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
    std::uint64_t& size = held[tag];
    if (const auto path = paths.find(tag); path != paths.end()) {
      if (members.contains(tag)) return std::nullopt;
      members[tag] = CopyMember(container, tag, path->second, size);
    }
    if (!PassOver(container, tag, size)) return std::nullopt;
  }
  if (status != CKError::kEndOfFile || HasBytesLeft(container)) return std::nullopt;
  if (listed && !std::all_of(listed->begin(), listed->end(), [&](const auto& member) {
        const auto found = held.find(member.first);
        return found != held.end() && found->second == member.second;
      })) {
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

/*
 * Supplies the defaults and the shared logic of a tagged stream. The basic element operations
 * answer kNotSupported until a subclass overrides them, while the search, the tag checks and the
 * allocating read are composed from them. These peek first and consume afterwards, so they need a
 * PeekElement that leaves the position alone. ParseHeader and CheckHeader hold the rules for a
 * valid header.
 */
#include "foundation/tlv/tlv_descriptor.h"

#include <algorithm>
#include <new>

#include "foundation/bytes/byte_reader.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

Status TLVDescriptor::Close() { return kOk; }

Status TLVDescriptor::PeekElement(TLVHeader& /*header*/) { return CKError::kNotSupported; }

Status TLVDescriptor::ReadElement(TLVElement& /*element*/) { return CKError::kNotSupported; }

Status TLVDescriptor::SkipElement() { return CKError::kNotSupported; }

Status TLVDescriptor::WriteElement(TLVTag /*tag*/, ByteSpan /*value*/) {
  return CKError::kNotSupported;
}

Status TLVDescriptor::ReadBytes(MutableByteSpan /*buffer*/, std::size_t& bytesRead) {
  bytesRead = 0;
  return CKError::kNotSupported;
}

Status TLVDescriptor::ReadElementAlloc(TLVHeader& header, std::unique_ptr<std::uint8_t[]>& block) {
  block.reset();
  if (const Status status = PeekElement(header)) return status;
  if (header.length == 0) return SkipElement();

  // Allocated before the read, so that a failure here leaves the element unread. `block` is set
  // only after the read has succeeded.
  std::unique_ptr<std::uint8_t[]> copy(new (std::nothrow) std::uint8_t[header.length]());
  if (!copy) return CKError::kOutOfMemory;
  TLVElement element;
  if (const Status status = ReadElement(element)) return status;
  std::copy_n(element.value().begin(), std::min<std::size_t>(element.size(), header.length),
              copy.get());
  block = std::move(copy);
  return kOk;
}

// Elements passed over stay consumed even when the search fails: seeking 7 among the tags 3, 5 and
// 9 skips all three and ends with kEndOfFile.
Status TLVDescriptor::SeekTag(TLVTag tag) {
  for (TLVHeader header;;) {
    if (const Status status = PeekElement(header)) return status;
    if (header.tag == tag) return kOk;
    if (const Status status = SkipElement()) return status;
  }
}

bool TLVDescriptor::NextIs(TLVTag tag) {
  TLVHeader header;
  return PeekElement(header) == kOk && header.tag == tag;
}

Status TLVDescriptor::Expect(TLVTag tag, TLVElement& element) {
  TLVHeader header;
  if (const Status status = PeekElement(header)) return status;
  return header.tag == tag ? ReadElement(element) : CKSetError(CKError::kDamagedElement);
}

std::optional<TLVElement> TLVDescriptor::ReadIf(TLVTag tag) {
  TLVElement element;
  if (!NextIs(tag) || ReadElement(element) != kOk) return std::nullopt;
  return element;
}

Status TLVDescriptor::WriteElementPtr(TLVTag tag, std::size_t length, const std::uint8_t* block) {
  return block ? WriteElement(tag, {block, length}) : CKError::kOutOfMemory;
}

// Ignores what follows the first 4 bytes, so TLVMemory can pass its whole remainder. The bytes 05
// 00 03 00 give tag 5 and length 3. `header` is filled even when the check then fails.
Status TLVDescriptor::ParseHeader(ByteSpan bytes, TLVHeader& header) {
  ByteReader in(bytes);
  header.tag = in.U16();
  header.length = in.U16();
  return in.ok() ? CheckHeader(header.tag, header.length) : CKSetError(CKError::kDamagedElement);
}

// The limit is tighter than the 16-bit field: a length of 0xFFF0 passes, 0xFFF1 doesn't.
Status TLVDescriptor::CheckHeader(TLVTag tag, std::size_t length) {
  return tag.number() == 0 || length > kTLVMaxLength ? CKSetError(CKError::kDamagedElement) : kOk;
}

}  // namespace tsdb

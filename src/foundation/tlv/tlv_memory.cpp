/*
 * Walks a borrowed block by shrinking unread_ from the front. PeekElement checks that the whole
 * element is there, and the other readers call it first, so their slices stay inside the block.
 * They copy the value before they advance, so a failed read moves nothing.
 */
#include "foundation/tlv/tlv_memory.h"

#include <algorithm>
#include <new>

#include "foundation/errors/current_error.h"

namespace tsdb {

Status TLVMemory::Close() {
  // An empty view reads as the end of the stream, so later reads answer kEndOfFile.
  unread_ = {};
  return kOk;
}

Status TLVMemory::PeekElement(TLVHeader& header) {
  if (unread_.empty()) return CKSetError(CKError::kEndOfFile);
  if (const Status status = ParseHeader(unread_, header)) return status;
  // With 12 bytes unread, a length of 8 just fits (4 + 8), and 9 is a cut element.
  const bool whole = kTLVHeaderSize + header.length <= unread_.size();
  return whole ? kOk : CKSetError(CKError::kDamagedElement);
}

Status TLVMemory::ReadElement(TLVElement& element) {
  TLVHeader header;
  if (const Status status = PeekElement(header)) return status;

  CountedBuffer value;
  if (!value.AssignBytes(unread_.subspan(kTLVHeaderSize, header.length))) {
    return CKError::kOutOfMemory;
  }
  element = TLVElement(header.tag, std::move(value));
  return SkipElement();
}

Status TLVMemory::ReadElementAlloc(TLVHeader& header, std::unique_ptr<std::uint8_t[]>& block) {
  block.reset();
  if (const Status status = PeekElement(header)) return status;

  // An empty value still gets a non-null block here, unlike in the base method.
  block.reset(new (std::nothrow) std::uint8_t[header.length]);
  if (!block) return CKError::kOutOfMemory;
  std::copy_n(unread_.begin() + kTLVHeaderSize, header.length, block.get());
  return SkipElement();
}

Status TLVMemory::SkipElement() {
  TLVHeader header;
  if (const Status status = PeekElement(header)) return status;
  unread_ = unread_.subspan(kTLVHeaderSize + header.length);
  return kOk;
}

}  // namespace tsdb

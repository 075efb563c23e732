// Tagged streams as their users see them: opening one, and reading and writing whole records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/tlv/tlv_descriptor.h"

struct IStorage;

namespace tsdb {

// Each of these leaves `descriptor` null when it fails.

// `openFlags` as for CKFile::Open.
Status TLVOpenFile(std::u16string_view path, std::uint32_t openFlags, TLVDescriptorPtr& descriptor);
// The same for writing many elements. They are gathered, so a failure may show only at TLVClose.
Status TLVOpenBufferedFile(std::u16string_view path, std::uint32_t openFlags,
                           TLVDescriptorPtr& descriptor);
// Reads a block that must outlive the descriptor. An empty block answers kOutOfMemory.
Status TLVOpenMemory(ByteSpan block, TLVDescriptorPtr& descriptor);
// The same, but an empty block is an empty stream.
Status TLVNewMemory(ByteSpan block, TLVDescriptorPtr& descriptor);
// A new stream in a storage, to read and write; an existing one, to read.
Status TLVCreateStorageStream(IStorage& storage, const char16_t* name,
                              TLVDescriptorPtr& descriptor);
Status TLVOpenStorageStream(IStorage& storage, const char16_t* name, TLVDescriptorPtr& descriptor);

// Closes and destroys the descriptor, and answers the status of closing.
Status TLVClose(TLVDescriptorPtr descriptor);

// Copies the next element's value if it has the tag and fits; otherwise consumes nothing and
// answers false. An empty value is consumed, and answers false too.
bool TLVReadTagged(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer, std::size_t& length);

// Both consume the next element, which must have the tag (kDamagedElement), and answer kOutOfMemory
// for an empty value. The first needs a value that fills `buffer` (kDamagedElement); the second
// copies what fits and gives the value's full length.
Status TLVReadExact(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer);
Status TLVReadUpTo(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer, std::size_t& length);

// Writes the text in the ANSI code page, zero-filled to `length` bytes. Null text writes nothing
// and succeeds; every failure answers kOutOfMemory.
Status WriteNarrowStringRecord(TLVDescriptor& stream, TLVTag tag, std::size_t length,
                               const char16_t* text);
// With the length that stored records have: 2n + 1, even where the text needs fewer bytes.
Status WriteNarrowStringRecord(TLVDescriptor& stream, TLVTag tag, std::u16string_view text);

// The descriptor's own operations, as functions.
inline Status TLVPeekElement(TLVDescriptor& stream, TLVHeader& header) {
  return stream.PeekElement(header);
}
inline Status TLVReadElement(TLVDescriptor& stream, TLVElement& element) {
  return stream.ReadElement(element);
}
inline Status TLVReadElementAlloc(TLVDescriptor& stream, TLVHeader& header,
                                  std::unique_ptr<std::uint8_t[]>& block) {
  return stream.ReadElementAlloc(header, block);
}
inline Status TLVWriteElement(TLVDescriptor& stream, TLVTag tag, ByteSpan value) {
  return stream.WriteElement(tag, value);
}
inline Status TLVWriteElementPtr(TLVDescriptor& stream, TLVTag tag, std::size_t length,
                                 const std::uint8_t* block) {
  return stream.WriteElementPtr(tag, length, block);
}
inline Status TLVSeekTag(TLVDescriptor& stream, TLVTag tag) { return stream.SeekTag(tag); }
inline Status TLVSkipElement(TLVDescriptor& stream) { return stream.SkipElement(); }
inline Status TLVReadBytes(TLVDescriptor& stream, MutableByteSpan buffer, std::size_t& bytesRead) {
  return stream.ReadBytes(buffer, bytesRead);
}

}  // namespace tsdb

// The reader and writer of a tagged stream, whatever holds its bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/messages/status.h"
#include "foundation/tlv/tlv_element.h"
#include "platform/classlib/object.h"

namespace tsdb {

// Nothing here throws, and a failed read leaves the position where it was. The statuses:
//   kEndOfFile       no element is left (in a file or stream also: its header is cut short)
//   kDamagedElement  tag 0, a length above kTLVMaxLength, or an element that is cut short
//   kOutOfMemory, kNotSupported   answered without an error record
// A descriptor closes what it holds when it is destroyed.
class TLVDescriptor : public CObject {
 public:
  TLVDescriptor() = default;
  TLVDescriptor(const TLVDescriptor&) = delete;
  TLVDescriptor& operator=(const TLVDescriptor&) = delete;

  virtual Status Close();

  // The header of the next element, which stays unread.
  virtual Status PeekElement(TLVHeader& header);

  // Consume the next element, whatever its tag.
  virtual Status ReadElement(TLVElement& element);
  virtual Status SkipElement();
  // The value as a bare block of header.length bytes; when it is empty, null from a file or stream.
  virtual Status ReadElementAlloc(TLVHeader& header, std::unique_ptr<std::uint8_t[]>& block);

  // Skips elements until the next one has the tag; kEndOfFile when none has.
  Status SeekTag(TLVTag tag);

  // Whether the next element peeks cleanly and has the tag.
  bool NextIs(TLVTag tag);

  // Reads the next element if it has the tag. Another tag is kDamagedElement and stays unread.
  Status Expect(TLVTag tag, TLVElement& element);

  // The next element if it has the tag and can be read; otherwise nothing is consumed.
  std::optional<TLVElement> ReadIf(TLVTag tag);

  // Refuses tag 0 and a value above kTLVMaxLength with kDamagedElement, writing nothing.
  virtual Status WriteElement(TLVTag tag, ByteSpan value);
  // The same for a block whose allocation may have failed: null answers kOutOfMemory.
  Status WriteElementPtr(TLVTag tag, std::size_t length, const std::uint8_t* block);

  // Fills `buffer` with the next bytes regardless of elements, or fails.
  virtual Status ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead);

 protected:
  // Parses kTLVHeaderSize bytes; a header that no reader accepts is recorded as kDamagedElement.
  static Status ParseHeader(ByteSpan bytes, TLVHeader& header);
  static Status CheckHeader(TLVTag tag, std::size_t length);
};

using TLVDescriptorPtr = std::unique_ptr<TLVDescriptor>;

}  // namespace tsdb

// Elements over anything that can read, write and seek bytes.
#pragma once

#include "foundation/files/file_base.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {

class TLVByteStream : public TLVDescriptor {
 public:
  Status PeekElement(TLVHeader& header) override;
  Status ReadElement(TLVElement& element) override;
  // Looks at the header only, so it passes over a value that is cut short.
  Status SkipElement() override;
  Status WriteElement(TLVTag tag, ByteSpan value) override;

  Status ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) override = 0;
  // From the start or from the current position.
  virtual Status SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) = 0;
  // All of the bytes, or a failure.
  virtual Status WriteBytes(ByteSpan bytes) = 0;

 private:
  enum class Rewind { kAlways, kOnFailure };

  template <typename Operation>
  Status Rewinding(Rewind when, Operation operation);

  Status ReadHeader(TLVHeader& header);
};

}  // namespace tsdb

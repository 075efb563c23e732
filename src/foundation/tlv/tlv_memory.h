// A tagged stream in a block of memory.
#pragma once

#include <cstddef>

#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {

// Read-only, and the block is borrowed. Unlike a file, it notices a cut element when peeking.
class TLVMemory final : public TLVDescriptor {
 public:
  explicit TLVMemory(ByteSpan block) : unread_(block) {}

  Status Close() override;
  Status PeekElement(TLVHeader& header) override;
  Status ReadElement(TLVElement& element) override;
  Status ReadElementAlloc(TLVHeader& header, std::unique_ptr<std::uint8_t[]>& block) override;
  Status SkipElement() override;

 private:
  ByteSpan unread_;
};

}  // namespace tsdb

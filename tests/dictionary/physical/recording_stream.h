#pragma once

#include "foundation/bytes/byte_writer.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {

// Keeps what is written to it, for a TLVMemory to read back.
class RecordingStream : public TLVDescriptor {
 public:
  Status WriteElement(TLVTag tag, ByteSpan value) override {
    out_.U16(tag.number()).U16(static_cast<std::uint16_t>(value.size())).Bytes(value);
    return kOk;
  }

  ByteSpan bytes() const { return out_.bytes(); }

 private:
  ByteWriter out_;
};

}  // namespace tsdb

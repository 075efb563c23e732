// A tagged stream in a COM stream.
#pragma once

#include "foundation/tlv/tlv_byte_stream.h"
#include "platform/com/com_ptr.h"
#include "platform/com/storage.h"

namespace tsdb {

// Holds a reference to the stream until it is closed.
class TLVStream final : public TLVByteStream {
 public:
  explicit TLVStream(IStream* stream) : stream_(stream) {}

  Status Close() override;
  Status ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) override;
  Status SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) override;
  Status WriteBytes(ByteSpan bytes) override;

 private:
  ComPtr<IStream> stream_;
};

}  // namespace tsdb

// A tagged stream in a disk file.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/files/file.h"
#include "foundation/files/file_buffer.h"
#include "foundation/tlv/tlv_byte_stream.h"

namespace tsdb {

// Reads ahead, so that peeking and skipping rarely reach the system.
class TLVFile final : public TLVByteStream {
 public:
  // The failure of a buffered write shows at a later call, at the latest at Close.
  enum class Writes : bool { kAtOnce, kBuffered };

  Status Open(std::u16string_view path, UINT openFlags, Writes writes = Writes::kAtOnce);

  Status Close() override;
  Status ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) override;
  Status SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) override;
  Status WriteBytes(ByteSpan bytes) override;

 private:
  CKFile file_;
  CKFileBuffer buffer_;
  Writes writes_ = Writes::kAtOnce;
};

// A descriptor that is yet to be opened.
Status TLVCreateFile(std::unique_ptr<TLVFile>& descriptor);

}  // namespace tsdb

#include "foundation/tlv/tlv_file.h"

#include <new>

#include "foundation/errors/current_error.h"

namespace tsdb {

Status TLVFile::Open(std::u16string_view path, UINT openFlags) {
  if (const Status status = Close()) return status;
  if (const Status status = file_.Open(path, openFlags)) return status;
  return buffer_.SetFile(&file_);
}

Status TLVFile::Close() {
  buffer_.SetFile(nullptr);  // cannot fail: the buffer never holds anything unwritten
  return file_.Close();
}

Status TLVFile::ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) {
  if (const Status status = buffer_.Read(buffer, bytesRead)) return status;
  return bytesRead == buffer.size() ? kOk : CKSetError(CKError::kEndOfFile);
}

Status TLVFile::SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) {
  return buffer_.Seek(offset, origin, position);
}

Status TLVFile::WriteBytes(ByteSpan bytes) { return buffer_.WriteThrough(bytes); }

Status TLVCreateFile(std::unique_ptr<TLVFile>& descriptor) {
  descriptor.reset(new (std::nothrow) TLVFile);
  return descriptor ? kOk : CKError::kOutOfMemory;
}

}  // namespace tsdb

/*
 * Puts a disk file behind the byte primitives of TLVByteStream. Reads, seeks and writes go through
 * buffer_, and file_ is used directly only to open and close it.
 */
#include "foundation/tlv/tlv_file.h"

#include <new>

#include "foundation/errors/current_error.h"

namespace tsdb {

Status TLVFile::Open(std::u16string_view path, UINT openFlags, Writes writes) {
  if (const Status status = Close()) return status;
  if (const Status status = file_.Open(path, openFlags)) return status;
  writes_ = writes;
  return buffer_.SetFile(&file_);
}

Status TLVFile::Close() {
  // The buffer lets go of the file before it closes, since gathered writes still need it open.
  // Both steps run, and the first failure is reported.
  const Status flushed = buffer_.SetFile(nullptr);
  const Status closed = file_.Close();
  return flushed != kOk ? flushed : closed;
}

Status TLVFile::ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) {
  if (const Status status = buffer_.Read(buffer, bytesRead)) return status;
  // A short count is a failure: 3 bytes where a header needs 4 give kEndOfFile.
  return bytesRead == buffer.size() ? kOk : CKSetError(CKError::kEndOfFile);
}

Status TLVFile::SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) {
  return buffer_.Seek(offset, origin, position);
}

Status TLVFile::WriteBytes(ByteSpan bytes) {
  return writes_ == Writes::kBuffered ? buffer_.Write(bytes) : buffer_.WriteThrough(bytes);
}

Status TLVCreateFile(std::unique_ptr<TLVFile>& descriptor) {
  descriptor.reset(new (std::nothrow) TLVFile);
  return descriptor ? kOk : CKError::kOutOfMemory;
}

}  // namespace tsdb

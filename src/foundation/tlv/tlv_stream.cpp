/*
 * Carries the byte primitives of TLVByteStream over to a COM IStream. Failed calls are translated
 * into the library's own errors and recorded. After Close has dropped the stream, reading, seeking
 * and writing answer kInvalidFile.
 */
#include "foundation/tlv/tlv_stream.h"

#include "foundation/errors/current_error.h"
#include "foundation/files/file_errors.h"

namespace tsdb {

Status TLVStream::Close() {
  stream_.reset();
  return kOk;
}

Status TLVStream::ReadBytes(MutableByteSpan buffer, std::size_t& bytesRead) {
  bytesRead = 0;
  if (!stream_) return CKSetError(CKError::kInvalidFile);
  ULONG read = 0;
  const HRESULT result = stream_->Read(buffer.data(), static_cast<ULONG>(buffer.size()), &read);
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));
  bytesRead = read;
  // IStream::Read can succeed with fewer bytes at the end of the stream, so the count is checked
  // as well as the result.
  return read == buffer.size() ? kOk : CKSetError(CKError::kEndOfFile);
}

Status TLVStream::SeekBytes(SeekOrigin origin, FileOffset offset, FileOffset& position) {
  if (!stream_) return CKSetError(CKError::kInvalidFile);
  ULARGE_INTEGER reached{};
  // The cast relies on SeekOrigin having the values of STREAM_SEEK_SET and STREAM_SEEK_CUR.
  const HRESULT result = stream_->Seek({offset}, static_cast<DWORD>(origin), &reached);
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));
  position = static_cast<FileOffset>(reached.QuadPart);
  return kOk;
}

Status TLVStream::WriteBytes(ByteSpan bytes) {
  if (!stream_) return CKSetError(CKError::kInvalidFile);
  ULONG written = 0;
  const HRESULT result = stream_->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));
  // A write that succeeds but stops short is taken as a full disk.
  return written == bytes.size() ? kOk : CKSetError(CKError::kDiskFull);
}

}  // namespace tsdb

/*
 * Turns the platform file's exceptions and closed state into statuses. The operations of
 * CKFileImpl fetch the file through GetFileImpl and run it inside OnOpenFile, which refuses a
 * closed file before the operation starts. The two queries go through Measure instead, which
 * records no error and answers kNoFileOffset.
 */
#include "foundation/files/file_base.h"

#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

template <typename Operation>
Status OnOpenFile(const CAbstractFile& file, Operation operation) {
  if (!file.IsOpen()) return CKSetError(CKError::kInvalidFile);
  return CKGuard([&] {
    operation();
    return kOk;
  });
}

FileOffset Measure(const CAbstractFile& file, std::uint64_t (CAbstractFile::*measure)() const) {
  try {
    return file.IsOpen() ? static_cast<FileOffset>((file.*measure)()) : kNoFileOffset;
  } catch (const std::exception&) {
    return kNoFileOffset;
  }
}

}  // namespace

Status CKFileBase::ReadExactly(MutableByteSpan buffer) {
  std::size_t bytesRead = 0;
  if (const Status status = Read(buffer, bytesRead)) return status;
  // A short read counts as success in Read, so the count decides here: with 5 bytes left and a
  // buffer of 8, Read answers kOk and this answers kEndOfFile, with the 5 bytes already in the
  // buffer.
  return bytesRead == buffer.size() ? kOk : CKSetError(CKError::kEndOfFile);
}

Status CKFileBase::SeekTo(FileOffset position) {
  // Seek takes the offset by value, so the local parameter can also receive the position reached.
  return Seek(position, SeekOrigin::kBegin, position);
}

Status CKFileBase::Duplicate(std::unique_ptr<CKFileBase>& copy, UINT /*openFlags*/) {
  copy.reset();
  return CKError::kNotSupported;
}

Status CKFileImpl::Read(MutableByteSpan buffer, std::size_t& bytesRead) {
  bytesRead = 0;
  CAbstractFile& file = GetFileImpl();
  const Status status =
      OnOpenFile(file, [&] { bytesRead = file.Read(buffer.data(), buffer.size()); });
  // An empty buffer asks for nothing and succeeds with 0 bytes; the status is tested first so that
  // a failed read keeps its own error.
  if (status == kOk && bytesRead == 0 && !buffer.empty()) return CKSetError(CKError::kEndOfFile);
  return status;
}

Status CKFileImpl::Write(ByteSpan bytes) {
  CAbstractFile& file = GetFileImpl();
  return OnOpenFile(file, [&] { file.Write(bytes.data(), bytes.size()); });
}

Status CKFileImpl::Close() {
  CAbstractFile& file = GetFileImpl();
  // Closing twice is no error, whereas OnOpenFile alone would answer kInvalidFile.
  return file.IsOpen() ? OnOpenFile(file, [&] { file.Close(); }) : kOk;
}

Status CKFileImpl::Seek(FileOffset offset, SeekOrigin origin, FileOffset& position) {
  CAbstractFile& file = GetFileImpl();
  return OnOpenFile(file, [&] { position = static_cast<FileOffset>(file.Seek(offset, origin)); });
}

FileOffset CKFileImpl::GetPosition() const {
  return Measure(GetFileImpl(), &CAbstractFile::GetPosition);
}

FileOffset CKFileImpl::GetLength() const {
  return Measure(GetFileImpl(), &CAbstractFile::GetLength);
}

Status CKFileImpl::SetLength(FileOffset length) {
  CAbstractFile& file = GetFileImpl();
  return OnOpenFile(file, [&] { file.SetLength(static_cast<std::uint64_t>(length)); });
}

CKFileRef::CKFileRef(CKFileBase& file, bool duplicate) : original_(file) {
  // The status can be ignored: a failure leaves copy_ null, and the reference then uses the
  // original, which must outlive it.
  if (duplicate) file.Duplicate(copy_, 0);
}

}  // namespace tsdb

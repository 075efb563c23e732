#include "platform/classlib/ole_stream_file.h"

#include <utility>

#include "platform/com/hresult.h"
#include "platform/com/storage.h"

namespace tsdb {
namespace {

void Check(HRESULT result) {
  if (result == STG_E_INSUFFICIENTMEMORY || result == E_OUTOFMEMORY) throw CMemoryException();
  if (FAILED(result)) throw CFileException::FromStorageError(result);
}

ULONG TransferSize(size_t count) {
  if (count != static_cast<ULONG>(count)) throw CInvalidArgException();
  return static_cast<ULONG>(count);
}

uint64_t MovePointer(IStream& stream, int64_t offset, SeekOrigin origin) {
  ULARGE_INTEGER position{};
  Check(stream.Seek({offset}, static_cast<DWORD>(origin), &position));
  return position.QuadPart;
}

}  // namespace

COleStreamFile::~COleStreamFile() { COleStreamFile::Abort(); }

bool COleStreamFile::OpenStream(IStorage& storage, const char16_t* name, DWORD mode,
                                CFileException* error) {
  Abort();
  IStream* stream = nullptr;
  const HRESULT result = storage.OpenStream(name, nullptr, mode, 0, &stream);
  return Adopt(result, stream, error);
}

bool COleStreamFile::CreateStream(IStorage& storage, const char16_t* name, DWORD mode,
                                  CFileException* error) {
  Abort();
  IStream* stream = nullptr;
  const HRESULT result = storage.CreateStream(name, mode, 0, 0, &stream);
  return Adopt(result, stream, error);
}

bool COleStreamFile::Adopt(HRESULT result, IStream* stream, CFileException* error) {
  if (SUCCEEDED(result)) stream_ = stream;
  if (!stream_ && error) *error = CFileException::FromStorageError(result);
  return IsOpen();
}

void COleStreamFile::Attach(IStream& stream) {
  stream.AddRef();
  Abort();
  stream_ = &stream;
}

size_t COleStreamFile::Read(void* buffer, size_t count) {
  ULONG read = 0;
  Check(OpenedStream().Read(buffer, TransferSize(count), &read));
  return read;
}

void COleStreamFile::Write(const void* buffer, size_t count) {
  ULONG written = 0;
  Check(OpenedStream().Write(buffer, TransferSize(count), &written));
  if (written < count) throw CFileException(CFileException::kDiskFull);
}

uint64_t COleStreamFile::Seek(int64_t offset, SeekOrigin origin) {
  return MovePointer(OpenedStream(), offset, origin);
}

uint64_t COleStreamFile::GetPosition() const {
  return MovePointer(OpenedStream(), 0, SeekOrigin::kCurrent);
}

uint64_t COleStreamFile::GetLength() const {
  STATSTG status{};
  Check(OpenedStream().Stat(&status, STATFLAG_NONAME));
  return status.cbSize.QuadPart;
}

void COleStreamFile::SetLength(uint64_t length) { Check(OpenedStream().SetSize({length})); }

// A stream is written directly, so there is nothing to commit.
void COleStreamFile::Close() { Abort(); }

void COleStreamFile::Abort() noexcept {
  if (stream_) std::exchange(stream_, nullptr)->Release();
}

IStream& COleStreamFile::OpenedStream() const {
  if (!stream_) throw CFileException(CFileException::kInvalidFile);
  return *stream_;
}

}  // namespace tsdb

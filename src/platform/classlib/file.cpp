#include "platform/classlib/file.h"

#include <algorithm>
#include <utility>

#include "platform/system/files.h"

namespace tsdb {
namespace {

constexpr UINT kAccessMask = 0x03;
constexpr UINT kShareMask = 0x70;

// One call moves at most this much.
constexpr size_t kLargestTransfer = size_t{1} << 30;

DWORD AccessFor(UINT flags) {
  switch (flags & kAccessMask) {
    case CFile::kModeRead: return GENERIC_READ;
    case CFile::kModeWrite: return GENERIC_WRITE;
    default: return GENERIC_READ | GENERIC_WRITE;
  }
}

DWORD ShareFor(UINT flags) {
  switch (flags & kShareMask) {
    case CFile::kShareDenyWrite: return FILE_SHARE_READ;
    case CFile::kShareDenyRead: return FILE_SHARE_WRITE;
    case CFile::kShareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default: return 0;
  }
}

DWORD DispositionFor(UINT flags) {
  if (flags & CFile::kModeTemporary) return CREATE_NEW;
  if (!(flags & CFile::kModeCreate)) return OPEN_EXISTING;
  return flags & CFile::kModeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

void Check(BOOL succeeded) {
  if (succeeded) return;
  if (GetLastError() == ERROR_NOT_ENOUGH_MEMORY) throw CMemoryException();
  throw CFileException::FromLastError();
}

uint64_t MovePointer(HANDLE handle, int64_t offset, SeekOrigin origin) {
  LONGLONG position = 0;
  Check(SetFilePointerEx(handle, offset, &position, static_cast<DWORD>(origin)));
  return position;
}

}  // namespace

CFile::~CFile() { CFile::Abort(); }

bool CFile::Open(const char16_t* path, UINT flags, CFileException* error) {
  Abort();
  const DWORD attributes =
      flags & kModeTemporary ? FILE_ATTRIBUTE_TEMPORARY : FILE_ATTRIBUTE_NORMAL;
  const HANDLE handle = CreateFileW(path, AccessFor(flags), ShareFor(flags), nullptr,
                                    DispositionFor(flags), attributes, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    if (error) *error = CFileException::FromLastError();
    return false;
  }
  handle_ = handle;
  return true;
}

size_t CFile::Read(void* buffer, size_t count) {
  const HANDLE handle = OpenHandle();
  size_t done = 0;
  while (done < count) {
    const auto wanted = static_cast<DWORD>(std::min(count - done, kLargestTransfer));
    DWORD read = 0;
    Check(ReadFile(handle, static_cast<char*>(buffer) + done, wanted, &read, nullptr));
    done += read;
    if (read < wanted) break;
  }
  return done;
}

void CFile::Write(const void* buffer, size_t count) {
  const HANDLE handle = OpenHandle();
  for (size_t done = 0; done < count;) {
    const auto wanted = static_cast<DWORD>(std::min(count - done, kLargestTransfer));
    DWORD written = 0;
    Check(WriteFile(handle, static_cast<const char*>(buffer) + done, wanted, &written, nullptr));
    if (written < wanted) throw CFileException(CFileException::kDiskFull);
    done += written;
  }
}

uint64_t CFile::Seek(int64_t offset, SeekOrigin origin) {
  return MovePointer(OpenHandle(), offset, origin);
}

uint64_t CFile::GetPosition() const { return MovePointer(OpenHandle(), 0, SeekOrigin::kCurrent); }

uint64_t CFile::GetLength() const {
  LONGLONG length = 0;
  Check(GetFileSizeEx(OpenHandle(), &length));
  return length;
}

void CFile::SetLength(uint64_t length) {
  Seek(static_cast<int64_t>(length), SeekOrigin::kBegin);
  Check(SetEndOfFile(handle_));
}

void CFile::Close() {
  if (handle_) Check(CloseHandle(std::exchange(handle_, nullptr)));
}

void CFile::Abort() noexcept {
  if (handle_) CloseHandle(std::exchange(handle_, nullptr));
}

bool CFile::Exists(const char16_t* path) {
  return path && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void CFile::Remove(const char16_t* path) { Check(DeleteFileW(path)); }
void CFile::Rename(const char16_t* from, const char16_t* to) { Check(MoveFileW(from, to)); }

HANDLE CFile::OpenHandle() const {
  if (!handle_) throw CFileException(CFileException::kInvalidFile);
  return handle_;
}

}  // namespace tsdb

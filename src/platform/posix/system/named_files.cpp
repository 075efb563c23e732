// The calls that act on a file or a folder by its path.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix/system/file_fault.h"
#include "platform/posix/system/paths.h"
#include "platform/posix/system/sharing.h"
#include "platform/posix/system_call.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace tsdb::posix {
namespace {

// Runs `call`, which answers 0 or sets `errno`, on the kernel's name for the path.
template <typename Call>
BOOL OnPath(const char16_t* name, Call call) {
  const HostPath path(TextArgument(name));
  if (path.error()) return Fail(path.error());
  return call(path.c_str()) == 0 || Fail(path.ErrorFor(errno));
}

int UnlinkUnlessInUse(const char* name) {
  // POSIX removes a file even while it is open, so the sharing rule is applied here. EBUSY is the
  // number that stands for a sharing violation in the errno table.
  if (!IsInUse(name)) return unlink(name);
  errno = EBUSY;
  return -1;
}

int RenameWithoutReplacing(const char* from, const char* to) {
  // A plain rename would silently replace the target. EINVAL or ENOSYS means that the flag or the
  // call is not supported, and only then is the two-step way tried.
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;

  // This file system cannot do both in one step.
  if (access(to, F_OK) != 0) return rename(from, to);
  // The one-step way reports an existing target with the same number, so callers need not know
  // which way was taken.
  errno = EEXIST;
  return -1;
}

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

OwnedHandle OpenHandle(const char16_t* name, DWORD access, DWORD share, DWORD disposition) {
  const HANDLE handle = CreateFileW(name, access, share, nullptr, disposition, 0, nullptr);
  // INVALID_HANDLE_VALUE is not null, so the owner would take it for a handle to close.
  return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Reading 0 bytes marks the end and is the only way to succeed. A failed read or write gives
// false.
bool CopyContents(HANDLE source, HANDLE target) {
  char buffer[32 * 1024];
  DWORD count = 0;
  while (ReadFile(source, buffer, sizeof buffer, &count, nullptr)) {
    if (count == 0) return true;
    if (!WriteFile(target, buffer, count, nullptr, nullptr)) break;
  }
  return false;
}

// Removes a copy that must not stay, keeping the reason.
BOOL Withdraw(const char16_t* copy) {
  // Taken first, because the deletion may set an error of its own.
  const auto error = static_cast<LONG>(GetLastError());
  DeleteFileW(copy);
  return Fail(error);
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

BOOL DeleteFileW(const char16_t* path) { return OnPath(path, UnlinkUnlessInUse); }
BOOL RemoveDirectoryW(const char16_t* path) { return OnPath(path, rmdir); }
BOOL SetCurrentDirectoryW(const char16_t* path) { return OnPath(path, chdir); }

BOOL CreateDirectoryW(const char16_t* path, void*) {
  // The process's umask takes its bits away from these permissions.
  return OnPath(path, [](const char* name) { return mkdir(name, 0777); });
}

BOOL CopyFileW(const char16_t* from, const char16_t* to, BOOL failIfExists) {
  // Opened before the target, so that a source that cannot be read leaves an existing target as it
  // was.
  const OwnedHandle source =
      OpenHandle(from, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (!source) return false;

  // Being exclusive, this fails for the source itself before it empties anything.
  OwnedHandle target = OpenHandle(to, GENERIC_WRITE, 0, failIfExists ? CREATE_NEW : CREATE_ALWAYS);
  if (!target) return false;
  if (CopyContents(source.get(), target.get())) return true;
  // DeleteFileW refuses a file that is in use, so the handle has to be closed before the copy is
  // withdrawn.
  target.reset();
  return Withdraw(to);
}

BOOL MoveFileW(const char16_t* from, const char16_t* to) {
  // This also turns down a name that HostPath cannot take, which is why source.error() needs no
  // check below.
  if (GetFileAttributesW(from) == INVALID_FILE_ATTRIBUTES) return false;
  const HostPath source(from);
  const HostPath target(TextArgument(to));
  if (target.error()) return Fail(target.error());
  if (FileFaultIsDue()) return Fail(ERROR_IO_DEVICE);
  if (IsInUse(source.c_str())) return Fail(ERROR_SHARING_VIOLATION);

  // Moving a file onto itself succeeds. Without this line the rename would report that the target
  // exists.
  if (source.view() == target.view()) return true;
  if (RenameWithoutReplacing(source.c_str(), target.c_str()) == 0) return true;
  if (errno != EXDEV) return Fail(target.ErrorFor(errno));
  // EXDEV means that the target lies on another file system, which a rename cannot reach, so the
  // file is copied and the source deleted. If the source cannot be deleted the copy goes again, so
  // that the file does not end up in both places.
  return CopyFileW(from, to, true) && (DeleteFileW(from) || Withdraw(to));
}

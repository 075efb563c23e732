// Opening a file, and the calls on its handle.

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/posix/system/descriptor.h"
#include "platform/posix/system/file_fault.h"
#include "platform/posix/system/kernel_object.h"
#include "platform/posix/system/paths.h"
#include "platform/posix/system/sharing.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/files.h"

namespace tsdb::posix {
namespace {

// The rights asked for at opening stay in `access` because the descriptor may allow more: a file
// opened with GENERIC_WRITE alone still has an O_RDWR descriptor. DescriptorFor holds later calls
// to these rights.
struct File : KernelObject {
  Descriptor descriptor;
  DWORD access = 0;
};

struct OpenRequest {
  DWORD access;
  DWORD share;
  DWORD disposition;
  bool isPrivate;
};

// The backslash is added before comparing, so that with a temporary folder Z:\tmp the path
// Z:\tmp2\a does not match. Files in deeper folders do.
bool IsInTemporaryFolder(std::u16string_view path) {
  WidePath folder = TemporaryFolder();
  folder += u'\\';
  return SameName(FullPath(path).view().substr(0, folder.size()), folder.view());
}

// Old contents are given up last: open, check what was opened, claim the sharing, then empty the
// file. `file` takes the descriptor early, so after a later failure it belongs to the caller's
// File.
LONG Open(File& file, const HostPath& path, const OpenRequest& request) {
  // Even a file for writing is opened readable, which its share marks need. A pipe must not block.
  const bool writes = request.access & GENERIC_WRITE || request.disposition == CREATE_ALWAYS;
  int flags = (writes ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (request.disposition != OPEN_EXISTING) flags |= O_CREAT;
  if (request.disposition == CREATE_NEW) flags |= O_EXCL;
  // O_NOFOLLOW concerns the last part of the path alone: a symbolic link there makes the opening
  // fail, while links among the folders are still followed.
  if (request.isPrivate) flags |= O_NOFOLLOW;

  const int descriptor = open(path.c_str(), flags, request.isPrivate ? 0600 : 0666);
  if (descriptor < 0) return errno == EEXIST ? ERROR_FILE_EXISTS : path.ErrorFor(errno);
  file.descriptor = Descriptor(descriptor);
  file.access = request.access;

  // A private file is never one that another user put in its place.
  struct stat status;
  // fstat asks about the descriptor and not the name, so the answer concerns the very file that
  // was opened, even if the name has moved to another since. Folders, pipes and devices are
  // refused here.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      (request.isPrivate && status.st_uid != geteuid())) {
    return ERROR_ACCESS_DENIED;
  }
  if (!ClaimSharing(descriptor, request.access, request.share)) return ERROR_SHARING_VIOLATION;
  // With O_TRUNC the contents would be gone before the sharing was checked, even for a caller who
  // is then refused. OPEN_ALWAYS keeps the contents.
  if (request.disposition == CREATE_ALWAYS && status.st_size > 0 && ftruncate(descriptor, 0) != 0) {
    return ErrorFromErrno(errno);
  }
  return ERROR_SUCCESS;
}

// The descriptor for an operation that needs `access`; -1, with the reason recorded, if it is
// refused.
int DescriptorFor(HANDLE handle, DWORD access) {
  const File* file = FromHandle<File>(handle);
  if (!file) return Fail(ERROR_INVALID_HANDLE, -1);
  // All the bits of `access` must have been granted. Callers that pass 0 need no right, and they
  // skip the fault check below as well.
  if ((file->access & access) != access) return Fail(ERROR_ACCESS_DENIED, -1);
  if (access != 0 && FileFaultIsDue()) return Fail(ERROR_IO_DEVICE, -1);
  return file->descriptor.get();
}

// Repeats `step`, a read or a write from a given offset, until all is moved or the file ends.
template <typename Step>
BOOL Transfer(int descriptor, DWORD count, DWORD* moved, Step step) {
  DWORD ignored;
  DWORD& done = moved ? *moved : ignored;
  done = 0;
  // DescriptorFor has already recorded the reason, so nothing more is recorded here. The count has
  // been set to 0 by now, so the caller sees no stale number.
  if (descriptor < 0) return false;
  while (done < count) {
    // One call may move less than was asked. With a count of 100 and a first result of 60, the
    // next step starts at offset 60 and asks for 40.
    const ssize_t result = step(done);
    // Reaching the end is a success with a smaller count. A caller that needs all its bytes must
    // compare `moved` with `count`.
    if (result == 0) break;
    if (result > 0) done += static_cast<DWORD>(result);
    // An interrupted call moved nothing and is repeated. After another error `moved` still tells
    // how much went through before it.
    if (result < 0 && errno != EINTR) return Fail(ErrorFromErrno(errno));
  }
  return true;
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

HANDLE CreateFileW(const char16_t* name, DWORD access, DWORD share, void*, DWORD disposition,
                   DWORD attributes, HANDLE) {
  if (disposition < CREATE_NEW || disposition > OPEN_ALWAYS) {
    return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  }
  const HostPath path(TextArgument(name));
  if (path.error()) return Fail(path.error(), INVALID_HANDLE_VALUE);
  if (FileFaultIsDue()) return Fail(ERROR_IO_DEVICE, INVALID_HANDLE_VALUE);

  // Opening an existing file creates nothing, so it is never private. An empty name has already
  // left through the path error above.
  const bool isPrivate = disposition != OPEN_EXISTING &&
                         (attributes & FILE_ATTRIBUTE_TEMPORARY || IsInTemporaryFolder(name));
  return OrOutOfMemory(INVALID_HANDLE_VALUE, [&] {
    auto file = std::make_unique<File>();
    // Until ToHandle takes it over, the File belongs to the unique_ptr, which destroys it if Open
    // fails.
    const LONG error = Open(*file, path, {access, share, disposition, isPrivate});
    return error ? Fail(error, INVALID_HANDLE_VALUE) : ToHandle(file.release());
  });
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* moved, void*) {
  const int descriptor = DescriptorFor(file, GENERIC_READ);
  return Transfer(descriptor, count, moved, [&](DWORD done) {
    return read(descriptor, static_cast<char*>(buffer) + done, count - done);
  });
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* moved, void*) {
  const int descriptor = DescriptorFor(file, GENERIC_WRITE);
  return Transfer(descriptor, count, moved, [&](DWORD done) {
    return write(descriptor, static_cast<const char*>(buffer) + done, count - done);
  });
}

BOOL SetFilePointerEx(HANDLE file, LONGLONG distance, LONGLONG* position, DWORD origin) {
  constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const int descriptor = DescriptorFor(file, 0);
  if (descriptor < 0) return false;
  // `origin` is an index into the table: 0, 1 and 2 count from the start, the current position and
  // the end.
  if (origin >= std::size(kOrigins)) return Fail(ERROR_INVALID_PARAMETER);

  const off_t reached = lseek(descriptor, distance, kOrigins[origin]);
  // Going back 20 bytes from the end of a 10-byte file fails in lseek and is reported as
  // ERROR_NEGATIVE_SEEK.
  if (reached < 0) return Fail(distance < 0 ? ERROR_NEGATIVE_SEEK : ErrorFromErrno(errno));
  if (position) *position = reached;
  return true;
}

BOOL GetFileSizeEx(HANDLE file, LONGLONG* size) {
  const int descriptor = DescriptorFor(file, 0);
  if (descriptor < 0) return false;

  struct stat status;
  if (fstat(descriptor, &status) != 0) return Fail(ErrorFromErrno(errno));
  *size = status.st_size;
  return true;
}

BOOL SetEndOfFile(HANDLE file) {
  const int descriptor = DescriptorFor(file, GENERIC_WRITE);
  if (descriptor < 0) return false;
  // The current position becomes the length and does not move itself. At position 5 a 12-byte file
  // is cut to 5 bytes; at position 20 it grows, and the gap reads as zeros.
  return ftruncate(descriptor, lseek(descriptor, 0, SEEK_CUR)) == 0 || Fail(ErrorFromErrno(errno));
}

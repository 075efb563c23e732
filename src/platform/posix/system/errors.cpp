/*
 * Keeps a last error for each thread and translates errno values into Windows errors by table.
 */
#include "platform/system/errors.h"

#include <cerrno>

#include "platform/posix/system_call.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

// Several numbers may share an error, as EACCES and EPERM do. The search takes the first row that
// fits, so a second row for the same number would have no effect.
constexpr struct {
  int number;
  LONG error;
} kErrnoErrors[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {ELOOP, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_WRITE_PROTECT},
    {EBUSY, ERROR_SHARING_VIOLATION},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {EFBIG, ERROR_DISK_FULL},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {EIO, ERROR_IO_DEVICE},
};

}  // namespace

// A number without a row becomes ERROR_GEN_FAILURE. That includes 0, so ask only after a call has
// failed.
LONG tsdb::posix::ErrorFromErrno(int number) {
  for (const auto& row : kErrnoErrors) {
    if (row.number == number) return row.error;
  }
  return ERROR_GEN_FAILURE;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }

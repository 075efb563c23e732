#include "platform/classlib/exceptions.h"

#include <span>

#include "platform/com/hresult.h"
#include "platform/system/errors.h"

namespace tsdb {
namespace {

using enum CFileException::Cause;

struct CauseRow {
  LONG error;
  CFileException::Cause cause;
};

constexpr CauseRow kSystemCauses[] = {
    {ERROR_FILE_NOT_FOUND, kFileNotFound},
    {ERROR_NO_MORE_FILES, kFileNotFound},
    {ERROR_INVALID_HANDLE, kInvalidFile},
    {ERROR_PATH_NOT_FOUND, kBadPath},
    {ERROR_INVALID_DRIVE, kBadPath},
    {ERROR_BAD_NETPATH, kBadPath},
    {ERROR_INVALID_NAME, kBadPath},
    {ERROR_FILENAME_EXCED_RANGE, kBadPath},
    {ERROR_TOO_MANY_OPEN_FILES, kTooManyOpenFiles},
    {ERROR_ACCESS_DENIED, kAccessDenied},
    {ERROR_WRITE_PROTECT, kAccessDenied},
    {ERROR_FILE_EXISTS, kAccessDenied},
    {ERROR_ALREADY_EXISTS, kAccessDenied},
    {ERROR_DIR_NOT_EMPTY, kRemoveCurrentDir},
    {ERROR_NEGATIVE_SEEK, kBadSeek},
    {ERROR_NOT_READY, kHardIO},
    {ERROR_IO_DEVICE, kHardIO},
    {ERROR_SHARING_VIOLATION, kSharingViolation},
    {ERROR_LOCK_VIOLATION, kLockViolation},
    {ERROR_DISK_FULL, kDiskFull},
    {ERROR_HANDLE_DISK_FULL, kDiskFull},
    {ERROR_HANDLE_EOF, kEndOfFile},
};

constexpr CauseRow kStorageCauses[] = {
    {STG_E_FILENOTFOUND, kFileNotFound},
    {STG_E_PATHNOTFOUND, kBadPath},
    {STG_E_INVALIDNAME, kBadPath},
    {STG_E_TOOMANYOPENFILES, kTooManyOpenFiles},
    {STG_E_ACCESSDENIED, kAccessDenied},
    {STG_E_DISKISWRITEPROTECTED, kAccessDenied},
    {STG_E_FILEALREADYEXISTS, kAccessDenied},
    {STG_E_INVALIDHANDLE, kInvalidFile},
    {STG_E_SEEKERROR, kBadSeek},
    {STG_E_READFAULT, kHardIO},
    {STG_E_WRITEFAULT, kHardIO},
    {STG_E_SHAREVIOLATION, kSharingViolation},
    {STG_E_SHAREREQUIRED, kSharingViolation},
    {STG_E_LOCKVIOLATION, kLockViolation},
    {STG_E_MEDIUMFULL, kDiskFull},
};

CFileException Classify(std::span<const CauseRow> rows, LONG error) {
  for (const CauseRow& row : rows) {
    if (row.error == error) return CFileException(row.cause, error);
  }
  return CFileException(kGeneric, error);
}

}  // namespace

CFileException CFileException::FromLastError() {
  return Classify(kSystemCauses, static_cast<LONG>(GetLastError()));
}

CFileException CFileException::FromStorageError(HRESULT result) {
  return Classify(kStorageCauses, result);
}

}  // namespace tsdb

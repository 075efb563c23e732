/*
 * Translates the results of storages and streams into the library's statuses by searching a table
 * from top to bottom. Several results may share one status, so the translation cannot be reversed.
 */
#include "foundation/files/file_errors.h"

#include "platform/com/hresult.h"

namespace tsdb {
namespace {

// Win32 error codes wrapped as HRESULTs: 0x8007 marks the Win32 facility, and the low half holds
// the code, here 15 and below 21.
constexpr HRESULT kInvalidDrive = MakeHResult(0x8007000F);
constexpr HRESULT kDriveNotReady = MakeHResult(0x80070015);

constexpr struct {
  HRESULT result;
  Status status;
} kStorageErrors[] = {
    {S_OK, kOk},
    {STG_S_CONVERTED, kOk},
    {STG_E_FILENOTFOUND, CKError::kFileNotFound},
    {STG_E_PATHNOTFOUND, CKError::kBadPath},
    {kInvalidDrive, CKError::kBadPath},
    {kDriveNotReady, CKError::kBadPath},
    {STG_E_TOOMANYOPENFILES, CKError::kTooManyOpenFiles},
    {STG_E_ACCESSDENIED, CKError::kAccessDenied},
    {STG_E_DISKISWRITEPROTECTED, CKError::kAccessDenied},
    {STG_E_INUSE, CKError::kAccessDenied},
    {STG_E_INVALIDHANDLE, CKError::kInvalidFile},
    {STG_E_INVALIDPOINTER, CKError::kInvalidFile},
    {STG_E_INVALIDHEADER, CKError::kInvalidFile},
    {STG_E_INVALIDNAME, CKError::kInvalidFile},
    {STG_E_INSUFFICIENTMEMORY, CKError::kOutOfMemory},
    {STG_E_NOMOREFILES, CKError::kNoMoreFiles},
    {STG_E_SHAREVIOLATION, CKError::kSharingViolation},
    {STG_E_SHAREREQUIRED, CKError::kSharingViolation},
    {STG_E_LOCKVIOLATION, CKError::kLockViolation},
    {STG_E_FILEALREADYEXISTS, CKError::kNoTemporaryFile},
    {STG_E_MEDIUMFULL, CKError::kDiskFull},
    {STG_E_UNIMPLEMENTEDFUNCTION, CKError::kNotSupported},
};

}  // namespace

Status CKFileErrorFromStorageError(HRESULT result) {
  for (const auto& row : kStorageErrors) {
    // Compares the exact value, not the sign, so a success code becomes kOk only if it has a row;
    // a result without one becomes kFileError.
    if (row.result == result) return row.status;
  }
  return CKError::kFileError;
}

}  // namespace tsdb

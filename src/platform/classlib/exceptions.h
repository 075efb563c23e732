// The exceptions of the class library. They are thrown by value and own no memory.
#pragma once

#include <exception>
#include <new>

#include "platform/types.h"

namespace tsdb {

// Running out of memory is one exception, whoever notices it.
using CMemoryException = std::bad_alloc;

// The base of all the other kinds.
class CException : public std::exception {};

class CResourceException : public CException {
 public:
  const char* what() const noexcept override { return "a system resource is not available"; }
};

class CNotSupportedException : public CException {
 public:
  const char* what() const noexcept override { return "the operation is not supported"; }
};

class CInvalidArgException : public CException {
 public:
  const char* what() const noexcept override { return "an argument is not valid"; }
};

class CFileException : public CException {
 public:
  // Status codes are counted from these numbers.
  enum Cause : int {
    kNone = 0,
    kGeneric = 1,
    kFileNotFound = 2,
    kBadPath = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidFile = 6,
    kRemoveCurrentDir = 7,
    kDirectoryFull = 8,
    kBadSeek = 9,
    kHardIO = 10,
    kSharingViolation = 11,
    kLockViolation = 12,
    kDiskFull = 13,
    kEndOfFile = 14,
  };
  static constexpr LONG kNoOsError = -1;

  explicit CFileException(int cause = kNone, LONG osError = kNoOsError)
      : cause_(static_cast<Cause>(cause)), osError_(osError) {}

  // The exception for what GetLastError answers, and for the failure of a storage or stream.
  static CFileException FromLastError();
  static CFileException FromStorageError(HRESULT result);

  Cause cause() const { return cause_; }
  LONG osError() const { return osError_; }
  const char* what() const noexcept override { return "a file operation failed"; }

 private:
  Cause cause_;
  LONG osError_;
};

class CArchiveException : public CException {
 public:
  // Status codes are counted from these numbers.
  enum Cause : int {
    kNone = 0,
    kGeneric = 1,
    kReadOnly = 2,
    kEndOfFile = 3,
    kWriteOnly = 4,
    kBadIndex = 5,
    kBadClass = 6,
    kBadSchema = 7,
  };

  explicit CArchiveException(int cause) : cause_(static_cast<Cause>(cause)) {}

  Cause cause() const { return cause_; }
  const char* what() const noexcept override { return "an archive operation failed"; }

 private:
  Cause cause_;
};

class COleException : public CException {
 public:
  explicit COleException(SCODE scode) : scode_(scode) {}

  SCODE scode() const { return scode_; }
  const char* what() const noexcept override { return "an OLE call failed"; }

 private:
  SCODE scode_;
};

}  // namespace tsdb

// Unbuffered files. Unless it says otherwise, an operation that fails throws CFileException.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/classlib/exceptions.h"
#include "platform/classlib/object.h"
#include "platform/types.h"

namespace tsdb {

enum class SeekOrigin : DWORD { kBegin = 0, kCurrent = 1, kEnd = 2 };

// What a disk file and a stream of a storage have in common.
class CAbstractFile : public CObject {
 public:
  TSDB_RUNTIME_CLASS(CAbstractFile, CObject);

  CAbstractFile() = default;
  CAbstractFile(const CAbstractFile&) = delete;
  CAbstractFile& operator=(const CAbstractFile&) = delete;

  virtual bool IsOpen() const = 0;

  // Answers the bytes read, which are fewer than `count` only at the end.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual void Write(const void* buffer, size_t count) = 0;

  // Answers the new position.
  virtual uint64_t Seek(int64_t offset, SeekOrigin origin) = 0;
  virtual uint64_t GetPosition() const = 0;
  virtual uint64_t GetLength() const = 0;
  virtual void SetLength(uint64_t length) = 0;

  // Both leave the file closed, and do nothing when it is. Abort never throws.
  virtual void Close() = 0;
  virtual void Abort() noexcept = 0;

  void SeekToBegin() { Seek(0, SeekOrigin::kBegin); }
  uint64_t SeekToEnd() { return Seek(0, SeekOrigin::kEnd); }
};

// A disk file. The destructor closes it.
class CFile : public CAbstractFile {
 public:
  TSDB_RUNTIME_CLASS(CFile, CAbstractFile);

  // Open flags: one access mode, one share mode (none: exclusive) and any of the rest.
  static constexpr UINT kModeRead = 0x0000;
  static constexpr UINT kModeWrite = 0x0001;
  static constexpr UINT kModeReadWrite = 0x0002;
  static constexpr UINT kShareExclusive = 0x0010;
  static constexpr UINT kShareDenyWrite = 0x0020;
  static constexpr UINT kShareDenyRead = 0x0030;
  static constexpr UINT kShareDenyNone = 0x0040;
  static constexpr UINT kModeCreate = 0x1000;      // make the file, or empty it
  static constexpr UINT kModeNoTruncate = 0x2000;  // with kModeCreate: keep what it holds
  // Make a file for its owner only; fails with ERROR_FILE_EXISTS when the name is taken.
  static constexpr UINT kModeTemporary = 0x0100'0000;

  CFile() = default;
  ~CFile() override;

  // Closes what was open before. Does not throw: on failure it answers false and fills `error`.
  bool Open(const char16_t* path, UINT flags, CFileException* error = nullptr);

  bool IsOpen() const override { return handle_ != nullptr; }
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  uint64_t Seek(int64_t offset, SeekOrigin origin) override;
  uint64_t GetPosition() const override;
  uint64_t GetLength() const override;

  // Leaves the position at the new end.
  void SetLength(uint64_t length) override;
  void Close() override;
  void Abort() noexcept override;

  // Whether a file or folder has this path. Does not throw.
  static bool Exists(const char16_t* path);
  static void Remove(const char16_t* path);
  static void Rename(const char16_t* from, const char16_t* to);

 private:
  HANDLE OpenHandle() const;

  HANDLE handle_ = nullptr;
};

}  // namespace tsdb

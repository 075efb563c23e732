// Files whose operations answer a status and never throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"
#include "foundation/objects/object.h"
#include "platform/classlib/file.h"

namespace tsdb {

using FileOffset = std::int64_t;
inline constexpr FileOffset kNoFileOffset = -1;

// A failure is recorded as the thread's current error; a file that is not open is kInvalidFile.
class CKFileBase : public CKObject {
 public:
  CKFileBase() = default;
  CKFileBase(const CKFileBase&) = delete;
  CKFileBase& operator=(const CKFileBase&) = delete;

  // Fewer bytes than the buffer holds are a success; none at all are kEndOfFile.
  virtual Status Read(MutableByteSpan buffer, std::size_t& bytesRead) = 0;
  // Fills the buffer or fails; kEndOfFile when the file ends first.
  Status ReadExactly(MutableByteSpan buffer);
  virtual Status Write(ByteSpan bytes) = 0;

  virtual Status Close() = 0;
  virtual void Abort() = 0;

  virtual Status Seek(FileOffset offset, SeekOrigin origin, FileOffset& position) = 0;
  Status SeekTo(FileOffset position);
  Status SeekToBegin() { return SeekTo(0); }
  Status SeekToEnd(FileOffset& length) { return Seek(0, SeekOrigin::kEnd, length); }

  // kNoFileOffset when the file is not open or cannot tell.
  virtual FileOffset GetPosition() const = 0;
  virtual FileOffset GetLength() const = 0;
  virtual Status SetLength(FileOffset length) = 0;

  // A second file on the same bytes. `copy` is null after a failure.
  virtual Status Duplicate(std::unique_ptr<CKFileBase>& copy, UINT openFlags);

  // No operation locks by itself: callers bracket the sequences that must not interleave.
  virtual void Lock() = 0;
  virtual void Unlock() = 0;

  // The platform's file behind this one, if there is one.
  virtual CAbstractFile* GetFile() { return nullptr; }
};

// The operations above, on a file of the platform.
class CKFileImpl : public CKFileBase {
 public:
  bool IsOpen() const { return GetFileImpl().IsOpen(); }

  Status Read(MutableByteSpan buffer, std::size_t& bytesRead) override;
  Status Write(ByteSpan bytes) override;
  Status Close() override;
  void Abort() override { GetFileImpl().Abort(); }
  Status Seek(FileOffset offset, SeekOrigin origin, FileOffset& position) override;
  FileOffset GetPosition() const override;
  FileOffset GetLength() const override;
  Status SetLength(FileOffset length) override;
  void Lock() override { lock_.lock(); }
  void Unlock() override { lock_.unlock(); }
  CAbstractFile* GetFile() override { return &GetFileImpl(); }

 protected:
  virtual CAbstractFile& GetFileImpl() = 0;
  virtual const CAbstractFile& GetFileImpl() const = 0;

 private:
  std::recursive_mutex lock_;
};

// A file to work with: a duplicate of its own where one is wanted and can be made, else the
// original, borrowed.
class CKFileRef {
 public:
  CKFileRef(CKFileBase& file, bool duplicate);

  CKFileBase& operator*() const { return copy_ ? *copy_ : original_; }
  CKFileBase* operator->() const { return &**this; }
  bool IsOwner() const { return copy_ != nullptr; }

 private:
  CKFileBase& original_;
  std::unique_ptr<CKFileBase> copy_;
};

}  // namespace tsdb

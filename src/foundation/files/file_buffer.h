// A buffer in front of any file.
#pragma once

#include <memory>

#include "foundation/files/file_base.h"

namespace tsdb {

// Keeps one window of a borrowed file in memory. Flushing never changes the position. Without a
// buffer every operation goes straight to the file.
class CKFileBuffer final : public CKFileBase {
 public:
  static constexpr std::size_t kDefaultSize = 0xFC00;

  ~CKFileBuffer() override { Flush(); }

  // Flushes, and goes on at the new file's position with a buffer of the present size, or of the
  // default size. Null lets go of file and buffer.
  Status SetFile(CKFileBase* file);
  Status SetBufferSize(std::size_t size);

  Status Flush();
  // Flushes, and makes the window start at `offset` and hold as much as it can.
  Status Fill(FileOffset offset);

  // Writes past the buffer, so that a failure shows at once.
  Status WriteThrough(ByteSpan bytes);

  // Copies `count` bytes from the position on. Where there are fewer, it copies those and answers
  // kEndOfFile.
  Status CopyTo(CKFileBase& target, FileOffset count);

  Status Read(MutableByteSpan buffer, std::size_t& bytesRead) override;
  Status Write(ByteSpan bytes) override;
  // Both flush and free the buffer; the file stays open.
  Status Close() override { return file_ ? SetBufferSize(0) : kOk; }
  void Abort() override { Close(); }
  // From the end, the offset counts backwards.
  Status Seek(FileOffset offset, SeekOrigin origin, FileOffset& position) override;
  FileOffset GetPosition() const override { return OffsetOf(cursor_); }
  FileOffset GetLength() const override;
  Status SetLength(FileOffset /*length*/) override { return CKError::kNotSupported; }
  void Lock() override;
  void Unlock() override;

 private:
  FileOffset OffsetOf(std::size_t index) const { return start_ + static_cast<FileOffset>(index); }
  bool InWindow(FileOffset offset) const { return offset >= start_ && offset <= OffsetOf(valid_); }
  ByteSpan Unread() const { return {bytes_.get() + cursor_, valid_ - cursor_}; }

  Status Restart(FileOffset offset);
  Status ReadFileAt(FileOffset offset, MutableByteSpan buffer, std::size_t& bytesRead);
  Status WriteFileAt(FileOffset offset, ByteSpan bytes);
  Status ReadLarge(MutableByteSpan& wanted);
  Status CopyChunks(CKFileBase& target, FileOffset count);
  void TakeUnread(MutableByteSpan& wanted);

  CKFileBase* file_ = nullptr;
  std::unique_ptr<std::uint8_t[]> bytes_;
  FileOffset start_ = 0;  // of the window in the file

  // cursor_ <= valid_ <= size_
  std::size_t cursor_ = 0;
  std::size_t valid_ = 0;
  std::size_t size_ = 0;
  bool dirty_ = false;
};

}  // namespace tsdb

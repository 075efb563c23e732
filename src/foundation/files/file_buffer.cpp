/*
 * Serves reads and writes from one window of the file that starts at start_; the position is
 * start_ plus cursor_, whatever the file's own position is. Reads refill the window through Fill,
 * and writes collect in it until it is full. Changed bytes are written back by Flush, which must
 * succeed before the window moves or is dropped, so Fill and Restart both begin with it. File
 * access goes through ReadFileAt and WriteFileAt, which seek first because read-ahead leaves the
 * file elsewhere.
 */
#include "foundation/files/file_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

// Far enough from the end of the range that no sum of two offsets overflows.
constexpr FileOffset kMaxOffset = std::numeric_limits<FileOffset>::max() / 4;

}  // namespace

Status CKFileBuffer::SetFile(CKFileBase* file) {
  if (const Status status = Restart(0)) return status;
  const std::size_t size = size_ != 0 ? size_ : kDefaultSize;
  file_ = file;
  // With 0 here, SetBufferSize does not seek the new file to the old start_ but takes over the
  // position that the file already has.
  size_ = 0;
  return SetBufferSize(file ? size : 0);
}

Status CKFileBuffer::SetBufferSize(std::size_t size) {
  if (const Status status = Restart(GetPosition())) return status;
  if (file_ && size_ != 0) {
    // Brings the file to the logical position, so that the line below reads that position back,
    // and so that the file stands there once the buffer is gone.
    if (const Status status = file_->SeekTo(start_)) return status;
  }
  if (file_) start_ = std::max<FileOffset>(file_->GetPosition(), 0);

  bytes_.reset(size != 0 ? new (std::nothrow) std::uint8_t[size] : nullptr);
  // Without memory the size becomes 0, and the object goes on unbuffered.
  size_ = bytes_ ? size : 0;
  return size_ == size ? kOk : CKSetError(CKError::kOutOfMemory);
}

Status CKFileBuffer::Flush() {
  if (!dirty_) return kOk;
  if (const Status status = WriteFileAt(start_, {bytes_.get(), valid_})) return status;
  // Cleared only after the write succeeded, so that a later flush tries the same bytes again.
  dirty_ = false;
  return kOk;
}

Status CKFileBuffer::Fill(FileOffset offset) {
  // Bytes already in the window are kept. With start_ 100, valid_ 50 and offset 130, the last 20
  // bytes move to the front and the file is read from 150 on. The flush has to come before the
  // move, as it writes the window at the old start_.
  if (const Status status = InWindow(offset) ? Flush() : Restart(offset)) return status;

  const auto dropped = static_cast<std::size_t>(offset - start_);
  valid_ -= dropped;
  if (valid_ != 0) std::memmove(bytes_.get(), bytes_.get() + dropped, valid_);
  start_ = offset;
  cursor_ = 0;

  std::size_t added = 0;
  const Status status =
      ReadFileAt(OffsetOf(valid_), {bytes_.get() + valid_, size_ - valid_}, added);
  valid_ += added;
  return status;
}

Status CKFileBuffer::Read(MutableByteSpan buffer, std::size_t& bytesRead) {
  MutableByteSpan wanted = buffer;
  // With a buffer of 100, 30 bytes unread and 250 wanted, ReadLarge takes the 30 and reads 200
  // directly; the last 20 come through Fill.
  Status status = wanted.size() > size_ ? ReadLarge(wanted) : kOk;
  if (status == kOk && wanted.size() > Unread().size()) status = Fill(GetPosition());
  if (status == kOk) TakeUnread(wanted);

  // Set after a failure too, since bytes taken before it have already moved the position.
  bytesRead = buffer.size() - wanted.size();
  if (status == kOk && bytesRead == 0 && !buffer.empty()) return CKSetError(CKError::kEndOfFile);
  return status;
}

// Takes what the window holds, then as many whole buffers as are wanted straight from the file.
Status CKFileBuffer::ReadLarge(MutableByteSpan& wanted) {
  TakeUnread(wanted);
  // Puts pending writes into the file before it is read directly, and empties the window, so that
  // moving start_ below moves the position.
  if (const Status status = Restart(GetPosition())) return status;

  const std::size_t direct = wanted.size() - (size_ != 0 ? wanted.size() % size_ : 0);
  std::size_t bytesRead = 0;
  const Status status = ReadFileAt(start_, wanted.first(direct), bytesRead);
  start_ = OffsetOf(bytesRead);
  wanted = wanted.subspan(bytesRead);
  return status;
}

void CKFileBuffer::TakeUnread(MutableByteSpan& wanted) {
  const std::size_t count = std::min(wanted.size(), Unread().size());
  std::copy_n(Unread().begin(), count, wanted.begin());
  cursor_ += count;
  wanted = wanted.subspan(count);
}

Status CKFileBuffer::Write(ByteSpan bytes) {
  if (!file_ || size_ == 0) return WriteThrough(bytes);
  while (!bytes.empty()) {
    // A full window is flushed and restarted behind its end: with a size of 100 and the cursor at
    // 90, 25 bytes are split into 10 here and 15 in the next window.
    if (cursor_ == size_) {
      if (const Status status = Restart(GetPosition())) return status;
    }
    const std::size_t count = std::min(bytes.size(), size_ - cursor_);
    std::copy_n(bytes.begin(), count, bytes_.get() + cursor_);
    cursor_ += count;
    valid_ = std::max(valid_, cursor_);
    dirty_ = true;
    bytes = bytes.subspan(count);
  }
  return kOk;
}

Status CKFileBuffer::WriteThrough(ByteSpan bytes) {
  // Earlier buffered writes reach the file first, and no old copy of the range stays in the
  // window.
  if (const Status status = Restart(GetPosition())) return status;
  if (const Status status = WriteFileAt(start_, bytes)) return status;
  start_ = OffsetOf(bytes.size());
  return kOk;
}

Status CKFileBuffer::Seek(FileOffset offset, SeekOrigin origin, FileOffset& position) {
  const bool fromEnd = origin == SeekOrigin::kEnd;
  const FileOffset base = fromEnd                          ? GetLength()
                          : origin == SeekOrigin::kCurrent ? GetPosition()
                                                           : 0;
  if (!file_ || base == kNoFileOffset) return CKSetError(CKError::kInvalidFile);

  // Clamping keeps the sum in range: the largest possible offset from the beginning becomes
  // kMaxOffset, which the next check rejects with kBadSeek.
  const FileOffset distance = std::clamp(offset, -kMaxOffset, kMaxOffset);
  const FileOffset target = fromEnd ? base - distance : base + distance;
  if (target < 0 || target >= kMaxOffset) return CKSetError(CKError::kBadSeek);

  // Without a buffer the file moves along, because SetBufferSize later takes the position from it.
  if (size_ == 0) {
    if (const Status status = file_->SeekTo(target)) return status;
  }
  // A target inside the window, its end included, only moves the cursor and needs no flush.
  if (!InWindow(target)) {
    if (const Status status = Restart(target)) return status;
  }
  cursor_ = static_cast<std::size_t>(target - start_);
  position = target;
  return kOk;
}

FileOffset CKFileBuffer::GetLength() const {
  const FileOffset length = file_ ? file_->GetLength() : kNoFileOffset;
  // Counts bytes not yet written: a file of 1000 bytes with a window of 30 at 990 has the length
  // 1020.
  return length == kNoFileOffset || valid_ == 0 ? length : std::max(length, OffsetOf(valid_));
}

Status CKFileBuffer::CopyTo(CKFileBase& target, FileOffset count) {
  const auto* other = dynamic_cast<const CKFileBuffer*>(&target);
  if (other && other->file_ == file_ && other->GetPosition() == GetPosition()) return kOk;
  if (size_ != 0) return CopyChunks(target, count);

  // Borrows a buffer for the copy and frees it even after a failure; the copy's own error is
  // answered first.
  if (const Status status = SetBufferSize(kDefaultSize)) return status;
  const Status copied = CopyChunks(target, count);
  const Status freed = SetBufferSize(0);
  return copied != kOk ? copied : freed;
}

Status CKFileBuffer::CopyChunks(CKFileBase& target, FileOffset count) {
  while (count > 0) {
    if (const Status status = Fill(GetPosition())) return status;
    if (valid_ == 0) return CKSetError(CKError::kEndOfFile);

    const FileOffset chunk = std::min(count, static_cast<FileOffset>(valid_));
    const ByteSpan bytes = Unread().first(static_cast<std::size_t>(chunk));
    if (const Status status = target.Write(bytes)) return status;
    // Advanced only after the target took the chunk, so that a failed write leaves the position at
    // the chunk's start.
    cursor_ = bytes.size();
    count -= chunk;
  }
  return kOk;
}

void CKFileBuffer::Lock() {
  if (file_) file_->Lock();
}

void CKFileBuffer::Unlock() {
  if (file_) file_->Unlock();
}

// Flushes, and starts an empty window at `offset`.
Status CKFileBuffer::Restart(FileOffset offset) {
  if (const Status status = Flush()) return status;
  start_ = offset;
  cursor_ = 0;
  valid_ = 0;
  return kOk;
}

// Reading at the end is no failure here, so that it leaves no error record.
Status CKFileBuffer::ReadFileAt(FileOffset offset, MutableByteSpan buffer, std::size_t& bytesRead) {
  if (!file_) return CKSetError(CKError::kInvalidFile);
  // Both early returns leave `bytesRead` untouched, so callers must start it at 0. Where the
  // length is unknown, the read is tried anyway.
  if (buffer.empty()) return kOk;
  const FileOffset length = file_->GetLength();
  if (length != kNoFileOffset && offset >= length) return kOk;

  if (const Status status = file_->SeekTo(offset)) return status;
  return file_->Read(buffer, bytesRead);
}

Status CKFileBuffer::WriteFileAt(FileOffset offset, ByteSpan bytes) {
  if (!file_) return CKSetError(CKError::kInvalidFile);
  if (const Status status = file_->SeekTo(offset)) return status;
  return file_->Write(bytes);
}

}  // namespace tsdb

/*
 * An open is checked against the others by setting read locks on marker bytes and then probing for
 * the opposite marks. ClaimSharing sets and probes one mark at a time, while IsInUse only probes,
 * for all four at once. The locks belong to the open file description, so closing the descriptor
 * that IsInUse opens leaves the locks of others in place.
 */
#include "platform/posix/system/sharing.h"

#include <fcntl.h>

#include <limits>
#include <mutex>

#include "platform/posix/system/descriptor.h"
#include "platform/system/files.h"

namespace tsdb::posix {
namespace {

enum Mark { kReads, kWrites, kDeniesReading, kDeniesWriting, kMarkCount };

flock Range(short type, int firstMark, int count) {
  flock range{};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = std::numeric_limits<off_t>::max() - 2 * kMarkCount + firstMark;
  range.l_len = count;
  return range;
}

bool MarkedByOthers(int descriptor, int firstMark, int count) {
  // The probe asks about a write lock because any read lock of another open would block it. The
  // descriptor's own marks never do.
  flock range = Range(F_WRLCK, firstMark, count);
  return fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

void SetMarks(int descriptor, short type, int firstMark, int count) {
  flock range = Range(type, firstMark, count);
  fcntl(descriptor, F_OFD_SETLK, &range);
}

}  // namespace

bool ClaimSharing(int descriptor, DWORD access, DWORD share) {
  const struct {
    bool applies;
    Mark own;
    Mark conflicting;
  } claims[] = {
      {(access & GENERIC_READ) != 0, kReads, kDeniesReading},
      {(access & GENERIC_WRITE) != 0, kWrites, kDeniesWriting},
      {!(share & FILE_SHARE_READ), kDeniesReading, kReads},
      {!(share & FILE_SHARE_WRITE), kDeniesWriting, kWrites},
  };

  // Marking before looking means that of two rivals at most one wins; within this process the
  // mutex sees to it that one does.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  for (const auto& claim : claims) {
    if (!claim.applies) continue;
    SetMarks(descriptor, F_RDLCK, claim.own, 1);
    if (MarkedByOthers(descriptor, claim.conflicting, 1)) {
      // A reader that denies writing holds kReads and kDeniesWriting. A later writer sets kWrites,
      // finds kDeniesWriting and drops all its marks, so that a refused open blocks nobody.
      SetMarks(descriptor, F_UNLCK, 0, kMarkCount);
      return false;
    }
  }
  return true;
}

bool IsInUse(const char* name) {
  // A file that cannot be opened, which includes a symbolic link, counts as not in use.
  const Descriptor file(open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  return file && MarkedByOthers(file.get(), 0, kMarkCount);
}

}  // namespace tsdb::posix

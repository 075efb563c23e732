/*
 * Turns a caller's path into a full path with backslashes, and that into the name the kernel uses.
 * FullPath settles the prefix, adds the current folder where one applies, and resolves "." and
 * "..". HostPath starts from its result, sends prefixes other than the root drive to folders below
 * the system root, and appends the rest part by part while matching letter case on disk. What it
 * learns about one part decides whether the next is looked up at all. Text goes into fixed
 * buffers, so overflow is checked once the whole name is built.
 */
#include "platform/posix/system/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/files.h"
#include "platform/system/native_path.h"
#include "platform/text/utf8.h"

namespace tsdb::posix {
namespace {

using Text = std::u16string_view;

constexpr Text kRootDrive = u"Z:";
constexpr Text kNetworkMark = u"\\\\";
constexpr Text kForbiddenUnits = u"*?<>|\"";
constexpr size_t kPrefixLength = 2;  // of a drive, and of the network mark

bool IsSeparator(char16_t unit) { return kSeparators.find(unit) != Text::npos; }

// For an empty path `letter` is 0 and fails the range test, so substr(1), which would throw, is
// not reached.
bool HasDrive(Text path) {
  const char16_t letter = path.empty() ? 0 : ToUpper(path[0]);
  return letter >= u'A' && letter <= u'Z' && path.substr(1).starts_with(u':');
}

// Cuts the first part and its separator off `parts`: "a\b" gives "a" and leaves "b". A leading or
// doubled separator gives an empty part, which callers skip. The minimum covers a last part that
// has no separator after it.
Text TakePart(Text& parts) {
  const Text part = parts.substr(0, parts.find_first_of(kSeparators));
  parts.remove_prefix(std::min(part.size() + 1, parts.size()));
  return part;
}

// `path` is a prefix followed by any number of "\part".
void AppendNormalised(WidePath& path, Text parts) {
  // ".." stops at this length. Z:\a becomes Z: and then stays so; \\server shrinks to the single
  // backslash that FullPath put there.
  const size_t rootLength = HasDrive(path.view()) ? kPrefixLength : 1;
  while (!parts.empty()) {
    const Text part = TakePart(parts);
    if (part == u"..") {
      if (path.size() > rootLength) path.Truncate(path.view().rfind(u'\\'));
    } else if (!part.empty() && part != u".") {
      (path += u'\\') += part;
    }
  }
}

void AppendCurrentFolder(WidePath& path) {
  char native[PATH_MAX];
  WidePath folder;
  // A current folder that has lost its name must not pass for the root.
  AppendUtf16(folder, getcwd(native, sizeof native) ? native : "/proc/self/cwd");
  AppendNormalised(path, folder.view());
}

// The dots and blanks that end a file name do not count.
Text WithoutIdleEnd(Text path) {
  const Text name = FilePart(path);
  const size_t last = name.find_last_not_of(u". ");
  // In "log. " the last unit that counts is at 2, so 5 - 2 - 1 = 2 units go. A name made of dots
  // and blanks alone is left whole, or ".." would lose its meaning.
  if (last != Text::npos) path.remove_suffix(name.size() - last - 1);
  return path;
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool Exists(const NarrowPath& name) {
  struct stat status;
  return lstat(name.c_str(), &status) == 0;
}

// The entry of `folder` that is `name` in some letter case; of several, always the same one.
FixedText<char, NAME_MAX> FindInAnyCase(const char* folder, Text name) {
  FixedText<char, NAME_MAX> best;
  const OpenFolder entries(opendir(folder));
  while (const dirent* entry = entries ? readdir(entries.get()) : nullptr) {
    FixedText<char16_t, NAME_MAX> candidate;
    AppendUtf16(candidate, entry->d_name);
    // readdir promises no order, so the lowest name in byte order wins: "Readme" before "readme".
    // A folder that cannot be opened gives an empty result, the same as no match.
    if (SameName(candidate.view(), name) && (best.size() == 0 || entry->d_name < best.view())) {
      best.Truncate(0);
      best += entry->d_name;
    }
  }
  return best;
}

}  // namespace

WidePath FullPath(Text path) {
  WidePath full;
  path = WithoutIdleEnd(path);
  // One backslash is enough: the two leading separators only yield empty parts, and the server's
  // own backslash makes the second.
  if (path.size() > kPrefixLength && IsSeparator(path[0]) && IsSeparator(path[1])) {
    full += u'\\';
  } else if (HasDrive(path)) {
    full += path.substr(0, kPrefixLength);
    path.remove_prefix(kPrefixLength);
  } else {
    full += kRootDrive;
  }

  // Only the root drive has a current folder.
  const bool isRelative = path.empty() || !IsSeparator(path.front());
  // With the current folder /home/x, "a" becomes Z:\home\x\a, but "C:a" becomes C:\a.
  if (isRelative && SameName(full.view(), kRootDrive)) AppendCurrentFolder(full);
  AppendNormalised(full, path);
  // A bare prefix gets its backslash back, as when Z:\a\.. has shrunk to Z:. A backslash that the
  // caller wrote at the end is kept too.
  if (full.size() <= kPrefixLength || (!path.empty() && IsSeparator(path.back()))) full += u'\\';
  return full;
}

WidePath FullPathOfNative(std::string_view native) {
  WidePath path;
  path += kRootDrive;
  AppendUtf16(path, native);
  return FullPath(path.view());
}

HostPath::HostPath(Text path) {
  if (path.empty()) {
    error_ = ERROR_PATH_NOT_FOUND;
    return;
  }

  const WidePath full = FullPath(path);
  const Text prefix = full.view().substr(0, kPrefixLength);
  // C:\Data becomes the system root followed by /drives/c/Data, and \\server\x goes below
  // drives/network/server.
  if (!SameName(prefix, kRootDrive)) {
    const char16_t drive = ToLower(prefix.front());
    AppendParts(SystemRoot().view().substr(kPrefixLength));
    AppendParts(u"drives");
    AppendParts(prefix == kNetworkMark ? Text(u"network") : Text(&drive, 1));
  }
  AppendParts(full.view().substr(kPrefixLength));
  if (name_.size() == 0) name_ += '/';

  if (full.overflowed() || name_.overflowed()) error_ = ERROR_FILENAME_EXCED_RANGE;
  if (path.find_first_of(kForbiddenUnits) != Text::npos) error_ = ERROR_INVALID_NAME;
}

void HostPath::AppendParts(Text parts) {
  while (!parts.empty()) {
    const Text part = TakePart(parts);
    if (part.empty()) continue;
    // `folderExists_` lags one part behind `exists_`, so at the end it speaks of the folder that
    // holds the last part. Both carry over from one call to the next while the constructor builds
    // the name.
    folderExists_ = exists_;
    exists_ = AppendPart(part);
  }
}

// Answers whether the path still exists.
bool HostPath::AppendPart(Text part) {
  name_ += '/';
  const size_t folderLength = name_.size();
  AppendUtf8(name_, part);
  // The exact spelling is tried first, as it costs one lookup and not a walk through the folder.
  // Below a missing folder nothing is looked up.
  if (!folderExists_ || Exists(name_)) return folderExists_;

  name_.Truncate(folderLength);
  const auto match = FindInAnyCase(name_.c_str(), part);
  name_ += match.view();
  // Without a match the caller's spelling stays, and a file created under this name will have it.
  if (match.size() == 0) AppendUtf8(name_, part);
  return match.size() > 0;
}

LONG HostPath::ErrorFor(int number) const {
  return number == ENOENT && !folderExists_ ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(number);
}

}  // namespace tsdb::posix

using namespace tsdb::posix;

std::string tsdb::NativePath(std::u16string_view path) { return HostPath(path).c_str(); }

DWORD GetFullPathNameW(const char16_t* path, DWORD capacity, char16_t* out, char16_t** filePart) {
  if (!path || !*path) return Fail(ERROR_INVALID_NAME);
  const WidePath full = FullPath(path);
  if (full.overflowed()) return Fail(ERROR_FILENAME_EXCED_RANGE);

  const DWORD length = CopyOrMeasure(full.view(), out, capacity);
  // An equal length is taken to mean that the text was copied, as `filePart` must point into
  // `out`. For Z:\a\bc the length is 7 and the name's is 2, so it points at out + 5.
  if (filePart && length == full.size()) {
    const size_t nameLength = FilePart(full.view()).size();
    *filePart = nameLength > 0 ? out + length - nameLength : nullptr;
  }
  return length;
}

// No file has a short name here.
DWORD GetLongPathNameW(const char16_t* path, char16_t* out, DWORD capacity) {
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return 0;
  WidePath copy;  // `out` may be `path`
  copy += path;
  return CopyOrMeasure(copy.view(), out, capacity);
}

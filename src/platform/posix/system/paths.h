// From the paths that callers write to the names that the kernel knows. Nothing here allocates, so
// a file can be deleted even when memory has run out.
#pragma once

#include <dirent.h>

#include <climits>
#include <memory>
#include <string_view>

#include "platform/posix/fixed_text.h"
#include "platform/system/errors.h"

namespace tsdb::posix {

using WidePath = FixedText<char16_t, PATH_MAX>;
using NarrowPath = FixedText<char, PATH_MAX>;

inline constexpr std::u16string_view kSeparators = u"\\/";

// The path with a drive (or a server), with backslashes, and without "." and "..".
WidePath FullPath(std::u16string_view path);

// The same for a name that comes from the kernel or the environment.
WidePath FullPathOfNative(std::string_view native);

// What follows the last separator.
inline std::u16string_view FilePart(std::u16string_view path) {
  return path.substr(path.find_last_of(kSeparators) + 1);
}

// Full paths, without a final backslash.
WidePath SystemRoot();
WidePath HomeFolder();
WidePath TemporaryFolder();
WidePath WindowsFolder();
WidePath SystemFolder();

// The kernel's name for a path. Each part that exists only in another letter case takes that case.
class HostPath {
 public:
  explicit HostPath(std::u16string_view path);

  // Why no file can have this path, or ERROR_SUCCESS.
  LONG error() const { return error_; }

  // The error code for an `errno` value that a call on this path left.
  LONG ErrorFor(int number) const;

  const char* c_str() const { return name_.c_str(); }
  std::string_view view() const { return name_.view(); }

 private:
  void AppendParts(std::u16string_view parts);
  bool AppendPart(std::u16string_view part);

  NarrowPath name_;
  LONG error_ = ERROR_SUCCESS;
  bool exists_ = true;
  bool folderExists_ = true;
};

struct FolderCloser {
  void operator()(DIR* folder) const { closedir(folder); }
};
using OpenFolder = std::unique_ptr<DIR, FolderCloser>;

}  // namespace tsdb::posix

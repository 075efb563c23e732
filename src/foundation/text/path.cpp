/*
 * Splits paths by taking parts off the front of a view in a fixed order: drive, folder, name, and
 * what is left is the extension. Joining goes the other way and supplies missing punctuation.
 * Comparison brings both paths to one absolute lower-case form through the system and does not
 * touch the files themselves.
 */
#include "foundation/text/path.h"

#include <array>

#include "foundation/text/compare.h"
#include "platform/system/files.h"

namespace tsdb {
namespace {

constexpr std::size_t kMaxPartLength = 255;
constexpr std::size_t kNone = std::u16string_view::npos;

// Takes the first `length` units off the path.
std::u16string_view TakePart(std::u16string_view& path, std::size_t length) {
  const std::u16string_view part = path.substr(0, length);
  // The whole part leaves the path even where the answer is cut, so an overlong part does not
  // spill into the next.
  path.remove_prefix(part.size());
  return part.substr(0, kMaxPartLength);
}

}  // namespace

PathParts CKSplitPath(std::u16string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == u':') {
    parts.drive = TakePart(path, 2);
    parts.flags |= kPathHasDrive;
  }
  if (const std::size_t separator = path.find_last_of(u"/\\"); separator != kNone) {
    parts.folder = TakePart(path, separator + 1);
    parts.flags |= kPathHasFolder;
  }
  if (path.find_first_of(u"*?") != kNone) parts.flags |= kPathHasWildcard;
  if (!path.empty()) parts.flags |= kPathHasName;
  // The folder is gone by now, so a dot in a folder name does not count. "file.tar.gz" splits at
  // the last dot; without a dot the name takes everything.
  parts.name = TakePart(path, path.rfind(u'.'));
  if (!path.empty()) parts.flags |= kPathHasExtension;
  parts.extension = TakePart(path, kNone);
  return parts;
}

PathStrings CKSplitPathStrings(std::u16string_view path) {
  const PathParts parts = CKSplitPath(path);
  PathStrings strings;
  strings.drive = parts.drive;
  strings.folder = parts.folder;
  strings.name = parts.name;
  strings.extension = parts.extension;
  strings.flags = parts.flags;
  return strings;
}

KStringW CKMakePath(std::u16string_view drive, std::u16string_view folder, std::u16string_view name,
                    std::u16string_view extension) {
  KStringW path;
  // One character is used, so "D" and "D:" both give "D:".
  if (!drive.empty()) (path += drive[0]) += u':';
  path += folder;
  if (!folder.empty() && !CKIsPathSeparator(folder.back())) path += u'\\';
  path += name;
  if (!extension.empty() && extension[0] != u'.') path += u'.';
  path += extension;
  return path;
}

void CKToBackslashes(KStringW& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == u'/') path.SetCharAt(i, u'\\');
  }
}

KStringW CKFullPath(std::u16string_view path) {
  std::array<char16_t, MAX_PATH> full;
  // An empty path stands for the current folder.
  const KStringW given = path.empty() ? u"." : path;
  const DWORD length = GetFullPathNameW(given.c_str(), full.size(), full.data(), nullptr);
  // The system answers 0 on failure and the size it needs when the buffer is too small; both
  // become an empty text.
  return std::u16string_view(full.data(), length < full.size() ? length : 0);
}

KStringW CKFullPathLower(std::u16string_view path) {
  KStringW full = CKFullPath(path);
  full.MakeLower();
  CKToBackslashes(full);
  return full;
}

bool CKIsSamePath(std::u16string_view a, std::u16string_view b) {
  const KStringW full = CKFullPathLower(a);
  // Two paths that have no full form are not the same for that reason alone.
  return full.empty() ? CKEqualNoCase(a, b) : full == CKFullPathLower(b);
}

}  // namespace tsdb

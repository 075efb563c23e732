// What a folder says about its files: attributes, and the matches of a pattern.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/posix/system/file_time.h"
#include "platform/posix/system/kernel_object.h"
#include "platform/posix/system/paths.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/files.h"
#include "platform/text/utf8.h"

namespace tsdb::posix {
namespace {

using Text = std::u16string_view;

// Holds every match from the start, so changes in the folder during a search do not show. The
// index names the match to hand out next.
struct Search : KernelObject {
  std::vector<WIN32_FIND_DATAW> matches;
  size_t next = 0;
};

DWORD AttributesOf(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  // The owner's write bit alone decides, whoever runs the program.
  return FILE_ATTRIBUTE_ARCHIVE | (status.st_mode & S_IWUSR ? 0 : FILE_ATTRIBUTE_READONLY);
}

WIN32_FIND_DATAW Describe(Text name, const struct stat& status) {
  WIN32_FIND_DATAW found{};
  found.dwFileAttributes = AttributesOf(status);
  // The status has no creation time, so the last write stands in for it.
  found.ftCreationTime = found.ftLastWriteTime = ToFileTime(status.st_mtim);
  found.ftLastAccessTime = ToFileTime(status.st_atim);
  if (!S_ISDIR(status.st_mode)) {
    // A file of 5 GiB, 0x140000000 bytes, gets 1 as its high half and 0x40000000 as its low half.
    // A folder keeps the zeros it began with.
    found.nFileSizeHigh = static_cast<DWORD>(status.st_size >> 32);
    found.nFileSizeLow = static_cast<DWORD>(status.st_size);
  }
  CopyCut(name, found.cFileName, MAX_PATH);
  return found;
}

// Walks both texts once and remembers only the latest star. On a mismatch that star takes one more
// unit and matching resumes behind it. With the pattern "a*b" and the name "abcb", the star first
// takes nothing and b matches, but the pattern is used up before the c. The star then grows to "b"
// and to "bc", and the last b matches. Earlier stars need no second try, since the latest one can
// take up whatever they would.
bool MatchesWildcards(Text name, Text pattern) {
  size_t at = 0;
  size_t patternAt = 0;
  size_t afterStar = Text::npos;
  size_t starEnd = 0;
  while (at < name.size()) {
    // Past the end of the pattern this is 0, which no file name contains, so the unit counts as a
    // mismatch.
    const char16_t wanted = patternAt < pattern.size() ? pattern[patternAt] : 0;
    if (wanted == u'*') {
      afterStar = ++patternAt;
      starEnd = at;
    } else if (wanted == u'?' || ToUpper(wanted) == ToUpper(name[at])) {
      ++patternAt;
      ++at;
    } else if (afterStar != Text::npos) {
      patternAt = afterStar;
      at = ++starEnd;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of(u"*?", patternAt) == Text::npos;
}

// ".*" also stands for no extension at all.
bool Matches(Text name, Text pattern) {
  return MatchesWildcards(name, pattern) ||
         (pattern.ends_with(u".*") &&
          MatchesWildcards(name, pattern.substr(0, pattern.size() - 2)));
}

// Names that differ only in case count as equal here, and std::sort leaves the order among them
// open.
bool NameComesFirst(const WIN32_FIND_DATAW& first, const WIN32_FIND_DATAW& second) {
  const Text a = first.cFileName;
  const Text b = second.cFileName;
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char16_t x, char16_t y) { return ToUpper(x) < ToUpper(y); });
}

LONG FindMatches(Text path, std::vector<WIN32_FIND_DATAW>& matches) {
  const Text pattern = FilePart(path);
  const Text folderName = path.substr(0, path.size() - pattern.size());
  // A pattern without a folder searches the current one.
  const HostPath folder(folderName.empty() ? u"." : folderName);
  if (folder.error()) return folder.error();
  const OpenFolder entries(opendir(folder.c_str()));
  // A folder that does not exist gets an error of its own, apart from ERROR_FILE_NOT_FOUND for a
  // folder without matches.
  if (!entries) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno);

  while (const dirent* entry = readdir(entries.get())) {
    const std::u16string name = FromUtf8(entry->d_name);
    struct stat status;
    // With no flags fstatat follows symbolic links: a link is described by its target, and a
    // broken one is left out.
    if (Matches(name, pattern) && fstatat(dirfd(entries.get()), entry->d_name, &status, 0) == 0) {
      matches.push_back(Describe(name, status));
    }
  }
  std::sort(matches.begin(), matches.end(), NameComesFirst);
  return matches.empty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

DWORD GetFileAttributesW(const char16_t* name) {
  const HostPath path(TextArgument(name));
  if (path.error()) return Fail(path.error(), INVALID_FILE_ATTRIBUTES);

  struct stat status;
  // A broken symbolic link fails here, because stat follows it.
  if (stat(path.c_str(), &status) != 0) return Fail(path.ErrorFor(errno), INVALID_FILE_ATTRIBUTES);
  return AttributesOf(status);
}

HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* found) {
  return OrOutOfMemory(INVALID_HANDLE_VALUE, [&] {
    auto search = std::make_unique<Search>();
    // An empty result is an error too, so the first match exists once this check is passed.
    if (const LONG error = FindMatches(TextArgument(pattern), search->matches)) {
      return Fail(error, INVALID_HANDLE_VALUE);
    }
    *found = search->matches[search->next++];
    return ToHandle(search.release());
  });
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* found) {
  Search* search = FromHandle<Search>(handle);
  if (!search) return Fail(ERROR_INVALID_HANDLE);
  if (search->next == search->matches.size()) return Fail(ERROR_NO_MORE_FILES);
  *found = search->matches[search->next++];
  return true;
}

BOOL FindClose(HANDLE search) { return CloseHandle(search); }

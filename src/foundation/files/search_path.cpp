/*
 * Builds one ';'-separated folder list and walks it with the system's file search, one match per
 * call. Init must come first: it joins the caller's folders with those from the registry, Windows
 * and PATH. FindNext then calls Advance, which drains the open search handle before it takes the
 * next folder off the list. The current folder and the unvisited rest are views into the stored
 * list, which therefore must not change while a search runs.
 */
#include "foundation/files/search_path.h"

#include <algorithm>
#include <new>

#include "foundation/errors/current_error.h"
#include "foundation/system/folders.h"
#include "foundation/system/registry.h"
#include "foundation/text/path.h"
#include "platform/system/files.h"

namespace tsdb {
namespace {

constexpr char16_t kListSeparator = u';';
constexpr std::u16string_view kProductFolder = u"tessera";

void AppendEntry(KStringW& list, std::u16string_view entry) {
  // Skipped without a separator. An entry such as PATH may itself hold several folders, which are
  // split apart when the list is read.
  if (entry.empty()) return;
  if (!list.empty()) list += kListSeparator;
  list += entry;
}

KStringW Joined(KStringW folder, std::u16string_view name) {
  CKAppendPathPart(folder, name);
  return folder;
}

}  // namespace

Status CKSearchPath::Init(std::u16string_view fileName, std::u16string_view folders,
                          bool addWindowsFolders, bool addPathVariable, const char16_t* registryKey,
                          const char16_t* registryValue) {
  CloseFind();
  // This view points into folders_, so it is dropped before that text changes and set again after
  // the last append. If an append throws, the search is left with nothing to visit.
  unvisited_ = {};
  return CKGuard([&] {
    fileName_ = fileName;
    folders_ = folders;
    CKAppendRegistryPath(folders_, registryKey, registryValue);
    if (addWindowsFolders) CKAppendWindowsFolders(folders_);
    if (addPathVariable) CKAppendEnvPath(folders_);
    unvisited_ = folders_;
    return kOk;
  });
}

Status CKSearchPath::FindNext(KStringW& path, bool fullPath) {
  path.Clear();
  return CKGuard([&] {
    if (!Advance()) return CKSetError(CKError::kNoMoreFiles);
    path = fullPath ? Joined(folder_, foundName_) : foundName_;
    return kOk;
  });
}

bool CKSearchPath::Advance() {
  WIN32_FIND_DATAW found{};
  // When the folder has no further match, the closed handle sends control into the loop for the
  // next one.
  if (find_ && !FindNextFileW(find_, &found)) CloseFind();
  while (!find_) {
    folder_ = CKNextListEntry(unvisited_);
    // An empty entry marks the end of the list; later calls end here too.
    if (folder_.empty()) return false;
    const HANDLE find = FindFirstFileW(Joined(folder_, fileName_).c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      find_ = find;
    } else if (GetLastError() == ERROR_NOT_ENOUGH_MEMORY) {
      throw std::bad_alloc();  // the folder may well hold the file
    }
  }
  foundName_ = found.cFileName;
  return true;
}

void CKSearchPath::CloseFind() {
  if (find_) FindClose(find_);
  find_ = nullptr;
}

std::u16string_view CKNextListEntry(std::u16string_view& list) {
  // For ";;a;b" this drops two separators, the entry is "a" and ";b" remains. The min covers a
  // list without any entry, where npos would be too much to remove.
  list.remove_prefix(std::min(list.find_first_not_of(kListSeparator), list.size()));
  const std::u16string_view entry = list.substr(0, list.find(kListSeparator));
  list.remove_prefix(entry.size());
  return entry;
}

void CKAppendPathPart(KStringW& folder, std::u16string_view name) {
  // A separator after an empty folder would turn a relative name into one at the root of the
  // drive.
  if (!folder.empty() && !CKIsPathSeparator(folder.view().back())) folder += u'\\';
  folder += name;
}

void CKAppendRegistryPath(KStringW& list, const char16_t* machineKey, const char16_t* value) {
  if (!machineKey || !value) return;
  if (const auto folder = CKRegQueryString(HKEY_LOCAL_MACHINE, machineKey, value)) {
    AppendEntry(list, *folder);
  }
}

void CKAppendWindowsFolders(KStringW& list) {
  const KStringW windows = CKGetWindowsFolder();
  // Without this check an unknown Windows folder would add the bare product name, a path relative
  // to the current directory.
  if (!windows.empty()) AppendEntry(list, Joined(windows, kProductFolder));
  AppendEntry(list, CKGetSystemFolder());
}

void CKAppendEnvPath(KStringW& list) { AppendEntry(list, CKGetEnvironmentVariable(u"PATH")); }

}  // namespace tsdb

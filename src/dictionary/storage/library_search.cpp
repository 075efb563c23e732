#include "dictionary/storage/library_search.h"

#include <algorithm>

#include "foundation/modules/dll.h"
#include "foundation/system/folders.h"
#include "foundation/text/path.h"

namespace tsdb {
namespace {

HMODULE LoadFrom(std::u16string_view folder, std::u16string_view fileName) {
  return folder.empty() ? nullptr : CKLoadLibraryQuietly(JoinPath(folder, fileName).c_str());
}

}  // namespace

HMODULE LoadLibraryFromFolders(std::u16string_view name, std::u16string_view folderList) {
  const KStringW fileName = GetPathFile(name);
  HMODULE library = LoadFrom(CKGetWindowsFolder(), fileName);
  if (!library) library = CKLoadLibraryQuietly(KStringW(name).c_str());
  if (!library) library = LoadLibraryFromList(fileName, folderList);
  if (!library) library = LoadFrom(CKGetModuleDirectory(), fileName);
  return library;
}

HMODULE LoadLibraryFromList(std::u16string_view fileName, std::u16string_view folderList) {
  if (fileName.empty()) return nullptr;
  for (std::u16string_view folder; NextListItem(folderList, folder);) {
    if (const HMODULE library = LoadFrom(folder, fileName)) return library;
  }
  return nullptr;
}

bool NextListItem(std::u16string_view& list, std::u16string_view& item) {
  list.remove_prefix(std::min(list.find_first_not_of(u';'), list.size()));
  item = list.substr(0, list.find(u';'));
  list.remove_prefix(std::min(item.size() + 1, list.size()));
  return !item.empty();
}

KStringW JoinPath(std::u16string_view folder, std::u16string_view file) {
  KStringW path = folder;
  if (!folder.empty() && !CKIsPathSeparator(folder.back())) path += u'\\';
  return path + file;
}

KStringW GetPathFolder(std::u16string_view path, bool keep) {
  if (keep) return path;
  const PathParts parts = CKSplitPath(path);
  return KStringW(parts.drive) + parts.folder;
}

KStringW GetPathFile(std::u16string_view path) {
  const PathParts parts = CKSplitPath(path);
  return KStringW(parts.name) + parts.extension;
}

}  // namespace tsdb

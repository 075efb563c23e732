/*
 * Answers where Windows keeps its folders and looks up related texts, such as long path names and
 * environment variables. Calls that fill a buffer run through FetchText, which enlarges it until
 * the text fits. Shell folders come as item lists, which Place owns and PathOf turns into paths.
 * Failure shows as an empty text, except in CKGetLongPathName, which hands back the path it was
 * given.
 */
#include "foundation/system/folders.h"

#include <memory>

#include "foundation/files/file_system.h"
#include "foundation/system/version.h"
#include "platform/com/hresult.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/libraries.h"
#include "platform/system/process.h"

namespace tsdb {
namespace {

// The web folders, under the folder of the drives.
constexpr char16_t kWebFolders[] =
    u"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{BDEADF00-C265-11d0-BCED-00A0C90AB50F}";

// No path and no environment variable is longer.
constexpr DWORD kMaxCapacity = 1 << 20;

struct PlaceDeleter {
  void operator()(ITEMIDLIST* place) const { ILFree(place); }
};
using Place = std::unique_ptr<ITEMIDLIST, PlaceDeleter>;

// `fetch` fills a buffer and answers the length, which is not below the capacity if it was too
// small.
template <typename Fetch>
KStringW FetchText(Fetch fetch) {
  KStringW text;
  // Doubles from 260, so the last capacity tried is 532480; after that the answer is empty.
  for (DWORD capacity = MAX_PATH; capacity <= kMaxCapacity; capacity *= 2) {
    const DWORD length = fetch(text.GetBuffer(capacity), capacity);
    // GetModuleFileNameW reports a cut-off text by answering the capacity itself, the other calls
    // by answering the larger size they need; this test catches both. A failed call answers 0 and
    // so ends as an empty text.
    if (length >= capacity) continue;
    text.ReleaseBuffer(length);
    return text;
  }
  return {};
}

Place Parse(const char16_t* name) {
  ITEMIDLIST* place = nullptr;
  return Place(SUCCEEDED(SHParseDisplayName(name, nullptr, &place, 0, nullptr)) ? place : nullptr);
}

KStringW PathOf(const Place& place) {
  // SHGetPathFromIDListW is not told the size and expects room for MAX_PATH characters.
  char16_t path[MAX_PATH] = {};
  return place && SHGetPathFromIDListW(place.get(), path) ? KStringW(path) : KStringW();
}

KStringW LongPathFromSystem(const KStringW& path) {
  return FetchText(
      [&](char16_t* out, DWORD capacity) { return GetLongPathNameW(path.c_str(), out, capacity); });
}

}  // namespace

KStringW CKGetModuleDirectory() {
  const KStringW file = FetchText([](char16_t* out, DWORD capacity) {
    return GetModuleFileNameW(CurrentModule(), out, capacity);
  });
  // Keeps the last separator: "C:\App\x.dll" gives "C:\App\". Without a separator, npos + 1 wraps
  // to 0 and the result is empty.
  return file.Left(file.view().find_last_of(u"\\/") + 1);
}

KStringW CKGetTempPath() {
  // GetTempPathW takes the capacity first, so it needs the lambda; the two functions below already
  // have the order that FetchText uses.
  return FetchText([](char16_t* out, DWORD capacity) { return GetTempPathW(capacity, out); });
}

KStringW CKGetWindowsFolder() { return FetchText(GetWindowsDirectoryW); }

KStringW CKGetSystemFolder() { return FetchText(GetSystemDirectoryW); }

KStringW CKGetDocumentsFolder() { return CKGetSpecialFolderPath(CSIDL_PERSONAL); }

KStringW CKGetSpecialFolderPath(int folder) {
  ITEMIDLIST* place = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &place))) return {};
  // The temporary Place frees the shell's list once the path has been copied out.
  return PathOf(Place(place));
}

bool CKSpecialFolderExists(int folder) {
  const KStringW path = CKGetSpecialFolderPath(folder);
  // A folder without a file system path, such as a purely virtual one, counts as missing.
  return !path.empty() && CKFileExists(path);
}

bool CKHasWebFolders() { return Parse(kWebFolders) != nullptr; }

KStringW CKGetLongPathName(std::u16string_view path) {
  const KStringW given(path);
  const KStringW found =
      CKIsWindows2000OrLater() ? LongPathFromSystem(given) : PathOf(Parse(given.c_str()));
  // GetLongPathNameW fails for a path that does not exist, so such a path comes back as given.
  return found.empty() ? given : found;
}

// An unset variable and an empty one both give the empty text.
KStringW CKGetEnvironmentVariable(const char16_t* name) {
  return FetchText(
      [&](char16_t* out, DWORD capacity) { return GetEnvironmentVariableW(name, out, capacity); });
}

}  // namespace tsdb

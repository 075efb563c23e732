/*
 * Derives the standard folders from environment variables and hands them out through Windows
 * calls. The variables are read afresh on each request, and an unset or empty one falls back to a
 * default. Private helpers turn a native path into a wide one and append names to it. For the
 * shell calls an ITEMIDLIST is simply such a path on the heap: NewPlace creates it,
 * SHGetPathFromIDListW reads it and ILFree deletes it.
 */
#include "platform/system/folders.h"

#include <cstdlib>
#include <string>

#include "platform/com/hresult.h"
#include "platform/posix/system/paths.h"
#include "platform/posix/system_call.h"
#include "platform/system/files.h"

struct ITEMIDLIST {
  std::u16string path;  // empty outside the file system
};

namespace tsdb::posix {
namespace {

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

WidePath FolderNamed(const char* native) {
  WidePath folder = FullPathOfNative(native);
  // Below puts a backslash before the name it adds, so one left here would be doubled.
  if (folder.view().ends_with(u'\\')) folder.Truncate(folder.size() - 1);
  return folder;
}

// Extends its own copy of the folder. An empty name adds just the backslash.
WidePath Below(WidePath folder, std::u16string_view name) { return (folder += u'\\') += name; }

WidePath ConfigurationFolder() {
  const char* folder = Variable("XDG_CONFIG_HOME");
  return folder ? FolderNamed(folder) : Below(HomeFolder(), u".config");
}

// A user without such a folder keeps those things at home.
WidePath HomeSubfolder(std::u16string_view name) {
  const WidePath folder = Below(HomeFolder(), name);
  return GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES ? folder : HomeFolder();
}

// The caller owns the place and must release it with ILFree.
HRESULT NewPlace(const WidePath& path, ITEMIDLIST** place) {
  return OrOutOfMemory(E_OUTOFMEMORY, [&] {
    *place = new ITEMIDLIST{std::u16string(path.view())};
    return S_OK;
  });
}

}  // namespace

WidePath HomeFolder() {
  const char* folder = Variable("HOME");
  return FolderNamed(folder ? folder : "/nonexistent");
}

WidePath TemporaryFolder() {
  const char* folder = Variable("TMPDIR");
  return FolderNamed(folder ? folder : "/tmp");
}

WidePath SystemRoot() {
  const char* folder = Variable("TSDB_SYSTEM_ROOT");
  return folder ? FolderNamed(folder) : Below(ConfigurationFolder(), u"tsdb");
}

WidePath WindowsFolder() { return Below(SystemRoot(), u"windows"); }
// With only HOME set, to /home/x, this is .config\tsdb\windows\system32 below that folder.
WidePath SystemFolder() { return Below(WindowsFolder(), u"system32"); }

}  // namespace tsdb::posix

using namespace tsdb::posix;

DWORD GetTempPathW(DWORD capacity, char16_t* out) {
  // Callers of this function append a file name directly, so the path has to end in a backslash.
  return CopyOrMeasure(Below(TemporaryFolder(), u"").view(), out, capacity);
}

DWORD GetCurrentDirectoryW(DWORD capacity, char16_t* out) {
  return CopyOrMeasure(FullPath(u".").view(), out, capacity);
}

UINT GetWindowsDirectoryW(char16_t* out, UINT capacity) {
  return CopyOrMeasure(WindowsFolder().view(), out, capacity);
}

UINT GetSystemDirectoryW(char16_t* out, UINT capacity) {
  return CopyOrMeasure(SystemFolder().view(), out, capacity);
}

HRESULT SHGetSpecialFolderLocation(HWND, int folder, ITEMIDLIST** place) {
  *place = nullptr;
  // The place is null by now, so a failure leaves the caller nothing to free.
  switch (folder) {
    case CSIDL_DESKTOP: return NewPlace(HomeSubfolder(u"Desktop"), place);
    case CSIDL_PERSONAL: return NewPlace(HomeSubfolder(u"Documents"), place);
    // This one has no path in the file system, and SHGetPathFromIDListW answers false for it.
    case CSIDL_DRIVES: return NewPlace({}, place);
    case CSIDL_APPDATA: return NewPlace(ConfigurationFolder(), place);
    case CSIDL_WINDOWS: return NewPlace(WindowsFolder(), place);
    case CSIDL_SYSTEM: return NewPlace(SystemFolder(), place);
    case CSIDL_PROFILE: return NewPlace(HomeFolder(), place);
    default: return E_INVALIDARG;
  }
}

HRESULT SHParseDisplayName(const char16_t* name, void*, ITEMIDLIST** place, ULONG, ULONG*) {
  *place = nullptr;
  // Only a name that exists gets a place.
  if (GetFileAttributesW(name) == INVALID_FILE_ATTRIBUTES) return E_INVALIDARG;
  return NewPlace(FullPath(name), place);
}

BOOL SHGetPathFromIDListW(const ITEMIDLIST* place, char16_t* out) {
  *out = 0;
  // On null or a place without a path, the caller is left with the empty text set above. A length
  // of MAX_PATH or more also counts as failure.
  return place && !place->path.empty() && CopyOrMeasure(place->path, out, MAX_PATH) < MAX_PATH;
}

void ILFree(ITEMIDLIST* place) { delete place; }

// The folders that the system sets aside.
//
// On Linux the temporary folder is $TMPDIR, else /tmp. The rest lies under the system root, which
// is $TSDB_SYSTEM_ROOT, else tsdb in the user's configuration folder:
//   windows/    the Windows folder, with the profile files and system32/
//   registry/   one folder for each key, one file for each value
//   drives/c/   drive C:, and so on for every drive but Z:
#pragma once

#include "platform/types.h"

inline constexpr int CSIDL_DESKTOP = 0x00;
inline constexpr int CSIDL_PERSONAL = 0x05;
inline constexpr int CSIDL_DRIVES = 0x11;
inline constexpr int CSIDL_APPDATA = 0x1A;
inline constexpr int CSIDL_WINDOWS = 0x24;
inline constexpr int CSIDL_SYSTEM = 0x25;
inline constexpr int CSIDL_PROFILE = 0x28;

// A place in the shell's name space, freed with ILFree.
struct ITEMIDLIST;

extern "C" {

// These answer the length written, or the capacity needed when the path does not fit; 0 on failure.
// Only the temporary folder ends with a backslash.
PLATFORM_API DWORD WINAPI GetTempPathW(DWORD capacity, char16_t* out);
PLATFORM_API DWORD WINAPI GetCurrentDirectoryW(DWORD capacity, char16_t* out);
PLATFORM_API UINT WINAPI GetWindowsDirectoryW(char16_t* out, UINT capacity);
PLATFORM_API UINT WINAPI GetSystemDirectoryW(char16_t* out, UINT capacity);

PLATFORM_API BOOL WINAPI SetCurrentDirectoryW(const char16_t* path);

PLATFORM_API HRESULT WINAPI SHGetSpecialFolderLocation(HWND owner, int folder, ITEMIDLIST** place);

// The place of an existing path, or of a shell folder written "::{class id}", of which Linux has
// none. `context` and `attributes` are null and `wanted` is 0.
PLATFORM_API HRESULT WINAPI SHParseDisplayName(const char16_t* name, void* context,
                                               ITEMIDLIST** place, ULONG wanted, ULONG* attributes);

// `out` has room for MAX_PATH units. False for a place outside the file system.
PLATFORM_API BOOL WINAPI SHGetPathFromIDListW(const ITEMIDLIST* place, char16_t* out);
PLATFORM_API void WINAPI ILFree(ITEMIDLIST* place);
}

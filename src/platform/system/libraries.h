// Libraries loaded at run time.
#pragma once

#include "platform/types.h"

inline constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
inline constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 4;

extern "C" {

// A name without an extension gets ".dll". One without a folder is looked for beside the program
// (on Linux also beside this layer's own library), then in the system and Windows folders.
PLATFORM_API HMODULE WINAPI LoadLibraryW(const char16_t* name);
PLATFORM_API BOOL WINAPI FreeLibrary(HMODULE module);
PLATFORM_API void* WINAPI GetProcAddress(HMODULE module, const char* name);

// The loaded library with that file name, or the program itself for null. Takes no reference.
PLATFORM_API HMODULE WINAPI GetModuleHandleW(const char16_t* name);
PLATFORM_API BOOL WINAPI GetModuleHandleExW(DWORD flags, const void* nameOrAddress,
                                            HMODULE* module);

// The full path of a module (null: the program). Answers its length, `capacity` when it was cut,
// and 0 on failure.
PLATFORM_API DWORD WINAPI GetModuleFileNameW(HMODULE module, char16_t* out, DWORD capacity);

// Answers the previous mode.
PLATFORM_API UINT WINAPI SetErrorMode(UINT mode);
}

namespace tsdb {

// The program or library that the calling code is linked into.
HMODULE CurrentModule();

// The export `name` as a pointer of the type `Function`, or null.
template <typename Function>
Function FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(GetProcAddress(module, name));
}

}  // namespace tsdb

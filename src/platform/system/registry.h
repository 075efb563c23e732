// The registry. Names are compared without regard to case. Each call answers ERROR_SUCCESS or the
// reason for its failure.
#pragma once

#include "platform/system/errors.h"
#include "platform/types.h"

using HKEY = struct OpaqueKey*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(intptr_t{INT32_MIN}))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(intptr_t{INT32_MIN + 1}))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(intptr_t{INT32_MIN + 2}))

inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD KEY_WRITE = 0x20006;
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

extern "C" {

PLATFORM_API LONG WINAPI RegOpenKeyExW(HKEY parent, const char16_t* path, DWORD options,
                                       DWORD access, HKEY* key);

// Opens the key, making it and its parents where they are missing. `keyClass` and `security` are
// null; `disposition` may be.
PLATFORM_API LONG WINAPI RegCreateKeyExW(HKEY parent, const char16_t* path, DWORD reserved,
                                         char16_t* keyClass, DWORD options, DWORD access,
                                         void* security, HKEY* key, DWORD* disposition);
PLATFORM_API LONG WINAPI RegCloseKey(HKEY key);

// The name of a subkey, in no particular order or case; ERROR_NO_MORE_ITEMS past the last.
PLATFORM_API LONG WINAPI RegEnumKeyW(HKEY key, DWORD index, char16_t* name, DWORD capacity);
// Deletes a key and its values. One that has subkeys is refused.
PLATFORM_API LONG WINAPI RegDeleteKeyW(HKEY parent, const char16_t* path);

// `*size` is the room in `data`, and afterwards the value's size, in bytes. A null `data` asks for
// the size alone; too little room is ERROR_MORE_DATA. A text need not be terminated.
PLATFORM_API LONG WINAPI RegQueryValueExW(HKEY key, const char16_t* name, DWORD* reserved,
                                          DWORD* type, void* data, DWORD* size);
PLATFORM_API LONG WINAPI RegSetValueExW(HKEY key, const char16_t* name, DWORD reserved, DWORD type,
                                        const void* data, DWORD size);
}

namespace tsdb {

// An open registry key, or none where opening failed.
class RegistryKey {
 public:
  static RegistryKey OpenForReading(HKEY parent, const char16_t* path);
  static RegistryKey OpenWithAllAccess(HKEY parent, const char16_t* path);
  static RegistryKey Create(HKEY parent, const char16_t* path);

  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  ~RegistryKey();

  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  explicit RegistryKey(HKEY key) : key_(key) {}
  static RegistryKey Open(HKEY parent, const char16_t* path, DWORD access);

  HKEY key_;
};

}  // namespace tsdb

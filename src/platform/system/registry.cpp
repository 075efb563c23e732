/*
 * Opens or creates registry keys and closes them when their owner goes out of scope. A failure
 * leaves an empty object and drops the error code, so callers test it before use.
 */
#include "platform/system/registry.h"

namespace tsdb {

RegistryKey RegistryKey::OpenForReading(HKEY parent, const char16_t* path) {
  return Open(parent, path, KEY_READ);
}

RegistryKey RegistryKey::OpenWithAllAccess(HKEY parent, const char16_t* path) {
  return Open(parent, path, KEY_ALL_ACCESS);
}

RegistryKey RegistryKey::Open(HKEY parent, const char16_t* path, DWORD access) {
  HKEY key = nullptr;
  const LONG result = RegOpenKeyExW(parent, path, 0, access, &key);
  // Returning an unnamed object builds it in place, which the deleted copy constructor requires.
  return RegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey RegistryKey::Create(HKEY parent, const char16_t* path) {
  HKEY key = nullptr;
  const LONG result =
      RegCreateKeyExW(parent, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
  return RegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey::~RegistryKey() {
  if (key_) RegCloseKey(key_);
}

}  // namespace tsdb

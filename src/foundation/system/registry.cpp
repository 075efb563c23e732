#include "foundation/system/registry.h"

#include <vector>

namespace tsdb {
namespace {

// Empty without a base.
KStringW KeyPath(const char16_t* baseKey, const char16_t* subkey) {
  KStringW path(baseKey);
  if (path.empty() || !subkey) return path;
  if (*subkey != u'\\' && !path.view().ends_with(u'\\')) path += u'\\';
  return path + subkey;
}

}  // namespace

bool CKRegKeyExists(HKEY root, const char16_t* key) {
  return key && RegistryKey::OpenForReading(root, key);
}

std::optional<KStringW> CKRegQueryString(HKEY root, const char16_t* key, const char16_t* value) {
  if (!key) return std::nullopt;
  const RegistryKey opened = RegistryKey::OpenForReading(root, key);
  DWORD byteCount = 0;
  const auto query = [&](char16_t* data) {
    return RegQueryValueExW(opened.get(), value, nullptr, nullptr, data, &byteCount) ==
           ERROR_SUCCESS;
  };
  if (!opened || !query(nullptr)) return std::nullopt;

  // The stored bytes need be neither terminated nor even in number.
  std::vector<char16_t> units(byteCount / sizeof(char16_t) + 2);
  if (!query(units.data())) return std::nullopt;
  return KStringW(units.data());
}

std::optional<KStringW> CKReadRegistryString(const char16_t* baseKey, const char16_t* subkey,
                                             const char16_t* value) {
  const KStringW path = KeyPath(baseKey, subkey);
  if (path.empty() || !value) return std::nullopt;
  if (auto text = CKRegQueryString(HKEY_CURRENT_USER, path.c_str(), value)) return text;
  return CKRegQueryString(HKEY_LOCAL_MACHINE, path.c_str(), value);
}

bool CKRegQueryText(HKEY root, const char16_t* key, const char16_t* value,
                    std::span<char16_t> buffer) {
  if (buffer.empty()) return false;
  buffer[0] = u'\0';
  const std::optional<KStringW> text = CKRegQueryString(root, key, value);
  return text && text->CopyToWide(buffer.data(), buffer.size_bytes()) >= 0;
}

bool CKReadRegistryText(const char16_t* baseKey, const char16_t* subkey, const char16_t* value,
                        std::span<char16_t> buffer) {
  if (!buffer.empty()) buffer[0] = u'\0';
  const KStringW path = KeyPath(baseKey, subkey);
  return !path.empty() && value &&
         (CKRegQueryText(HKEY_CURRENT_USER, path.c_str(), value, buffer) ||
          CKRegQueryText(HKEY_LOCAL_MACHINE, path.c_str(), value, buffer));
}

}  // namespace tsdb

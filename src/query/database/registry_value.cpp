/*
 * Looks a value up in two registry roots in turn and copies its raw bytes to the caller, who
 * learns neither its type nor its size.
 */
#include "query/database/registry_value.h"

#include "foundation/text/kstring.h"
#include "platform/system/registry.h"

namespace tsdb {
namespace {

bool ReadValue(HKEY root, const KStringW& path, const char16_t* name, MutableByteSpan buffer) {
  const RegistryKey key = RegistryKey::OpenForReading(root, path.c_str());
  // In bytes; a larger value makes the query fail.
  auto size = static_cast<DWORD>(buffer.size());
  return key &&
         RegQueryValueExW(key.get(), name, nullptr, nullptr, buffer.data(), &size) == ERROR_SUCCESS;
}

}  // namespace

bool QEGetRegistryValue(std::u16string_view keyStart, std::u16string_view keyEnd,
                        const char16_t* valueName, MutableByteSpan buffer) {
  if (!valueName || buffer.empty()) return false;
  const KStringW path = KStringW(keyStart) + keyEnd;
  // Any failure under the user, even a value too large for the buffer, leads on to the machine's.
  return ReadValue(HKEY_CURRENT_USER, path, valueName, buffer) ||
         ReadValue(HKEY_LOCAL_MACHINE, path, valueName, buffer);
}

}  // namespace tsdb

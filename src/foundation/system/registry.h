// Texts in the registry. A value of any type is taken as text, up to its first zero.
#pragma once

#include <optional>
#include <span>

#include "foundation/text/kstring.h"
#include "platform/system/registry.h"

namespace tsdb {

bool CKRegKeyExists(HKEY root, const char16_t* key);

std::optional<KStringW> CKRegQueryString(HKEY root, const char16_t* key, const char16_t* value);

// Under the current user, else under the machine. `subkey` may be null.
std::optional<KStringW> CKReadRegistryString(const char16_t* baseKey, const char16_t* subkey,
                                             const char16_t* value);

// The same into a buffer, which ends up terminated in any case. A text that does not fit fails.
bool CKRegQueryText(HKEY root, const char16_t* key, const char16_t* value,
                    std::span<char16_t> buffer);
bool CKReadRegistryText(const char16_t* baseKey, const char16_t* subkey, const char16_t* value,
                        std::span<char16_t> buffer);

}  // namespace tsdb

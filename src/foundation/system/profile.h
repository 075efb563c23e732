// Settings by section and key. A reader answers `fallback` for whatever it cannot read.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/text/kstring.h"

namespace tsdb {

// The application object's profile: for the driver, the ".INI" file named after the module.
std::int32_t CKGetProfileInt(const char16_t* section, const char16_t* key, std::int32_t fallback);
KStringW CKGetProfileString(const char16_t* section, const char16_t* key,
                            const char16_t* fallback = u"");
bool CKWriteProfileInt(const char16_t* section, const char16_t* key, std::int32_t value);
bool CKWriteProfileString(const char16_t* section, const char16_t* key, const char16_t* text);

// The machine's defaults, under HKEY_LOCAL_MACHINE. Only an application object with a registry key
// has any.
std::optional<KStringW> CKBuildProfileKeyPath(const char16_t* section);
std::int32_t CKReadMachineProfileInt(const char16_t* section, const char16_t* key,
                                     std::int32_t fallback);
KStringW CKReadMachineProfileString(const char16_t* section, const char16_t* key,
                                    const char16_t* fallback = u"");
bool CKWriteMachineProfileInt(const char16_t* section, const char16_t* key, std::int32_t value);
bool CKWriteMachineProfileString(const char16_t* section, const char16_t* key,
                                 const char16_t* text);

// The user's "win.ini"; texts are cut to 260 characters.
std::int32_t CKReadWinIniInt(const char16_t* section, const char16_t* key, std::int32_t fallback);
KStringW CKReadWinIniString(const char16_t* section, const char16_t* key,
                            const char16_t* fallback = u"");

}  // namespace tsdb

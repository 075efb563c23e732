// Removing COM registrations from the registry. Each answers whether all of it is gone.
#pragma once

#include <string_view>

#include "foundation/text/kstring.h"
#include "platform/com/guid.h"
#include "platform/system/registry.h"

namespace tsdb {

// Deletes a key with everything under it. Refuses the empty name, which is `parent` itself.
bool DeleteRegistryTree(HKEY parent, const KStringW& name);

// A class that also has a 16-bit server loses only its 32-bit one, and `wholeClass` is false.
bool UnregisterComClass(const CLSID& clsid, bool& wholeClass);

// The class, and with the whole class its names "program.class" and "program.class.version".
// The names go, and decide the answer, even when the class was gone already.
bool UnregisterProgId(std::u16string_view program, std::u16string_view className,
                      std::u16string_view version, const CLSID& clsid);

bool UnregisterTypeLib(const GUID& library);

}  // namespace tsdb

#pragma once

#include <string_view>

#include "foundation/bytes/byte_span.h"

namespace tsdb {

// Reads a value of any type, under the current user or else under the machine. The key's path is
// its two parts with nothing between them. False too for a value that does not fit.
bool QEGetRegistryValue(std::u16string_view keyStart, std::u16string_view keyEnd,
                        const char16_t* valueName, MutableByteSpan buffer);

}  // namespace tsdb

// Numbers in base 16.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/text/kstring.h"

namespace tsdb {

// Lower-case digits, padded on the left with zeros to `width`.
KStringW CKFormatHex(std::uint32_t value, std::size_t width = 1);

}  // namespace tsdb

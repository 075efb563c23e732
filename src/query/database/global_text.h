#pragma once

#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace tsdb {

// A text for another module, which frees it with GlobalFree.
struct GlobalText {
  HGLOBAL block;
  std::uint16_t count;  // of characters, with the terminator
};

// Nothing for a null text, for one too long to count, and when memory runs out.
[[nodiscard]] std::optional<GlobalText> CopyTextToGlobalMemory(const char16_t* text);

}  // namespace tsdb

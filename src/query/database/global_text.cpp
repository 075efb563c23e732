/*
 * Copies a text into a movable global memory block and counts its characters in 16 bits.
 */
#include "query/database/global_text.h"

#include <limits>
#include <string_view>

#include "platform/system/memory.h"

namespace tsdb {

std::optional<GlobalText> CopyTextToGlobalMemory(const char16_t* text) {
  if (!text) return std::nullopt;
  const std::u16string_view source(text);
  // The count includes the terminator, so 65534 characters are the most, giving 65535.
  if (source.size() >= std::numeric_limits<std::uint16_t>::max()) return std::nullopt;

  const auto count = static_cast<std::uint16_t>(source.size() + 1);
  // The zeroed memory supplies the terminator, which the copy does not write.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, count * sizeof(char16_t));
  if (!block) return std::nullopt;
  source.copy(static_cast<char16_t*>(GlobalLock(block)), source.size());
  GlobalUnlock(block);
  return GlobalText{block, count};
}

}  // namespace tsdb

// Giving a dialog template a font that can show the system's characters.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/text/kstring.h"

namespace tsdb {

struct DialogFont {
  KStringW face;
  std::uint16_t points = 0;
};

// The template with the system's dialog font, where it has no font or, on a double-byte system,
// one of the stock Western ones. Any size but the usual 8 points stays. None when the template
// serves as it is, or is damaged.
std::optional<std::vector<std::uint8_t>> CKAdaptDialogFont(ByteSpan dialog);

// The same for a system that the caller describes.
std::optional<std::vector<std::uint8_t>> CKAdaptDialogFont(ByteSpan dialog, bool doubleByteSystem,
                                                           const DialogFont& systemFont);

}  // namespace tsdb

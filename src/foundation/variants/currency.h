// Currency to and from whole numbers, by the platform's conversion: ties round to even, and what
// does not fit gives 0. A twentieth turns twips into points.
#pragma once

#include <cstdint>

#include "platform/automation/types.h"

namespace tsdb {

std::uint16_t CKCurrencyToWord(CY value);
std::int32_t CKCurrencyDiv20ToInt(CY value);
CY CKIntToCurrencyDiv20(std::int32_t value);

}  // namespace tsdb

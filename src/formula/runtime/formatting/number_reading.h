// Numbers from the texts that people write. The values are not scaled.
#pragma once

#include <optional>
#include <string_view>

#include "formula/core/field_formats.h"

namespace tsdb {

// Reads the likes of "$1,234.50", "12-" and "(12)", with the separators and the currency symbol of
// the format; "$" is always understood. None unless the whole text is a number that formulas can
// hold.
std::optional<double> FLReadAmount(std::u16string_view text, const FLNumberFieldFormatInfo& format);

// Reads as far as the text holds digits, blanks, one "." and one "-", wherever that stands. Zero
// when there is no digit.
double FLReadLeadingNumber(std::u16string_view text);

}  // namespace tsdb

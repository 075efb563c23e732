/*
 * Translates between a number format's stored codes and plainer terms. Lowering the decimals can
 * coarsen the rounding, and choosing a finer rounding can raise the decimals, but neither setter
 * moves its partner the other way. The symbol position packs two flags into one value, which the
 * queries unpack.
 */
#include "formula/core/field_formats.h"

#include <algorithm>

namespace tsdb {

void FLNumberFieldFormatInfo::SetDecimals(int count) {
  decimals = std::clamp(count, 0, kMaxDecimals);
  // From the defaults, 2 decimals and code 9, a count of 1 moves the code to 10, while 4 leaves it
  // at 9.
  if (decimals < RoundingDecimals()) SetRoundingForDecimals(decimals);
}

void FLNumberFieldFormatInfo::SetRounding(int code) {
  roundingCode = code;
  decimals = std::max(decimals, RoundingDecimals());
}

void FLNumberFieldFormatInfo::SetRoundingForDecimals(int count) {
  roundingCode = kRoundToWhole - std::clamp(count, 0, kMaxDecimals);
}

int FLNumberFieldFormatInfo::RoundingDecimals() const {
  // Code 7 leaves 4 decimals; codes 12 to 17 round to tens or coarser and leave 0.
  return roundingCode >= 1 && roundingCode <= kRoundToWhole ? kRoundToWhole - roundingCode : 0;
}

void FLNumberFieldFormatInfo::SetCurrencyPosition(bool leading, bool signInside) {
  using enum FLCurrencyPosition;
  if (leading) {
    symbolPosition = signInside ? kLeadingSignInside : kLeadingSignOutside;
  } else {
    symbolPosition = signInside ? kTrailingSignInside : kTrailingSignOutside;
  }
}

bool FLNumberFieldFormatInfo::IsSymbolLeading() const {
  return symbolPosition == FLCurrencyPosition::kLeadingSignInside ||
         symbolPosition == FLCurrencyPosition::kLeadingSignOutside;
}

bool FLNumberFieldFormatInfo::IsSignInside() const {
  return symbolPosition == FLCurrencyPosition::kLeadingSignInside ||
         symbolPosition == FLCurrencyPosition::kTrailingSignInside;
}

}  // namespace tsdb

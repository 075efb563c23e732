#include "foundation/variants/currency.h"

#include "platform/automation/variant.h"

namespace tsdb {
namespace {

constexpr std::int64_t kCurrencyScale = 10000;
constexpr std::int64_t kDivisor = 20;

// All zeros when the conversion fails.
Variant Converted(const Variant& value, VARTYPE type) {
  Variant result;
  return SUCCEEDED(VariantChangeType(&result, &value, 0, type)) ? result : Variant();
}

}  // namespace

std::uint16_t CKCurrencyToWord(CY value) {
  return Converted(Variant::Currency(value), VT_UI2).uiVal;
}

std::int32_t CKCurrencyDiv20ToInt(CY value) {
  return Converted(Variant::Currency({value.int64 / kDivisor}), VT_I4).lVal;
}

CY CKIntToCurrencyDiv20(std::int32_t value) { return {value * kCurrencyScale / kDivisor}; }

}  // namespace tsdb

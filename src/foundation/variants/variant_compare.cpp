#include "foundation/variants/variant_compare.h"

#include <cmath>
#include <compare>
#include <limits>
#include <utility>

#include "foundation/text/compare.h"
#include "foundation/text/number_format.h"
#include "foundation/variants/variant_types.h"

namespace tsdb {
namespace {

Variant FromUnsigned(ULONG number) {
  if (number <= ULONG{std::numeric_limits<LONG>::max()}) {
    return Variant::Int32(static_cast<LONG>(number));
  }
  return Variant::Decimal({.Lo64 = number});
}

// What a reference points at belongs to someone else, so it is compared as a copy.
VARIANT Comparable(VARIANT& value) {
  VARIANT copy = CKVariantTarget(value);
  VARIANT& own = value.vt == VT_VARIANT ? copy : value;
  CKVariantNormaliseInteger(own);
  CKVariantRoundReal(own);
  return own;
}

// The whole days, then the time of day, which counts forward from midnight whatever the sign.
std::pair<double, double> Moment(DATE date) {
  double day = 0;
  const double time = std::fabs(std::modf(date, &day));
  return {day, time};
}

}  // namespace

HRESULT CKVariantCompare(VARIANT& left, VARIANT& right, bool caseSensitive) {
  const VARIANT a = Comparable(left);
  const VARIANT b = Comparable(right);
  if (a.vt == VT_DATE && b.vt == VT_DATE) return CKCompareVariantDates(a.date, b.date);
  return VarCmp(&a, &b, LOCALE_USER_DEFAULT, caseSensitive ? kCompareWithCase : kCompareIgnoreCase);
}

void CKVariantNormaliseInteger(VARIANT& value) {
  switch (value.vt) {
    case VT_I1: value = Variant::Int16(value.cVal).Detach(); break;
    case VT_UI2: value = Variant::Int32(value.uiVal).Detach(); break;
    case VT_INT: value = Variant::Int32(value.intVal).Detach(); break;
    case VT_UI4: value = FromUnsigned(value.ulVal).Detach(); break;
    case VT_UINT: value = FromUnsigned(value.uintVal).Detach(); break;
    default: break;
  }
}

void CKVariantRoundReal(VARIANT& value) {
  if (value.vt == VT_R8) value.dblVal = CKRoundDouble15(value.dblVal);
  if (value.vt == VT_DATE) value.date = CKRoundDouble15(value.date);
}

HRESULT CKCompareVariantDates(DATE a, DATE b) {
  const std::partial_ordering order = Moment(a) <=> Moment(b);
  if (order == 0) return VARCMP_EQ;
  return order < 0 ? VARCMP_LT : VARCMP_GT;
}

}  // namespace tsdb

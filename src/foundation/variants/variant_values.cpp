#include "foundation/variants/variant_values.h"

#include "foundation/dates/ole_date.h"
#include "foundation/text/number_format.h"
#include "platform/com/com_ptr.h"

namespace tsdb {
namespace {

Variant Converted(const VARIANT& value, VARTYPE type) {
  Variant result;
  ThrowIfFailed(VariantChangeType(&result, &CKVariantTarget(value), 0, type));
  return result;
}

KStringW Digits(int number, int width) { return CKStrFormatLong(number, true, width); }

}  // namespace

bool CKVariantToBool(const VARIANT& value) {
  return Converted(value, VT_BOOL).boolVal != VARIANT_FALSE;
}

std::int32_t CKVariantToLong(const VARIANT& value) { return Converted(value, VT_I4).lVal; }

std::uint32_t CKVariantToULong(const VARIANT& value) { return Converted(value, VT_UI4).ulVal; }

double CKVariantToDouble(const VARIANT& value) { return Converted(value, VT_R8).dblVal; }

DATE CKVariantToDate(const VARIANT& value) { return Converted(value, VT_DATE).date; }

DECIMAL CKVariantToDecimal(const VARIANT& value) { return Converted(value, VT_DECIMAL).decVal; }

KStringW CKVariantToString(const VARIANT& value) {
  const VARIANT& target = CKVariantTarget(value);
  if (target.vt == VT_BSTR) return target.bstrVal;
  if (target.vt == (VT_BSTR | VT_BYREF) && target.pbstrVal) return *target.pbstrVal;
  return {};
}

KStringW CKVariantDateToText(DATE date) {
  const std::optional<CKPreciseDateTime> moment = CKSplitVariantDate(date);
  if (!moment) return {};

  const CKDate day = CKDayToDate(moment->day);
  const CKTime time = CKSecondsToTime(moment->seconds);
  return Digits(day.year, 4) + u'/' + Digits(day.month, 2) + u'/' + Digits(day.day, 2) + u' ' +
         Digits(time.hours, 2) + u':' + Digits(time.minutes, 2) + u':' + Digits(time.seconds, 2) +
         u'.' + Digits(moment->milliseconds / 10, 2);
}

void CKVariantSetUnknown(VARIANT& value, IUnknown* object) {
  // Taken first, for the value may hold the object's last reference.
  Variant fresh = Variant::Unknown(object);
  ThrowIfFailed(VariantClear(&value));
  value = fresh.Detach();
}

IUnknown* CKVariantInterface(const VARIANT& value) {
  const VARIANT& target = CKVariantTarget(value);
  switch (target.vt) {
    case VT_UNKNOWN: return target.punkVal;
    case VT_DISPATCH: return target.pdispVal;
    case VT_UNKNOWN | VT_BYREF: return target.ppunkVal ? *target.ppunkVal : nullptr;
    case VT_DISPATCH | VT_BYREF: return target.ppdispVal ? *target.ppdispVal : nullptr;
    default: return nullptr;
  }
}

bool CKVariantSupportsInterface(const VARIANT& value, const IID& iid) {
  IUnknown* object = CKVariantInterface(value);
  ComPtr<IUnknown> found;
  return object && SUCCEEDED(object->QueryInterface(iid, found.ReceiveVoid()));
}

bool CKSameComObject(IUnknown* a, IUnknown* b) {
  if (!a || !b) return a == b;
  const ComPtr<IUnknown> identity = QueryAs<IUnknown>(a);
  return identity && identity == QueryAs<IUnknown>(b);
}

}  // namespace tsdb

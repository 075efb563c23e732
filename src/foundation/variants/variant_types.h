// What a VARIANT holds. A VARIANT whose type is exactly VT_VARIANT is a reference to another one;
// every reader in this folder follows such references first.
#pragma once

#include "platform/automation/types.h"

namespace tsdb {

// The VARIANT at the end of the references; an empty one where they end in null or in a circle.
const VARIANT& CKVariantTarget(const VARIANT& value);

// The type without VT_BYREF, and also without VT_ARRAY.
inline VARTYPE CKVariantType(const VARIANT& value) { return CKVariantTarget(value).vt & ~VT_BYREF; }
inline VARTYPE CKVariantBaseType(const VARIANT& value) { return CKVariantType(value) & ~VT_ARRAY; }

inline bool CKVariantIsArray(const VARIANT& value) {
  return (CKVariantType(value) & VT_ARRAY) != 0;
}
inline bool CKVariantIsBool(const VARIANT& value) { return CKVariantType(value) == VT_BOOL; }
inline bool CKVariantIsDate(const VARIANT& value) { return CKVariantType(value) == VT_DATE; }
inline bool CKVariantIsDecimal(const VARIANT& value) { return CKVariantType(value) == VT_DECIMAL; }
inline bool CKVariantIsDouble(const VARIANT& value) { return CKVariantType(value) == VT_R8; }
inline bool CKVariantIsError(const VARIANT& value) { return CKVariantType(value) == VT_ERROR; }
inline bool CKVariantIsBstr(const VARIANT& value) { return CKVariantType(value) == VT_BSTR; }
bool CKVariantIsInteger(const VARIANT& value);
bool CKVariantIsInterface(const VARIANT& value);

}  // namespace tsdb

// Plain values out of a VARIANT.
#pragma once

#include <cstdint>

#include "foundation/text/kstring.h"
#include "foundation/variants/variant_types.h"
#include "platform/automation/variant.h"

namespace tsdb {

// By the platform's conversion; ComError when it fails. Empty values and null references give 0.
bool CKVariantToBool(const VARIANT& value);
std::int32_t CKVariantToLong(const VARIANT& value);
std::uint32_t CKVariantToULong(const VARIANT& value);
double CKVariantToDouble(const VARIANT& value);
DATE CKVariantToDate(const VARIANT& value);
DECIMAL CKVariantToDecimal(const VARIANT& value);

// The text of a string; nothing is converted, so any other type gives the empty text.
KStringW CKVariantToString(const VARIANT& value);

// "2000/01/01 12:00:00.00"; empty for a value that is no OLE date.
KStringW CKVariantDateToText(DATE date);

// Clears the value (ComError when that fails) and gives it a reference to the object.
void CKVariantSetUnknown(VARIANT& value, IUnknown* object);

// The object that the value holds, borrowed, or null.
IUnknown* CKVariantInterface(const VARIANT& value);
bool CKVariantSupportsInterface(const VARIANT& value, const IID& iid);

// Whether both are interfaces of one object, or both are null.
bool CKSameComObject(IUnknown* a, IUnknown* b);

}  // namespace tsdb

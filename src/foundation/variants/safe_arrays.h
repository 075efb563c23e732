// Inspecting, converting and building one-dimensional SAFEARRAYs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/text/kstring.h"
#include "foundation/variants/safe_array_walker.h"
#include "platform/automation/safe_array.h"

namespace tsdb {

// The array that the value holds, borrowed, or null.
SAFEARRAY* CKVariantArray(const VARIANT& value);

// The first type among the elements, nested arrays included, that is not VT_EMPTY, VT_NULL or
// VT_VARIANT; VT_VARIANT when there is none.
VARTYPE CKSafeArrayElementType(SAFEARRAY* array, VARTYPE elementType);

// Replaces the array by one of VARIANTs, unless it is one or is empty. A failure changes nothing.
HRESULT CKSafeArrayToVariantArray(SAFEARRAY*& array, VARTYPE elementType);

// Turns an array of VT_UI1 into a string of two lower-case hexadecimal digits for each byte.
HRESULT CKVariantBytesToHex(VARIANT& value);

// As many bytes as the first dimension has elements. Null answers E_OUTOFMEMORY, and lack of
// memory E_FAIL.
HRESULT CKSafeArrayToBytes(SAFEARRAY* array, std::vector<std::uint8_t>& bytes);

// An empty list answers E_INVALIDARG. `array` is null after any failure.
HRESULT CKUnknownListToSafeArray(std::span<IUnknown* const> objects, SafeArrayPtr& array);
HRESULT CKStringListToSafeArray(std::span<const KStringW> texts, SafeArrayPtr& array);

}  // namespace tsdb

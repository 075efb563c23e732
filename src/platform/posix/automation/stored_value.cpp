/*
 * Sizes, copies and releases a stored value according to its VARTYPE. Arrays and variants are
 * passed on to the SafeArray and Variant functions, which call back here for what they contain, so
 * nested values are followed too. Other values are copied as bytes, after which a BSTR is
 * duplicated and an interface pointer gains a reference.
 */
#include "platform/posix/automation/stored_value.h"

#include <cstring>

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

namespace tsdb {

size_t StoredSize(VARTYPE type) {
  if (type & VT_ARRAY) return sizeof(SAFEARRAY*);
  switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH: return sizeof(void*);
    case VT_DECIMAL: return sizeof(DECIMAL);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

// Takes the address of the value, so for a BSTR a pointer to the pointer. That pointer is not
// reset; the caller must overwrite or drop it.
HRESULT ReleaseStored(VARTYPE type, void* value) {
  if (type & VT_ARRAY) return SafeArrayDestroy(*static_cast<SAFEARRAY**>(value));
  if (type == VT_VARIANT) return VariantClear(static_cast<VARIANT*>(value));
  if (type == VT_BSTR) SysFreeString(*static_cast<BSTR*>(value));
  if (type == VT_UNKNOWN || type == VT_DISPATCH) {
    if (IUnknown* object = *static_cast<IUnknown**>(value)) object->Release();
  }
  return S_OK;
}

HRESULT CopyStored(VARTYPE type, const void* source, void* target) {
  if (type & VT_ARRAY) {
    return SafeArrayCopy(*static_cast<SAFEARRAY* const*>(source), static_cast<SAFEARRAY**>(target));
  }
  if (type == VT_VARIANT) {
    // The target may be raw memory, and VariantCopy would clear whatever it seemed to hold.
    VariantInit(static_cast<VARIANT*>(target));
    return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
  }

  std::memcpy(target, source, StoredSize(type));
  if (type == VT_BSTR) {
    BSTR& text = *static_cast<BSTR*>(target);
    if (!text) return S_OK;
    // Until here the target shares the source's string. The byte length preserves embedded nulls,
    // and a failed allocation leaves null, so the target owns nothing.
    text = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    if (!text) return E_OUTOFMEMORY;
  }
  if (type == VT_UNKNOWN || type == VT_DISPATCH) {
    if (IUnknown* object = *static_cast<IUnknown**>(target)) object->AddRef();
  }
  return S_OK;
}

bool IsVariantType(VARTYPE type) {
  if (type == VT_EMPTY || type == VT_NULL) return true;
  // Flags need a sized type beneath them: VT_ARRAY with VT_EMPTY is refused.
  return StoredSize(type & ~(VT_ARRAY | VT_BYREF)) != 0;
}

}  // namespace tsdb

/*
 * Clears and copies VARIANTs, with ownership decided by the type tag. Plain values take a short
 * path, references are copied as bare pointers and not released, and the rest goes through
 * CopyStored and ReleaseStored. AssignCopy replaces the target as its last step, so a failed copy
 * leaves it as it was.
 */
#include "platform/automation/variant.h"

#include "platform/posix/automation/stored_value.h"

using namespace tsdb;

namespace {

// A bare VT_VARIANT is a pointer like any reference.
bool IsBorrowed(VARTYPE type) { return (type & VT_BYREF) || type == VT_VARIANT; }

// The usual values of a record, which own nothing and so need no care.
bool IsPlain(VARTYPE type) {
  return type == VT_EMPTY || type == VT_NULL || type == VT_I4 || type == VT_R8 || type == VT_CY ||
         type == VT_DATE || type == VT_BOOL;
}

// A DECIMAL covers the whole VARIANT, type tag included; other values start at the union's common
// address.
void* ValueOf(VARIANT& variant, VARTYPE type) {
  return type == VT_DECIMAL ? static_cast<void*>(&variant.decVal) : &variant.byref;
}

// The copy is made before the target is cleared, since `value` may lie inside the target.
HRESULT AssignCopy(VARIANT& target, VARTYPE type, const void* value) {
  Variant copy;
  if (IsBorrowed(type)) {
    copy.byref = *static_cast<void* const*>(value);
  } else if (const HRESULT result = CopyStored(type, value, ValueOf(copy, type)); FAILED(result)) {
    return result;
  }
  // Set after the value, because copying a DECIMAL overwrites the tag.
  copy.vt = type;

  const HRESULT result = VariantClear(&target);
  if (SUCCEEDED(result)) target = copy.Detach();
  return result;
}

}  // namespace

void WINAPI VariantInit(VARIANT* value) { value->vt = VT_EMPTY; }

HRESULT WINAPI VariantClear(VARIANT* value) {
  if (!value) return E_INVALIDARG;
  if (IsPlain(value->vt)) {
    value->vt = VT_EMPTY;
    return S_OK;
  }
  if (!IsVariantType(value->vt)) return DISP_E_BADVARTYPE;
  const HRESULT result = IsBorrowed(value->vt) ? S_OK : ReleaseStored(value->vt, &value->byref);
  // A locked array cannot be released; the tag then stays, and the variant still owns it.
  if (SUCCEEDED(result)) value->vt = VT_EMPTY;
  return result;
}

HRESULT WINAPI VariantCopy(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  // The target must be plain too, or what it owns would leak.
  if (IsPlain(source->vt) && IsPlain(target->vt)) {
    *target = *source;
    return S_OK;
  }
  if (!IsVariantType(source->vt)) return DISP_E_BADVARTYPE;
  if (target == source) return S_OK;
  // A bitwise copy that owns nothing and must not be cleared; ValueOf needs a VARIANT that is not
  // const.
  VARIANT shallow = *source;
  return AssignCopy(*target, source->vt, ValueOf(shallow, source->vt));
}

HRESULT WINAPI VariantCopyInd(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  if (!(source->vt & VT_BYREF)) return VariantCopy(target, source);
  if (!IsVariantType(source->vt) || !source->byref) return E_INVALIDARG;

  const VARTYPE type = source->vt & ~VT_BYREF;
  if (type != VT_VARIANT) return AssignCopy(*target, type, source->byref);
  if (source->pvarVal->vt == source->vt) return E_INVALIDARG;  // one level only
  // The inner variant may itself be a reference to, say, a VT_I4, which this second call resolves.
  return VariantCopyInd(target, source->pvarVal);
}

#include "foundation/variants/safe_arrays.h"

#include <algorithm>
#include <new>

#include "foundation/text/hexadecimal.h"
#include "foundation/variants/variant_types.h"
#include "platform/com/com_ptr.h"

namespace tsdb {
namespace {

// Arrays that hold each other by reference would be searched for ever.
constexpr std::size_t kMaxNesting = 64;

bool IsConcrete(VARTYPE type) { return type != VT_EMPTY && type != VT_NULL && type != VT_VARIANT; }

struct OpenArray {
  SAFEARRAY* array;
  const OpenArray* outer;
};

bool MayEnter(const SAFEARRAY* array, const OpenArray* outer) {
  for (std::size_t depth = 0; outer; outer = outer->outer) {
    if (outer->array == array || ++depth == kMaxNesting) return false;
  }
  return true;
}

VARTYPE FindConcreteType(SAFEARRAY* array, const OpenArray* outer) {
  if (!MayEnter(array, outer)) return VT_VARIANT;
  const OpenArray open{array, outer};
  for (CKSafeArrayWalker walker(array, VT_VARIANT); SUCCEEDED(walker.status()); walker.Next()) {
    const VARIANT& element = walker.Current();
    VARTYPE type = CKVariantBaseType(element);
    if (!IsConcrete(type) && CKVariantIsArray(element)) {
      type = FindConcreteType(CKVariantArray(element), &open);
    }
    if (IsConcrete(type)) return type;
  }
  return VT_VARIANT;
}

// A new array of `count` elements, which `fill` sets.
template <typename Element, typename Fill>
HRESULT Build(VARTYPE type, std::size_t count, SafeArrayPtr& result, Fill fill) {
  result.reset();
  if (count == 0) return E_INVALIDARG;
  SafeArrayPtr array(SafeArrayCreateVector(type, 0, static_cast<ULONG>(count)));
  if (!array) return E_OUTOFMEMORY;

  return CatchComErrors([&] {
    for (Element& element : SafeArrayElements<Element>(array.get())) fill(element);
    result = std::move(array);
    return S_OK;
  });
}

}  // namespace

SAFEARRAY* CKVariantArray(const VARIANT& value) {
  const VARIANT& target = CKVariantTarget(value);
  if (!(target.vt & VT_ARRAY)) return nullptr;
  if (!(target.vt & VT_BYREF)) return target.parray;
  return target.pparray ? *target.pparray : nullptr;
}

VARTYPE CKSafeArrayElementType(SAFEARRAY* array, VARTYPE elementType) {
  if (!IsConcrete(elementType)) return FindConcreteType(array, nullptr);
  return CKSafeArrayCount(array) > 0 ? elementType : VARTYPE{VT_VARIANT};
}

HRESULT CKSafeArrayToVariantArray(SAFEARRAY*& array, VARTYPE elementType) {
  if (!array) return E_POINTER;
  const std::int32_t count = CKSafeArrayCount(array);
  if (elementType == VT_VARIANT || count == 0) return S_OK;
  if (count < 0) return E_UNEXPECTED;

  SafeArrayPtr variants;
  {
    CKSafeArrayWalker walker(array, elementType);
    const HRESULT built = Build<VARIANT>(VT_VARIANT, count, variants, [&](VARIANT& element) {
      ThrowIfFailed(walker.status());
      ThrowIfFailed(VariantCopyInd(&element, &walker.Current()));
      walker.Next();
    });
    if (FAILED(built)) return built;
  }

  const HRESULT destroyed = SafeArrayDestroy(array);
  if (FAILED(destroyed)) return destroyed;
  array = variants.release();
  return S_OK;
}

HRESULT CKVariantBytesToHex(VARIANT& value) {
  if (value.vt != (VT_ARRAY | VT_UI1)) return E_INVALIDARG;
  return CatchComErrors([&] {
    KStringW text;
    for (const BYTE byte : SafeArrayElements<BYTE>(value.parray)) text += CKFormatHex(byte, 2);

    Variant hex = Variant::Text(text);
    ThrowIfFailed(VariantClear(&value));
    value = hex.Detach();
    return S_OK;
  });
}

HRESULT CKSafeArrayToBytes(SAFEARRAY* array, std::vector<std::uint8_t>& bytes) {
  if (!array) return E_OUTOFMEMORY;
  const std::span<const SAFEARRAYBOUND> bounds(array->rgsabound, array->cDims);
  const bool empty = bounds.empty() || std::any_of(bounds.begin(), bounds.end(), [](auto& bound) {
                       return bound.cElements == 0;
                     });
  try {
    bytes.resize(empty ? 0 : bounds.back().cElements);
  } catch (const std::bad_alloc&) {
    return E_FAIL;
  }

  void* data = nullptr;
  const HRESULT locked = SafeArrayAccessData(array, &data);
  if (FAILED(locked)) return locked;
  std::copy_n(static_cast<const std::uint8_t*>(data), bytes.size(), bytes.begin());
  SafeArrayUnaccessData(array);
  return S_OK;
}

HRESULT CKUnknownListToSafeArray(std::span<IUnknown* const> objects, SafeArrayPtr& array) {
  auto next = objects.begin();
  return Build<IUnknown*>(VT_UNKNOWN, objects.size(), array, [&](IUnknown*& element) {
    element = ComPtr<IUnknown>(*next++).Detach();
  });
}

HRESULT CKStringListToSafeArray(std::span<const KStringW> texts, SafeArrayPtr& array) {
  auto next = texts.begin();
  return Build<BSTR>(VT_BSTR, texts.size(), array,
                     [&](BSTR& element) { element = Bstr(*next++).Detach(); });
}

}  // namespace tsdb

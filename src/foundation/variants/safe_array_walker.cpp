#include "foundation/variants/safe_array_walker.h"

#include <cstring>
#include <limits>

#include "platform/automation/safe_array.h"

namespace tsdb {
namespace {

// 0 for an unsupported type.
std::size_t ElementWidth(VARTYPE type) {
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
    case VT_R8:
    case VT_DATE:
    case VT_CY: return 8;
    case VT_DECIMAL: return sizeof(DECIMAL);
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

}  // namespace

std::int32_t CKSafeArrayCount(SAFEARRAY* array) {
  LONG lower = 0;
  LONG upper = 0;
  if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
      FAILED(SafeArrayGetUBound(array, 1, &upper))) {
    return -1;
  }
  const std::int64_t count = std::int64_t{upper} - lower + 1;
  if (count < 0 || count > std::numeric_limits<std::int32_t>::max()) return -1;
  return static_cast<std::int32_t>(count);
}

CKSafeArrayWalker::CKSafeArrayWalker(SAFEARRAY* array, VARTYPE elementType)
    : array_(array), elementType_(elementType) {
  const std::int32_t count = CKSafeArrayCount(array);
  void* data = nullptr;
  if (count > 0 && SUCCEEDED(SafeArrayAccessData(array, &data))) {
    count_ = count;
    data_ = static_cast<std::byte*>(data);
  }
  status_ = Load();
}

CKSafeArrayWalker::~CKSafeArrayWalker() {
  if (count_ > 0) SafeArrayUnaccessData(array_);
}

HRESULT CKSafeArrayWalker::Next() {
  if (!AtEnd()) ++position_;
  return status_ = Load();
}

HRESULT CKSafeArrayWalker::Load() {
  current_ = copy_.Receive();
  if (AtEnd()) return E_INVALIDARG;
  const std::size_t width = ElementWidth(elementType_);
  if (!data_ || width == 0 || width != array_->cbElements) return E_UNEXPECTED;

  std::byte* element = data_ + width * static_cast<std::size_t>(position_);
  if (elementType_ == VT_VARIANT) {
    current_ = reinterpret_cast<VARIANT*>(element);
    return S_OK;
  }

  VARIANT borrowed{};
  void* field = elementType_ == VT_DECIMAL ? static_cast<void*>(&borrowed.decVal) : borrowed.record;
  std::memcpy(field, element, width);
  borrowed.vt = elementType_;
  return VariantCopy(&copy_, &borrowed);
}

HRESULT CKSafeArrayForEach(SAFEARRAY* array, VARTYPE elementType, CKElementCallback callback,
                           void* context, bool stopOnFailure) {
  if (!array || !callback) return E_POINTER;
  CKSafeArrayWalker walker(array, elementType);
  if (walker.count() != CKSafeArrayCount(array)) return E_UNEXPECTED;

  for (; !walker.AtEnd(); walker.Next()) {
    if (FAILED(walker.status())) return walker.status();
    const HRESULT result = callback(walker.Current(), context);
    if (stopOnFailure && FAILED(result)) return result;
  }
  return S_OK;
}

}  // namespace tsdb

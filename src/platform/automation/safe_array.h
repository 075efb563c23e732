#pragma once

#include <memory>
#include <span>

#include "platform/automation/types.h"
#include "platform/com/com_error.h"

extern "C" {
// The elements start as zeros. Null for a type that no array holds and when memory runs out.
PLATFORM_API SAFEARRAY* WINAPI SafeArrayCreate(VARTYPE type, UINT dimensions,
                                               const SAFEARRAYBOUND* bounds);
PLATFORM_API SAFEARRAY* WINAPI SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);

// Frees what the elements own as well. A locked array is refused.
PLATFORM_API HRESULT WINAPI SafeArrayDestroy(SAFEARRAY* array);
PLATFORM_API HRESULT WINAPI SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);

PLATFORM_API UINT WINAPI SafeArrayGetDim(SAFEARRAY* array);
PLATFORM_API HRESULT WINAPI SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);

// Dimensions count from 1.
PLATFORM_API HRESULT WINAPI SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
PLATFORM_API HRESULT WINAPI SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);

PLATFORM_API HRESULT WINAPI SafeArrayAccessData(SAFEARRAY* array, void** data);
PLATFORM_API HRESULT WINAPI SafeArrayUnaccessData(SAFEARRAY* array);

// Both copy deeply. A string or an interface is put as itself, anything else by its address.
PLATFORM_API HRESULT WINAPI SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* value);
PLATFORM_API HRESULT WINAPI SafeArrayPutElement(SAFEARRAY* array, const LONG* indices,
                                                const void* value);
}

namespace tsdb {

struct SafeArrayDeleter {
  void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using SafeArrayPtr = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

// Locks an array and shows its elements. Throws ComError unless the array has one dimension and
// elements of T's size.
template <typename T>
class SafeArrayElements : public std::span<T> {
 public:
  explicit SafeArrayElements(SAFEARRAY* array) : std::span<T>(Lock(array)), array_(array) {}
  SafeArrayElements(const SafeArrayElements&) = delete;
  SafeArrayElements& operator=(const SafeArrayElements&) = delete;
  ~SafeArrayElements() { SafeArrayUnaccessData(array_); }

 private:
  static std::span<T> Lock(SAFEARRAY* array) {
    if (!array || array->cDims != 1 || array->cbElements != sizeof(T)) throw ComError(E_INVALIDARG);
    void* data = nullptr;
    ThrowIfFailed(SafeArrayAccessData(array, &data));
    return {static_cast<T*>(data), array->rgsabound[0].cElements};
  }

  SAFEARRAY* array_;
};

}  // namespace tsdb

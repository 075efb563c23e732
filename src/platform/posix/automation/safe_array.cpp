/*
 * Creates, copies, reads and destroys multi-dimensional arrays, each held in a single allocation.
 * SafeArrayCreate places a header ahead of the SAFEARRAY that callers see, and other functions
 * step back to it for the element type and count. Elements are handled through StoredSize,
 * CopyStored and ReleaseStored, so an array owns deep copies. Bounds are stored last dimension
 * first, and the index calculations depend on that.
 */
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/automation/variant.h"
#include "platform/posix/automation/stored_value.h"

using namespace tsdb;

namespace {

// An array is one block: this header, the bounds of further dimensions, then the elements.
struct Header {
  VARTYPE type;
  size_t count;
  SAFEARRAY array;
};

constexpr size_t kMostBytes = 0x7FFFFFFF;

// Valid just for arrays that SafeArrayCreate made, since it steps back from the member to the
// start of the block.
Header& HeaderOf(SAFEARRAY* array) {
  return *reinterpret_cast<Header*>(reinterpret_cast<std::byte*>(array) - offsetof(Header, array));
}

std::span<SAFEARRAYBOUND> BoundsOf(SAFEARRAY* array) { return {array->rgsabound, array->cDims}; }

void* ElementAt(SAFEARRAY* array, size_t position) {
  return static_cast<std::byte*>(array->pvData) + position * array->cbElements;
}

// The first index varies fastest. Null for an index outside its bounds.
void* ElementAt(SAFEARRAY* array, const LONG* indices) {
  size_t position = 0;
  const LONG* index = indices + array->cDims;
  // The index pointer walks backwards along with the reversed bounds. In a 2 by 3 array with lower
  // bounds 0, indices {1, 2} give 2, then 2 * 2 + 1 = 5, the last of six elements.
  for (const SAFEARRAYBOUND& bound : BoundsOf(array)) {
    const int64_t offset = int64_t{*--index} - bound.lLbound;
    if (offset < 0 || offset >= bound.cElements) return nullptr;
    position = position * bound.cElements + offset;
  }
  return ElementAt(array, position);
}

// Dimensions count from 1 in the caller's order, hence cDims - dimension for the stored order.
template <typename Read>
HRESULT ReadBound(SAFEARRAY* array, UINT dimension, LONG* out, Read read) {
  if (!array || !out) return E_INVALIDARG;
  if (dimension == 0 || dimension > array->cDims) return DISP_E_BADINDEX;
  *out = read(BoundsOf(array)[array->cDims - dimension]);
  return S_OK;
}

}  // namespace

SAFEARRAY* WINAPI SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds) {
  const size_t elementSize = type & VT_ARRAY ? 0 : StoredSize(type);
  if (elementSize == 0 || !bounds || dimensions == 0 || dimensions > UINT16_MAX) return nullptr;

  size_t count = 1;
  // Checking after each factor keeps the running product small enough for the next one. A
  // dimension of 0 elements is allowed and gives an empty array.
  for (const SAFEARRAYBOUND& bound : std::span(bounds, dimensions)) {
    count *= bound.cElements;
    if (count > kMostBytes / elementSize) return nullptr;
  }

  // SAFEARRAY already has room for one bound.
  const size_t headerSize = sizeof(Header) + (dimensions - 1) * sizeof(SAFEARRAYBOUND);
  const size_t size = headerSize + count * elementSize;
  auto* block = static_cast<std::byte*>(CoTaskMemAlloc(size));
  if (!block) return nullptr;
  // Zeroed elements are null pointers, zeros or VT_EMPTY variants, so an array that is only partly
  // filled can be destroyed.
  std::memset(block, 0, size);

  SAFEARRAY* array = &(new (block) Header{type, count})->array;
  array->cDims = static_cast<USHORT>(dimensions);
  array->cbElements = static_cast<ULONG>(elementSize);
  array->pvData = block + headerSize;
  std::reverse_copy(bounds, bounds + dimensions, BoundsOf(array).begin());
  return array;
}

SAFEARRAY* WINAPI SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  const SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(type, 1, &bound);
}

HRESULT WINAPI SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  Header& header = HeaderOf(array);
  for (size_t i = 0; i < header.count; ++i) ReleaseStored(header.type, ElementAt(array, i));
  CoTaskMemFree(&header);
  return S_OK;
}

HRESULT WINAPI SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!array) return S_OK;

  const Header& header = HeaderOf(array);
  SafeArrayPtr made(SafeArrayCreate(header.type, array->cDims, array->rgsabound));
  if (!made) return E_OUTOFMEMORY;
  // SafeArrayCreate has reversed bounds that were already in stored order, so they are put back as
  // in the source.
  std::copy_n(BoundsOf(array).begin(), array->cDims, BoundsOf(made.get()).begin());
  for (size_t i = 0; i < header.count; ++i) {
    const HRESULT result = CopyStored(header.type, ElementAt(array, i), ElementAt(made.get(), i));
    if (FAILED(result)) return result;
  }
  *copy = made.release();
  return S_OK;
}

UINT WINAPI SafeArrayGetDim(SAFEARRAY* array) { return array ? array->cDims : 0; }

HRESULT WINAPI SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
  if (!array || !type) return E_INVALIDARG;
  *type = HeaderOf(array).type;
  return S_OK;
}

HRESULT WINAPI SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  return ReadBound(array, dimension, bound, [](SAFEARRAYBOUND each) { return each.lLbound; });
}

HRESULT WINAPI SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  // A dimension without elements reports one less than its lower bound.
  return ReadBound(array, dimension, bound, [](SAFEARRAYBOUND each) {
    return static_cast<LONG>(each.lLbound + each.cElements - 1);
  });
}

HRESULT WINAPI SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  // Each call needs its own SafeArrayUnaccessData; until then SafeArrayDestroy refuses.
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT WINAPI SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

// The caller owns the copy; whatever value held before is overwritten without being released.
HRESULT WINAPI SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  const void* element = ElementAt(array, indices);
  return element ? CopyStored(HeaderOf(array).type, element, value) : DISP_E_BADINDEX;
}

HRESULT WINAPI SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* value) {
  if (!array || !indices) return E_INVALIDARG;
  void* element = ElementAt(array, indices);
  if (!element) return DISP_E_BADINDEX;

  const VARTYPE type = HeaderOf(array).type;
  // These types are passed as the pointer itself, which may be null, while CopyStored wants the
  // address where the pointer lies.
  const bool passedAsItself = type == VT_BSTR || type == VT_UNKNOWN || type == VT_DISPATCH;
  if (!value && !passedAsItself) return E_INVALIDARG;

  VARIANT copy;  // room for an element of any type
  // Copying before releasing leaves the element untouched on failure and allows value to be the
  // element's own content. The memcpy then moves ownership into the array.
  const HRESULT result = CopyStored(type, passedAsItself ? &value : value, &copy);
  if (FAILED(result)) return result;
  ReleaseStored(type, element);
  std::memcpy(element, &copy, array->cbElements);
  return S_OK;
}

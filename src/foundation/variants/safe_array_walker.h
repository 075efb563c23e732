// The elements of a one-dimensional SAFEARRAY, each seen as a VARIANT.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/automation/variant.h"

namespace tsdb {

// -1 for null, for another number of dimensions and for bounds that cannot be read.
std::int32_t CKSafeArrayCount(SAFEARRAY* array);

// Keeps the array locked while it lives.
//
//   for (CKSafeArrayWalker walker(array, VT_I4); !walker.AtEnd(); walker.Next()) ...
class CKSafeArrayWalker {
 public:
  // An array that is null or cannot be read has no elements.
  CKSafeArrayWalker(SAFEARRAY* array, VARTYPE elementType);
  CKSafeArrayWalker(const CKSafeArrayWalker&) = delete;
  CKSafeArrayWalker& operator=(const CKSafeArrayWalker&) = delete;
  ~CKSafeArrayWalker();

  std::int32_t count() const { return count_; }
  std::int32_t position() const { return position_; }
  bool AtEnd() const { return position_ >= count_; }

  // The element itself in an array of VARIANTs, else a copy; empty unless status() is S_OK.
  VARIANT& Current() { return *current_; }

  // E_INVALIDARG at the end; E_UNEXPECTED for an element type that is unsupported or not of the
  // array's width.
  HRESULT status() const { return status_; }

  // Answers the new status.
  HRESULT Next();

 private:
  HRESULT Load();

  SAFEARRAY* array_;
  VARTYPE elementType_;
  std::int32_t count_ = 0;
  std::int32_t position_ = 0;
  std::byte* data_ = nullptr;
  Variant copy_;
  VARIANT* current_ = &copy_;
  HRESULT status_ = S_OK;
};

using CKElementCallback = HRESULT (*)(VARIANT& element, void* context);

// Hands each element to the callback. Its failures count only with `stopOnFailure`.
HRESULT CKSafeArrayForEach(SAFEARRAY* array, VARTYPE elementType, CKElementCallback callback,
                           void* context, bool stopOnFailure);

}  // namespace tsdb

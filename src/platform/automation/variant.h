#pragma once

#include <string_view>
#include <utility>

#include "platform/automation/bstr.h"
#include "platform/automation/types.h"
#include "platform/com/com_error.h"
#include "platform/com/dispatch.h"

// Makes VariantChangeType write a boolean as "True" or "False", not as "-1" or "0".
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;

inline constexpr HRESULT VARCMP_LT = 0;
inline constexpr HRESULT VARCMP_EQ = 1;
inline constexpr HRESULT VARCMP_GT = 2;
inline constexpr HRESULT VARCMP_NULL = 3;

extern "C" {
PLATFORM_API void WINAPI VariantInit(VARIANT* value);
PLATFORM_API HRESULT WINAPI VariantClear(VARIANT* value);

// Each of these clears `target` first. VariantCopyInd copies what a reference points at.
PLATFORM_API HRESULT WINAPI VariantCopy(VARIANT* target, const VARIANT* source);
PLATFORM_API HRESULT WINAPI VariantCopyInd(VARIANT* target, const VARIANT* source);

// Converts among numbers, booleans, dates and text, rounding ties to even; `target` may be
// `source`. On DISP_E_OVERFLOW and DISP_E_TYPEMISMATCH the target is unchanged.
PLATFORM_API HRESULT WINAPI VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags,
                                              VARTYPE type);

// A VARCMP_ value or a failure. Any text is greater than any number. `flags` are those of
// CompareStringW.
PLATFORM_API HRESULT WINAPI VarCmp(const VARIANT* left, const VARIANT* right, LCID locale,
                                   ULONG flags);
}

namespace tsdb {

// A VARIANT that clears itself. Copying throws ComError, making a text std::bad_alloc.
class Variant : public VARIANT {
 public:
  Variant() noexcept : VARIANT{} {}
  explicit Variant(const VARIANT& other) : Variant() { ThrowIfFailed(VariantCopy(this, &other)); }
  Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }
  ~Variant() { Clear(); }

  static Variant Null() { return Of(VT_NULL, &VARIANT::lVal, 0); }
  static Variant Bool(bool value) {
    return Of(VT_BOOL, &VARIANT::boolVal, value ? VARIANT_TRUE : VARIANT_FALSE);
  }
  static Variant Int16(SHORT value) { return Of(VT_I2, &VARIANT::iVal, value); }
  static Variant Int32(LONG value) { return Of(VT_I4, &VARIANT::lVal, value); }
  static Variant Int64(LONGLONG value) { return Of(VT_I8, &VARIANT::llVal, value); }
  static Variant Double(double value) { return Of(VT_R8, &VARIANT::dblVal, value); }
  static Variant Currency(CY value) { return Of(VT_CY, &VARIANT::cyVal, value); }
  static Variant Date(DATE value) { return Of(VT_DATE, &VARIANT::date, value); }
  static Variant Decimal(DECIMAL value) { return Of(VT_DECIMAL, &VARIANT::decVal, value); }
  static Variant Text(std::u16string_view text) {
    return Of(VT_BSTR, &VARIANT::bstrVal, Bstr(text).Detach());
  }

  // These two take a reference of their own.
  static Variant Unknown(IUnknown* object) {
    if (object) object->AddRef();
    return Of(VT_UNKNOWN, &VARIANT::punkVal, object);
  }
  static Variant Dispatch(IDispatch* object) {
    if (object) object->AddRef();
    return Of(VT_DISPATCH, &VARIANT::pdispVal, object);
  }

  // Takes the array over.
  static Variant AdoptArray(VARTYPE elementType, SAFEARRAY* array) {
    return Of(VT_ARRAY | elementType, &VARIANT::parray, array);
  }

  void Clear() noexcept {
    if (vt != VT_EMPTY) VariantClear(this);
  }

  // Gives the value to the caller.
  [[nodiscard]] VARIANT Detach() noexcept {
    const VARIANT value = *this;
    vt = VT_EMPTY;
    return value;
  }

  // Clears the value and lends it as an out-parameter.
  VARIANT* Receive() noexcept {
    Clear();
    return this;
  }

 private:
  template <typename Member, typename Value>
  static Variant Of(VARTYPE type, Member member, Value value) noexcept {
    Variant result;
    result.*member = value;
    result.vt = type;
    return result;
  }
};

}  // namespace tsdb

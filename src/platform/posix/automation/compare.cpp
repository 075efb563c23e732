/*
 * Orders two VARIANTs and answers a VARCMP code. A null on either side settles the answer first;
 * two values that are text or empty go to CompareTexts, and other pairs are compared as numbers. A
 * number against a text is ordered by type alone, so 5 comes before "3".
 */
#include "platform/automation/variant.h"
#include "platform/posix/automation/number.h"
#include "platform/text/characters.h"

using namespace tsdb;

namespace {

bool IsTextOrEmpty(const VARIANT& value) { return value.vt == VT_BSTR || value.vt == VT_EMPTY; }

HRESULT CompareTexts(const VARIANT& left, const VARIANT& right, LCID locale, ULONG flags) {
  const std::u16string_view a = BstrView(left.vt == VT_BSTR ? left.bstrVal : nullptr);
  const std::u16string_view b = BstrView(right.vt == VT_BSTR ? right.bstrVal : nullptr);
  const int order = CompareStringW(locale, flags, a.data(), static_cast<int>(a.size()), b.data(),
                                   static_cast<int>(b.size()));
  // CompareStringW answers 1, 2 or 3 for less, equal and greater, and 0 for failure. Subtracting
  // CSTR_EQUAL leaves -1, 0 or 1 as the step from VARCMP_EQ.
  return order == 0 ? E_INVALIDARG : VARCMP_EQ + (order - CSTR_EQUAL);
}

}  // namespace

HRESULT WINAPI VarCmp(const VARIANT* left, const VARIANT* right, LCID locale, ULONG flags) {
  if (!left || !right) return E_INVALIDARG;
  if (left->vt == VT_NULL || right->vt == VT_NULL) return VARCMP_NULL;
  if (IsTextOrEmpty(*left) && IsTextOrEmpty(*right)) {
    return CompareTexts(*left, *right, locale, flags);
  }

  const auto a = Number::Of(*left);
  const auto b = Number::Of(*right);
  if (a && b) return VARCMP_EQ + Number::Compare(*a, *b);
  if (a && right->vt == VT_BSTR) return VARCMP_LT;
  if (b && left->vt == VT_BSTR) return VARCMP_GT;
  return DISP_E_TYPEMISMATCH;
}

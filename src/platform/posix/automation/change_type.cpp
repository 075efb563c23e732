/*
 * Converts a VARIANT from one type to another. VariantChangeType checks the types, follows a
 * reference and hands over to Convert, which picks a route by the source type: text is parsed,
 * objects are asked for the interface, and the rest goes through Number to FromNumber or ToText.
 * The routes write to a fresh local Variant, and the target is replaced only once that has
 * succeeded.
 */
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/automation/ole_date.h"
#include "platform/automation/variant.h"
#include "platform/com/com_ptr.h"
#include "platform/posix/automation/calendar_time.h"
#include "platform/posix/automation/number.h"
#include "platform/posix/automation/stored_value.h"
#include "platform/posix/automation/text_scan.h"

namespace tsdb {
namespace {

bool IsUnsigned(VARTYPE type) {
  return type == VT_UI1 || type == VT_UI2 || type == VT_UI4 || type == VT_UI8 || type == VT_UINT;
}

bool IsInteger(VARTYPE type) {
  return IsUnsigned(type) || type == VT_I1 || type == VT_I2 || type == VT_I4 || type == VT_I8 ||
         type == VT_INT;
}

// The low bits of `value` as an integer or currency of `type`.
void SetBits(VARIANT& out, VARTYPE type, Int128 value) {
  // Writes all 64 bits whatever the type; on a little-endian machine the narrower members of the
  // union read the low ones. Nothing old is freed, so `out` must not own anything yet.
  out.ullVal = static_cast<ULONGLONG>(value);
  out.vt = type;
}

// The range follows from the stored size: one byte gives a count of 256, so VT_I1 takes -128 to
// 127 and VT_UI1 takes 0 to 255. Int128 is needed because the count for eight bytes, 2 to the
// 64th, fits no 64-bit integer.
HRESULT ToWholeUnits(const Number& number, int scale, VARTYPE type, Variant& out) {
  const Int128 count = Int128{1} << (8 * StoredSize(type));
  const Int128 least = IsUnsigned(type) ? 0 : -count / 2;
  const auto units = number.Round(scale);
  if (!units || *units < least || *units >= least + count) return DISP_E_OVERFLOW;
  SetBits(out, type, *units);
  return S_OK;
}

HRESULT FromNumber(const Number& number, VARTYPE type, Variant& out) {
  // Integers leave before the conversion to double, whose 53 bits of precision could not hold
  // every 64-bit value.
  if (IsInteger(type)) return ToWholeUnits(number, 0, type, out);
  const double real = number.ToDouble();
  switch (type) {
    case VT_CY: return ToWholeUnits(number, Number::kCurrencyScale, type, out);
    case VT_BOOL: out = Variant::Bool(real != 0); return S_OK;
    case VT_R8: out = Variant::Double(real); return S_OK;
    case VT_R4:
      if (std::fabs(real) > FLT_MAX) return DISP_E_OVERFLOW;
      out.fltVal = static_cast<float>(real);
      out.vt = VT_R4;
      return S_OK;
    case VT_DATE:
      if (!IsOleDate(real)) return DISP_E_OVERFLOW;
      out = Variant::Date(real);
      return S_OK;
    case VT_DECIMAL: {
      const auto decimal = number.ToDecimal();
      if (!decimal) return DISP_E_OVERFLOW;
      out = Variant::Decimal(*decimal);
      return S_OK;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT FromText(const char16_t* text, VARTYPE type, Variant& out) {
  if (!text) return DISP_E_TYPEMISMATCH;
  if (type == VT_DATE) {
    // Sets the type tag first, since VarDateFromStr fills in only the number.
    out = Variant::Date(0);
    return VarDateFromStr(text, LOCALE_USER_DEFAULT, 0, &out.date);
  }
  if (type == VT_BOOL && (IsWord(text, u"true") || IsWord(text, u"false"))) {
    out = Variant::Bool(IsWord(text, u"true"));
    return S_OK;
  }

  const auto parsed = NumberText::Parse(text);
  if (!parsed) return DISP_E_TYPEMISMATCH;
  // A boolean that is not spelled as a word is read as a number, so "2" is true. Text that is no
  // number is a type mismatch, whereas a number that cannot be represented is an overflow.
  const bool real = type == VT_R4 || type == VT_R8 || type == VT_BOOL;
  const auto number = real ? parsed->ToReal() : parsed->ToExact();
  return number ? FromNumber(*number, type, out) : DISP_E_OVERFLOW;
}

// Midnight shows no time, and day 0 no date.
std::optional<std::string> DateText(DATE date) {
  SYSTEMTIME t;
  if (!VariantTimeToSystemTime(date, &t)) return std::nullopt;
  char day[24];
  char time[24];
  std::snprintf(day, sizeof day, "%d/%d/%d", t.wMonth, t.wDay, t.wYear);
  // Maps 24 hours onto 12 without a zero: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
  // + 1 = 1.
  std::snprintf(time, sizeof time, "%d:%02d:%02d %s", (t.wHour + 11) % 12 + 1, t.wMinute, t.wSecond,
                t.wHour < 12 ? "AM" : "PM");
  // This test has to come first: 0.0 would pass the next one too, and it must show as 12:00:00 AM,
  // not as a date in 1899.
  if (std::trunc(date) == 0) return time;
  if (std::trunc(date) == date) return day;
  return std::string(day) + ' ' + time;
}

HRESULT ToText(const VARIANT& value, const Number& number, USHORT flags, Variant& out) {
  std::optional<std::string> text;
  if (value.vt == VT_EMPTY) {
    text.emplace();
  } else if (value.vt == VT_BOOL && (flags & VARIANT_ALPHABOOL)) {
    text = value.boolVal ? "True" : "False";
  } else {
    text = value.vt == VT_DATE ? DateText(value.date) : number.ToText();
  }
  if (!text) return E_INVALIDARG;
  // Widening char by char suits ASCII only.
  out = Variant::Text(std::u16string(text->begin(), text->end()));
  return S_OK;
}

HRESULT FromObject(IUnknown* object, VARTYPE type, Variant& out) {
  if (type == VT_UNKNOWN) {
    out = Variant::Unknown(object);
    return S_OK;
  }
  if (type != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
  const auto dispatch = QueryAs<IDispatch>(object);
  // QueryAs answers null for a null object as well as for a missing interface. Only the second is
  // an error; a null object becomes a null VT_DISPATCH.
  if (object && !dispatch) return E_NOINTERFACE;
  out = Variant::Dispatch(dispatch.get());
  return S_OK;
}

// Between integers of one width, and from a boolean, the system keeps the bits.
bool KeepsBits(VARTYPE from, VARTYPE to) {
  return IsInteger(to) &&
         (from == VT_BOOL || (IsInteger(from) && StoredSize(from) == StoredSize(to)));
}

HRESULT Convert(const VARIANT& value, VARTYPE type, USHORT flags, Variant& out) {
  // Comes before the refusals below, so nulls, errors and arrays can still be copied to their own
  // type, though they convert to no other.
  if (value.vt == type) return VariantCopy(&out, &value);
  if (value.vt == VT_NULL || value.vt == VT_ERROR || (value.vt & VT_ARRAY)) {
    return DISP_E_TYPEMISMATCH;
  }
  if (type == VT_EMPTY || type == VT_NULL) {
    out.vt = type;
    return S_OK;
  }
  if (value.vt == VT_BSTR) return FromText(value.bstrVal, type, out);
  if (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH)
    return FromObject(value.punkVal, type, out);

  const auto number = Number::Of(value);
  if (!number) return DISP_E_TYPEMISMATCH;
  if (type == VT_BSTR) return ToText(value, *number, flags, out);
  // Without this route a VT_I4 of -1 would overflow as VT_UI4; with its bits kept it becomes
  // 4294967295.
  if (!KeepsBits(value.vt, type)) return FromNumber(*number, type, out);
  SetBits(out, type, *number->Round(0));
  return S_OK;
}

}  // namespace
}  // namespace tsdb

using namespace tsdb;

HRESULT WINAPI VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags,
                                 VARTYPE type) {
  if (!target || !source) return E_INVALIDARG;
  if (!IsVariantType(source->vt) || !IsVariantType(type)) return DISP_E_BADVARTYPE;
  if (target == source && source->vt == type) return S_OK;

  // Declared outside the branch because `source` may point to it until the conversion is over.
  Variant referenced;
  if (source->vt & VT_BYREF) {
    if (const HRESULT result = VariantCopyInd(&referenced, source); FAILED(result)) return result;
    source = &referenced;
  }

  // The target may be the source itself, so it is cleared only after the conversion has read it.
  // If the conversion or the clearing fails, the new value is not stored. Clearing must precede
  // the assignment, which overwrites the old value without freeing it.
  Variant converted;
  HRESULT result = CatchComErrors([&] { return Convert(*source, type, flags, converted); });
  if (SUCCEEDED(result)) result = VariantClear(target);
  if (SUCCEEDED(result)) *target = converted.Detach();
  return result;
}

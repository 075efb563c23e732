#include "driver/com/variant_arguments.h"

#include <algorithm>
#include <array>

#include "foundation/dates/ole_date.h"
#include "query/values/ole_dates.h"

namespace tsdb {
namespace {

// The types of each kind, in the order of ArgumentKind. VT_EMPTY fills the rest of a row.
constexpr std::array<VARTYPE, 3> kAcceptedTypes[] = {
    {VT_BOOL},
    {VT_DATE},
    {VT_DISPATCH},
    {VT_I2, VT_I4, VT_R8},
    {VT_I2, VT_I4},
    {VT_BSTR},
    {VT_UNKNOWN},
    {VT_ARRAY | VT_DISPATCH},
    {VT_ARRAY | VT_I2, VT_ARRAY | VT_I4},
    {VT_ARRAY | VT_BSTR},
};

// The value of an argument of that type, or of a reference to one.
template <typename T, typename Member>
T ValueOf(const VARIANT& argument, VARTYPE type, Member member) {
  if (argument.vt == type) return argument.*member;
  const bool isReference = argument.vt == (type | VT_BYREF) && argument.byref;
  return isReference ? *static_cast<const T*>(argument.byref) : T{};
}

}  // namespace

bool IsArgumentOfKind(const VARIANT& argument, ArgumentKind kind, bool optional) {
  if (argument.vt == VT_EMPTY || argument.vt == VT_ERROR) return optional;

  // Scripts pass every array as one of VARIANTs, or behind a reference to a VARIANT.
  const bool isArrayKind = kind >= ArgumentKind::kDispatchArray;
  if (argument.vt == (VT_ARRAY | VT_VARIANT) || argument.vt == (VT_BYREF | VT_VARIANT)) {
    return isArrayKind;
  }
  const VARTYPE type = isArrayKind ? argument.vt : argument.vt & ~VT_BYREF;
  const auto& accepted = kAcceptedTypes[static_cast<std::size_t>(kind)];
  return type != VT_EMPTY && std::find(accepted.begin(), accepted.end(), type) != accepted.end();
}

bool BooleanArgument(const VARIANT& argument) {
  return ValueOf<VARIANT_BOOL>(argument, VT_BOOL, &VARIANT::boolVal) != VARIANT_FALSE;
}

std::int32_t IntegerArgument(const VARIANT& argument) {
  if ((argument.vt & ~VT_BYREF) == VT_I2) return ValueOf<SHORT>(argument, VT_I2, &VARIANT::iVal);
  return ValueOf<LONG>(argument, VT_I4, &VARIANT::lVal);
}

IDispatch* DispatchArgument(const VARIANT& argument) {
  return ValueOf<IDispatch*>(argument, VT_DISPATCH, &VARIANT::pdispVal);
}

IUnknown* UnknownArgument(const VARIANT& argument) {
  return ValueOf<IUnknown*>(argument, VT_UNKNOWN, &VARIANT::punkVal);
}

KStringW StringArgument(const VARIANT& argument) {
  return BstrView(ValueOf<BSTR>(argument, VT_BSTR, &VARIANT::bstrVal));
}

CKDateTime DateTimeArgument(const VARIANT& argument) {
  Variant date;
  const bool isDate = SUCCEEDED(VariantChangeType(&date, &argument, 0, VT_DATE));
  const std::optional<CKDateTime> moment = isDate ? CKRoundVariantDate(date.date) : std::nullopt;
  if (!moment) return {kInvalidDay, kInvalidSeconds};
  return {moment->day == kOleEpochDay ? 0 : moment->day, moment->seconds};
}

Variant DateTimeToVariant(CKDay day, CKSeconds seconds) {
  if (day == kInvalidDay && seconds == kInvalidSeconds) return {};
  const double fraction = static_cast<double>(std::max(seconds, 0)) / kSecondsPerDay;
  if (day <= 0) return Variant::Date(fraction);

  const CKDate date = CKDayToDate(day);
  if (date.year <= 99) day = CKDateToDay(date.year + 1900, date.month, date.day);
  const std::optional<double> whole = day <= kLastDay ? CKDayToVariantDate(day) : std::nullopt;
  if (!whole) return {};
  return Variant::Date(AddOleTime(*whole, fraction));
}

}  // namespace tsdb

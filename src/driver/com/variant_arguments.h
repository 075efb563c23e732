// The VARIANTs that an Automation caller passes as arguments, by value or by reference.
#pragma once

#include <cstdint>

#include "foundation/dates/date_time.h"
#include "foundation/text/kstring.h"
#include "platform/automation/variant.h"

namespace tsdb {

enum class ArgumentKind {
  kBoolean,
  kDate,
  kDispatch,
  kNumber,
  kInteger,
  kString,
  kUnknown,
  kDispatchArray,
  kIntegerArray,
  kStringArray,
};

// An `optional` argument may also be missing: VT_EMPTY or VT_ERROR.
bool IsArgumentOfKind(const VARIANT& argument, ArgumentKind kind, bool optional);

// An argument of another kind reads as false, 0, null or empty. Objects are borrowed.
bool BooleanArgument(const VARIANT& argument);
std::int32_t IntegerArgument(const VARIANT& argument);
inline std::int16_t ShortArgument(const VARIANT& argument) {
  return static_cast<std::int16_t>(IntegerArgument(argument));
}
IDispatch* DispatchArgument(const VARIANT& argument);
IUnknown* UnknownArgument(const VARIANT& argument);
KStringW StringArgument(const VARIANT& argument);

// The date of its year, month and day, and the seconds to the nearest one.
// Both parts are -1 for what is no date. A time alone, which lies on 30 December 1899, has day 0.
CKDateTime DateTimeArgument(const VARIANT& argument);

// The OLE date of the same year, month and day. VT_EMPTY when every part is -1 and for a day
// without an OLE date. A year up to 99 is taken to lie in the twentieth century.
Variant DateTimeToVariant(CKDay day, CKSeconds seconds);
inline Variant DayToVariant(CKDay day) { return DateTimeToVariant(day, kInvalidSeconds); }
inline Variant SecondsToVariant(CKSeconds seconds) {
  return DateTimeToVariant(kInvalidDay, seconds);
}

}  // namespace tsdb

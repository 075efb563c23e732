// Values as text, by the formats of formula/core/field_formats.h.
//
// Each function replaces its last argument. A status other than kOk is also the thread's error.
#pragma once

#include <string_view>

#include "formula/core/field_formats.h"
#include "formula/core/values.h"
#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// A number's text, with its digits apart so that a picture can rewrite them. The other pieces hold
// the sign and the currency symbol.
struct FLFormattedFieldValue {
  KStringW GetText() const;

  KStringW outerPrefix;
  KStringW innerPrefix;
  KStringW digits;
  KStringW innerSuffix;
  KStringW outerSuffix;
};

// A zero shows as the format's zero-value text, if it has one that is not the common `zeroText`.
// `withArguments` says that the formula has asked for more than the plain format. Fails for a value
// that is not finite.
Status FormatNumber(double scaled, const FLNumberFieldFormatInfo& format,
                    std::u16string_view zeroText, bool withArguments, FLFormattedFieldValue& value);

Status FormatBoolean(bool value, const FLBooleanFieldFormatInfo& format, KStringW& text);

// A null date or time gives the empty text.
Status FormatDate(CKDay day, const FLDateFieldFormatInfo& format, KStringW& text);
KStringW FormatTime(CKSeconds seconds, const FLTimeFieldFormatInfo& format);
Status FormatDateTime(CKDateTime moment, const FLCommonFieldFormatInfo& formats, KStringW& text);

// The format changed so that a date can be read back: Gregorian, all numbers, with the full year.
FLDateFieldFormatInfo FLNumericDateFormat(FLDateFieldFormatInfo format);

// The hour, from 0 to 23, on a clock that runs from 12 over 1 to 11.
constexpr int FLTwelveHourClock(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }
constexpr bool FLIsBeforeNoon(int hour) { return hour < 12; }

}  // namespace tsdb

/*
 * Joins the pieces of a formatted number into one text, and picks the message that spells a
 * boolean in the style that its format names.
 */
#include "formula/runtime/formatting/formatted_value.h"

#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"
#include "foundation/messages/message_format.h"

namespace tsdb {

KStringW FLFormattedFieldValue::GetText() const {
  KStringW text;
  text.Append(outerPrefix).Append(innerPrefix).Append(digits);
  text.Append(innerSuffix).Append(outerSuffix);
  return text;
}

Status FormatBoolean(bool value, const FLBooleanFieldFormatInfo& format, KStringW& text) {
  // The message number is computed from the style, so a style outside the enumeration has to be
  // stopped here or it would name an unrelated message.
  const bool isKnownStyle =
      format.style >= FLBooleanStyle::kTrueOrFalse && format.style <= FLBooleanStyle::kOneOrZero;
  if (!isKnownStyle) return CKSetError(FormulaError::kCannotFormatBoolean);

  // Each style has two messages in a row: false, then true.
  const Status message = FormulaError::kTextFalse + 2 * static_cast<int>(format.style) + value;
  return CKStrLoadString(text, message) ? kOk : CKSetError(FormulaError::kCannotFormatBoolean);
}

}  // namespace tsdb

/*
 * Carries out how a built-in function reads its arguments and leaves its answer. The Return
 * operations that deliver a value leave it in the result cell, which is the first argument's own
 * cell when there is one, so arguments must be read beforehand. The Raise operations hand a code
 * to the evaluator and pass on its answer as their own. Amounts are held multiplied by
 * kNumberScale, and the operations for them differ in whether they multiply and whether they test
 * for a finite value.
 */
#include "formula/runtime/call.h"

#include <utility>

#include "formula/core/parse_tree.h"
#include "foundation/messages/message_format.h"

namespace tsdb {
namespace {

// A message that cannot be formatted becomes an empty text, so the error is still raised under its
// code.
KStringW MessageText(Status id, MessageArguments arguments) {
  return CKFormatMessage(id, arguments).value_or(KStringW());
}

}  // namespace

FLStackValueKind FLCall::AmountKind(int n) {
  using enum FLStackValueKind;
  return Argument(n).kind() == kCurrency ? kCurrency : kNumber;
}

// Both limits are included: with 0 and 10, 10 is accepted and 11 is not.
std::optional<std::int32_t> FLCall::WholeNumber(int n, std::int32_t min, std::int32_t max) {
  const std::optional<std::int32_t> whole = FLWholeNumberOf(Scaled(n));
  return whole && *whole >= min && *whole <= max ? whole : std::nullopt;
}

// After the error the caller still gets an empty span, so a loop over it does nothing.
std::span<FLStackValue> FLCall::Elements(int n) {
  if (Argument(n).IsArray()) return Argument(n).elements();
  RaiseInternalError();
  return {};
}

// The test comes after the multiplication, so a finite value that overflows in scaling is caught
// too.
bool FLCall::ReturnNumber(double value, FLStackValueKind kind) {
  return ReturnFiniteScaled(value * kNumberScale, kind);
}

bool FLCall::ReturnFiniteScaled(double scaled, FLStackValueKind kind) {
  return evaluator_.SetFiniteScaled(result_, scaled, kind);
}

bool FLCall::ReturnScaled(double scaled, FLStackValueKind kind) {
  result_.SetScaled(scaled, kind);
  return true;
}

bool FLCall::ReturnBoolean(bool value) {
  result_.SetBoolean(value);
  return true;
}

bool FLCall::ReturnDate(CKDay day) {
  result_.SetDate(day);
  return true;
}

bool FLCall::ReturnTime(CKSeconds seconds) {
  result_.SetTime(seconds);
  return true;
}

bool FLCall::ReturnDateTime(CKDateTime moment) {
  result_.SetDateTime(moment);
  return true;
}

bool FLCall::ReturnString(std::u16string_view text) {
  result_.SetString(text);
  return true;
}

// A text of exactly kMaxStringLength passes. A longer one is refused before the result is touched.
bool FLCall::ReturnCheckedString(std::u16string_view text) {
  return text.size() <= kMaxStringLength ? ReturnString(text)
                                         : RaiseError(FormulaError::kStringTooLong);
}

bool FLCall::Return(FLStackValue value) {
  if (value.kind() == FLStackValueKind::kNone) return RaiseInternalError();
  result_ = std::move(value);
  return true;
}

// Argument 1 is already in the result's cell and needs no move. For another, the swap avoids a
// copy and leaves the old first argument in cell n.
bool FLCall::ReturnArgument(int n) {
  if (!Has(n)) return RaiseInternalError();
  if (n > 1) std::swap(result_, Argument(n));
  return true;
}

// Null has to be dealt with first, as it ends the formula quietly, while bytes that SetHostValue
// refuses are an internal error.
bool FLCall::ReturnHostValue(DbValueType type, const void* bytes) {
  if (!bytes) return ReturnNoValue();
  return result_.SetHostValue(type, bytes) || RaiseInternalError();
}

// The message takes the number before the function's name; the two messages below take the name
// first.
bool FLCall::RaiseInvalidArgument(std::u16string_view function, int n) {
  return RaiseError(FormulaError::kInvalidArgument,
                    MessageText(FormulaError::kInvalidArgumentText, {n, function}));
}

bool FLCall::RaiseArgumentNotLessError(std::u16string_view function, int a, int b) {
  return RaiseError(FormulaError::kInvalidArgument,
                    MessageText(FormulaError::kArgumentNotLessText, {function, a, b}));
}

bool FLCall::RaiseArgumentGreaterError(std::u16string_view function, int a, int b) {
  return RaiseError(FormulaError::kInvalidArgument,
                    MessageText(FormulaError::kArgumentGreaterText, {function, a, b}));
}

}  // namespace tsdb

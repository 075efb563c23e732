// One call of a built-in function, as its implementation sees it:
//
//   bool Sqr(FLCall& call) {
//     const double x = call.Number(1);
//     if (x < 0) return call.RaiseError(FormulaError::kSqrOfNegative);
//     return call.ReturnNumber(std::sqrt(x));
//   }
//
// An implementation ends by returning the answer of one Return... or Raise... operation. The result
// takes the place of the arguments, so they cannot be read after a Return..., though what is passed
// to it may be part of them. Running out of memory needs no care: the exception ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "formula/core/function_id.h"
#include "formula/runtime/evaluator.h"
#include "formula/runtime/stack_value.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {

class FLCall {
 public:
  // `result` is the first argument's cell, if there is one.
  FLCall(FLEvaluator& evaluator, FLFunctionId id, std::span<FLStackValue> arguments,
         FLStackValue& result, std::uint16_t userFunctionIndex = 0)
      : evaluator_(evaluator),
        arguments_(arguments),
        result_(result),
        id_(id),
        userFunctionIndex_(userFunctionIndex) {}

  FLFunctionId id() const { return id_; }
  // Only for FLFunctionId::kUserFunction.
  std::uint16_t userFunctionIndex() const { return userFunctionIndex_; }

  FLFormulaInterface& host() const { return evaluator_.host(); }
  FLFormulaFieldDefinitionBaseInterface& formula() const { return evaluator_.formula(); }
  const FLEvaluationContext& context() const { return evaluator_.context(); }
  bool caseSensitive() const { return evaluator_.caseSensitive(); }
  FLRandomNumberGenerator& random() const { return evaluator_.random(); }

  // --- Arguments, numbered from 1. The function may change them, or move from them. ---
  //
  // The compiler has checked their types. Should one be missing or of another kind all the same, it
  // reads as a neutral value and the run reports an internal error at its end.

  int count() const { return static_cast<int>(arguments_.size()); }
  bool Has(int n) const { return n >= 1 && n <= count(); }
  FLStackValue& Argument(int n) { return Has(n) ? arguments_[n - 1] : missing_; }

  // A number or currency: its plain value, or as the engine holds it.
  double Number(int n) { return Scaled(n) / kNumberScale; }
  double Scaled(int n) { return evaluator_.GetScaled(Argument(n)); }
  // kCurrency for currency, else kNumber: for results that have the kind of an argument.
  FLStackValueKind AmountKind(int n);
  // None, and no error, when the value has a fraction or lies outside the limits.
  std::optional<std::int32_t> WholeNumber(int n, std::int32_t min = INT32_MIN,
                                          std::int32_t max = INT32_MAX);
  bool Boolean(int n) { return evaluator_.GetBoolean(Argument(n)); }
  // A date-time also serves as a date and as a time.
  CKDay Date(int n) { return evaluator_.GetDate(Argument(n)); }
  CKSeconds Time(int n) { return evaluator_.GetTime(Argument(n)); }
  CKDateTime DateTime(int n) { return evaluator_.GetDateTime(Argument(n)); }
  const KStringW& String(int n) { return evaluator_.GetString(Argument(n)); }
  // The elements of an array.
  std::span<FLStackValue> Elements(int n);

  // The same for optional arguments.
  double NumberOr(int n, double absent) { return Has(n) ? Number(n) : absent; }
  std::optional<std::int32_t> WholeNumberOr(int n, std::int32_t absent,
                                            std::int32_t min = INT32_MIN,
                                            std::int32_t max = INT32_MAX) {
    return Has(n) ? WholeNumber(n, min, max) : absent;
  }
  bool BooleanOr(int n, bool absent) { return Has(n) ? Boolean(n) : absent; }
  std::u16string_view StringOr(int n, std::u16string_view absent) {
    return Has(n) ? String(n).view() : absent;
  }

  // --- Results ---

  // These two raise kValueOutOfRange for a value that is not finite.
  bool ReturnNumber(double value, FLStackValueKind kind = FLStackValueKind::kNumber);
  bool ReturnFiniteScaled(double scaled, FLStackValueKind kind = FLStackValueKind::kNumber);
  // Takes the value as it is.
  bool ReturnScaled(double scaled, FLStackValueKind kind = FLStackValueKind::kNumber);
  bool ReturnBoolean(bool value);
  bool ReturnDate(CKDay day);
  bool ReturnTime(CKSeconds seconds);
  bool ReturnDateTime(CKDateTime moment);
  bool ReturnString(std::u16string_view text);
  // Raises kStringTooLong for a text of more than kMaxStringLength characters.
  bool ReturnCheckedString(std::u16string_view text);
  // For ranges, arrays and defaults; see FLStackValue's factories.
  bool Return(FLStackValue value);
  // Without a copy: edit Argument(n).text() in place, say, and return it so.
  bool ReturnArgument(int n);
  // The bytes of an FLDataValueInterface; null ones end the formula as ReturnNoValue does.
  bool ReturnHostValue(DbValueType type, const void* bytes);
  // Ends the whole formula, without a value and without an error.
  bool ReturnNoValue() { return evaluator_.Stop(); }

  // --- Errors. A second one has the first as its cause, and is the one that the run answers. ---

  bool RaiseError(Status code, std::u16string_view text = {}) {
    return evaluator_.RaiseError(code, text);
  }
  bool RaiseInternalError() { return evaluator_.RaiseInternalError(); }
  // These raise kInvalidArgument, with a text that names the function and the arguments.
  bool RaiseInvalidArgument(std::u16string_view function, int n);
  // Argument `a` should have been less than argument `b`; or, no greater than it.
  bool RaiseArgumentNotLessError(std::u16string_view function, int a, int b);
  bool RaiseArgumentGreaterError(std::u16string_view function, int a, int b);

 private:
  FLEvaluator& evaluator_;
  std::span<FLStackValue> arguments_;
  FLStackValue& result_;
  FLFunctionId id_;
  std::uint16_t userFunctionIndex_;
  FLStackValue missing_;
};

}  // namespace tsdb

// The type rules of operators. Each converts and arranges its operands, looks the result up among
// the operations, and otherwise says which operand is wrong.

#include <utility>

#include "formula/compiler/check/type_checker.h"
#include "formula/compiler/operations.h"

namespace tsdb {
namespace {

using enum FLValueType;
using Kind = FLTokenKind;

bool IsAmount(FLValueType type) { return type == kNumber || type == kCurrency; }
bool IsMoment(FLValueType type) { return type == kDate || type == kTime || type == kDateTime; }
bool IsOrdered(FLValueType type) { return FLIsScalarValueType(type) && type != kBoolean; }
bool IsCollection(FLValueType type) { return FLIsRangeValueType(type) || FLIsArrayValueType(type); }

// Checks one operator node in place. left_ and right_ are bound to the node's child slots, not to
// the operands, so after a swap or a conversion they show the new operands. Each rule first
// arranges the operands, then tries Resolve, and picks the operand to blame only when that fails.
class OperatorChecker {
 public:
  OperatorChecker(FLTypeChecker& checker, FLNodePtr& slot)
      : checker_(checker), slot_(slot), node_(*slot), left_(slot->first), right_(slot->second) {}

  bool Check();

 private:
  FLValueType left() const { return left_->type; }
  FLValueType right() const { return right_->type; }

  bool CheckAdd();
  bool RefuseAdd();
  bool CheckSubtract();
  bool CheckProduct();
  bool CheckPercent();
  bool CheckConcatenate();
  bool CheckSign();
  bool CheckNot();
  bool CheckEqual();
  bool CheckOrder();
  bool CheckIn();
  bool CheckRange();
  bool CheckMatch();
  bool CheckSubscript();

  bool Yields(FLValueType type) {
    node_.type = type;
    return true;
  }
  // Types the node if there is an operation for its operands.
  bool Resolve() {
    // The lookup goes by the operand types of the moment, so swaps and conversions have to be done
    // before it.
    const std::optional<FLOperation> operation = FLFindOperation(node_);
    return operation && Yields(operation->result);
  }
  bool ResolveComparison() {
    if (left() == kString) checker_.facts().Note(FLDependency::kStringComparison);
    return Resolve();
  }
  bool RequireBoth(FLValueType type) {
    return checker_.RequireType(type, *left_) && checker_.RequireType(type, *right_) &&
           Yields(type);
  }

  // Swaps the operands of < or >, and keeps the meaning.
  void Flip() {
    // Turns a < b into b > a.
    node_.SwapChildren();
    node_.kind = node_.kind == Kind::kLess ? Kind::kGreater : Kind::kLess;
  }
  // The operator is not needed: `operand`, one of the nodes below it, takes its place.
  bool Become(FLNodePtr& operand) {
    // The operand takes over the operator's span, so it still covers the whole expression in the
    // source. node_, left_ and right_ belong to the node that is replaced, so a rule must return
    // right after this.
    operand->span = node_.span;
    slot_ = std::move(operand);
    return true;
  }

  bool Refuse(Status error, const FLNodePtr& at) { return checker_.ReportError(error, *at); }
  bool RefuseArrayOr(Status error, const FLNodePtr& at) {
    return Refuse(FLIsArrayValueType(at->type) ? FormulaError::kArrayNotAllowed : error, at);
  }

  FLTypeChecker& checker_;
  FLNodePtr& slot_;
  FLParseTreeNode& node_;
  FLNodePtr& left_;
  FLNodePtr& right_;
};

bool OperatorChecker::Check() {
  // In a variable subscript the left operand stays the variable itself instead of becoming a read
  // of its value.
  if (node_.kind != Kind::kVariableSubscript) FLTypeChecker::MakeVariableRead(left_);
  FLTypeChecker::MakeVariableRead(right_);

  // clang-format off
  switch (node_.kind) {
    case Kind::kAdd: return CheckAdd();
    case Kind::kSubtract: return CheckSubtract();
    case Kind::kMultiply: case Kind::kDivide: case Kind::kIntegerDivide: case Kind::kMod:
      return CheckProduct();
    case Kind::kPercent: return CheckPercent();
    case Kind::kPower: return RequireBoth(kNumber);
    case Kind::kConcatenate: return CheckConcatenate();
    case Kind::kToCurrency: case Kind::kUnaryPlus: case Kind::kNegate: return CheckSign();
    case Kind::kNot: return CheckNot();
    case Kind::kAnd: case Kind::kOr: case Kind::kXor: case Kind::kEqv: case Kind::kImp:
      return RequireBoth(kBoolean);
    case Kind::kEqual: return CheckEqual();
    case Kind::kLess: case Kind::kGreater: return CheckOrder();
    case Kind::kIn: return CheckIn();
    case Kind::kTo: case Kind::kToExcludingLower: case Kind::kToExcludingUpper:
    case Kind::kToExcludingBoth: case Kind::kUpTo: case Kind::kUpToExcluding:
    case Kind::kUpFrom: case Kind::kUpFromExcluding:
      return CheckRange();
    case Kind::kLike: case Kind::kStartsWith: return CheckMatch();
    case Kind::kSubscript: case Kind::kVariableSubscript: return CheckSubscript();
    default: return Refuse(FormulaError::kUnexpectedConstruct, slot_);
  }
  // clang-format on
}

// Adding to a range or an array makes an array of both operands.
bool OperatorChecker::CheckAdd() {
  // Ranges are made before widening and arrays after it, as in Coerce. For a date plus a date-time
  // range, the date becomes a date range, then a date-time range, and at last both operands become
  // arrays of date-time ranges.
  if (FLAreCompatible(left(), right())) {
    const bool anyRange = FLIsRangeValueType(left()) || FLIsRangeValueType(right());
    const bool anyCollection = IsCollection(left()) || IsCollection(right());
    if (anyRange && !(checker_.ToRange(left_) && checker_.ToRange(right_))) return false;
    if (!checker_.Promote(left_, right_)) return false;
    if (anyCollection && !(checker_.ToArray(left_) && checker_.ToArray(right_))) return false;
  } else if (left() == kNumber && IsMoment(right())) {
    // Turns 3 + d into d + 3, so that only one order has to be among the operations. After the
    // swap right_ is the number.
    node_.SwapChildren();
    FLToWholeNumberLiteral(*right_);
  } else if (left() == kDate) {
    FLToWholeNumberLiteral(*right_);
  }
  return Resolve() || RefuseAdd();
}

bool OperatorChecker::RefuseAdd() {
  if (IsMoment(left())) return checker_.RequireType(kNumber, *right_);
  // The types seen here are those after CheckAdd's swaps and conversions, not always those that
  // were written.
  switch (left()) {
    case kNumber:
      return Refuse(IsMoment(FLArrayElementValueType(right())) ? FormulaError::kArrayNotAllowed
                                                               : FormulaError::kNotRangeable,
                    right_);
    case kBoolean: return Refuse(FormulaError::kBooleanArrayRequired, right_);
    case kCurrency:
    case kString: return Refuse(FLRequiredTypeMessage(left()), right_);
    default:
      // With an array on the left, the element to be added is at fault; otherwise the left operand
      // cannot be added to at all.
      return Refuse(FormulaError::kNotComparable, FLIsArrayValueType(left()) ? right_ : left_);
  }
}

bool OperatorChecker::CheckSubtract() {
  // Incompatible operands are not an error yet, since a number may be taken from a date.
  if (FLAreCompatible(left(), right()) && !checker_.Promote(left_, right_)) return false;
  if (left() == kDate) FLToWholeNumberLiteral(*right_);
  if (Resolve()) return true;

  const auto subtracts = [](FLValueType type) { return IsAmount(type) || IsMoment(type); };
  // The left operand is judged before the right. An array whose elements could be subtracted from
  // is told apart from a value of an unsuitable type.
  if (subtracts(FLArrayElementValueType(left())))
    return Refuse(FormulaError::kArrayNotAllowed, left_);
  if (!subtracts(left())) return Refuse(FormulaError::kNotRangeable, left_);
  if (right() == FLArrayValueTypeOf(left())) return Refuse(FormulaError::kArrayNotAllowed, right_);
  // The left operand is known to be good here, so the right one is blamed, with the type that goes
  // with the left.
  return Refuse(FLRequiredTypeMessage(left() == kCurrency ? kCurrency : kNumber), right_);
}

bool OperatorChecker::CheckProduct() {
  // Turns 3 * $5 into $5 * 3, so that one order is enough among the operations. Division and
  // remainder give another result when swapped and keep their order.
  if (node_.kind == Kind::kMultiply && left() == kNumber && right() == kCurrency)
    node_.SwapChildren();
  if (Resolve()) return true;

  if (!IsAmount(left())) return RefuseArrayOr(FormulaError::kAmountRequired, left_);
  // For a product or a quotient that was not found, a currency on the right is one amount too
  // many: the message asks for a number there.
  if (right() == kCurrency && node_.kind != Kind::kMod)
    return Refuse(FormulaError::kNumberRequired, right_);
  return RefuseArrayOr(FormulaError::kAmountRequired, right_);
}

bool OperatorChecker::CheckPercent() {
  // Both amounts have to be of one type, so in 5 % $20 the 5 becomes currency before the lookup.
  if (!checker_.PromoteCurrency(left_, right_)) return false;
  if (!IsAmount(left())) return RefuseArrayOr(FormulaError::kAmountRequired, left_);
  return Resolve() || RefuseArrayOr(FLRequiredTypeMessage(left()), right_);
}

bool OperatorChecker::CheckConcatenate() {
  // A left operand that is no scalar is blamed first; the right one is only blamed when the left
  // is fine.
  return Resolve() || RefuseArrayOr(FormulaError::kSimpleValueRequired,
                                    FLIsScalarValueType(left()) ? right_ : left_);
}

// $, + and -. A literal takes the operator into itself.
bool OperatorChecker::CheckSign() {
  if (!IsAmount(left())) return RefuseArrayOr(FormulaError::kAmountRequired, left_);
  const bool isLiteral =
      left_->kind == Kind::kNumberLiteral || left_->kind == Kind::kCurrencyLiteral;

  if (node_.kind == Kind::kNegate) {
    // Two signs cancel out: for --x the slot receives x, and both operator nodes are gone.
    if (left_->kind == Kind::kNegate) return Become(left_->first);
    if (!isLiteral) return Resolve();
    // The sign goes into the stored value, so -5 ends as one literal. A currency literal stays
    // one, as kind and type are not touched.
    left_->payload = 0 - left_->number();
  } else if (node_.kind == Kind::kToCurrency && left() == kNumber) {
    // The operator node stays and serves as the conversion itself; it has the kind that Widen uses
    // for a number.
    if (!isLiteral) return Yields(kCurrency);
    // For $5 only kind and type change, while the stored value is kept.
    left_->kind = Kind::kCurrencyLiteral;
    left_->type = kCurrency;
  }
  // Reached by a unary plus, by $ on what is currency already, and by literals that have taken in
  // their operator.
  return Become(left_);
}

bool OperatorChecker::CheckNot() {
  if (!checker_.RequireType(kBoolean, *left_)) return false;
  // A double negation of a boolean leaves the inner operand.
  return left_->kind == Kind::kNot ? Become(left_->first) : Resolve();
}

// A value equals a range or an array when it is in it, and a date equals a date-time that lies in
// its day. Only that order is taken: a date-time on the left wants a date-time on the right.
bool OperatorChecker::CheckEqual() {
  // Kept in a variable because the swap below exchanges the very types that it is drawn from.
  const bool isDateAgainstMoment = left() == kDate && right() == kDateTime;
  // Puts the single value on the left, as CheckIn expects: range = x becomes x in range, and date
  // = moment becomes moment in date.
  if (IsCollection(left()) || isDateAgainstMoment) node_.SwapChildren();
  if (IsCollection(right()) || isDateAgainstMoment) {
    node_.kind = Kind::kIn;
    return CheckIn();
  }
  // Only currency is promoted. A date on the right of a date-time is not widened and is refused
  // below.
  if (!checker_.PromoteCurrency(left_, right_)) return false;
  if (!FLIsScalarValueType(left())) return Refuse(FormulaError::kSimpleValueRequired, left_);
  return ResolveComparison() || Refuse(FLRequiredTypeMessage(left()), right_);
}

// Against a date-time, a date stands for its whole day.
bool OperatorChecker::CheckOrder() {
  // For a date d and a date-time m, d < m becomes m > d. The next line makes d a range, and
  // Promote turns that into a range of date-times.
  if (left() == kDate && right() == kDateTime) Flip();
  if (left() == kDateTime && right() == kDate && !checker_.ToRange(right_)) return false;
  if (!checker_.Promote(left_, right_)) return false;
  if (FLIsArrayValueType(left()) || FLIsArrayValueType(right())) {
    return Refuse(FormulaError::kArrayNotAllowed, right_);
  }

  const FLValueType scalar = FLScalarValueType(left());
  if (!IsOrdered(scalar)) return Refuse(FormulaError::kNotComparable, left_);
  // Brings the single value to the left: range < x becomes x > range.
  if (FLIsRangeValueType(left()) && right() == scalar) Flip();
  return ResolveComparison() || Refuse(FLRequiredTypeMessage(scalar), right_);
}

bool OperatorChecker::CheckIn() {
  const bool isInDays = left() == kDateTime && FLScalarValueType(right()) == kDate;
  // Without the range, Promote would widen the date to the start of its day, and no later moment
  // of that day would match. An array of dates becomes an array of ranges in the same way.
  if (isInDays && !checker_.ToRange(right_)) return false;
  if (!checker_.Promote(left_, right_)) return false;
  if (ResolveComparison()) return true;

  if (!FLIsScalarValueType(left())) return RefuseArrayOr(FormulaError::kNotComparable, left_);
  if (left() == kString) return Refuse(FormulaError::kStringRequired, right_);
  // Booleans are asked for as an array, the other types as a range.
  return Refuse(
      FLRequiredTypeMessage(left() == kBoolean ? kBooleanArray : FLRangeValueTypeOf(left())),
      right_);
}

// With one bound or two.
bool OperatorChecker::CheckRange() {
  // An upper bound that is a date beside a date-time becomes the end of its day. A date as the
  // lower bound becomes the start of its day.
  if (right_ && !checker_.Promote(left_, right_, FLTypeChecker::TimeOfDay::kEnd)) return false;
  if (!IsOrdered(left())) return RefuseArrayOr(FormulaError::kNotComparable, left_);
  // After promotion both bounds must have exactly the same type, so a number beside a string fails
  // here.
  if (right_ && !checker_.RequireType(left(), *right_)) return false;

  // No operation is looked up for a range, so the dependency that ResolveComparison would note is
  // noted here.
  if (left() == kString) checker_.facts().Note(FLDependency::kStringComparison);
  return Yields(FLRangeValueTypeOf(left()));
}

bool OperatorChecker::CheckMatch() {
  return ResolveComparison() ||
         Refuse(FormulaError::kStringRequired, left() == kString ? right_ : left_);
}

bool OperatorChecker::CheckSubscript() {
  if (left() == kString) {
    // A position in a string may be a single whole number or a range of them; the range is tried
    // when the operand is no such literal. Subscripts of arrays go to the lookup as they are.
    if (!FLToWholeNumberLiteral(*right_)) FLToWholeNumberRange(*right_);
  } else if (!FLIsArrayValueType(left())) {
    return Refuse(FormulaError::kNotSubscriptable, left_);
  }
  return Resolve() || RefuseArrayOr(FormulaError::kNumberRequired, right_);
}

}  // namespace

bool FLCheckOperator(FLTypeChecker& checker, FLNodePtr& slot) {
  return OperatorChecker(checker, slot).Check();
}

}  // namespace tsdb

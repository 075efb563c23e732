// A value of a running formula.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/core/value_type.h"
#include "formula/core/values.h"
#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

enum class FLStackValueKind : std::uint8_t {
  kNone = 0,
  kNumber = 1,
  kCurrency = 2,
  kWholeNumber = 3,  // a literal number that the compiler found to be whole
  kBoolean = 4,
  kDate = 5,
  kTime = 6,
  kDateTime = 7,
  kString = 8,
  kRange = 9,
  kArray = 10,
};

constexpr bool FLIsNumericKind(FLStackValueKind kind) {
  return kind >= FLStackValueKind::kNumber && kind <= FLStackValueKind::kWholeNumber;
}

// Every scalar but a boolean can bound a range.
constexpr bool FLIsBoundKind(FLStackValueKind kind) {
  return kind >= FLStackValueKind::kNumber && kind <= FLStackValueKind::kString &&
         kind != FLStackValueKind::kBoolean;
}

// The kind of the scalars in a type of any shape; kNone when it has none.
FLStackValueKind FLScalarKindOf(FLValueType type);

enum class FLComparison : std::uint8_t {
  kLike = 11,
  kStartsWith = 12,
  kEqual = 13,
  kLess = 14,
  kGreater = 15,
  kGreaterOrEqual = 16,
  kLessOrEqual = 17,
  kIn = 18,
};

// Copies are deep. A cell that is set again keeps the memory of its text and its elements, which is
// why a warm stack allocates nothing. Reading a scalar of another kind is safe but meaningless.
class FLStackValue {
 public:
  using Kind = FLStackValueKind;

  static FLStackValue Scaled(double scaled, Kind kind = Kind::kNumber);
  static FLStackValue Boolean(bool value);
  static FLStackValue Date(CKDay day);
  static FLStackValue Time(CKSeconds seconds);
  static FLStackValue DateTime(CKDateTime moment);
  static FLStackValue String(KStringW text);
  // The bounds are of one kind. They are taken as they come, in order or not.
  static FLStackValue Range(FLStackValue lower, FLStackValue upper,
                            FLRangeBits bits = kBothIncluded);
  // The same, but a null date, time or date-time makes its bound absent.
  static FLStackValue MakeRangeChecked(FLStackValue lower, FLStackValue upper, FLRangeBits bits);
  // The elements are of the array type's element type.
  static FLStackValue Array(FLValueType arrayType, std::vector<FLStackValue> elements = {});
  // Zero, false, null, the empty string, a range of two such (whose null bounds are absent), or an
  // empty array; of kind kNone for a type without values.
  static FLStackValue Default(FLValueType type);

  Kind kind() const { return kind_; }
  bool IsNumeric() const { return FLIsNumericKind(kind_); }
  bool IsRange() const { return kind_ == Kind::kRange; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  // Whole numbers count as numbers.
  FLValueType type() const;

  // Any of the three numeric kinds.
  double scaled() const { return scaled_; }
  double number() const { return scaled_ / kNumberScale; }
  bool boolean() const { return boolean_; }
  // These two also read their half of a date-time.
  CKDay day() const { return moment_.day; }
  CKSeconds seconds() const { return moment_.seconds; }
  CKDateTime dateTime() const { return moment_; }
  const KStringW& text() const { return text_; }
  KStringW& text() { return text_; }

  // Only for ranges.
  const FLStackValue& lower() const { return items_[0]; }
  const FLStackValue& upper() const { return items_[1]; }
  FLStackValue& lower() { return items_[0]; }
  FLStackValue& upper() { return items_[1]; }
  FLRangeBits rangeBits() const { return bits_; }
  bool HasLowerBound() const { return !(bits_ & kNoLowerBound); }
  bool HasUpperBound() const { return !(bits_ & kNoUpperBound); }
  bool IncludesLower() const { return bits_ & kLowerIncluded; }
  bool IncludesUpper() const { return bits_ & kUpperIncluded; }

  // Only for arrays.
  const std::vector<FLStackValue>& elements() const { return items_; }
  std::vector<FLStackValue>& elements() { return items_; }
  Kind elementKind() const { return elementKind_; }
  // Of a range, or of the ranges in an array; else kNone.
  Kind boundKind() const { return boundKind_; }

  void SetScaled(double scaled, Kind kind = Kind::kNumber) {
    scaled_ = scaled;
    rounded_ = false;
    BecomeScalar(kind);
  }
  void SetBoolean(bool value) {
    boolean_ = value;
    BecomeScalar(Kind::kBoolean);
  }
  void SetDate(CKDay day) { SetMoment({day, kNullTime}, Kind::kDate); }
  void SetTime(CKSeconds seconds) { SetMoment({kNullDate, seconds}, Kind::kTime); }
  void SetDateTime(CKDateTime moment) { SetMoment(moment, Kind::kDateTime); }
  // Copies the text, which may be part of this value.
  void SetString(std::u16string_view text) {
    text_.Assign(text);
    BecomeScalar(Kind::kString);
  }
  // Shares the text's block.
  void ShareString(const KStringW& text) {
    text_ = text;
    BecomeScalar(Kind::kString);
  }
  // Becomes an empty array. `boundKind` goes with the element kind kRange.
  void SetArray(Kind elementKind, Kind boundKind = Kind::kNone);
  // From the bytes of an FLDataValueInterface. False for a type that formulas do not have.
  bool SetHostValue(DbValueType type, const void* bytes);

  // Reduces a number to the 15 significant digits that comparisons see, once; a value set again is
  // reduced again.
  void RoundNumber();

  // Swaps a range's bounds, and whether each is included, when both are present and out of order.
  void NormalizeRange(bool caseSensitive);

  // Compares this value with a scalar, a range or any element of an array; or two ranges, by their
  // starts (kLess), their ends (kGreater) or both (kEqual). None when the kinds do not fit.
  std::optional<bool> CompareTo(FLComparison comparison, const FLStackValue& other,
                                bool caseSensitive) const;
  // The same, but two numbers are first reduced in place (RoundNumber), so that each keeps the
  // value it was compared by.
  std::optional<bool> CompareTo(FLComparison comparison, FLStackValue& other, bool caseSensitive);

 private:
  void SetMoment(CKDateTime moment, Kind kind) {
    moment_ = moment;
    BecomeScalar(kind);
  }
  void BecomeScalar(Kind kind) {
    if (kind_ >= Kind::kRange) [[unlikely]]
      DropItems();
    kind_ = kind;
  }
  void DropItems();

  Kind kind_ = Kind::kNone;
  Kind elementKind_ = Kind::kNone;
  Kind boundKind_ = Kind::kNone;
  FLRangeBits bits_ = kBothIncluded;
  bool boolean_ = false;
  bool rounded_ = false;  // scaled_ is down to 15 significant digits
  double scaled_ = 0;
  CKDateTime moment_ = kNullDateTime;
  KStringW text_;
  std::vector<FLStackValue> items_;  // a range's two bounds, or an array's elements
};

}  // namespace tsdb

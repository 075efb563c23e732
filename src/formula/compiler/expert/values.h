// The constants that the Formula Expert shows as the arguments of a call.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "formula/core/formula_definition.h"
#include "formula/core/parse_tree.h"
#include "foundation/objects/object.h"

namespace tsdb {

class FormulaExpertValue;
using FormulaExpertValuePtr = std::unique_ptr<FormulaExpertValue>;
using FormulaExpertValuesArray = std::vector<FormulaExpertValuePtr>;

// Scalars are equal when their types and values are; a range or an array equals only itself.
class FormulaExpertValue : public CKObject {
 public:
  // From a literal, or from an array literal or a call that holds nothing else. Otherwise null.
  static FormulaExpertValuePtr CreateFromNode(const FLParseTreeNode& node);
  // From the bytes of an FLDataValueInterface. Null for a type that no formula has as its result.
  static FormulaExpertValuePtr CreateFromHostValue(const void* bytes, DbValueType type);

  virtual FormulaExpertValuePtr Clone() const = 0;
  virtual FLValueType GetValueType() const = 0;

  // Both are empty for a scalar other than a string.
  virtual KStringW GetDisplayText() const { return {}; }
  virtual KStringW GetFormulaText(FLSyntax /*syntax*/) const { return {}; }

  // False for values of different types, and for booleans, ranges and arrays.
  virtual bool IsGreaterThan(const FormulaExpertValue& /*other*/, bool /*caseSensitive*/) const {
    return false;
  }
};

// Holds its value as a literal does: a number or currency is scaled.
template <FLValueType kType, class Value>
class FormulaExpertScalarValue final : public FormulaExpertValue {
 public:
  explicit FormulaExpertScalarValue(Value value) : value_(value) {}

  Value value() const { return value_; }

  FormulaExpertValuePtr Clone() const override {
    return std::make_unique<FormulaExpertScalarValue>(value_);
  }
  FLValueType GetValueType() const override { return kType; }

  bool IsEqual(const CKObject& other) const override {
    const auto* scalar = dynamic_cast<const FormulaExpertScalarValue*>(&other);
    return scalar == this || (scalar && Key() == scalar->Key());
  }
  bool IsGreaterThan(const FormulaExpertValue& other, bool /*caseSensitive*/) const override {
    const auto* scalar = dynamic_cast<const FormulaExpertScalarValue*>(&other);
    return kType != FLValueType::kBoolean && scalar && Key() > scalar->Key();
  }

 private:
  auto Key() const {
    if constexpr (kType == FLValueType::kDateTime) {
      return std::pair(value_.day, value_.seconds);
    } else {
      return value_;
    }
  }

  Value value_;
};

using FormulaExpertNumberValue = FormulaExpertScalarValue<FLValueType::kNumber, double>;
using FormulaExpertCurrencyValue = FormulaExpertScalarValue<FLValueType::kCurrency, double>;
using FormulaExpertBooleanValue = FormulaExpertScalarValue<FLValueType::kBoolean, bool>;
using FormulaExpertDateValue = FormulaExpertScalarValue<FLValueType::kDate, CKDay>;
using FormulaExpertTimeValue = FormulaExpertScalarValue<FLValueType::kTime, CKSeconds>;
using FormulaExpertDateTimeValue = FormulaExpertScalarValue<FLValueType::kDateTime, CKDateTime>;

class FormulaExpertStringValue final : public FormulaExpertValue {
 public:
  explicit FormulaExpertStringValue(KStringW text) : text_(std::move(text)) {}

  FormulaExpertValuePtr Clone() const override;
  FLValueType GetValueType() const override { return FLValueType::kString; }
  KStringW GetDisplayText() const override { return text_; }
  KStringW GetFormulaText(FLSyntax syntax) const override;
  bool IsEqual(const CKObject& other) const override;
  bool IsGreaterThan(const FormulaExpertValue& other, bool caseSensitive) const override;

 private:
  KStringW text_;
};

class FormulaExpertRangeValue final : public FormulaExpertValue {
 public:
  // A bound that `bits` mark as absent is dropped.
  FormulaExpertRangeValue(FormulaExpertValuePtr lower, FormulaExpertValuePtr upper,
                          FLRangeBits bits);

  // Null when absent.
  const FormulaExpertValue* lower() const { return lower_.get(); }
  const FormulaExpertValue* upper() const { return upper_.get(); }
  FLRangeBits bits() const { return bits_; }

  bool IsSingleValue() const;
  // Swaps bounds that are out of order, and whether each is included.
  void Normalize(bool caseSensitive);

  FormulaExpertValuePtr Clone() const override;
  // Without any bound, a range has neither a type nor a text.
  FLValueType GetValueType() const override;
  KStringW GetDisplayText() const override;
  KStringW GetFormulaText(FLSyntax syntax) const override;

 private:
  bool IncludesLower() const { return bits_ & kLowerIncluded; }
  bool IncludesUpper() const { return bits_ & kUpperIncluded; }

  FormulaExpertValuePtr lower_;
  FormulaExpertValuePtr upper_;
  FLRangeBits bits_;
};

class FormulaExpertArrayValue final : public FormulaExpertValue {
 public:
  FormulaExpertArrayValue(FLValueType type, FormulaExpertValuesArray elements)
      : type_(type), elements_(std::move(elements)) {}

  // From the elements of an array literal or the arguments of a call; null if one is no value.
  static std::unique_ptr<FormulaExpertArrayValue> CreateFromNode(const FLParseTreeNode& node);

  const FormulaExpertValuesArray& elements() const { return elements_; }

  FormulaExpertValuePtr Clone() const override;
  FLValueType GetValueType() const override { return type_; }
  KStringW GetDisplayText() const override;
  KStringW GetFormulaText(FLSyntax syntax) const override;

 private:
  FLValueType type_;
  FormulaExpertValuesArray elements_;
};

// The formula texts of values or bindings, with commas between them. A null item has no text.
template <class Items>
KStringW FLFormulaTextOfList(const Items& items, FLSyntax syntax) {
  KStringW text;
  for (const auto& item : items) {
    if (&item != items.data()) text += u", ";
    if (item) text += item->GetFormulaText(syntax);
  }
  return text;
}

// What the user calls the type; empty for one that has no values.
KStringW FLValueTypeDisplayName(FLValueType type);

}  // namespace tsdb

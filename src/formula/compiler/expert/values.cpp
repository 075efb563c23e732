/*
 * Copies, compares and writes out the values that the Formula Expert shows. Strings and range
 * bounds produce their own text, and ranges and arrays build theirs from that of the values inside
 * them, so a call on an outer value runs down to the scalars. In a range, a null bound means that
 * the range is open on that side, and the bits tell whether a bound that is there is included. The
 * elements of an array must not be null, as its methods call them unchecked.
 */
#include "formula/compiler/expert/values.h"

#include "formula/compiler/syntax/names.h"
#include "foundation/messages/formula_messages.h"
#include "foundation/messages/message_format.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

using Type = FLValueType;

// Maps each type to the message that holds its name. A type may stand here only once, as the
// lookup does not stop at its first match. Booleans have an array but no range.
constexpr std::pair<Type, Status> kTypeNames[] = {
    {Type::kNumber, FormulaError::kTypeNameNumber},
    {Type::kCurrency, FormulaError::kTypeNameCurrency},
    {Type::kBoolean, FormulaError::kTypeNameBoolean},
    {Type::kDate, FormulaError::kTypeNameDate},
    {Type::kTime, FormulaError::kTypeNameTime},
    {Type::kDateTime, FormulaError::kTypeNameDateTime},
    {Type::kString, FormulaError::kTypeNameString},
    {Type::kNumberRange, FormulaError::kTypeNameNumberRange},
    {Type::kCurrencyRange, FormulaError::kTypeNameCurrencyRange},
    {Type::kDateRange, FormulaError::kTypeNameDateRange},
    {Type::kTimeRange, FormulaError::kTypeNameTimeRange},
    {Type::kDateTimeRange, FormulaError::kTypeNameDateTimeRange},
    {Type::kStringRange, FormulaError::kTypeNameStringRange},
    {Type::kNumberArray, FormulaError::kTypeNameNumberArray},
    {Type::kCurrencyArray, FormulaError::kTypeNameCurrencyArray},
    {Type::kBooleanArray, FormulaError::kTypeNameBooleanArray},
    {Type::kDateArray, FormulaError::kTypeNameDateArray},
    {Type::kTimeArray, FormulaError::kTypeNameTimeArray},
    {Type::kDateTimeArray, FormulaError::kTypeNameDateTimeArray},
    {Type::kStringArray, FormulaError::kTypeNameStringArray},
    {Type::kNumberRangeArray, FormulaError::kTypeNameNumberRangeArray},
    {Type::kCurrencyRangeArray, FormulaError::kTypeNameCurrencyRangeArray},
    {Type::kDateRangeArray, FormulaError::kTypeNameDateRangeArray},
    {Type::kTimeRangeArray, FormulaError::kTypeNameTimeRangeArray},
    {Type::kDateTimeRangeArray, FormulaError::kTypeNameDateTimeRangeArray},
    {Type::kStringRangeArray, FormulaError::kTypeNameStringRangeArray},
};

// Lets a range copy a bound that is absent.
FormulaExpertValuePtr CloneOf(const FormulaExpertValuePtr& value) {
  return value ? value->Clone() : nullptr;
}

}  // namespace

FormulaExpertValuePtr FormulaExpertStringValue::Clone() const {
  return std::make_unique<FormulaExpertStringValue>(text_);
}

KStringW FormulaExpertStringValue::GetFormulaText(FLSyntax /*syntax*/) const {
  return FLQuoted(text_);
}

// Case counts here whatever the caller compares by. Two strings that differ only in case are
// therefore unequal, even where IsGreaterThan, told to ignore case, finds neither of them greater.
bool FormulaExpertStringValue::IsEqual(const CKObject& other) const {
  const auto* string = dynamic_cast<const FormulaExpertStringValue*>(&other);
  return string && text_ == string->text_;
}

bool FormulaExpertStringValue::IsGreaterThan(const FormulaExpertValue& other,
                                             bool caseSensitive) const {
  const auto* string = dynamic_cast<const FormulaExpertStringValue*>(&other);
  return string && CKCompare(text_, string->text_, caseSensitive) > 0;
}

FormulaExpertRangeValue::FormulaExpertRangeValue(FormulaExpertValuePtr lower,
                                                 FormulaExpertValuePtr upper, FLRangeBits bits)
    : lower_(bits & kNoLowerBound ? nullptr : std::move(lower)),
      upper_(bits & kNoUpperBound ? nullptr : std::move(upper)),
      bits_(bits) {}

// The range from 5 to 5 is the single value 5 only if both ends are included. With either end
// excluded it stays a range.
bool FormulaExpertRangeValue::IsSingleValue() const {
  return lower_ && upper_ && IncludesLower() && IncludesUpper() && lower_->IsEqual(*upper_);
}

// A lower bound of 10, excluded, and an upper bound of 5, included, become 5, included, and 10,
// excluded. Equal bounds, boolean bounds and a range open on either side stay as they are, because
// IsGreaterThan is false or is not asked.
void FormulaExpertRangeValue::Normalize(bool caseSensitive) {
  if (!lower_ || !upper_ || !lower_->IsGreaterThan(*upper_, caseSensitive)) return;
  lower_.swap(upper_);
  bits_ = FLSwapIncludedBits(bits_);
}

FormulaExpertValuePtr FormulaExpertRangeValue::Clone() const {
  return std::make_unique<FormulaExpertRangeValue>(CloneOf(lower_), CloneOf(upper_), bits_);
}

FLValueType FormulaExpertRangeValue::GetValueType() const {
  // Either bound can give the type, so a range open below takes it from the upper one.
  const FormulaExpertValue* bound = lower_ ? lower() : upper();
  return bound ? FLRangeValueTypeOf(bound->GetValueType()) : Type::kInvalid;
}

KStringW FormulaExpertRangeValue::GetDisplayText() const {
  if (IsSingleValue()) return lower_->GetDisplayText();
  // Once this case has returned, the upper bound exists and only the lower one can still be
  // absent. With a from an included bound up to f, excluded, the text is: a <= value < f.
  if (!upper_) {
    return lower_ ? (IncludesLower() ? u"value >= " : u"value > ") + lower_->GetDisplayText()
                  : KStringW();
  }
  KStringW text = lower_ ? lower_->GetDisplayText() + (IncludesLower() ? u" <= " : u" < ") : u"";
  return text + (IncludesUpper() ? u"value <= " : u"value < ") + upper_->GetDisplayText();
}

KStringW FormulaExpertRangeValue::GetFormulaText(FLSyntax syntax) const {
  // By whether the syntax is Basic, then by whether the bound is included.
  constexpr const char16_t* kUpTo[2][2] = {{u"upTo_ ", u"upTo "}, {u"Is < ", u"Is <= "}};
  constexpr const char16_t* kUpFrom[2][2] = {{u"upFrom_ ", u"upFrom "}, {u"Is > ", u"Is >= "}};
  const bool isBasic = syntax == FLSyntax::kBasic;

  // The open cases come first, since the last line needs both bounds.
  if (!lower_ && !upper_) return {};
  if (!lower_) return kUpTo[isBasic][IncludesUpper()] + upper_->GetFormulaText(syntax);
  if (!upper_) return kUpFrom[isBasic][IncludesLower()] + lower_->GetFormulaText(syntax);
  if (IsSingleValue()) return lower_->GetFormulaText(syntax);
  // The underscore stands on the side of the bound that is excluded: _To leaves out the lower
  // bound, To_ the upper one, and _To_ both.
  return lower_->GetFormulaText(syntax) + (IncludesLower() ? u" To" : u" _To") +
         (IncludesUpper() ? u" " : u"_ ") + upper_->GetFormulaText(syntax);
}

FormulaExpertValuePtr FormulaExpertArrayValue::Clone() const {
  FormulaExpertValuesArray elements;
  elements.reserve(elements_.size());
  for (const FormulaExpertValuePtr& element : elements_) elements.push_back(element->Clone());
  return std::make_unique<FormulaExpertArrayValue>(type_, std::move(elements));
}

KStringW FormulaExpertArrayValue::GetDisplayText() const {
  KStringW text;
  // A space follows each element, the last one too.
  for (const FormulaExpertValuePtr& element : elements_) text += element->GetDisplayText() + u' ';
  return text;
}

KStringW FormulaExpertArrayValue::GetFormulaText(FLSyntax syntax) const {
  const KStringW list = FLFormulaTextOfList(elements_, syntax);
  // Elements A and B give Array (A, B) in Basic syntax and [A, B] otherwise.
  return syntax == FLSyntax::kBasic ? u"Array (" + list + u')' : u'[' + list + u']';
}

KStringW FLValueTypeDisplayName(FLValueType type) {
  KStringW name;
  // A type that is not in the table leaves the name empty.
  for (const auto& [named, message] : kTypeNames) {
    if (named == type) CKStrLoadString(name, message);
  }
  return name;
}

}  // namespace tsdb

#include "formula/runtime/builtins/string_sizes.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "formula/core/field_formats.h"
#include "formula/core/parse_list.h"
#include "formula/runtime/formatting/date_time_picture.h"

namespace tsdb {
namespace {

// Those of a ToText call, the value first; null for the ones that it leaves off.
using Arguments = std::array<const FLParseTreeNode*, 5>;

// The lengths allowed for what the host's formats decide.
constexpr std::int64_t kThousandsSeparatorLength = 5;
constexpr std::int64_t kDecimalSeparatorLength = 15;
constexpr std::int64_t kCurrencySymbolLength = 5;
constexpr std::int64_t kBooleanLength = 14;
constexpr std::int64_t kDateLength = 60;
constexpr std::int64_t kTimeLength = 20;  // without its AM or PM text
constexpr std::int64_t kAmPmLength = 10;

constexpr std::int64_t kMaxWholeDigits = 18;  // a larger number gets an exponent
constexpr std::int64_t kMaxGroups = 5;        // besides the first
constexpr std::int64_t kSignLength = 2;       // parentheses
constexpr std::int64_t kExponentLength = 5;

bool IsString(const FLParseTreeNode* node) { return node && node->type == FLValueType::kString; }

bool IsStringLiteral(const FLParseTreeNode* node) {
  return node && node->kind == FLTokenKind::kStringLiteral;
}

// Of an argument that replaces a text of the host's formats.
std::int64_t LengthOr(const FLParseTreeNode* argument, std::int64_t allowed) {
  if (IsStringLiteral(argument)) return std::ssize(argument->text);
  return IsString(argument) ? std::max(allowed, FLMaxLengthOf(*argument)) : allowed;
}

// The arguments after a number and its picture.
struct NumberOptions {
  const FLParseTreeNode* decimals;
  const FLParseTreeNode* thousandsSeparator;
  const FLParseTreeNode* decimalSeparator;
};

// How many of each a number's text has at most.
struct NumberShape {
  std::int64_t wholeDigits = kMaxWholeDigits;
  std::int64_t thousandsSeparators = kMaxGroups;
  std::int64_t decimals = FLNumberFieldFormatInfo::kMaxDecimals;
};

std::int64_t NumberLength(NumberShape shape, NumberOptions options) {
  return shape.wholeDigits + shape.decimals + kSignLength + kExponentLength +
         shape.thousandsSeparators *
             LengthOr(options.thousandsSeparator, kThousandsSeparatorLength) +
         LengthOr(options.decimalSeparator, kDecimalSeparatorLength);
}

std::int64_t PlainNumberLength(NumberOptions options) {
  NumberShape shape;
  if (options.decimals && options.decimals->kind == FLTokenKind::kWholeNumberLiteral) {
    shape.decimals = options.decimals->As<std::int32_t>();
  }
  return NumberLength(shape, options);
}

std::int64_t PicturedNumberLength(const FLParseTreeNode& picture, NumberOptions options) {
  if (!IsStringLiteral(&picture)) {
    const std::int64_t length = FLMaxLengthOf(picture);
    return NumberLength({std::max(length, kMaxWholeDigits), length, length}, options);
  }

  const std::u16string_view text = picture.text;
  const std::int64_t whole = std::ssize(text.substr(0, text.find(u'.')));
  const bool hasPoint = whole < std::ssize(text);
  NumberShape shape;
  shape.wholeDigits = hasPoint ? whole : std::max(whole, kMaxWholeDigits);
  shape.thousandsSeparators = std::count(text.begin(), text.end(), u',');
  shape.decimals = hasPoint ? std::ssize(text) - whole - 1 : whole;
  // Digits that the picture has no place for fit into what is allowed for the host's decimal
  // separator and the exponent. With a separator of the formula's they need room of their own.
  if (options.decimalSeparator) shape.wholeDigits = std::max(whole, kMaxWholeDigits);
  return NumberLength(shape, options);
}

std::int64_t AmountLength(const Arguments& arguments) {
  return IsString(arguments[1])
             ? PicturedNumberLength(*arguments[1], {arguments[2], arguments[3], arguments[4]})
             : PlainNumberLength({arguments[1], arguments[2], arguments[3]});
}

std::int64_t MomentLength(const Arguments& arguments, FLPictureKind kind) {
  const FLParseTreeNode* picture = arguments[1];
  const std::int64_t amPm =
      std::max(LengthOr(arguments[2], kAmPmLength), LengthOr(arguments[3], kAmPmLength));
  const auto amPmLength = static_cast<std::size_t>(amPm);
  if (IsStringLiteral(picture)) {
    return static_cast<std::int64_t>(MaxDateTimeFormatLength(picture->text, amPmLength, kind));
  }

  const std::int64_t byFormat = (kind == FLPictureKind::kTime ? 0 : kDateLength) +
                                (kind == FLPictureKind::kDate ? 0 : kTimeLength + amPm);
  const auto pictureLength = static_cast<std::size_t>(LengthOr(picture, 0));
  return std::max(byFormat,
                  static_cast<std::int64_t>(MaxDateTimeFormatLength(pictureLength, amPmLength)));
}

std::int64_t TextLength(const Arguments& arguments) {
  switch (arguments[0]->type) {
    case FLValueType::kNumber: return AmountLength(arguments);
    case FLValueType::kCurrency: return AmountLength(arguments) + kCurrencySymbolLength;
    case FLValueType::kBoolean: return kBooleanLength;
    case FLValueType::kDate: return MomentLength(arguments, FLPictureKind::kDate);
    case FLValueType::kTime: return MomentLength(arguments, FLPictureKind::kTime);
    case FLValueType::kDateTime: return MomentLength(arguments, FLPictureKind::kDateTime);
    case FLValueType::kString: return FLMaxLengthOf(*arguments[0]);
    default: return kMaxStringLength;
  }
}

}  // namespace

std::int64_t FLTextSize(const FLParseTreeNode& value) {
  return FLSizeOfLength(TextLength({&value}));
}

std::int64_t FLToTextSize(const FLParseTreeNode& call,
                          FLFormulaFieldDefinitionBaseInterface& /*formula*/) {
  Arguments arguments{};
  if (!FLUnpackList(call.second.get(), arguments) || !arguments[0]) return kMaxStringSize;
  return FLSizeOfLength(TextLength(arguments));
}

}  // namespace tsdb

#include "formula/runtime/builtins/string_sizes.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "formula/core/field_formats.h"
#include "formula/core/formula_interface.h"
#include "formula/core/parse_list.h"
#include "formula/runtime/formatting/date_time_picture.h"
#include "formula/runtime/formatting/number_picture.h"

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

// By the lengths allowed for the host's texts.
std::int64_t AllowedPicturedNumberLength(const FLParseTreeNode& picture, NumberOptions options) {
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

// Of the formula's argument, or else of the host's text.
std::size_t LengthInUse(const FLParseTreeNode* argument, const KStringW* hostText,
                        std::int64_t allowed) {
  if (argument) {
    return static_cast<std::size_t>(IsStringLiteral(argument) ? std::ssize(argument->text)
                                                              : FLMaxLengthOf(*argument));
  }
  return static_cast<std::size_t>(hostText ? std::ssize(*hostText) : allowed);
}

// The longest text that the picture writes with the separators in use. Its grouping goes on into
// the digits that it has no place for, and each of its separators may be long.
std::int64_t LongestPicturedNumberLength(const FLParseTreeNode& picture, NumberOptions options,
                                         const FLNumberFieldFormatInfo* host) {
  const std::size_t decimal = LengthInUse(
      options.decimalSeparator, host ? &host->decimalSeparator : nullptr, kDecimalSeparatorLength);
  const FLSeparatorLengths grouped = {
      LengthInUse(options.thousandsSeparator, host ? &host->thousandsSeparator : nullptr,
                  kThousandsSeparatorLength),
      decimal};
  // With an exponent the whole part is one digit, and it is not grouped.
  const FLSeparatorLengths scientific = {0, decimal};
  const auto longest = [&](std::size_t wholeDigits, FLSeparatorLengths separators) {
    const std::size_t length =
        IsStringLiteral(&picture)
            ? MaxNumberPictureLength(picture.text, wholeDigits, separators).value_or(0)
            : MaxNumberPictureLength(static_cast<std::size_t>(FLMaxLengthOf(picture)), wholeDigits,
                                     separators);
    return static_cast<std::int64_t>(length);
  };
  return kSignLength +
         std::max(longest(kMaxWholeDigits, grouped), longest(1, scientific) + kExponentLength);
}

// Where the allowances hold the longest text, the size that hosts have been given stays.
std::int64_t PicturedNumberLength(const FLParseTreeNode& picture, NumberOptions options,
                                  const FLNumberFieldFormatInfo* host) {
  return std::max(AllowedPicturedNumberLength(picture, options),
                  LongestPicturedNumberLength(picture, options, host));
}

std::int64_t AmountLength(const Arguments& arguments, const FLNumberFieldFormatInfo* host) {
  return IsString(arguments[1])
             ? PicturedNumberLength(*arguments[1], {arguments[2], arguments[3], arguments[4]}, host)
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

// `formats` are the host's, where it has any.
std::int64_t TextLength(const Arguments& arguments, const FLCommonFieldFormatInfo* formats) {
  switch (arguments[0]->type) {
    case FLValueType::kNumber: return AmountLength(arguments, formats ? &formats->number : nullptr);
    case FLValueType::kCurrency:
      return AmountLength(arguments, formats ? &formats->currency : nullptr) +
             kCurrencySymbolLength;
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
  return FLSizeOfLength(TextLength({&value}, nullptr));
}

std::int64_t FLToTextSize(const FLParseTreeNode& call,
                          FLFormulaFieldDefinitionBaseInterface& formula) {
  Arguments arguments{};
  if (!FLUnpackList(call.second.get(), arguments) || !arguments[0]) return kMaxStringSize;
  const FLFormulaInterface* host = formula.GetFormulaInterface();
  return FLSizeOfLength(TextLength(arguments, host ? &host->GetFormats() : nullptr));
}

}  // namespace tsdb

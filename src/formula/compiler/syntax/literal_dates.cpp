/*
 * Folds date and time constructors with literal arguments into literal nodes while the tree is
 * being built. Each FLFold function takes the arguments from the call's `second`, computes an
 * optional value through the helpers and passes it to Become, which rewrites the node in place. An
 * empty optional anywhere on the way leaves the call as it was, and the answer is false.
 * FLParseDateTimeLiteral stands apart: it reads a text and touches no tree.
 */
#include "formula/compiler/syntax/literal_dates.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "formula/core/parse_list.h"
#include "formula/runtime/dates/conversion.h"

namespace tsdb {
namespace {

using enum FLTokenKind;
using Arguments = std::span<const FLParseTreeNode* const>;

constexpr LCID kUnitedStates = 1033;

std::optional<CKDateTime> FromLiteral(const FLParseTreeNode& literal) {
  switch (literal.kind) {
    // Number literals hold their value multiplied by kNumberScale, so it is divided out first.
    case kNumberLiteral: return FLMomentOfOleDate(literal.number() / kNumberScale);
    case kStringLiteral: return FLParseMoment(literal.text, LOCALE_USER_DEFAULT);
    case kDateTimeLiteral: return literal.As<CKDateTime>();
    default: return std::nullopt;
  }
}

std::optional<std::array<int, 3>> ThreeWholeNumbers(Arguments arguments) {
  std::array<int, 3> values{};
  if (arguments.size() != values.size()) return std::nullopt;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const FLParseTreeNode& argument = *arguments[i];
    std::optional<std::int32_t> value;
    // A whole number may still be a plain number literal or already be converted to
    // kWholeNumberLiteral. Anything else, or a number without a whole value, rejects all three.
    if (argument.kind == kNumberLiteral) value = FLWholeNumberOf(argument.number());
    if (argument.kind == kWholeNumberLiteral) value = argument.As<std::int32_t>();
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

std::optional<CKDay> DayOfParts(Arguments arguments) {
  const auto parts = ThreeWholeNumbers(arguments);
  if (!parts) return std::nullopt;
  const auto [year, month, day] = *parts;
  // Three zeros mean the null date. This has to come before the range check, which judges the year
  // alone.
  if (year == 0 && month == 0 && day == 0) return kNullDate;
  if (!FLIsYearInRange(year)) return std::nullopt;
  const CKDay result = CKDateToDay(year, month, day);
  return result == kInvalidDay ? std::nullopt : std::optional(result);
}

std::optional<CKSeconds> TimeOfParts(Arguments arguments) {
  const auto parts = ThreeWholeNumbers(arguments);
  if (!parts) return std::nullopt;
  const auto [hour, minute, second] = *parts;
  const CKSeconds result = CKTimeToSeconds(hour, minute, second);
  return result == kInvalidSeconds ? std::nullopt : std::optional(result);
}

std::optional<CKDateTime> DateTimeOf(Arguments arguments) {
  const auto is = [&](std::size_t index, FLTokenKind kind) {
    return arguments[index]->kind == kind;
  };
  const auto value = [&](std::size_t index) { return arguments[index]->As<std::int32_t>(); };
  // Accepts one value, a date with a time, three date parts, or three date parts and three time
  // parts. With four, five or more than six arguments the rest is not three long, so TimeOfParts
  // fails. Three parts alone get the time 0, midnight.
  if (arguments.size() == 1) {
    return is(0, kDateLiteral) ? CKDateTime{value(0), 0} : FromLiteral(*arguments[0]);
  }
  if (arguments.size() == 2 && is(0, kDateLiteral) && is(1, kTimeLiteral)) {
    return CKDateTime{value(0), value(1)};
  }
  if (arguments.size() < 3) return std::nullopt;

  const std::optional<CKDay> day = DayOfParts(arguments.first(3));
  const std::optional<CKSeconds> time =
      arguments.size() == 3 ? 0 : TimeOfParts(arguments.subspan(3));
  if (!day || !time) return std::nullopt;
  return CKDateTime{*day, *time};
}

template <class Value>
bool Become(FLParseTreeNode& call, FLTokenKind kind, std::optional<Value> value) {
  // Nothing has been changed up to here, which lets callers keep the call when folding fails. The
  // arguments are released last; `value` is a copy and does not depend on them.
  if (!value) return false;
  call.kind = kind;
  call.type = FLLiteralType(kind);
  call.payload = *value;
  call.first.reset();
  call.second.reset();
  return true;
}

}  // namespace

std::optional<CKDateTime> FLParseDateTimeLiteral(const KStringW& text) {
  const std::optional<CKDateTime> value = FLParseMoment(text, kUnitedStates);
  return value ? std::optional(FLWithoutImpliedDate(*value, text)) : std::nullopt;
}

bool FLFoldYearMonthDay(FLParseTreeNode& call) {
  return Become(call, kDateLiteral, DayOfParts(FLListItems(call.second.get())));
}

bool FLFoldHourMinuteSecond(FLParseTreeNode& call) {
  return Become(call, kTimeLiteral, TimeOfParts(FLListItems(call.second.get())));
}

bool FLFoldDateConstructor(FLParseTreeNode& call) {
  // A list of one item is that item itself, so `call.second` can be read directly below. Any other
  // count, none included, goes to the form with three numbers, which refuses all but three.
  if (FLListCount(call.second.get()) != 1) return FLFoldYearMonthDay(call);
  const std::optional<CKDateTime> value = FromLiteral(*call.second);
  return value && Become(call, kDateLiteral, std::optional(value->day));
}

bool FLFoldTimeConstructor(FLParseTreeNode& call) {
  if (FLListCount(call.second.get()) != 1) return FLFoldHourMinuteSecond(call);
  const FLParseTreeNode& argument = *call.second;
  const std::optional<CKDateTime> value =
      argument.kind == kNumberLiteral
          ? FLMomentOfOleDate(std::fmod(argument.number() / kNumberScale, 1))
          : FromLiteral(argument);
  return value && Become(call, kTimeLiteral, std::optional(value->seconds));
}

bool FLFoldDateTimeConstructor(FLParseTreeNode& call) {
  return Become(call, kDateTimeLiteral, DateTimeOf(FLListItems(call.second.get())));
}

}  // namespace tsdb

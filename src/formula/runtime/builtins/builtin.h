// The one description of a built-in function, which the tokenizer, the type checker, the
// simplifier, the deducer and the evaluator all read.
//
// A family is one file that holds its functions' implementations and their rows, and has one line
// in families.inc:
//
//   using namespace builtin;
//   constexpr FLBuiltIn kRows[] = {
//       Function(kAbs, u"Abs", kTypeOfFirst, {kAmount}, Abs),
//       Function(kLength, u"Length", Type::kNumber, {kString}, Length).Alias(u"Len"),
//       Function(kRoman, u"Roman", Type::kString, {kNumber, Optional(kNumber)}, Roman)
//           .SizedBy(FixedSize<32>),
//       Irregular(kRemainder, u"Remainder", CheckRemainder, Remainder),
//       Constant(kRed, u"tsRed", 255),
//   };
//   std::span<const FLBuiltIn> FLExampleBuiltIns() { return kRows; }
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "formula/core/formula_definition.h"
#include "formula/core/function_id.h"
#include "formula/core/parse_list.h"
#include "formula/runtime/builtins/parameter.h"

namespace tsdb {

class FLCall;
class FLCallSite;

// Computes the result of a call. False when it has raised an error or stopped the run.
using FLBuiltInRun = bool (*)(FLCall& call);

// Checks a call and types or replaces it; see call_site.h.
using FLCheckRule = bool (*)(FLCallSite& call);

// The most bytes, terminator included, that a string result or an element of one can take. The
// string arguments have their sizes already; the answer is clamped to what a string can be.
using FLSizeRule = std::int64_t (*)(const FLParseTreeNode& call,
                                    FLFormulaFieldDefinitionBaseInterface& formula);

// Whether a call whose arguments are constant is evaluated by the compiler.
enum class FLFolding : std::uint8_t {
  kNever,
  kAlways,
  kWithClock,  // only where the simplifier is allowed to read the clock
};

enum class FLArgumentForm : std::uint8_t {
  kValues,
  kField,     // the field itself: a variable is not read
  kAnyField,  // also a blob, which then has no type
};

struct FLBuiltIn {
  static constexpr std::size_t kMaxNames = 3;
  static constexpr std::size_t kMaxParameters = 9;
  static constexpr std::u16string_view kConstantPrefix = u"ts";

  // Each of these answers the row with one thing changed.
  template <class Member, class Value>
  constexpr FLBuiltIn With(Member FLBuiltIn::*member, Value value) const {
    FLBuiltIn row = *this;
    row.*member = Member(value);
    return row;
  }
  constexpr FLBuiltIn Alias(std::u16string_view name) const {
    FLBuiltIn row = *this;
    row.names[names[1].empty() ? 1 : 2] = name;
    return row;
  }
  constexpr FLBuiltIn InTessera(std::u16string_view name) const {
    return With(&FLBuiltIn::tesseraName, name);
  }
  constexpr FLBuiltIn InBasic(std::u16string_view name) const {
    return With(&FLBuiltIn::basicName, name);
  }
  // For a constant that Tessera syntax does not know without its prefix.
  constexpr FLBuiltIn OnlyWithPrefix() const { return InTessera({}); }
  constexpr FLBuiltIn Taking(FLArgumentForm form) const {
    return With(&FLBuiltIn::argumentForm, form);
  }
  constexpr FLBuiltIn SizedBy(FLSizeRule rule) const { return With(&FLBuiltIn::size, rule); }
  constexpr FLBuiltIn NotFolded() const { return With(&FLBuiltIn::folding, FLFolding::kNever); }
  constexpr FLBuiltIn Uses(FLDependency used) const { return With(&FLBuiltIn::dependency, used); }
  constexpr FLBuiltIn ReadsClock() const {
    return Uses(FLDependency::kCurrentDateTime).With(&FLBuiltIn::folding, FLFolding::kWithClock);
  }
  // Refused in a formula that is evaluated before records are printed; never folded.
  constexpr FLBuiltIn NeedsPrintState() const {
    return NotFolded().With(&FLBuiltIn::needsPrintState, true);
  }

  FLFunctionId id{};

  // In both syntaxes, the primary name first; then a further one in each.
  std::array<std::u16string_view, kMaxNames> names{};
  std::u16string_view tesseraName{};
  std::u16string_view basicName{};

  // The type checker matches the parameters, if the row has a list of them, and gives the call its
  // result type; then it notes the effects; then it applies the rule, if there is one.
  FLArgumentForm argumentForm = FLArgumentForm::kValues;
  bool hasParameters = false;
  std::size_t parameterCount = 0;
  std::array<FLParameter, kMaxParameters> parameters{};
  std::optional<FLValueType> result{};  // none: the type of the first argument
  std::optional<FLDependency> dependency{};
  bool needsPrintState = false;
  FLCheckRule check = nullptr;

  std::optional<double> constant{};  // not scaled; the call becomes this number
  FLFolding folding = FLFolding::kNever;
  FLSizeRule size = nullptr;   // null: as large as a string can be
  FLBuiltInRun run = nullptr;  // null: the type checker leaves no call to run
};

// Null for an id or a name without a row. Names are found in any letter case.
const FLBuiltIn* FLFindBuiltIn(FLFunctionId id);
const FLBuiltIn* FLFindBuiltIn(std::u16string_view name, FLSyntax syntax);

// The primary name; empty for a function that has none in both syntaxes.
std::u16string_view FLFunctionNameOfId(FLFunctionId id);

// A custom function sees neither records nor the report, and has no state.
bool FLIsAllowedInCustomFunction(FLFunctionId id);

#define TSDB_FAMILY(rows) std::span<const FLBuiltIn> rows();
#include "formula/runtime/builtins/families.inc"
#undef TSDB_FAMILY

// The words in which rows are written.
namespace builtin {

using enum FLFunctionId;
using namespace parameters;
using Type = FLValueType;

inline constexpr std::optional<FLValueType> kTypeOfFirst = std::nullopt;

// A function that only its rule can check. It is folded by default.
constexpr FLBuiltIn Irregular(FLFunctionId id, std::u16string_view name, FLCheckRule check,
                              FLBuiltInRun run) {
  return {.id = id, .names = {name}, .check = check, .folding = FLFolding::kAlways, .run = run};
}

// A function that its rule always turns into something else.
constexpr FLBuiltIn Rewritten(FLFunctionId id, std::u16string_view name, FLCheckRule check) {
  return Irregular(id, name, check, nullptr).NotFolded();
}

// A function that a list of parameters describes. It is folded by default.
constexpr FLBuiltIn Function(FLFunctionId id, std::u16string_view name,
                             std::optional<FLValueType> result,
                             std::initializer_list<FLParameter> parameters, FLBuiltInRun run) {
  FLBuiltIn row = Irregular(id, name, nullptr, run);
  row.hasParameters = true;
  for (const FLParameter& parameter : parameters) row.parameters[row.parameterCount++] = parameter;
  row.result = result;
  return row;
}

// A named number. Tessera syntax also knows it without its prefix.
constexpr FLBuiltIn Constant(FLFunctionId id, std::u16string_view name, double value) {
  FLBuiltIn row = Function(id, name, Type::kNumber, {}, nullptr).NotFolded();
  row.constant = value;
  return row.InTessera(name.substr(FLBuiltIn::kConstantPrefix.size()));
}

// The commonest size rules.
template <std::int64_t kBytes>
std::int64_t FixedSize(const FLParseTreeNode& /*call*/,
                       FLFormulaFieldDefinitionBaseInterface& /*formula*/) {
  return kBytes;
}

inline std::int64_t SizeOfFirst(const FLParseTreeNode& call,
                                FLFormulaFieldDefinitionBaseInterface& /*formula*/) {
  return FLListItem(call.second.get(), 0)->size;
}

}  // namespace builtin
}  // namespace tsdb

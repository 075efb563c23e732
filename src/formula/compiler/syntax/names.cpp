/*
 * Decides what a name means and whether it may be used as one. Compile-time indexes, one for each
 * syntax, map keywords to token kinds, and a third holds the truth values; the lookups answer from
 * these. FLIsReservedName combines them with the built-in functions and the host's user functions,
 * while FLIsValidIdentifier looks at spelling alone. FLKeywordList writes the same tables out as
 * one text.
 */
#include "formula/compiler/syntax/names.h"

#include <algorithm>
#include <span>

#include "formula/core/name_index.h"
#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/user_functions/manager.h"
#include "foundation/text/characters.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

template <class Value>
struct Named {
  std::u16string_view name;
  Value value;
};
using Keyword = Named<FLTokenKind>;

// clang-format off
constexpr Keyword kCommonKeywords[] = {
    {u"shared", kShared}, {u"global", kGlobal}, {u"local", kLocal}, {u"range", kRange},
    {u"not", kNot},
    {u"to", kTo}, {u"_to", kToExcludingLower}, {u"to_", kToExcludingUpper},
    {u"_to_", kToExcludingBoth},
    {u"upTo", kUpTo}, {u"upTo_", kUpToExcluding},
    {u"upFrom", kUpFrom}, {u"upFrom_", kUpFromExcluding},
    {u"is", kIs}, {u"in", kIn},
    {u"and", kAnd}, {u"or", kOr}, {u"xor", kXor}, {u"eqv", kEqv}, {u"imp", kImp}, {u"mod", kMod},
    {u"if", kIf}, {u"then", kThen}, {u"else", kElse},
    {u"do", kDo}, {u"for", kFor}, {u"while", kWhile}, {u"exit", kExit}, {u"step", kStep},
    {u"select", kSelect}, {u"case", kCase},
    {u"startsWith", kStartsWith}, {u"like", kLike},
    {u"redim", kRedim}, {u"preserve", kRedimPreserve},
    {u"function", kFunction}, {u"optional", kOptional}, {u"option", kOption}, {u"loop", kLoop},
};

// The type names share their token kinds with those of the other syntax, so `numberVar` here and
// `number` there both reach the shared parser as kNumberType.
constexpr Keyword kTesseraKeywords[] = {
    {u"numberVar", kNumberType}, {u"currencyVar", kCurrencyType}, {u"booleanVar", kBooleanType},
    {u"dateVar", kDateType}, {u"timeVar", kTimeType}, {u"dateTimeVar", kDateTimeType},
    {u"stringVar", kStringType}, {u"array", kArray}, {u"default", kDefault},
};

// `number` and `double` give the same kind, so the parser cannot tell which of them was written.
constexpr Keyword kBasicKeywords[] = {
    {u"dim", kDim}, {u"as", kAs},
    {u"number", kNumberType}, {u"double", kNumberType}, {u"currency", kCurrencyType},
    {u"boolean", kBooleanType}, {u"date", kDateType}, {u"time", kTimeType},
    {u"dateTime", kDateTimeType}, {u"string", kStringType},
    {u"elseIf", kElseIf}, {u"end", kEnd}, {u"until", kUntil}, {u"wend", kWend}, {u"next", kNext},
    {u"rem", kRem}, {u"let", kLet}, {u"call", kCall},
};
// clang-format on

constexpr Named<bool> kTruthValues[] = {
    {u"True", true}, {u"False", false}, {u"Yes", true}, {u"No", false}};

constexpr std::span<const Keyword> OwnKeywords(FLSyntax syntax) {
  // Both branches turn an array into a span over static data, so the result can be kept.
  if (syntax == FLSyntax::kBasic) return kBasicKeywords;
  return kTesseraKeywords;
}

constexpr auto IndexKeywords(FLSyntax syntax) {
  FLNameIndex<FLTokenKind, 128> index;
  for (const Keyword& keyword : kCommonKeywords) index.Add(keyword.name, keyword.value);
  for (const Keyword& keyword : OwnKeywords(syntax)) index.Add(keyword.name, keyword.value);
  return index;
}

constexpr auto kTesseraIndex = IndexKeywords(FLSyntax::kTessera);
constexpr auto kBasicIndex = IndexKeywords(FLSyntax::kBasic);
constexpr auto kTruthValueIndex = [] {
  FLNameIndex<bool, 16> index;
  for (const Named<bool>& truth : kTruthValues) index.Add(truth.name, truth.value);
  return index;
}();

template <class Value>
std::optional<Value> OptionalOf(const Value* value) {
  // Find answers with a pointer, null for an unknown name. The value is copied out, so callers
  // hold no pointer into the index.
  return value ? std::optional(*value) : std::nullopt;
}

template <class Visit>
void ForEachBuiltIn(Visit visit) {
  for (int id = 0; id < kFunctionIdCount; ++id) {
    // An id need not have a row, and those without one are skipped.
    if (const FLBuiltIn* row = FLFindBuiltIn(static_cast<FLFunctionId>(id))) visit(*row);
  }
}

}  // namespace

std::optional<FLTokenKind> FLLookUpKeyword(std::u16string_view name, FLSyntax syntax) {
  return OptionalOf((syntax == FLSyntax::kBasic ? kBasicIndex : kTesseraIndex).Find(name));
}

std::optional<bool> FLLookUpTruthValue(std::u16string_view name) {
  return OptionalOf(kTruthValueIndex.Find(name));
}

std::u16string FLVariableKey(std::u16string_view name) {
  std::u16string key(name);
  // Works character by character with the same CKToUpper as FLIsSameName, so names that are the
  // same there get equal keys: `Total` and `TOTAL` both give `TOTAL`. Changing one function
  // without the other would break that.
  std::transform(key.begin(), key.end(), key.begin(), CKToUpper);
  return key;
}

bool FLIsSameName(std::u16string_view a, std::u16string_view b) {
  // With both ends given, names of different lengths compare as unequal instead of reading past
  // the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return CKToUpper(x) == CKToUpper(y); });
}

KStringW FLQuoted(std::u16string_view text) {
  KStringW literal = u"\"";
  for (const char16_t character : text) {
    // A quotation mark inside the text is doubled: say "hi" becomes "say ""hi""".
    if (character == u'"') literal += character;
    literal += character;
  }
  return literal += u'"';
}

bool FLIsNameStart(char16_t character) { return character == u'_' || CKIsAlpha(character); }
bool FLIsNamePart(char16_t character) { return character == u'_' || CKIsAlnum(character); }

KStringW FLKeywordList(FLSyntax syntax) {
  const bool isBasic = syntax == FLSyntax::kBasic;
  KStringW list;
  const auto add = [&](std::u16string_view name) {
    // An empty name adds neither text nor a space, so a built-in without a name in this syntax
    // leaves no gap in the list.
    if (!list.empty() && !name.empty()) list += u' ';
    list += name;
  };

  for (const Keyword& keyword : kCommonKeywords) add(keyword.name);
  for (const Named<bool>& truth : kTruthValues) add(truth.name);
  ForEachBuiltIn(
      [&](const FLBuiltIn& row) { std::for_each(row.names.begin(), row.names.end(), add); });
  for (const Keyword& keyword : OwnKeywords(syntax)) add(keyword.name);
  ForEachBuiltIn([&](const FLBuiltIn& row) { add(isBasic ? row.basicName : row.tesseraName); });
  if (isBasic) add(u"formula");
  return list;
}

bool FLIsReservedName(FLFormulaInterface& host, std::u16string_view name) {
  // Both syntaxes are checked whichever one the caller uses, so `elseIf` is reserved in a Tessera
  // formula and `stringVar` in a Basic one.
  for (const FLSyntax syntax : {FLSyntax::kTessera, FLSyntax::kBasic}) {
    if (FLLookUpKeyword(name, syntax) || FLFindBuiltIn(name, syntax)) return true;
  }
  if (FLLookUpTruthValue(name).has_value() || CKEqualNoCase(name, kResultVariableName)) return true;

  FLUserFunctionManager* userFunctions = host.GetUserFunctionManager();
  // A host may have no manager for user functions; then there are none that could take the name.
  return userFunctions && userFunctions->LookUpUF(KStringW(name)).has_value();
}

bool FLIsValidIdentifier(std::u16string_view name) {
  // The test for an empty name must stay ahead of name[0]. `_` alone is refused, but `_a` and `__`
  // pass; `9a` fails because a digit may only follow the first character.
  return !name.empty() && name != u"_" && name.size() <= kMaxNameLength && FLIsNameStart(name[0]) &&
         std::all_of(name.begin(), name.end(), FLIsNamePart);
}

}  // namespace tsdb

// The functions that look for one string in another, compare two, or split and join them.
//
// Most take a compare mode as their last argument: 0, the default, compares the units as they are,
// and 1 ignores case.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/builtins/string_sizes.h"
#include "formula/runtime/call.h"
#include "formula/runtime/scaled_numbers.h"
#include "formula/runtime/text_search.h"
#include "foundation/text/compare.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

using namespace builtin;
using View = std::u16string_view;

enum class CompareMode { kExact = 0, kText = 1 };

constexpr View kDefaultDelimiter = u" ";
// As a count, and as the start of a backward search.
constexpr int kNoLimit = -1;

std::optional<CompareMode> CompareModeOf(FLCall& call, int n) {
  const std::optional<int> mode = call.WholeNumberOr(n, 0, 0, 1);
  return mode ? std::optional(static_cast<CompareMode>(*mode)) : std::nullopt;
}

std::optional<std::size_t> LimitOf(FLCall& call, int n) {
  const std::optional<int> limit = call.WholeNumberOr(n, kNoLimit, kNoLimit);
  if (!limit) return std::nullopt;
  return *limit == kNoLimit ? SIZE_MAX : static_cast<std::size_t>(*limit);
}

// The text as it is searched in that mode. Every unit keeps its index.
KStringW Comparable(KStringW text, CompareMode mode) {
  if (mode == CompareMode::kText) CKStrMakeLower(text);
  return text;
}

// Cuts a text at the occurrences of a delimiter, from the left. An empty delimiter occurs nowhere.
class Cutter {
 public:
  Cutter(const KStringW& text, const KStringW& delimiter, CompareMode mode, std::size_t from = 0)
      : text_(text),
        searched_(Comparable(text, mode)),
        delimiter_(Comparable(delimiter, mode)),
        search_(delimiter_),
        position_(std::min(from, text.size())) {}

  // What stands before the next delimiter; none when there is no further one.
  std::optional<View> NextPiece() {
    if (delimiter_.empty()) return std::nullopt;
    const std::optional<std::size_t> end = search_.FindIn(searched_, position_);
    if (!end) return std::nullopt;
    const std::size_t start = std::exchange(position_, *end + delimiter_.size());
    return text_.substr(start, *end - start);
  }

  View rest() const { return text_.substr(position_); }

 private:
  View text_;
  KStringW searched_;
  KStringW delimiter_;
  FLTextSearch search_;
  std::size_t position_;
};

// --- Positions and order ---

// The collation has to be asked at every position, which a long `sought` cannot afford.
std::optional<std::size_t> FindIgnoringCase(View text, View sought) {
  if (sought.size() <= FLTextSearch::kShortLength) {
    return CKFindText(text, sought, /*caseSensitive=*/false, /*wholeWord=*/false);
  }
  return FLTextSearch(Comparable(sought, CompareMode::kText))
      .FindIn(Comparable(text, CompareMode::kText));
}

bool CheckInStr(FLCallSite& call) {
  const bool matches = call.TypeOf(1) == Type::kNumber
                           ? call.Matches({kNumber, kString, kString, Optional(kNumber)})
                           : call.Matches({kString, kString, Optional(kNumber)});
  return matches && call.Returns(Type::kNumber);
}

// InStr([start,] text, sought [, mode]). It alone rounds its mode, and refuses none.
bool InStr(FLCall& call) {
  const bool hasStart = call.Argument(1).IsNumeric();
  const std::optional<int> start = hasStart ? call.WholeNumber(1, 1) : 1;
  if (!start) return call.RaiseError(FormulaError::kBadStartPosition);
  const int first = hasStart ? 2 : 1;
  const View text = call.String(first);
  const View sought = call.String(first + 1);
  const bool ignoreCase =
      call.Has(first + 2) && ValueToRoundedWholeNumber(call.Scaled(first + 2)) == 1;
  if (*start > std::ssize(text)) return call.ReturnNumber(0);

  const View rest = text.substr(*start - 1);
  const std::optional<std::size_t> index =
      ignoreCase ? FindIgnoringCase(rest, sought) : FLTextSearch(sought).FindIn(rest);
  return call.ReturnNumber(index ? *start + static_cast<double>(*index) : 0);
}

std::u16string Reversed(View text) { return {text.rbegin(), text.rend()}; }

// InStrRev(text, sought [, start [, mode]]): the last occurrence that ends at or before `start`.
bool InStrRev(FLCall& call) {
  const std::optional<int> start = call.WholeNumberOr(3, kNoLimit, kNoLimit);
  if (!start || *start == 0) return call.RaiseInvalidArgument(u"InStrRev", 3);
  const std::optional<CompareMode> mode = CompareModeOf(call, 4);
  if (!mode) return call.RaiseError(FormulaError::kBadCompareMode);

  const KStringW& text = call.String(1);
  const KStringW& sought = call.String(2);
  const std::size_t end = *start == kNoLimit ? text.size() : static_cast<std::size_t>(*start);
  if (end > text.size()) return call.ReturnNumber(0);
  if (sought.empty()) return call.ReturnNumber(static_cast<double>(end));

  const std::optional<std::size_t> gap = FLTextSearch(Reversed(Comparable(sought, *mode)))
                                             .FindIn(Reversed(Comparable(text.Left(end), *mode)));
  return call.ReturnNumber(gap ? static_cast<double>(end - *gap - sought.size() + 1) : 0);
}

// Unlike the searches, both modes order by the collation of the user's locale.
bool StrCmp(FLCall& call) {
  const std::optional<CompareMode> mode = CompareModeOf(call, 3);
  if (!mode) return call.RaiseError(FormulaError::kBadCompareMode);
  const View a = call.String(1);
  const View b = call.String(2);
  return call.ReturnNumber(CKCompare(a, b, *mode == CompareMode::kExact));
}

// --- Replacing ---

// Replace(text, sought, replacement [, start [, count [, mode]]]). What stands before `start` is
// not part of the result.
bool Replace(FLCall& call) {
  const std::optional<int> start = call.WholeNumberOr(4, 1, 1);
  if (!start) return call.RaiseInvalidArgument(u"Replace", 4);
  const std::optional<std::size_t> limit = LimitOf(call, 5);
  if (!limit) return call.RaiseInvalidArgument(u"Replace", 5);
  const std::optional<CompareMode> mode = CompareModeOf(call, 6);
  if (!mode) return call.RaiseError(FormulaError::kBadCompareMode);

  Cutter cutter(call.String(1), call.String(2), *mode, *start - 1);
  KStringW result;
  for (std::size_t count = 0; count < *limit && result.size() <= kMaxStringLength; ++count) {
    const std::optional<View> piece = cutter.NextPiece();
    if (!piece) break;
    result.Append(*piece).Append(call.String(3));
  }
  return call.ReturnCheckedString(result.Append(cutter.rest()));
}

std::int64_t ReplaceSize(const FLParseTreeNode& call,
                         FLFormulaFieldDefinitionBaseInterface& /*formula*/) {
  const FLParseTreeNodeList arguments = FLListItems(call.second.get());
  const std::int64_t text = FLMaxLengthOf(*arguments[0]);
  const std::int64_t replacement = FLMaxLengthOf(*arguments[2]);
  // The shorter the sought text, the more often it can occur.
  const std::int64_t sought =
      arguments[1]->kind == FLTokenKind::kStringLiteral ? FLMaxLengthOf(*arguments[1]) : 1;
  if (sought == 0 || replacement <= sought) return FLSizeOfLength(text);
  return FLSizeOfLength(text / sought * replacement + text % sought);
}

// --- Arrays of strings ---

// Split(text [, delimiter [, limit [, mode]]]). The last piece is the rest of the text.
bool Split(FLCall& call) {
  const std::optional<std::size_t> limit = LimitOf(call, 3);
  if (!limit) return call.RaiseInvalidArgument(u"Split", 3);
  const std::optional<CompareMode> mode = CompareModeOf(call, 4);
  if (!mode) return call.RaiseError(FormulaError::kBadCompareMode);
  if (call.String(1).empty()) return call.Return(FLStackValue::Array(Type::kStringArray));

  Cutter cutter(call.String(1), call.StringOr(2, kDefaultDelimiter), *mode);
  std::vector<FLStackValue> pieces;
  while (pieces.size() + 1 < *limit) {
    const std::optional<View> piece = cutter.NextPiece();
    if (!piece) break;
    pieces.push_back(FLStackValue::String(*piece));
    if (pieces.size() == kMaxArraySize) return call.RaiseError(FormulaError::kBadArraySize);
  }
  pieces.push_back(FLStackValue::String(cutter.rest()));
  return call.Return(FLStackValue::Array(Type::kStringArray, std::move(pieces)));
}

// Join(array [, delimiter]).
bool Join(FLCall& call) {
  const View delimiter = call.StringOr(2, kDefaultDelimiter);
  const std::span<const FLStackValue> elements = call.Elements(1);
  KStringW result;
  for (std::size_t i = 0; i < elements.size() && result.size() <= kMaxStringLength; ++i) {
    if (i > 0) result += delimiter;
    result += elements[i].text();
  }
  return call.ReturnCheckedString(result);
}

// Filter(array, sought [, include [, mode]]): the elements that contain `sought`, or the others.
bool Filter(FLCall& call) {
  const std::optional<CompareMode> mode = CompareModeOf(call, 4);
  if (!mode) return call.RaiseError(FormulaError::kBadCompareMode);
  if (!call.Argument(1).IsArray()) return call.RaiseInternalError();

  const bool include = call.BooleanOr(3, true);
  const KStringW sought = Comparable(call.String(2), *mode);
  const FLTextSearch search(sought);
  std::erase_if(call.Argument(1).elements(), [&](const FLStackValue& element) {
    return search.FindIn(Comparable(element.text(), *mode)).has_value() != include;
  });
  return call.ReturnArgument(1);
}

constexpr FLParameter kCompareMode = Optional(kNumber);

constexpr FLBuiltIn kRows[] = {
    Irregular(kInStr, u"InStr", CheckInStr, InStr),
    Function(kInStrRev, u"InStrRev", Type::kNumber,
             {kString, kString, Optional(kNumber), kCompareMode}, InStrRev),
    Function(kStrCmp, u"StrCmp", Type::kNumber, {kString, kString, kCompareMode}, StrCmp),
    Function(kReplace, u"Replace", Type::kString,
             {kString, kString, kString, Optional(kNumber), Optional(kNumber), kCompareMode},
             Replace)
        .SizedBy(ReplaceSize),
    Function(kSplit, u"Split", Type::kStringArray,
             {kString, Optional(kString), Optional(kNumber), kCompareMode}, Split)
        .SizedBy(SizeOfFirst),
    Function(kJoin, u"Join", Type::kString, {kStringArray, Optional(kString)}, Join),
    Function(kFilter, u"Filter", Type::kStringArray,
             {kStringArray, kString, Optional(kBoolean), kCompareMode}, Filter)
        .SizedBy(SizeOfFirst),
};

}  // namespace

std::span<const FLBuiltIn> FLStringSearchBuiltIns() { return kRows; }

}  // namespace tsdb

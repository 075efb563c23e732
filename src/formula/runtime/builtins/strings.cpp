// The functions that measure, cut, repeat and recase a string, and those that map between
// characters and their codes. Lengths and positions count UTF-16 units.

#include <algorithm>
#include <string>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/string_sizes.h"
#include "formula/runtime/call.h"
#include "foundation/text/ansi.h"
#include "foundation/text/characters.h"
#include "foundation/text/string_edit.h"
#include "platform/text/code_page.h"

namespace tsdb {
namespace {

using namespace builtin;
using View = std::u16string_view;

bool Length(FLCall& call) { return call.ReturnNumber(static_cast<double>(call.String(1).size())); }

// --- Cutting ---

bool Left(FLCall& call) {
  // Zero is a valid count and gives an empty string. A count above the length needs no check, as
  // substr stops at the end: "abc" with 5 stays "abc".
  const std::optional<int> count = call.WholeNumber(2, 0);
  if (!count) return call.RaiseError(FormulaError::kBadLength);
  return call.ReturnString(call.String(1).view().substr(0, *count));
}

bool Right(FLCall& call) {
  const std::optional<int> count = call.WholeNumber(2, 0);
  if (!count) return call.RaiseError(FormulaError::kBadLength);
  const View text = call.String(1);
  // The count is cut to the length first, because a larger one would wrap the unsigned subtraction
  // and give substr a start past the end, which throws. "abc" with 2 starts at index 1 and gives
  // "bc", and with 5 it starts at 0 and gives the whole text.
  return call.ReturnString(text.substr(text.size() - std::min<std::size_t>(*count, text.size())));
}

bool Mid(FLCall& call) {
  const std::optional<int> start = call.WholeNumber(2, 1);
  if (!start) return call.RaiseError(FormulaError::kBadStartPosition);
  // A count that is left off becomes INT32_MAX, which substr cuts to what remains. One that is
  // given must be at least 1, so zero is an error here, though Left and Right accept it.
  const std::optional<int> count = call.WholeNumberOr(3, INT32_MAX, 1);
  if (!count) return call.RaiseError(FormulaError::kBadLength);
  const View text = call.String(1);
  // Positions count from 1 and indexes from 0: "abcd" with start 2 and count 2 takes index 1 and
  // gives "bc". A start past the end is brought back to the length, where substr gives an empty
  // string instead of throwing.
  return call.ReturnString(text.substr(std::min<std::size_t>(*start - 1, text.size()), *count));
}

// --- Editing in place ---

template <void (*kEdit)(KStringW&)>
bool Edited(FLCall& call) {
  // kEdit changes the text that the argument itself holds, and that argument is then handed back
  // as the result. The kind is tested first because the edit needs a value that holds a string.
  if (call.Argument(1).kind() != FLStackValueKind::kString) return call.RaiseInternalError();
  kEdit(call.Argument(1).text());
  return call.ReturnArgument(1);
}

// The span points into the string's own buffer, so it must not be used after the string is gone or
// its length has changed.
std::span<char16_t> WritableUnits(KStringW& text) {
  if (text.empty()) return {};
  return {text.GetBuffer(0), text.size()};
}

void Reverse(KStringW& text) {
  const std::span<char16_t> units = WritableUnits(text);
  std::reverse(units.begin(), units.end());
}

// Whatever is not a letter ends a word: "o'neil 1st" becomes "O'Neil 1St".
void MakeProperCase(KStringW& text) {
  bool atWordStart = true;
  for (char16_t& unit : WritableUnits(text)) {
    // A unit that is not a letter stays as it is but still sets the flag for the next one. Letters
    // inside a word are lowered, so "mcDONALD" becomes "Mcdonald".
    const bool isLetter = CKIsAlpha(unit);
    if (isLetter) unit = atWordStart ? CKToUpper(unit) : CKToLower(unit);
    atWordStart = !isLetter;
  }
}

// --- Repeating ---

bool ReturnRepeated(FLCall& call, View text, std::optional<int> count) {
  // The product is taken in 64 bits, so 70000 copies of 70000 units give 4900000000 and reach the
  // limit test intact. The -1 is a filler for a missing count, which the next test refuses by
  // itself.
  const std::int64_t length = count ? std::int64_t{*count} * std::ssize(text) : -1;
  // A negative count has its own test because with an empty text the product is 0 whatever the
  // count is.
  if (!count || *count < 0 || length > std::int64_t{kMaxStringLength}) {
    return call.RaiseError(FormulaError::kBadRepeatCount);
  }
  KStringW repeated;
  // The length is a multiple of the text's, so whole copies end exactly on it. For an empty text
  // it is 0 and the loop does not start, which keeps it from running forever.
  repeated.Reserve(static_cast<std::size_t>(length));
  while (std::ssize(repeated) < length) repeated += text;
  return call.ReturnString(repeated);
}

bool ReplicateString(FLCall& call) {
  // No range is asked for here: ReturnRepeated refuses a negative count with the same error as one
  // that is too large.
  return ReturnRepeated(call, call.String(1), call.WholeNumber(2));
}

bool Space(FLCall& call) { return ReturnRepeated(call, u" ", call.WholeNumber(1)); }

// --- Character codes. That of a two-byte ANSI character has the lead byte as its low byte. ---

constexpr int kByteValues = 256;

bool Asc(FLCall& call) {
  const std::string bytes = CKWideToAnsi(call.String(1).view().substr(0, 1));
  int code = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    // The bytes are read from last to first, which puts the lead byte lowest: 0x82 0xA0 gives 160
    // * 256 + 130 = 41090. Without the cast a byte above 127 would count as negative where char is
    // signed.
    code = code * kByteValues + static_cast<unsigned char>(*byte);
  }
  return call.ReturnNumber(code);
}

bool Chr(FLCall& call) {
  const std::optional<int> code = call.WholeNumber(1, 0, UINT16_MAX);
  if (!code) return call.RaiseError(FormulaError::kValueOutOfRange);
  // The reverse of what Asc does: 41090 splits into 130 and 160.
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(*code % kByteValues),
                                static_cast<std::uint8_t>(*code / kByteValues)};
  // The second byte counts only after a lead byte of the system's ANSI code page. Otherwise the
  // high part of the code is dropped, so 321 gives the same character as 65.
  return call.ReturnString(CKAnsiToNewWide(std::span(bytes, IsDBCSLeadByte(bytes[0]) ? 2 : 1)));
}

bool AscW(FLCall& call) { return call.ReturnNumber(CKCharAt(call.String(1), 0)); }

bool ChrW(FLCall& call) {
  const std::optional<int> code = call.WholeNumber(1, 0, UINT16_MAX);
  if (!code) return call.RaiseError(FormulaError::kValueOutOfRange);
  const auto unit = static_cast<char16_t>(*code);
  // Code 0 gives an empty string, not one that holds a null unit.
  return call.ReturnString(unit == 0 ? View() : View(&unit, 1));
}

// --- Sizes ---

using Formula = FLFormulaFieldDefinitionBaseInterface;

// Of an argument, from 0, that is a number literal: brought within what a count can mean.
std::optional<std::int64_t> LiteralCount(const FLParseTreeNode& call, std::size_t index) {
  const FLParseTreeNode* argument = FLListItem(call.second.get(), index);
  // No value means that the count is not known before the formula runs, and the size rules then
  // fall back on the maximum.
  if (!argument || argument->kind != FLTokenKind::kNumberLiteral) return std::nullopt;
  const double count = argument->number() / kNumberScale;
  // The cap is applied before the cast, so a huge literal cannot overflow the integer. Zero and
  // negative literals both give 0.
  return count > 0 ? static_cast<std::int64_t>(std::min<double>(count, kMaxStringLength)) : 0;
}

std::int64_t LengthOfFirst(const FLParseTreeNode& call) {
  return FLMaxLengthOf(*FLListItem(call.second.get(), 0));
}

// kIndex counts from 0, unlike the argument numbers at run time. The size follows the count alone,
// however short the text is: a literal 10 gives 22 bytes.
template <std::size_t kIndex>
std::int64_t SizeByCount(const FLParseTreeNode& call, Formula& /*formula*/) {
  return FLSizeOfLength(LiteralCount(call, kIndex).value_or(kMaxStringLength));
}

std::int64_t MidSize(const FLParseTreeNode& call, Formula& /*formula*/) {
  const std::optional<std::int64_t> start = LiteralCount(call, 1);
  const std::optional<std::int64_t> count =
      FLListCount(call.second.get()) > 2 ? LiteralCount(call, 2) : kMaxStringLength;
  if (!start || !count) return kMaxStringSize;
  // With a text of at most 10, start 4 and count 3, 7 characters remain and the count cuts them to
  // 3, so the size is 8 bytes. A start past the end makes the difference negative, and the clamp
  // turns it into 0.
  return FLSizeOfLength(std::clamp<std::int64_t>(LengthOfFirst(call) - (*start - 1), 0, *count));
}

std::int64_t ReplicateStringSize(const FLParseTreeNode& call, Formula& /*formula*/) {
  const FLParseTreeNode& count = *FLListItem(call.second.get(), 1);
  // This kind of literal holds a plain 32-bit integer, not the scaled number that LiteralCount
  // reads.
  if (count.kind != FLTokenKind::kWholeNumberLiteral) return kMaxStringSize;
  const std::int64_t length = LengthOfFirst(call) * count.As<std::int32_t>();
  // A negative literal count makes the product negative. A text of at most 3 repeated 4 times
  // gives 12 characters, or 26 bytes.
  return length < 0 ? kMaxStringSize : FLSizeOfLength(length);
}

// A function that gives its argument back changed, and no longer.
constexpr FLBuiltIn Edit(FLFunctionId id, View name, FLBuiltInRun run) {
  // The result is given the size of the argument, so an edit that can lengthen its text must not
  // be added through this helper.
  return Function(id, name, Type::kString, {kString}, run).SizedBy(SizeOfFirst);
}

constexpr FLBuiltIn kRows[] = {
    Function(kLength, u"Length", Type::kNumber, {kString}, Length).Alias(u"Len"),

    Function(kLeft, u"Left", Type::kString, {kString, kNumber}, Left).SizedBy(SizeByCount<1>),
    Function(kRight, u"Right", Type::kString, {kString, kNumber}, Right).SizedBy(SizeByCount<1>),
    Function(kMid, u"Mid", Type::kString, {kString, kNumber, Optional(kNumber)}, Mid)
        .SizedBy(MidSize),

    Edit(kTrim, u"Trim", Edited<CKStrTrim>),
    Edit(kTrimLeft, u"TrimLeft", Edited<CKStrTrimLeft>).Alias(u"LTrim"),
    Edit(kTrimRight, u"TrimRight", Edited<CKStrTrimRight>).Alias(u"RTrim"),
    Edit(kUpperCase, u"UpperCase", Edited<CKStrMakeUpper>).Alias(u"UCase"),
    Edit(kLowerCase, u"LowerCase", Edited<CKStrMakeLower>).Alias(u"LCase"),
    Edit(kProperCase, u"ProperCase", Edited<MakeProperCase>),
    Edit(kStrReverse, u"StrReverse", Edited<Reverse>),

    Function(kReplicateString, u"ReplicateString", Type::kString,
             {kString, WholeIfLiteral(kNumber)}, ReplicateString)
        .SizedBy(ReplicateStringSize),
    Function(kSpace, u"Space", Type::kString, {kNumber}, Space).SizedBy(SizeByCount<0>),

    Function(kAsc, u"Asc", Type::kNumber, {kString}, Asc),
    Function(kAscW, u"AscW", Type::kNumber, {kString}, AscW),
    Function(kChr, u"Chr", Type::kString, {kNumber}, Chr).SizedBy(FixedSize<FLSizeOfLength(1)>),
    Function(kChrW, u"ChrW", Type::kString, {kNumber}, ChrW).SizedBy(FixedSize<FLSizeOfLength(1)>),
};

}  // namespace

std::span<const FLBuiltIn> FLStringBuiltIns() { return kRows; }

}  // namespace tsdb

// FLParser's lower half: from characters to tokens.

#include <cmath>
#include <utility>

#include "formula/compiler/syntax/literal_dates.h"
#include "formula/compiler/syntax/names.h"
#include "formula/compiler/syntax/parser.h"
#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/user_functions/manager.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

constexpr std::size_t kMaxDateTimeLength = 254;
constexpr std::size_t kMaxFieldNameLength = 256;

// Digits beyond this cannot change a double, and would in the end make it infinity over infinity.
constexpr double kLargestDivisor = 1e300;

struct Punctuation {
  std::u16string_view text;
  FLTokenKind kind;
  bool tesseraOnly = false;
};

// A mark of two characters comes before the mark that it starts with.
constexpr Punctuation kPunctuation[] = {
    {u"(", kOpenParen},
    {u")", kCloseParen},
    {u",", kList},
    {u"+", kAdd},
    {u"-", kSubtract},
    {u"*", kMultiply},
    {u"/", kDivide},
    {u"\\", kIntegerDivide},
    {u"^", kPower},
    {u"&", kConcatenate},
    {u"=", kEqual},
    {u"<=", kLessOrEqual},
    {u"<>", kNotEqual},
    {u"<", kLess},
    {u">=", kGreaterOrEqual},
    {u">", kGreater},
    {u":=", kAssign, true},
    {u":", kColon},
    {u";", kSequence, true},
    {u"[", kOpenBracket, true},
    {u"]", kCloseBracket, true},
    {u"$", kToCurrency, true},
    {u"%", kPercent, true},
    {u"\n", kLineBreak},
};

bool IsBlankOrTab(char16_t character) { return character == u' ' || character == u'\t'; }

void SkipBlanks(FLFormulaStream& stream) {
  while (IsBlankOrTab(stream.current())) stream.Advance();
}

bool AtLineEnd(const FLFormulaStream& stream) {
  return stream.current() == FLFormulaStream::kLineBreak ||
         stream.current() == FLFormulaStream::kEnd;
}

}  // namespace

// A token whose text lies between two marks on one line.
struct FLParser::Enclosure {
  char16_t close;
  bool doubledIsLiteral;  // two closing marks in a row stand for one
  std::size_t maxLength;
  Status tooLong;
  Status unterminated;
};

void FLParser::NextToken() {
  for (SkipWhiteSpace(); AtComment(); SkipWhiteSpace()) SkipComment();

  token_ = {};
  token_.span.start = stream_.position();
  ReadToken();
  token_.span.end = stream_.position();
  if (keptTokens_) keptTokens_->push_back(token_);
}

void FLParser::SkipWhiteSpace() {
  for (;;) {
    if (SkipLineContinuation()) continue;
    const char16_t character = stream_.current();
    if (!IsBlankOrTab(character) && (IsBasic() || character != FLFormulaStream::kLineBreak)) return;
    stream_.Advance();
  }
}

// In Basic syntax a line that ends with a blank and an underscore goes on in the next.
bool FLParser::SkipLineContinuation() {
  if (!IsBasic() || !IsBlankOrTab(stream_.current()) || stream_.lookahead() != u'_') return false;

  FLFormulaStream ahead = stream_;
  ahead.Advance();
  ahead.Advance();
  SkipBlanks(ahead);
  if (ahead.current() != FLFormulaStream::kLineBreak) return false;

  ahead.Advance();
  stream_ = ahead;
  return true;
}

bool FLParser::AtComment() const {
  if (IsBasic()) return stream_.current() == u'\'';
  return stream_.current() == u'/' && stream_.lookahead() == u'/';
}

void FLParser::SkipComment() {
  while (!AtLineEnd(stream_)) {
    if (!SkipLineContinuation()) stream_.Advance();
  }
}

void FLParser::ReadToken() {
  const char16_t character = stream_.current();
  if (character == FLFormulaStream::kEnd) {
    token_.kind = kEndOfText;
  } else if (character == u'"' || character == u'\'') {
    ReadString();
  } else if (character == u'#') {
    ReadDateTime();
  } else if (character == u'{') {
    ReadFieldName();
  } else if (CKIsDigit(character == u'.' ? stream_.lookahead() : character)) {
    ReadNumber();
  } else if (FLIsNameStart(character)) {
    ReadIdentifier();
  } else {
    ReadPunctuation();
  }
}

// A character that starts no token is left where it is, for the grammar to complain about.
void FLParser::ReadPunctuation() {
  const char16_t window[] = {stream_.current(), stream_.lookahead()};
  for (const Punctuation& mark : kPunctuation) {
    if (mark.text != std::u16string_view(window, mark.text.size())) continue;
    if (mark.tesseraOnly && IsBasic()) continue;

    token_.kind = mark.kind;
    for (std::size_t i = 0; i < mark.text.size(); ++i) stream_.Advance();
    return;
  }
}

void FLParser::ReadNumber() {
  double whole = 0;
  for (; CKIsDigit(stream_.current()); stream_.Advance()) {
    whole = whole * 10 + (stream_.current() - u'0');
  }

  double fraction = 0;
  double divisor = 1;
  if (stream_.current() == u'.') {
    for (stream_.Advance(); CKIsDigit(stream_.current()); stream_.Advance()) {
      if (divisor > kLargestDivisor) continue;
      fraction = fraction * 10 + (stream_.current() - u'0');
      divisor *= 10;
    }
  }

  token_.kind = kNumberLiteral;
  token_.type = FLValueType::kNumber;
  const double scaled = (whole + fraction / divisor) * kNumberScale;
  if (!std::isfinite(scaled)) RefuseToken(FormulaError::kValueOutOfRange);
  token_.payload = scaled;
}

void FLParser::ReadEnclosed(const Enclosure& enclosure) {
  for (stream_.Advance();; stream_.Advance()) {
    if (AtLineEnd(stream_)) RefuseToken(enclosure.unterminated);
    if (stream_.current() == enclosure.close) {
      stream_.Advance();
      if (!enclosure.doubledIsLiteral || stream_.current() != enclosure.close) return;
    }
    if (token_.text.size() == enclosure.maxLength) RefuseToken(enclosure.tooLong);
    token_.text += stream_.current();
  }
}

void FLParser::ReadString() {
  const char16_t quote = stream_.current();
  ReadEnclosed({quote, true, kMaxStringLength, FormulaError::kStringLiteralTooLong,
                quote == u'"' ? FormulaError::kMissingQuote : FormulaError::kMissingApostrophe});
  token_.kind = kStringLiteral;
  token_.type = FLValueType::kString;
  token_.size = FLStringSize(token_.text);
}

void FLParser::ReadDateTime() {
  ReadEnclosed({u'#', true, kMaxDateTimeLength, FormulaError::kDateTimeLiteralTooLong,
                FormulaError::kMissingNumberSign});
  const std::optional<CKDateTime> value = FLParseDateTimeLiteral(token_.text);
  if (!value) RefuseToken(FormulaError::kInvalidDateTimeLiteral);

  token_.kind = kDateTimeLiteral;
  token_.type = FLValueType::kDateTime;
  token_.payload = *value;
}

void FLParser::ReadFieldName() {
  ReadEnclosed({u'}', false, kMaxFieldNameLength, FormulaError::kFieldNameTooLong,
                FormulaError::kMissingBrace});
  FLFieldDefinitionInterface* field = nullptr;
  if (host_.FindFormulaFieldDefinition(token_.text, field) != kOk || !field) {
    RefuseToken(FormulaError::kUnknownField);
  }
  token_.kind = kField;
  token_.payload = FLFieldUse(field);
}

void FLParser::ReadIdentifier() {
  for (; FLIsNamePart(stream_.current()); stream_.Advance()) {
    if (token_.text.size() == kMaxNameLength) RefuseToken(FormulaError::kNameTooLong);
    token_.text += stream_.current();
  }
  const bool known = LookUpKeyword() || LookUpTruthValue() || LookUpVariable() ||
                     LookUpFunctionName() || LookUpCustomFunction() || LookUpUserFunction();
  if (!known) token_.kind = kUnknownName;
}

void FLParser::RefuseToken(Status error) {
  token_.span.end = stream_.position();
  ReportError(error);
}

bool FLParser::LookUpKeyword() {
  const std::optional<FLTokenKind> keyword = FLLookUpKeyword(token_.text, syntax_);
  if (keyword) token_.kind = *keyword;
  return keyword.has_value();
}

bool FLParser::LookUpTruthValue() {
  const std::optional<bool> value = FLLookUpTruthValue(token_.text);
  if (!value.has_value()) return false;

  token_.kind = kBooleanLiteral;
  token_.type = FLValueType::kBoolean;
  token_.payload = *value;
  return true;
}

bool FLParser::LookUpVariable() {
  if (variables_.empty()) return false;
  const auto found = variables_.find(FLVariableKey(token_.text));
  if (found == variables_.end()) return false;

  token_.kind = kVariable;
  token_.type = found->second.type;
  token_.payload = found->second.scope;
  return true;
}

bool FLParser::LookUpFunctionName() {
  const FLBuiltIn* builtIn = FLFindBuiltIn(token_.text, syntax_);
  return builtIn && BecomeFunctionName({builtIn->id});
}

// A custom function does not find itself, and so cannot recurse.
bool FLParser::LookUpCustomFunction() {
  FLFieldDefinitionInterface* function = nullptr;
  return host_.FindFormulaFieldDefinition(kCustomFunctionPrefix + token_.text, function) == kOk &&
         function && function->IsCustomFunction() && function != definition_ &&
         BecomeFunctionName({FLFunctionId::kCustomFunction, 0, FLFieldUse(function)});
}

bool FLParser::LookUpUserFunction() {
  FLUserFunctionManager* manager = host_.GetUserFunctionManager();
  const auto index = manager ? manager->LookUpUF(token_.text) : std::nullopt;
  return index && BecomeFunctionName({FLFunctionId::kUserFunction, *index});
}

bool FLParser::BecomeFunctionName(FLCallee callee) {
  token_.kind = kFunctionName;
  token_.payload = std::move(callee);
  return true;
}

}  // namespace tsdb

/*
 * Decides whether a pattern covers a whole text by walking both from the front. Take cuts one
 * token off the pattern, MatchLength tells how much of the text it covers, and CKLikeMatch goes
 * back to the latest run when that is nothing.
 */
#include "foundation/text/wildcard.h"

#include "foundation/text/characters.h"

namespace tsdb {
namespace {

struct Token {
  enum Kind { kEnd, kLiteral, kAnyCharacter, kAnyRun } kind;
  char16_t literal = 0;
};

struct PatternSyntax {
  char16_t single;
  char16_t multi;
  char16_t escape;

  // Takes the next token off the pattern.
  Token Take(std::u16string_view& pattern) const {
    if (pattern.empty()) return {Token::kEnd};
    // The escape is tested before the wildcards, so it wins if it is the same character as one of
    // them. A final escape has nothing to protect and becomes a literal below.
    const bool escaped = pattern[0] == escape && pattern.size() > 1;
    const char16_t unit = pattern[escaped ? 1 : 0];
    pattern.remove_prefix(escaped ? 2 : 1);
    if (escaped || unit == escape) return {Token::kLiteral, unit};
    if (unit == multi) return {Token::kAnyRun};
    return unit == single ? Token{Token::kAnyCharacter} : Token{Token::kLiteral, unit};
  }
};

// The units at the start of the text that the token matches; 0 for no match.
std::size_t MatchLength(Token token, std::u16string_view text, bool caseSensitive) {
  // The end token matches nothing, so text left over after the pattern counts as a mismatch and
  // makes an earlier run grow.
  if (text.empty() || token.kind == Token::kEnd) return 0;
  if (token.kind == Token::kAnyCharacter) return CKCharLength(text);
  const bool same = text[0] == token.literal ||
                    (!caseSensitive && CKToUpper(text[0]) == CKToUpper(token.literal));
  return same ? 1 : 0;
}

}  // namespace

bool CKLikeMatch(std::u16string_view text, std::u16string_view pattern, bool caseSensitive,
                 char16_t singleWildcard, char16_t multiWildcard, char16_t escape) {
  const PatternSyntax syntax{singleWildcard, multiWildcard, escape};
  // After a mismatch only the latest run needs to grow: it can absorb whatever an earlier one
  // could.
  std::u16string_view textAfterRun;
  std::u16string_view patternAfterRun;
  // Text "abac" against "*ac": the run first covers nothing, 'a' matches and 'c' fails on 'b'. The
  // run then grows to "a" and to "ab", and "ac" matches.
  for (;;) {
    const Token token = syntax.Take(pattern);
    if (token.kind == Token::kEnd && text.empty()) return true;
    if (token.kind == Token::kAnyRun) {
      if (pattern.empty()) return true;
      textAfterRun = text;
      patternAfterRun = pattern;
    } else if (const std::size_t length = MatchLength(token, text, caseSensitive)) {
      text.remove_prefix(length);
    } else if (textAfterRun.empty()) {
      // Either no run was seen, or the latest one already reaches the end of the text.
      return false;
    } else {
      textAfterRun.remove_prefix(CKCharLength(textAfterRun));
      text = textAfterRun;
      pattern = patternAfterRun;
    }
  }
}

bool CKWildcardMatch(std::u16string_view text, std::u16string_view pattern, bool caseSensitive) {
  return CKLikeMatch(text, pattern, caseSensitive, u'?', u'*', u'\\');
}

bool CKWildcardMatchExact(std::u16string_view text, std::u16string_view pattern) {
  return CKWildcardMatch(text, pattern, true);
}

}  // namespace tsdb

/*
 * Classifies UTF-16 units and changes their case one unit at a time, without regard to locale.
 * ASCII is answered from a table or by arithmetic, and other units go to ICU's character
 * properties, with additions for the classes. The narrow functions widen each byte, map it with
 * the same ToUpper or ToLower and narrow it again. No mapping changes the length of a text, which
 * is what lets the buffer functions work in place.
 */
#include "platform/text/characters.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"

namespace tsdb::posix {
namespace {

constexpr char16_t kAsciiEnd = 0x80;
constexpr char16_t kCaseDistance = u'a' - u'A';

constexpr bool Between(char16_t unit, char16_t first, char16_t last) {
  return unit >= first && unit <= last;
}

constexpr WORD AsciiClasses(char16_t unit) {
  // The letters a to f are hexadecimal digits besides being letters, so this bit is added to
  // either case.
  const WORD hex = Between(unit, u'a', u'f') || Between(unit, u'A', u'F') ? C1_XDIGIT : 0;
  if (Between(unit, u'a', u'z')) return C1_ALPHA | C1_LOWER | hex;
  if (Between(unit, u'A', u'Z')) return C1_ALPHA | C1_UPPER | hex;
  if (Between(unit, u'0', u'9')) return C1_DIGIT | C1_XDIGIT;
  if (unit == u' ') return C1_SPACE | C1_BLANK;
  if (unit == u'\t') return C1_SPACE | C1_BLANK | C1_CNTRL;
  if (Between(unit, u'\n', u'\r')) return C1_SPACE | C1_CNTRL;
  // Letters, digits and white space are gone by now, so what is left between ! and ~ is
  // punctuation. The rest, from the terminator to 0x7F, is control characters.
  return Between(unit, u'!', u'~') ? C1_PUNCT : C1_CNTRL;
}

constexpr auto kAsciiClasses = [] {
  std::array<WORD, kAsciiEnd> classes{};
  for (char16_t unit = 0; unit < kAsciiEnd; ++unit) classes[unit] = C1_DEFINED | AsciiClasses(unit);
  return classes;
}();

// A unit collects the classes of every row that holds its category: é is a lowercase letter and
// gets C1_LOWER, C1_ALPHA and C1_DEFINED. Titlecase letters count as both upper and lower. The
// last row takes in all categories except unassigned.
constexpr struct {
  uint32_t categories;
  WORD classes;
} kCategoryClasses[] = {
    {U_GC_LU_MASK | U_GC_LT_MASK, C1_UPPER},
    {U_GC_LL_MASK | U_GC_LT_MASK, C1_LOWER},
    {U_GC_L_MASK | U_GC_NL_MASK, C1_ALPHA},
    {U_GC_ND_MASK, C1_DIGIT},
    {U_GC_Z_MASK, C1_SPACE},
    {U_GC_P_MASK, C1_PUNCT},
    {U_GC_CC_MASK | U_GC_CF_MASK, C1_CNTRL},
    {~static_cast<uint32_t>(U_GC_CN_MASK), C1_DEFINED},
};

// What Windows adds to the Unicode categories.
constexpr struct {
  std::u16string_view units;
  WORD classes;
} kExtraClasses[] = {
    {u"\u00A0\u3000\uFEFF", C1_BLANK},
    {u"\x85", C1_SPACE},
    {u"²³¹", C1_DIGIT},
    {u"ªºⁱⁿ", C1_LOWER},
};

WORD ClassesOf(char16_t unit) {
  if (unit < kAsciiEnd) return kAsciiClasses[unit];

  // The range starts after the no-break space, which must not become punctuation. These bits add
  // to the later ones: ² ends up as C1_PUNCT, C1_DIGIT and C1_DEFINED.
  WORD classes = Between(unit, u'¡', u'¿') || unit == u'×' || unit == u'÷' ? C1_PUNCT : 0;
  const uint32_t category = U_GET_GC_MASK(unit);
  for (const auto& row : kCategoryClasses) {
    if (category & row.categories) classes |= row.classes;
  }
  for (const auto& row : kExtraClasses) {
    if (row.units.find(unit) != row.units.npos) classes |= row.classes;
  }
  return classes;
}

template <typename Char, typename Map>
DWORD MapInPlace(Char* text, DWORD length, Map map) {
  if (!text) return 0;
  std::transform(text, text + length, text, map);
  return length;
}

template <char16_t (*kMap)(char16_t)>
char MapAnsi(char byte) {
  // A result outside the code page leaves the byte alone: ƒ has the capital Ƒ, which has no byte,
  // so 0x83 stays 0x83.
  return ToAnsi(kMap(FromAnsi(byte))).value_or(byte);
}

}  // namespace

// Only pairs that map both ways count, so the micro sign and the dotless i stay as they are.
char16_t ToUpper(char16_t unit) {
  if (unit < kAsciiEnd) return Between(unit, u'a', u'z') ? unit - kCaseDistance : unit;
  const UChar32 upper = u_toupper(unit);
  return u_tolower(upper) == unit ? static_cast<char16_t>(upper) : unit;
}

char16_t ToLower(char16_t unit) {
  if (unit < kAsciiEnd) return Between(unit, u'A', u'Z') ? unit + kCaseDistance : unit;
  const UChar32 lower = u_tolower(unit);
  return u_toupper(lower) == unit ? static_cast<char16_t>(lower) : unit;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  // Texts of different lengths are never equal, since both ends are given to std::equal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return ToUpper(x) == ToUpper(y); });
}

}  // namespace tsdb::posix

using namespace tsdb::posix;

DWORD CharUpperBuffW(char16_t* text, DWORD length) { return MapInPlace(text, length, ToUpper); }
DWORD CharLowerBuffW(char16_t* text, DWORD length) { return MapInPlace(text, length, ToLower); }
DWORD CharUpperBuffA(char* text, DWORD length) {
  return MapInPlace(text, length, MapAnsi<ToUpper>);
}
DWORD CharLowerBuffA(char* text, DWORD length) {
  return MapInPlace(text, length, MapAnsi<ToLower>);
}

BOOL GetStringTypeW(DWORD kind, const char16_t* text, int length, WORD* types) {
  if (kind != CT_CTYPE1 || !text || !types) return Fail(ERROR_INVALID_PARAMETER);
  // A negative length includes the terminator, so "a" fills two entries of types. The caller's
  // array must have room for that.
  const size_t count = length < 0 ? TextArgument(text).size() + 1 : length;
  std::transform(text, text + count, types, ClassesOf);
  return true;
}

BOOL GetStringTypeExW(LCID, DWORD kind, const char16_t* text, int length, WORD* types) {
  return GetStringTypeW(kind, text, length, types);
}

// At the terminator the pointer stays put, so a loop cannot step past the end.
char16_t* CharNextW(const char16_t* text) { return const_cast<char16_t*>(*text ? text + 1 : text); }

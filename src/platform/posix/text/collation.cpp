// The "word sort" of Windows. ASCII is compared from a table; any other text goes to ICU, whose
// order is tailored from the same table so that the two ways always agree.

#include <unicode/ucol.h>

#include <array>
#include <atomic>
#include <optional>

#include "platform/posix/fixed_text.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/text/characters.h"

namespace tsdb::posix {
namespace {

using Text = std::u16string_view;

constexpr char16_t kAsciiEnd = 0x80;

// These sort before the digits and letters, in this order.
constexpr Text kSymbols = u" \t\n\v\f\r!\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

// The weight that decides first. It is 0 for the terminator and for the minor marks.
constexpr auto kAsciiWeights = [] {
  std::array<uint8_t, kAsciiEnd> weights{};
  uint8_t next = 1;
  for (const char16_t symbol : kSymbols) weights[symbol] = next++;
  for (int i = 0; i < 10; ++i) weights['0' + i] = next++;
  for (int i = 0; i < 26; ++i) weights['a' + i] = weights['A' + i] = next++;
  return weights;
}();

// Hyphens, apostrophes and control characters only break ties, which keeps "co-op" beside "coop".
// Answers the order among them, and 0 for any other unit.
constexpr int MinorMarkRank(char16_t unit) {
  if (unit >= kAsciiEnd || kAsciiWeights[unit] != 0) return 0;
  return unit == u'\'' || unit == u'-' ? kAsciiEnd + unit : unit;
}

constexpr int Order(int a, int b) { return (a > b) - (a < b); }

// Empty when it takes more than ASCII to decide.
std::optional<int> CompareAscii(Text a, Text b, bool ignoreCase) {
  const auto skipWeightless = [](Text text, size_t at) {
    while (at < text.size() && text[at] < kAsciiEnd && kAsciiWeights[text[at]] == 0) ++at;
    return at;
  };

  int caseOrder = 0;
  for (size_t i = 0, j = 0;; ++i, ++j) {
    i = skipWeightless(a, i);
    j = skipWeightless(b, j);
    const char16_t x = i < a.size() ? a[i] : 0;
    const char16_t y = j < b.size() ? b[j] : 0;
    if ((x | y) >= kAsciiEnd) return std::nullopt;
    if (kAsciiWeights[x] != kAsciiWeights[y]) return Order(kAsciiWeights[x], kAsciiWeights[y]);
    if (x == 0) return ignoreCase ? 0 : caseOrder;
    if (caseOrder == 0) caseOrder = Order(y, x);
  }
}

UCollator* OpenCollator(UCollationStrength strength) {
  FixedText<char16_t, 256> rules;
  for (const char16_t symbol : kSymbols) {
    rules += symbol == kSymbols.front() ? u"&\\" : u"<\\";
    rules += symbol;
  }
  rules += u"&\\ <\\\u00A0";  // the no-break space is a symbol of its own
  rules += u"&[last tertiary ignorable]=\\-=\\'&ae=æ&AE=Æ&oe=œ&OE=Œ&ss=ß";

  UErrorCode status = U_ZERO_ERROR;
  return ucol_openRules(rules.c_str(), -1, UCOL_DEFAULT, strength, nullptr, &status);
}

// Opened on first use and kept, since texts are still compared while the process ends.
const UCollator* Collator(bool ignoreCase) {
  static std::atomic<UCollator*> collators[2];
  std::atomic<UCollator*>& shared = collators[ignoreCase];
  if (!shared) {
    UCollator* none = nullptr;
    UCollator* opened = OpenCollator(ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
    if (!shared.compare_exchange_strong(none, opened)) ucol_close(opened);
  }
  return shared;
}

// Walks the minor marks of a text.
struct MinorMarks {
  // False at the end.
  bool Next() {
    while (!rest.empty()) {
      const char16_t unit = rest.front();
      rest.remove_prefix(1);
      rank = MinorMarkRank(unit);
      if (rank != 0) return true;
      if (unit != 0) ++position;
    }
    return false;
  }

  Text rest;
  int position = 0;  // the other units before this mark
  int rank = 0;
};

// The text whose marks end first, or else come later, sorts first.
int CompareMinorMarks(Text a, Text b) {
  for (MinorMarks x{a}, y{b};;) {
    const bool moreInA = x.Next();
    const bool moreInB = y.Next();
    if (!moreInA || !moreInB) return Order(moreInA, moreInB);
    if (x.position != y.position) return Order(y.position, x.position);
    if (x.rank != y.rank) return Order(x.rank, y.rank);
  }
}

// Answers a CSTR_ value, or 0 when ICU cannot start.
int Collate(Text a, Text b, bool ignoreCase) {
  if (a == b) return CSTR_EQUAL;

  std::optional<int> order = CompareAscii(a, b, ignoreCase);
  if (!order) {
    const UCollator* collator = Collator(ignoreCase);
    if (!collator) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    order = ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                         static_cast<int32_t>(b.size()));
  }
  return CSTR_EQUAL + (*order != 0 ? *order : CompareMinorMarks(a, b));
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

int CompareStringW(LCID, DWORD flags, const char16_t* a, int lengthA, const char16_t* b,
                   int lengthB) {
  if (!a || !b) return Fail(ERROR_INVALID_PARAMETER);
  return Collate(TextArgument(a, lengthA), TextArgument(b, lengthB), flags & NORM_IGNORECASE);
}

int StrCmpW(const char16_t* a, const char16_t* b) {
  return CompareStringW(LOCALE_USER_DEFAULT, 0, a, -1, b, -1) - CSTR_EQUAL;
}

int StrCmpIW(const char16_t* a, const char16_t* b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) - CSTR_EQUAL;
}

int lstrcmpA(const char* a, const char* b) {
  const int order = OrOutOfMemory(
      0, [&] { return Collate(FromAnsi(TextArgument(a)), FromAnsi(TextArgument(b)), false); });
  return order - CSTR_EQUAL;
}

#include "user_functions/number_words.h"

#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/text/digits.h"
#include "tsdb/peers/user_functions.h"

namespace tsdb::ufl {
namespace {

constexpr int kMaxDecimals = 10;
constexpr std::size_t kGroupDigits = 3;

constexpr std::string_view kSmall[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::string_view kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::string_view kGroups[] = {"",           "thousand",    "million",     "billion",
                                        "trillion",   "quadrillion", "quintillion", "sextillion",
                                        "septillion", "octillion",   "nonillion",   "decillion"};

void AppendWord(std::string& words, std::string_view word) {
  if (!words.empty() && !word.empty()) words += ' ';
  words += word;
}

// From 1 to 999.
void AppendGroup(std::string& words, int value) {
  if (value >= 100) {
    AppendWord(words, kSmall[value / 100]);
    AppendWord(words, "hundred");
    value %= 100;
  }
  if (value >= std::ssize(kSmall)) {
    AppendWord(words, kTens[value / 10]);
    if (value % 10 != 0) words.append("-").append(kSmall[value % 10]);
  } else if (value > 0) {
    AppendWord(words, kSmall[value]);
  }
}

void AppendWhole(std::string& words, std::string_view digits) {
  if (digits == "0") return AppendWord(words, kSmall[0]);
  int group = 0;
  for (std::size_t remaining = digits.size(); const char digit : digits) {
    group = group * 10 + (digit - '0');
    if (--remaining % kGroupDigits != 0 || group == 0) continue;
    AppendGroup(words, group);
    AppendWord(words, kGroups[remaining / kGroupDigits]);
    group = 0;
  }
}

void AppendFraction(std::string& words, std::string_view digits, int style) {
  if (style == UFL_WORDS_PLAIN) {
    AppendWord(words, "point");
    for (const char digit : digits) AppendWord(words, kSmall[digit - '0']);
  } else {
    words.append(" and ").append(digits).append(" / 1").append(digits.size(), '0');
  }
}

}  // namespace

std::optional<std::string> NumberToWords(double number, int decimals, int style) {
  if (!std::isfinite(number) || decimals < 0 || decimals > kMaxDecimals ||
      style < UFL_WORDS_CHEQUE || style > UFL_WORDS_CAPITAL) {
    return std::nullopt;
  }
  const std::string fixed = FormatFixed(std::fabs(number), decimals);
  const std::string_view digits = fixed;
  const std::string_view whole = digits.substr(0, digits.find('.'));
  if (whole.size() > std::size(kGroups) * kGroupDigits) return std::nullopt;

  std::string words;
  const bool isZero = digits.find_first_not_of("0.") == std::string_view::npos;
  if (number < 0 && !isZero) AppendWord(words, "minus");
  AppendWhole(words, whole);
  if (decimals > 0) AppendFraction(words, digits.substr(whole.size() + 1), style);
  if (style == UFL_WORDS_CAPITAL) words.front() = static_cast<char>(words.front() - 'a' + 'A');
  return words;
}

}  // namespace tsdb::ufl

/*
 * Builds a Roman numeral greedily, which works because the table runs from the largest value to
 * the smallest.
 */
#include "formula/runtime/formatting/roman_numerals.h"

#include <string_view>

namespace tsdb {
namespace {

constexpr struct {
  int value;
  int form;  // the first that has it
  std::u16string_view text;
} kNumerals[] = {
    {1000, 0, u"M"}, {999, 4, u"IM"}, {995, 3, u"VM"}, {990, 2, u"XM"}, {950, 1, u"LM"},
    {900, 0, u"CM"}, {500, 0, u"D"},  {499, 4, u"ID"}, {495, 3, u"VD"}, {490, 2, u"XD"},
    {450, 1, u"LD"}, {400, 0, u"CD"}, {100, 0, u"C"},  {99, 2, u"IC"},  {95, 1, u"VC"},
    {90, 0, u"XC"},  {50, 0, u"L"},   {49, 2, u"IL"},  {45, 1, u"VL"},  {40, 0, u"XL"},
    {10, 0, u"X"},   {9, 0, u"IX"},   {5, 0, u"V"},    {4, 0, u"IV"},   {1, 0, u"I"},
};

}  // namespace

KStringW FLRomanNumeral(int number, int form) {
  KStringW text;
  for (const auto& numeral : kNumerals) {
    // Skipping a numeral leaves its value to smaller ones. For 499, form 1 takes LD, VL and IV,
    // while form 2 may take XD and then IX.
    if (numeral.form > form) continue;
    for (; number >= numeral.value; number -= numeral.value) text += numeral.text;
  }
  return text;
}

}  // namespace tsdb

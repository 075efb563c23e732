// What the size rules of the string functions share with each other and with the deducer. A size
// counts bytes, the terminator included; a length counts characters, without it.
#pragma once

#include <cstdint>

#include "formula/core/formula_definition.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

constexpr std::int64_t FLSizeOfLength(std::int64_t length) {
  return (length + 1) * std::int64_t{sizeof(char16_t)};
}

// Of a string node that has its size.
inline std::int64_t FLMaxLengthOf(const FLParseTreeNode& string) {
  return string.size > 0 ? string.size / std::int64_t{sizeof(char16_t)} - 1 : 0;
}

// The size of a value as text, which is what `&` joins. A string must have its size already.
std::int64_t FLTextSize(const FLParseTreeNode& value);

// The size rule of ToText.
std::int64_t FLToTextSize(const FLParseTreeNode& call,
                          FLFormulaFieldDefinitionBaseInterface& formula);

}  // namespace tsdb

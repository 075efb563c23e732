// A parameter's value in the stored form of its SQL type, to and from texts and formula values.
// Bytes that are too few for that form count as no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/parameters/sql_type.h"
#include "foundation/bytes/byte_span.h"
#include "foundation/text/kstring.h"

namespace tsdb {

using ParamBytes = std::vector<std::uint8_t>;

struct ParamType {
  SqlType sqlType{};
  std::int32_t precision = 0;  // digits, or the length of a text
  std::uint16_t scale = 0;     // digits after the point

  bool operator==(const ParamType&) const = default;
};

ParamBytes StoreText(std::u16string_view text);

// None for a text that the type refuses. Of a date or time only the shape is checked.
std::optional<ParamBytes> ParseParamValue(const ParamType& type, std::u16string_view text);

// Floating-point values keep three or two digits.
std::optional<KStringW> FormatStoredValue(SqlType type, ByteSpan stored);

bool StoredValuesEqual(SqlType type, ByteSpan a, ByteSpan b);

// A formula value has the layout that the formula engine gives its type: numbers are doubles
// scaled by 100, dates day numbers and times seconds.
std::optional<ParamBytes> ParamValueToFormulaValue(SqlType type, ByteSpan stored);

// Only a number is converted to the parameter's type; any other value keeps its own kind. None for
// a number that the type cannot hold.
std::optional<ParamBytes> FormulaValueToParamValue(const ParamType& type, DbValueType valueType,
                                                   ByteSpan value);

}  // namespace tsdb

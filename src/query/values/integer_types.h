// The integer types of up to 32 bits, which every layout and the VARIANT hold alike.
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/automation/types.h"
#include "tsdb/value_types.h"

namespace tsdb {

struct IntegerType {
  DbValueType type;
  VARTYPE variantType;
  std::uint8_t width;
};

// Indexed by DbValueType.
inline constexpr IntegerType kIntegerTypes[] = {
    {kDbInt8, VT_I1, 1},    {kDbUInt8, VT_UI1, 1}, {kDbInt16, VT_I2, 2},
    {kDbUInt16, VT_UI2, 2}, {kDbInt32, VT_I4, 4},  {kDbUInt32, VT_UI4, 4},
};

// Null for any other type.
constexpr const IntegerType* FindIntegerType(DbValueType type) {
  return type >= 0 && type < std::ssize(kIntegerTypes) ? &kIntegerTypes[type] : nullptr;
}

}  // namespace tsdb

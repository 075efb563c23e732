// The opcodes and their operands, as the size pass, the encoder and the decoder all see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

#include "formula/core/function_id.h"
#include "formula/core/values.h"

namespace tsdb {

class FLFieldDefinitionInterface;
class FLFormulaFieldDefinitionBaseInterface;
class FLFormulaVariableInterface;
class FLReportAlertInterface;

// A position in the code, counted from its first opcode.
using FLCodeOffset = std::uint32_t;

enum class FLOpcode : std::uint8_t {
#define TSDB_OPCODE(name, number, ...) name = number,
#include "formula/core/opcodes.inc"
#undef TSDB_OPCODE
};

template <class... Operands>
struct FLOperandList {
  using Tuple = std::tuple<Operands...>;
  static constexpr std::size_t kWidth = (sizeof(Operands) + ... + 0);
};

// The types of an opcode's operands.
template <FLOpcode>
struct FLOperandsOf;
#define TSDB_OPCODE(name, number, ...) \
  template <>                          \
  struct FLOperandsOf<FLOpcode::name> : FLOperandList<__VA_ARGS__> {};
#include "formula/core/opcodes.inc"
#undef TSDB_OPCODE

// The bytes of an opcode and its operands, without the texts or variables that may go with them.
constexpr std::size_t FLInstructionSize(FLOpcode opcode) {
  switch (opcode) {
#define TSDB_OPCODE(name, number, ...) \
  case FLOpcode::name:                 \
    return 1 + FLOperandsOf<FLOpcode::name>::kWidth;
#include "formula/core/opcodes.inc"
#undef TSDB_OPCODE
  }
  return 1;
}

// The bytes that a text of `length` characters takes in the code.
constexpr std::size_t FLTextOperandSize(std::size_t length) {
  return (length + 1) * sizeof(char16_t);
}

// The most that kPushString takes, since it may need a byte of padding.
constexpr std::size_t FLPushStringSize(std::size_t length) {
  return FLInstructionSize(FLOpcode::kPushString) + 1 + FLTextOperandSize(length);
}

constexpr std::size_t FLPushStringRangeSize(std::size_t lowerLength, std::size_t upperLength) {
  return FLInstructionSize(FLOpcode::kPushStringRange) + FLTextOperandSize(lowerLength) +
         FLTextOperandSize(upperLength);
}

constexpr std::size_t FLBindParametersSize(std::size_t parameterCount) {
  return FLInstructionSize(FLOpcode::kBindParameters) +
         parameterCount * sizeof(FLFormulaVariableInterface*);
}

}  // namespace tsdb

// Which operand types each operator takes, what it makes of them, and by which instruction. The
// type checker and the encoder read the same rows.
#pragma once

#include <optional>

#include "formula/core/opcodes.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

struct FLOperation {
  FLValueType result;
  FLOpcode opcode;
};

// For a node whose operands are typed and converted. None when the operator does not take them,
// and for and, or, xor, imp, $, unary + and the range operators, which have no instruction to
// match.
std::optional<FLOperation> FLFindOperation(const FLParseTreeNode& node);

}  // namespace tsdb

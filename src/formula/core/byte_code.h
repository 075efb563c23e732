// A compiled formula, and the means to write and to read one.
//
// The code holds pointers to the host's objects, so it lives in memory only and is never stored.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "formula/core/opcodes.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Instructions, of which the last is kEnd. Only an FLCodeWriter makes them.
class FLByteCode {
 public:
  std::span<const std::uint8_t> code() const { return code_; }

 private:
  friend class FLCodeWriter;

  std::vector<std::uint8_t> code_;
};

class FLCodeWriter {
 public:
  // Allocates once, for instructions of `measuredSize` bytes and the final kEnd.
  explicit FLCodeWriter(std::size_t measuredSize = 0);

  FLCodeOffset position() const { return static_cast<FLCodeOffset>(code_.size()); }

  // The operands have the types that opcodes.inc lists for the opcode.
  template <class... Operands>
  void Emit(FLOpcode opcode, Operands... operands) {
    assert(FLInstructionSize(opcode) == 1 + FLOperandList<Operands...>::kWidth);
    Append(opcode);
    (Append(operands), ...);
  }

  // A text ends at its first zero character, if it has one.
  void EmitString(std::u16string_view text);
  void EmitStringRange(std::u16string_view lower, std::u16string_view upper, FLRangeBits bits);

  // `parameters` are in the order of their declaration.
  void EmitBindParameters(std::span<FLFormulaVariableInterface* const> parameters,
                          std::uint16_t optionalCount);

  // Writes a jump whose target is not known yet. PatchJump, given the answer, aims it at the
  // position that has been reached by then.
  FLCodeOffset EmitJump(FLOpcode opcode);
  void PatchJump(FLCodeOffset jump);

  // Appends kEnd and hands the code over.
  std::unique_ptr<FLByteCode> Finish();

 private:
  template <class Value>
  void Append(Value value) {
    AppendBytes(&value, sizeof value);
  }
  void AppendBytes(const void* bytes, std::size_t size);
  void AppendText(std::u16string_view text);

  std::vector<std::uint8_t> code_;
};

// Trusts the code: whoever reads an opcode must then read exactly its operands.
class FLCodeReader {
 public:
  explicit FLCodeReader(const FLByteCode& byteCode)
      : start_(byteCode.code().data()), next_(start_) {}

  FLOpcode Opcode() { return Read<FLOpcode>(); }

  // The operand of that opcode, or a tuple when it has several.
  template <FLOpcode opcode>
  auto Operands() {
    auto operands = ReadAll(FLOperandsOf<opcode>());
    if constexpr (std::tuple_size_v<decltype(operands)> == 1) {
      return std::get<0>(operands);
    } else {
      return operands;
    }
  }

  // The text of kPushString, where it lies in the code.
  std::u16string_view PaddedText() {
    next_ += (next_ - start_) % 2;
    const std::u16string_view text(reinterpret_cast<const char16_t*>(next_));
    next_ += FLTextOperandSize(text.size());
    return text;
  }

  // One bound of kPushStringRange.
  KStringW UnalignedText() {
    KStringW text;
    while (const auto character = Read<char16_t>()) text += character;
    return text;
  }

  // One of the variables behind kBindParameters.
  FLFormulaVariableInterface* Parameter() { return Read<FLFormulaVariableInterface*>(); }

  void JumpTo(FLCodeOffset target) { next_ = start_ + target; }

 private:
  template <class Value>
  Value Read() {
    Value value;
    std::memcpy(&value, next_, sizeof value);
    next_ += sizeof value;
    return value;
  }

  // Braces, unlike parentheses, evaluate from left to right.
  template <class... Values>
  std::tuple<Values...> ReadAll(FLOperandList<Values...>) {
    return {Read<Values>()...};
  }

  const std::uint8_t* start_;
  const std::uint8_t* next_;
};

}  // namespace tsdb

// Where instructions go. The encoder emits every tree twice, first only to learn the size of its
// code, so that one walk serves as both the size pass and the emission.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "formula/core/byte_code.h"

namespace tsdb {

// The operations are those of FLCodeWriter.
class FLCodeOutput {
 public:
  // Only measures.
  FLCodeOutput() = default;
  explicit FLCodeOutput(FLCodeWriter& writer) : writer_(&writer) {}

  bool IsMeasuring() const { return !writer_; }
  // The most that the instructions so far can take.
  std::size_t size() const { return size_; }
  FLCodeOffset position() const { return writer_ ? writer_->position() : 0; }

  template <class... Operands>
  void Emit(FLOpcode opcode, Operands... operands) {
    size_ += FLInstructionSize(opcode);
    if (writer_) writer_->Emit(opcode, operands...);
  }

  void EmitString(std::u16string_view text) {
    size_ += FLPushStringSize(text.size());
    if (writer_) writer_->EmitString(text);
  }

  void EmitStringRange(std::u16string_view lower, std::u16string_view upper, FLRangeBits bits) {
    size_ += FLPushStringRangeSize(lower.size(), upper.size());
    if (writer_) writer_->EmitStringRange(lower, upper, bits);
  }

  void EmitBindParameters(std::span<FLFormulaVariableInterface* const> parameters,
                          std::uint16_t optionalCount) {
    size_ += FLBindParametersSize(parameters.size());
    if (writer_) writer_->EmitBindParameters(parameters, optionalCount);
  }

  FLCodeOffset EmitJump(FLOpcode opcode) {
    size_ += FLInstructionSize(opcode);
    return writer_ ? writer_->EmitJump(opcode) : 0;
  }

  void PatchJump(FLCodeOffset jump) {
    if (writer_) writer_->PatchJump(jump);
  }

 private:
  FLCodeWriter* writer_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tsdb

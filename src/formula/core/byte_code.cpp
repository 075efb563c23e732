#include "formula/core/byte_code.h"

#include <utility>

namespace tsdb {

FLCodeWriter::FLCodeWriter(std::size_t measuredSize) {
  code_.reserve(measuredSize + FLInstructionSize(FLOpcode::kEnd));
}

void FLCodeWriter::EmitString(std::u16string_view text) {
  Emit(FLOpcode::kPushString);
  if (position() % 2 != 0) code_.push_back(0);
  AppendText(text);
}

void FLCodeWriter::EmitStringRange(std::u16string_view lower, std::u16string_view upper,
                                   FLRangeBits bits) {
  Append(FLOpcode::kPushStringRange);
  AppendText(lower);
  AppendText(upper);
  Append(bits);
}

void FLCodeWriter::EmitBindParameters(std::span<FLFormulaVariableInterface* const> parameters,
                                      std::uint16_t optionalCount) {
  Emit(FLOpcode::kBindParameters, static_cast<std::uint16_t>(parameters.size()), optionalCount);
  for (std::size_t i = parameters.size(); i-- > 0;) Append(parameters[i]);
}

FLCodeOffset FLCodeWriter::EmitJump(FLOpcode opcode) {
  Emit(opcode, FLCodeOffset{0});
  return position() - sizeof(FLCodeOffset);
}

void FLCodeWriter::PatchJump(FLCodeOffset jump) {
  const FLCodeOffset target = position();
  assert(jump + sizeof target <= code_.size());
  std::memcpy(&code_[jump], &target, sizeof target);
}

std::unique_ptr<FLByteCode> FLCodeWriter::Finish() {
  Emit(FLOpcode::kEnd);
  auto byteCode = std::make_unique<FLByteCode>();
  byteCode->code_ = std::exchange(code_, {});
  return byteCode;
}

void FLCodeWriter::AppendBytes(const void* bytes, std::size_t size) {
  if (size == 0) return;
  const std::size_t offset = code_.size();
  code_.resize(offset + size);
  std::memcpy(&code_[offset], bytes, size);
}

void FLCodeWriter::AppendText(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  AppendBytes(text.data(), text.size() * sizeof(char16_t));
  Append(u'\0');
}

}  // namespace tsdb

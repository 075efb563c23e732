/*
 * Hands a field's bytes to the formula engine through an adapter that counts references on the
 * value containing it, so the two live and die together.
 */
#include "dictionary/formulas/field_data_value.h"

namespace tsdb {

Status FLFieldDataValueImpl::GetValue(const void*& bytes) {
  const std::span<const std::byte> buffer = value_.GetValueBuffer();
  bytes = buffer.empty() ? nullptr : buffer.data();
  return bytes ? kOk : CKError::kFailure;
}

void FLFieldDataValueImpl::AddRef() { value_.AddRef(); }

void FLFieldDataValueImpl::Release() { value_.Release(); }

DSFieldDataValue::Ref DSFieldDataValue::Make(DictField& field) {
  return Ref(new DSFieldDataValue(field));
}

void DSFieldDataValue::Release() {
  if (--references_ == 0) delete this;
}

std::span<std::byte> DSFieldDataValue::ResizeValueBuffer(std::size_t size) {
  // Growing may move the bytes, so spans and pointers taken earlier must not be used after this.
  buffer_.resize(size);
  return buffer_;
}

}  // namespace tsdb

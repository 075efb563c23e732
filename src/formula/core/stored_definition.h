// The part of a formula definition that is the same for every host.
#pragma once

#include <memory>
#include <utility>

#include "formula/core/byte_code.h"
#include "formula/core/formula_definition.h"
#include "formula/core/value_buffer.h"

namespace tsdb {

// Keeps the code and the latest result. `Interface` is that of a formula field or of a
// custom function.
template <class Interface>
class FLStoredDefinition : public Interface {
 public:
  bool IsCompiled() const final { return compiled_; }
  void SetCompiled(bool compiled) final { compiled_ = compiled; }

  const FLByteCode* GetByteCode() const final { return byteCode_.get(); }
  void SetByteCode(std::unique_ptr<FLByteCode> byteCode) final {
    byteCode_ = std::move(byteCode);
    valueBuffer_.reset();
  }
  void ClearByteCode() final {
    SetByteCode(nullptr);
    compiled_ = false;
  }

  FLValueBuffer* GetValueBuffer() const final { return valueBuffer_.get(); }
  std::unique_ptr<FLValueBuffer> SetValueBuffer(std::unique_ptr<FLValueBuffer> buffer) final {
    return std::exchange(valueBuffer_, std::move(buffer));
  }

 private:
  bool compiled_ = false;
  std::unique_ptr<FLByteCode> byteCode_;
  std::unique_ptr<FLValueBuffer> valueBuffer_;
};

}  // namespace tsdb

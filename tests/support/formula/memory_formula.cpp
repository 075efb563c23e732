/*
 * Hands compilation to the host's compiler and copies a formula's value buffer into a value that
 * other formulas can read.
 */
#include "support/formula/memory_formula.h"

#include "formula/compiler/formula_compiler.h"

namespace tsdb {

template <class Interface>
Status MemoryDefinition<Interface>::Compile() {
  return host_.GetCompiler()->CompileFormula(*this);
}

template class MemoryDefinition<FLFormulaFieldDefinitionInterface>;
template class MemoryDefinition<FLCustomFunctionDefinitionInterface>;

MemoryValue* MemoryFormula::Result() {
  const FLValueBuffer* buffer = GetValueBuffer();
  if (!buffer) return nullptr;
  // The copy lives in a member, so the next call overwrites what an earlier pointer shows.
  result_ = MemoryValue::Bytes(buffer->data(), buffer->bytes().size());
  result_.field = this;
  return &result_;
}

}  // namespace tsdb

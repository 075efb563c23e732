// The one operation of FLFormulaInterface that needs every layer of the engine.

#include <memory>

#include "formula/compiler/formula_compiler.h"
#include "formula/core/formula_interface.h"
#include "formula/runtime/formula_evaluator.h"
#include "formula/runtime/user_functions/manager.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

// Stores the variables and formats first, then builds the user functions, the compiler and the
// evaluator, which are each given this interface.
Status FLFormulaInterface::Initialize(FLFormulaVariableManagerInterface& variables,
                                      const FLCommonFieldFormatInfo& formats, bool threadSafe) {
  return CKGuard([&] {
    variableManager_ = &variables;
    formats_ = formats;

    userFunctions_ = std::make_shared<FLUserFunctionManager>(*this);
    // Any status but kOk ends the set-up here, before compiler_ and evaluator_ are assigned.
    if (const Status status = userFunctions_->Initialize(threadSafe)) return status;

    // This calls back into the host to reset its definitions, so it must be able to list them by
    // now.
    compiler_ = FLMakeFormulaCompiler(*this);
    if (!compiler_) return CKError::kOutOfMemory;

    evaluator_ = std::make_shared<FLFormulaEvaluator>(*this);
    return kOk;
  });
}

}  // namespace tsdb

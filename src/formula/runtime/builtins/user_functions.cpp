// Calls of functions in user libraries. They share one row, which has no name: the manager knows
// their names and signatures.

#include <algorithm>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"
#include "formula/runtime/user_functions/argument_lists.h"
#include "formula/runtime/user_functions/manager.h"
#include "formula/runtime/user_functions/result_room.h"

namespace tsdb {
namespace {

using namespace builtin;

// Checks the call against the manager's descriptor before anything is handed to the library. The
// counts must agree before the loop, which uses the argument numbers to index parameterTypes.
// Arrays are also held to UFL_MAX_ELEMENTS.
bool ArgumentsFit(FLCall& call, const UFLFunctionDescriptor& function) {
  if (call.count() > UFL_MAX_PARAMETERS || call.count() != function.parameterCount) return false;
  for (int n = 1; n <= call.count(); ++n) {
    const FLStackValue& argument = call.Argument(n);
    if (!UFLParameterAccepts(function.parameterTypes[n - 1], argument.type())) return false;
    if (argument.IsArray() && argument.elements().size() > UFL_MAX_ELEMENTS) return false;
  }
  return true;
}

// Completes the request. The default capacities hold unless the function answers it. The
// compile-time form offers no element capacity: only the string capacity is read back from it.
UFLCapacity AskCapacity(const FLUserFunctionManager& manager, std::uint16_t index,
                        UFLSizeRequestRecord request) {
  const UFLCapacity defaults;
  // Filled in here, so callers need only set the mode and the arguments.
  request.size = sizeof request;
  if (request.mode == UFL_AT_RUN_TIME) request.elementCapacity = defaults.elements;
  request.stringCapacity = defaults.textBytes;
  // The request is a copy, so whatever a failed call wrote into it is dropped with it.
  if (manager.CallUFMemCalc(index, request) != UFL_OK) return defaults;
  // In the compile-time form the element capacity is just what the request came with, so
  // SizeOfResult uses textBytes alone.
  return {request.elementCapacity, request.stringCapacity};
}

// Only UFL_FAILED has a text to fetch from the library; other results are told by their code
// alone. The manager is not tested for null because CallUserFunction has already called through
// it.
bool RaiseFailure(FLCall& call, UFLCallRecord& record, UFLResult result) {
  const FLUserFunctionManager& manager = *call.host().GetUserFunctionManager();
  const KStringW text = result == UFL_FAILED ? manager.GetErrorText(record, result) : KStringW();
  return call.RaiseError(UFLResultMessage(result), text);
}

// Looks up the descriptor, checks the arguments, builds the list and the room for the result,
// calls the library and reads the room. A missing manager or function, or arguments that do not
// fit, end as an internal error before the library is called.
bool CallUserFunction(FLCall& call) {
  const FLUserFunctionManager* manager = call.host().GetUserFunctionManager();
  const std::uint16_t index = call.userFunctionIndex();
  const UFLFunctionDescriptor* function = manager ? manager->GetFunctionInfo(index) : nullptr;
  if (!function || !ArgumentsFit(call, *function)) return call.RaiseInternalError();
  const FLValueType type = UFLTypeToFLValueType(function->resultType);
  if (type == Type::kInvalid) return call.RaiseInternalError();

  UFLArgumentList arguments;
  // Prepending turns the order round, so the loop runs backwards: three arguments go in as 3, 2,
  // 1, and first() is then argument 1.
  for (int n = call.count(); n >= 1; --n) {
    arguments.Prepend(call.Argument(n), function->parameterTypes[n - 1]);
  }
  UFLCapacity capacity;
  // The function is asked only for an array result that it can size; otherwise the default
  // capacities hold.
  if (FLIsArrayValueType(type) && function->hasSizeCalculation) {
    capacity =
        AskCapacity(*manager, index, {.mode = UFL_AT_RUN_TIME, .arguments = arguments.first()});
  }

  // The record refers to the list, so `arguments` must outlive the call.
  UFLCallRecord record = {.size = sizeof record,
                          .functionIndex = index,
                          .arguments = arguments.first(),
                          .hostContext = call.host().GetHostContext()};
  // The room has to be attached to the record before the call, and is read only after UFL_OK.
  UFLResultRoom room(record, type, capacity);
  const UFLResult result = manager->CallUFEntry(index, record);
  if (result != UFL_OK) return RaiseFailure(call, record, result);
  std::optional<FLStackValue> value = room.Read();
  return value ? call.Return(std::move(*value)) : call.RaiseInternalError();
}

// No byte of the library's text makes more than one character.
std::int64_t SizeOfResult(const FLParseTreeNode& call,
                          FLFormulaFieldDefinitionBaseInterface& formula) {
  const FLUserFunctionManager& manager = *formula.GetFormulaInterface()->GetUserFunctionManager();
  const std::uint16_t index = call.first->callee().userFunction;
  const UFLFunctionDescriptor* function = manager.GetFunctionInfo(index);
  UFLCapacity capacity;
  // An unknown function, or one without a size calculation, is given the default capacity.
  if (function && function->hasSizeCalculation) {
    UFLConstantArgumentList arguments(call.second.get());
    capacity = AskCapacity(manager, index,
                           {.mode = UFL_AT_COMPILE_TIME, .constantArguments = arguments.first()});
  }
  // The answer is in bytes, not characters: a capacity of 100, if within the limit, gives 100 * 2
  // = 200. The product is formed in 64 bits.
  return std::min<std::int64_t>(capacity.textBytes, UFL_STRING_CAPACITY) *
         std::int64_t{sizeof(char16_t)};
}

constexpr FLBuiltIn kRows[] = {
    {.id = kUserFunction, .size = SizeOfResult, .run = CallUserFunction},
};

}  // namespace

std::span<const FLBuiltIn> FLUserFunctionBuiltIns() { return kRows; }

}  // namespace tsdb

// How FLDeducer sizes calls: a built-in by the rule in its row, a custom function by its body.

#include <algorithm>
#include <utility>

#include "formula/compiler/deduce/deducer.h"
#include "formula/core/custom_function_info.h"
#include "formula/core/nesting.h"
#include "formula/runtime/builtins/builtin.h"

namespace tsdb {
namespace {

// Functions that call each other can reach one of them with exponentially many sets of arguments.
// Those beyond this number count as the longest strings.
constexpr std::size_t kMaxWalksOfOneBody = 256;

}  // namespace

std::int64_t FLDeducer::SizeOfCall(const Node& call) {
  const FLCallee& callee = call.first->callee();
  if (callee.customFunction) return SizeOfCustomCall(call);
  const FLBuiltIn* builtIn = FLFindBuiltIn(callee.id);
  return builtIn && builtIn->size ? builtIn->size(call, definition_) : kMaxStringSize;
}

FLDeducer::Size FLDeducer::SizeOfCustomCall(const Node& call) {
  const FLNestingLevel level;
  if (level.IsTooDeep()) return kMaxStringSize;

  auto& function = *call.first->callee().customFunction->AsCustomFunction();
  const FLCustomFunctionInfo* info = function.GetCustomFunctionInfo();
  if (!info || !info->body()) {
    Fail(*call.first);
    return kMaxStringSize;
  }

  std::map<ArgumentSizes, Size>& known = shared_.callSizes[&function];
  ArgumentSizes arguments;
  for (const Node* argument : FLListItems(call.second.get())) arguments.push_back(argument->size);
  if (known.size() >= kMaxWalksOfOneBody && !known.contains(arguments)) {
    arguments.assign(info->arguments().size(), kMaxStringSize);
  }
  if (const auto found = known.find(arguments); found != known.end()) return found->second;

  const Size size = FLDeducer(shared_, function).SizeOfBody(*info->body(), arguments);
  known.emplace(std::move(arguments), size);
  return size;
}

FLDeducer::Size FLDeducer::SizeOfBody(Node& body, const ArgumentSizes& arguments) {
  for (std::size_t i = 0; i < definition_.GetReferencedVariableCount(); ++i) {
    Declare(definition_.GetReferencedVariable(i));
  }
  arguments_ = &arguments;
  Walk(&body);
  return std::max(body.size, exitSize_);
}

// The defaults have their sizes.
void FLDeducer::BindParameters(const Node* parameters) {
  std::size_t index = 0;
  for (const Node* parameter : FLListItems(parameters)) {
    const bool isOptional = parameter->kind == FLTokenKind::kOptional;
    const Node& variable = isOptional ? *parameter->first : *parameter;
    const Size ifLeftOff = isOptional ? parameter->second->size : kMaxStringSize;
    if (FLIsSizedValueType(variable.type)) {
      VariableSize(variable) = index < arguments_->size() ? (*arguments_)[index] : ifLeftOff;
    }
    ++index;
  }
}

// An exit from a loop may come after an earlier round has run the statements behind it.
void FLDeducer::NoteExit(const Node& exit) {
  if (loopDepth_ > 0) {
    exitInLoop_ = &exit;
    return;
  }
  const Size result = VariableSize(definition_.GetName(), FLVariableScope::kLocal, exit);
  exitSize_ = std::max(exitSize_, result);
}

}  // namespace tsdb

// The signature of a custom function, against which its calls are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "formula/core/parse_tree.h"

namespace tsdb {

struct FLCustomFunctionArgInfo {
  KStringW name;
  FLValueType type = FLValueType::kInvalid;
  FLNodePtr defaultValue;  // a constant; null for a required parameter
};

// In the order of their declaration, which has the required parameters first.
using FLCustomFunctionArgInfoList = std::vector<FLCustomFunctionArgInfo>;

// What a host's editor may keep about a parameter. The engine neither makes nor reads one.
struct FLCustomFunctionArgMapInfo {
  std::uint16_t id = 0;
  KStringW name;
  std::int32_t value = 0;
  KStringW description;
  std::vector<KStringW> choices;
};

class FLCustomFunctionInfo {
 public:
  explicit FLCustomFunctionInfo(FLValueType returnType) : returnType_(returnType) {}

  FLValueType returnType() const { return returnType_; }

  // Whether a call may run a loop: the body holds one, or calls a custom function that may. Such a
  // call is never folded, so that the run's loop limit, and its count across calls, always apply.
  bool loops() const { return loops_; }
  void SetLoops(bool loops) { loops_ = loops; }

  const FLCustomFunctionArgInfoList& arguments() const { return arguments_; }
  void SetArguments(FLCustomFunctionArgInfoList arguments) { arguments_ = std::move(arguments); }
  // The number of required parameters.
  std::size_t FirstOptionalArgument() const {
    std::size_t index = 0;
    while (index < arguments_.size() && !arguments_[index].defaultValue) ++index;
    return index;
  }

  // The function's whole typed tree. It is kept only where the result is a string or an array of
  // strings, whose size depends on the arguments of each call.
  FLParseTreeNode* body() const { return body_.get(); }
  void TakeBody(FLNodePtr body) { body_ = std::move(body); }

 private:
  FLValueType returnType_;
  bool loops_ = false;
  FLCustomFunctionArgInfoList arguments_;
  FLNodePtr body_;
};

}  // namespace tsdb

// The functions that pick one of their arguments. All of those have been evaluated by then.

#include <algorithm>
#include <cmath>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;

constexpr int kMaxArguments = 1000;

bool CheckChoose(FLCallSite& call) {
  // Only the choices, from the second argument on, are brought to a common type; the index stays a
  // number.
  return call.RequireCount(2, kMaxArguments) && call.Require(1, kNumber) &&
         call.ReturnsCommonType(2);
}

bool CheckIIf(FLCallSite& call) {
  return call.RequireCount(3, 3) && call.Require(1, kBoolean) && call.ReturnsCommonType(2);
}

bool CheckSwitch(FLCallSite& call) {
  if (!call.RequireCount(2, kMaxArguments)) return false;
  // Arguments come in pairs of condition and value, so three of them would leave the last
  // condition without a value.
  if (call.count() % 2 != 0) return call.Fail(FormulaError::kTooFewArguments, call.node());
  for (int n = 1; n < call.count(); n += 2) {
    if (!call.Require(n, kBoolean)) return false;
  }
  // Starting at 2 with a step of 2 covers the values 2, 4, 6 and so on, and leaves the conditions
  // Boolean.
  return call.ReturnsCommonType(2, 2);
}

// The choices are every `kStep`-th argument from the second on.
template <std::size_t kStep>
std::int64_t SizeOfLargestChoice(const FLParseTreeNode& call,
                                 FLFormulaFieldDefinitionBaseInterface& /*formula*/) {
  // The list counts from 0, so index 1 is the second argument. With four arguments a step of 2
  // visits indexes 1 and 3, the two values of a Switch.
  const FLParseTreeNodeList arguments = FLListItems(call.second.get());
  std::int32_t size = 0;
  for (std::size_t i = 1; i < arguments.size(); i += kStep) {
    size = std::max(size, arguments[i]->size);
  }
  return size;
}

bool ReturnNoChoice(FLCall& call) {
  // The check has converted the choices to one type, so the first of them tells which default the
  // call must give.
  return call.Return(FLStackValue::Default(call.Argument(2).type()));
}

bool Choose(FLCall& call) {
  const double index = std::floor(call.Number(1));
  // The range is tested while the index is still a double, so a huge value never reaches the cast.
  // With three choices count() is 4: an index of 2.9 becomes 2 and returns argument 3, while 4
  // gives the default.
  if (index >= 1 && index < call.count()) return call.ReturnArgument(static_cast<int>(index) + 1);
  return ReturnNoChoice(call);
}

bool IIf(FLCall& call) { return call.ReturnArgument(call.Boolean(1) ? 2 : 3); }

bool Switch(FLCall& call) {
  // The first true condition wins, even if later ones are true as well. The check made the count
  // even, so n + 1 always exists.
  for (int n = 1; n < call.count(); n += 2) {
    if (call.Boolean(n)) return call.ReturnArgument(n + 1);
  }
  return ReturnNoChoice(call);
}

constexpr FLBuiltIn kRows[] = {
    Irregular(kChoose, u"Choose", CheckChoose, Choose).SizedBy(SizeOfLargestChoice<1>),
    Irregular(kIIf, u"IIf", CheckIIf, IIf).SizedBy(SizeOfLargestChoice<1>),
    Irregular(kSwitch, u"Switch", CheckSwitch, Switch).SizedBy(SizeOfLargestChoice<2>),
};

}  // namespace

std::span<const FLBuiltIn> FLChoiceBuiltIns() { return kRows; }

}  // namespace tsdb

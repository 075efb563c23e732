// The functions that say when a formula is evaluated, or look at a field in the records around the
// current one. None is called at run time: each becomes a literal or an instruction of its own.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"

namespace tsdb {
namespace {

using namespace builtin;

// Rewrites calls while a formula is being checked, so that nothing is left to call when it runs. A
// call that only sets the evaluation time records that time and is then replaced by the literal 0.
// The others check that their one argument is a field and note what they depend on. Then they turn
// their own node into an instruction and give it a result type. Each chain stops at the first
// check that fails, and the rewriting comes last, so a refused call keeps its node.
template <FLEvaluationTime kTime>
bool CheckEvaluationTime(FLCallSite& call) {
  return call.Matches({}) && call.FixEvaluationTime(kTime) &&
         call.Becomes(FLNewNumberLiteral(0, call.node().span));
}

// The count is checked first, so that there is an argument to look at.
bool RequireField(FLCallSite& call) {
  return call.RequireCount(1, 1) && (call.Argument(1).kind == FLTokenKind::kField ||
                                     call.Fail(FormulaError::kFieldRequired, call.Argument(1)));
}

// Call this only after RequireField, since it takes argument 1 to be a field. Either property of
// the field is enough; the dependency is noted only for an accepted one.
bool RequireAdjacentValues(FLCallSite& call) {
  const FLFieldDefinitionInterface& field = call.Argument(1).field();
  if (!field.IsPerRecordValue() && !field.HasAdjacentRecordValues()) {
    return call.Fail(FormulaError::kNoAdjacentValues, call.Argument(1));
  }
  call.Uses(FLDependency::kAdjacentRecords);
  return true;
}

// The field stays the node's second child.
bool BecomeInstruction(FLCallSite& call, FLTokenKind kind, FLValueType type) {
  call.node().kind = kind;
  call.node().first.reset();
  return call.Returns(type);
}

bool CheckEvaluateAfter(FLCallSite& call) {
  return RequireField(call) && BecomeInstruction(call, FLTokenKind::kEvaluateAfter, Type::kNumber);
}

template <FLTokenKind kKind>
bool CheckAdjacentValue(FLCallSite& call) {
  if (!RequireField(call)) return false;
  // The result has the field's own type, so that must be a single value and not an array or a
  // range.
  if (!FLIsScalarValueType(call.TypeOf(1))) {
    return call.Fail(FormulaError::kFieldRequired, call.Argument(1));
  }
  return RequireAdjacentValues(call) && BecomeInstruction(call, kKind, call.TypeOf(1));
}

// The type of the field does not matter here, as the result is a Boolean, but print state is
// needed on top of the adjacent values.
template <FLTokenKind kKind>
bool CheckAdjacentIsNull(FLCallSite& call) {
  return RequireField(call) && RequireAdjacentValues(call) && call.NeedsPrintState() &&
         BecomeInstruction(call, kKind, Type::kBoolean);
}

bool CheckIsNull(FLCallSite& call) {
  if (!RequireField(call)) return false;
  // Only a blob field needs print state for this test; other fields are accepted without it.
  if (FLIsBlobField(call.Argument(1).field()) && !call.NeedsPrintState()) return false;
  return BecomeInstruction(call, FLTokenKind::kIsNull, Type::kBoolean);
}

// Previous and Next have no common name, so each syntax gets its own: Next in one is NextValue in
// the other.
constexpr FLBuiltIn kRows[] = {
    Rewritten(kBeforeReadingRecords, u"BeforeReadingRecords",
              CheckEvaluationTime<FLEvaluationTime::kBeforeReadingRecords>),
    Rewritten(kWhileReadingRecords, u"WhileReadingRecords",
              CheckEvaluationTime<FLEvaluationTime::kWhileReadingRecords>),
    Rewritten(kWhilePrintingRecords, u"WhilePrintingRecords",
              CheckEvaluationTime<FLEvaluationTime::kWhilePrintingRecords>),
    Rewritten(kEvaluateAfter, u"EvaluateAfter", CheckEvaluateAfter).Taking(FLArgumentForm::kField),
    // Next is a keyword of Basic syntax.
    Rewritten(kPrevious, {}, CheckAdjacentValue<FLTokenKind::kPrevious>)
        .InTessera(u"Previous")
        .InBasic(u"PreviousValue")
        .Taking(FLArgumentForm::kField),
    Rewritten(kNext, {}, CheckAdjacentValue<FLTokenKind::kNextValue>)
        .InTessera(u"Next")
        .InBasic(u"NextValue")
        .Taking(FLArgumentForm::kField),
    Rewritten(kPreviousIsNull, u"PreviousIsNull", CheckAdjacentIsNull<FLTokenKind::kPreviousIsNull>)
        .Taking(FLArgumentForm::kAnyField),
    Rewritten(kIsNull, u"IsNull", CheckIsNull).Taking(FLArgumentForm::kAnyField),
    Rewritten(kNextIsNull, u"NextIsNull", CheckAdjacentIsNull<FLTokenKind::kNextIsNull>)
        .Taking(FLArgumentForm::kAnyField),
};

}  // namespace

std::span<const FLBuiltIn> FLRecordBuiltIns() { return kRows; }

}  // namespace tsdb

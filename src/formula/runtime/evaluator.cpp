/*
 * Runs formulas on one shared value stack and hands their results to the host. An entry point
 * opens a ScopedRun, which makes its own state current and links to the run outside it, and then
 * executes the code; instructions report back through that state, as an error or a stop. The
 * result is the bottom cell of the run's frame and must be taken before the scope ends. Custom
 * functions stay in the caller's run and only swap its formula.
 */
#include "formula/runtime/evaluator.h"

#include <algorithm>
#include <utility>

#include "formula/core/formula_error.h"

namespace tsdb {

using Kind = FLStackValueKind;

// Makes a new run the current one, in a frame of its own above whatever is running.
class FLEvaluator::ScopedRun {
 public:
  ScopedRun(FLEvaluator& evaluator, Formula& formula, bool caseSensitive,
            const FLEvaluationContext& context = {})
      : evaluator_(evaluator),
        outer_(evaluator.run_),
        run_{.formula = &formula,
             .variables = evaluator.host_.GetFormulaState(),
             .context = context,
             .caseSensitive = caseSensitive,
             .nesting = outer_ ? outer_->nesting + 1 : 0},
        frame_(evaluator.stack_, 0) {
    // Set last, so that an exception while the members are built leaves the outer run current.
    evaluator.run_ = &run_;
  }

  ~ScopedRun() {
    evaluator_.stack_.PopFrame();
    evaluator_.run_ = outer_;
  }

 private:
  FLEvaluator& evaluator_;
  // Must stay ahead of run_, because members are initialised in this order and run_ reads the
  // outer nesting.
  Run* outer_;
  Run run_;
  FLValueStack::Frame frame_;
};

// A value is stored, and a stop or a formula without code clears the old one. A run that fails
// with an error leaves the formula's buffer as it was.
Status FLEvaluator::EvaluateForHost(Formula& formula, bool caseSensitive,
                                    const FLEvaluationContext& context) {
  const ScopedRun run(*this, formula, caseSensitive, context);
  const FLByteCode* code = formula.GetByteCode();
  if (code && RunFormula(*code)) {
    StoreResultInHost(&stack_.ValueAt(0), formula);
  } else if (!code || run_->stopped) {
    StoreResultInHost(nullptr, formula);
  }
  // The status is read before the scope's destructor makes the outer run current again.
  return run_->error;
}

Status FLEvaluator::EvaluateCondition(Formula& formula, bool caseSensitive, bool& result) {
  const ScopedRun run(*this, formula, caseSensitive);
  const FLByteCode* code = formula.GetByteCode();
  // A formula without code counts as true. A failed or stopped run, or a result that is not a
  // boolean, counts as false.
  result = !code || (RunFormula(*code) && stack_.ValueAt(0).kind() == Kind::kBoolean &&
                     stack_.ValueAt(0).boolean());
  return run_->error;
}

// Runs the code it is given, not the formula's own, and goes straight to RunProgram: no local
// variables are cleared and the nesting limit is not tested. On failure `results` is left alone.
Status FLEvaluator::Evaluate(Formula& formula, const FLByteCode& code, bool caseSensitive,
                             std::size_t expectedResults, std::vector<FLStackValue>& results) {
  const ScopedRun run(*this, formula, caseSensitive);
  ++counts_.programs;
  if (RunProgram(code, 0, expectedResults)) {
    const std::span<FLStackValue> values = stack_.Top(expectedResults);
    results.assign(values.begin(), values.end());
  }
  return run_->error;
}

bool FLEvaluator::RunFormula(const FLByteCode& code, std::size_t argumentCount) {
  if (run_->nesting > kMaxNesting) return RaiseError(FormulaError::kStackOverflow);

  // Local variables lose their values before the code starts, so nothing carries over from an
  // earlier evaluation. In a custom function formula() is that function, so its own variables are
  // the ones cleared.
  const std::size_t variableCount = variables() ? formula().GetReferencedVariableCount() : 0;
  for (std::size_t i = 0; i < variableCount; ++i) {
    FLFormulaVariableInterface* variable = formula().GetReferencedVariable(i);
    if (variable && variable->GetScope() == FLVariableScope::kLocal) {
      variables()->RemoveVarValue(*variable);
    }
  }
  return RunProgram(code, argumentCount, 1);
}

bool FLEvaluator::CallCustomFunction(Formula* function, std::size_t argumentCount) {
  if (!function || argumentCount > stack_.size()) return RaiseInternalError();
  ++counts_.customFunctionCalls;

  // An exception ends the whole run, so only the frame has to be restored by a guard.
  const FLValueStack::Frame frame(stack_, argumentCount);
  // While the function runs, formula() and any error refer to it. The raised nesting lets
  // RunFormula end a recursion that goes too deep.
  Formula* const caller = std::exchange(run_->formula, function);
  ++run_->nesting;
  const FLByteCode* code = function->GetByteCode();
  const bool ended = code ? RunFormula(*code, argumentCount) : RaiseInternalError();
  --run_->nesting;
  run_->formula = caller;

  if (ended) return true;
  // A custom function reads no fields, so nothing should stop it.
  if (std::exchange(run_->stopped, false)) return RaiseInternalError();
  // The caller is current again by now, so this error is recorded against the caller, on top of
  // the one that the function raised.
  return RaiseError(FormulaError::kCustomFunctionFailed, function->GetName());
}

bool FLEvaluator::EvaluateNested(Formula& formula, const FLEvaluationContext& context) {
  const Status status = EvaluateForHost(formula, caseSensitive(), context);
  // The nested scope has ended, so run_ is the outer run here. A nested run that merely stops
  // returns kOk: its formula loses its value and the outer run goes on.
  if (status != kOk) run_->error = status;
  return status == kOk;
}

void FLEvaluator::StoreResultInHost(const FLStackValue* result, Formula& formula) {
  if (!result) {
    if (formula.GetValueBuffer()) spareBuffer_ = formula.SetValueBuffer(nullptr);
    return;
  }

  // The size of the C++ type sets the buffer's capacity, so the cast of a boolean to 16 bits makes
  // that buffer two bytes long.
  const auto store = [&](auto value) { ProvideValueBuffer(formula, sizeof value).Set(value); };
  switch (result->kind()) {
    case Kind::kNumber:
    case Kind::kCurrency: return store(result->scaled());
    case Kind::kBoolean: return store(static_cast<std::int16_t>(result->boolean()));
    case Kind::kDate: return store(result->day());
    case Kind::kTime: return store(result->seconds());
    case Kind::kDateTime: return store(result->dateTime());
    case Kind::kString: {
      // Even a formula of length 0 gets room for one UTF-16 unit.
      const auto capacity = std::max<std::int32_t>(formula.GetLength(), sizeof(char16_t));
      return ProvideValueBuffer(formula, capacity).SetText(result->text());
    }
    case Kind::kArray:
      // There is no buffer for an array, which only a custom function can have as its result.
      if (result->elementKind() != Kind::kRange) return;
      // An array of ranges is an internal error, like any kind without a case here.
      [[fallthrough]];
    default: RaiseInternalError();
  }
}

FLValueBuffer& FLEvaluator::ProvideValueBuffer(Formula& formula, std::size_t capacity) {
  FLValueBuffer* buffer = formula.GetValueBuffer();
  // The capacity must match exactly; a larger buffer is not reused, since it would no longer tell
  // the size of the value.
  if (buffer && buffer->capacity() == capacity) return *buffer;

  std::unique_ptr<FLValueBuffer> fresh = spareBuffer_ && spareBuffer_->capacity() == capacity
                                             ? std::move(spareBuffer_)
                                             : std::make_unique<FLValueBuffer>(capacity);
  // Taken before the move, which leaves `fresh` empty.
  buffer = fresh.get();
  formula.SetValueBuffer(std::move(fresh));
  return *buffer;
}

bool FLEvaluator::RaiseError(Status code, std::u16string_view text) {
  // A run that fails must not answer kOk, whatever an instruction passes on.
  if (code == kOk) code = FormulaError::kInternalError;
  run_->error = FLSetFormulaError(code, run_->formula, 0, 0, run_->error, text);
  return false;
}

// Leaves the run's error untouched; the separate flag is how EvaluateForHost tells a stop from a
// failure.
bool FLEvaluator::Stop() {
  run_->stopped = true;
  return false;
}

bool FLEvaluator::PushValue(FLStackValue value) {
  FLStackValue* cell = NewValue();
  if (cell) *cell = std::move(value);
  // A null cell converts to false, and NewValue has then already raised the error.
  return cell;
}

bool FLEvaluator::PushDate(CKDay day) {
  FLStackValue* cell = NewValue();
  if (cell) cell->SetDate(day);
  return cell;
}

bool FLEvaluator::PushTime(CKSeconds seconds) {
  FLStackValue* cell = NewValue();
  if (cell) cell->SetTime(seconds);
  return cell;
}

bool FLEvaluator::PushDateTime(CKDateTime moment) {
  FLStackValue* cell = NewValue();
  if (cell) cell->SetDateTime(moment);
  return cell;
}

bool FLEvaluator::PushString(std::u16string_view text) {
  FLStackValue* cell = NewValue();
  if (cell) cell->SetString(text);
  return cell;
}

CKDay FLEvaluator::GetDate(const FLStackValue& cell) {
  const bool hasDay = cell.kind() == Kind::kDate || cell.kind() == Kind::kDateTime;
  return Expect(hasDay) ? cell.day() : kNullDate;
}

CKSeconds FLEvaluator::GetTime(const FLStackValue& cell) {
  const bool hasTime = cell.kind() == Kind::kTime || cell.kind() == Kind::kDateTime;
  return Expect(hasTime) ? cell.seconds() : kNullTime;
}

CKDateTime FLEvaluator::GetDateTime(const FLStackValue& cell) {
  return Expect(cell.kind() == Kind::kDateTime) ? cell.dateTime() : kNullDateTime;
}

const KStringW& FLEvaluator::GetString(const FLStackValue& cell) {
  // A member stands in for the missing text because the returned reference must outlive this call.
  return Expect(cell.kind() == Kind::kString) ? cell.text() : emptyText_;
}

}  // namespace tsdb

#pragma once

#include <cstdint>

#include "formula/core/formula_interface.h"
#include "formula/core/formula_state.h"
#include "formula/core/formula_variable.h"

namespace tsdb {

class DictFormulaField;
class DSDataContextInterface;
class FieldManagerBase;

// A dictionary as the host of the formula engine. All its formulas share one set of variables,
// whichever record, rowset or connection they run for. Summaries, groups, special fields and other
// records than the current one are declined.
class DictionaryFormulaInterface final : public FLFormulaInterface {
 public:
  explicit DictionaryFormulaInterface(FieldManagerBase& fields) : fields_(fields) {}

  // With the default field formats. The interface is of no use after a failure.
  Status InitializeEngine();

  // Each answers a message id on failure and throws nothing. Compiling also fixes anew what
  // formulas take for the current date and time.
  Status Compile(DictFormulaField& formula);
  Status Evaluate(DictFormulaField& formula, DSDataContextInterface* context);

  // Null outside an evaluation.
  DSDataContextInterface* GetDataContext() const { return context_; }

  // A value of the caller's own, which no formula sees.
  std::int32_t GetEvaluationArgument() const { return evaluationArgument_; }
  void SetEvaluationArgument(std::int32_t argument) { evaluationArgument_ = argument; }

  bool ForEachFormulaFieldDefinition(FormulaVisitor visitor, void* context) override;
  Status FindFormulaFieldDefinition(std::u16string_view name,
                                    FLFieldDefinitionInterface*& definition) override;

  FLFormulaStateInterface* GetFormulaState() override { return &state_; }
  // Without a data context every field is null.
  Status GetCurrentFieldValue(FLFieldDefinitionInterface& definition,
                              FLDataValueInterface*& value) override;
  bool IsInRepeatedGroupHeader() override;
  bool IsOnFirstRecord() override;
  bool IsOnLastRecord() override;
  void* GetHostContext() override { return context_; }
  bool ReservedFlagQuery(std::intptr_t /*argument*/) override { return true; }

 private:
  FieldManagerBase& fields_;
  FLFormulaVariableManager variables_;
  FLFormulaState state_;
  DSDataContextInterface* context_ = nullptr;
  std::int32_t evaluationArgument_ = 0;
  int compilesInProgress_ = 0;
};

}  // namespace tsdb

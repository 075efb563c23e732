// Where the formula engine and its host meet.
//
// A host derives from FLFormulaInterface, calls Initialize once, and then compiles and evaluates
// its definitions through the compiler and the evaluator, on one thread at a time. Formulas of one
// interface share their variables. What a host does not override is declined: a status answers
// CKError::kNotSupported with its result null, anything else null, false or none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formula/core/data_value.h"
#include "formula/core/field_definition.h"
#include "formula/core/field_formats.h"
#include "formula/core/formula_definition.h"
#include "formula/core/groups.h"
#include "formula/core/report_alert.h"
#include "formula/core/ufl_state.h"
#include "formula/core/values.h"
#include "formula/core/variable_interfaces.h"
#include "foundation/messages/status.h"

namespace tsdb {

class FLFormulaCompiler;
class FLFormulaEvaluator;
class FLUserFunctionManager;
struct UFUsedFunctionsInUFL;

class FLFormulaInterface {
 public:
  // Answers whether to go on.
  using FormulaVisitor = bool (*)(FLFormulaFieldDefinitionBaseInterface& definition, void* context);

  FLFormulaInterface() = default;
  FLFormulaInterface(const FLFormulaInterface&) = delete;
  FLFormulaInterface& operator=(const FLFormulaInterface&) = delete;
  virtual ~FLFormulaInterface();

  // Makes the user function manager, the compiler and the evaluator, in that order, and stops at
  // the first failure. The compiler's library defines it.
  Status Initialize(FLFormulaVariableManagerInterface& variables,
                    const FLCommonFieldFormatInfo& formats, bool threadSafe);

  // Null until Initialize has got that far.
  FLFormulaVariableManagerInterface* GetVariableManager() const { return variableManager_; }
  FLUserFunctionManager* GetUserFunctionManager() const { return userFunctions_.get(); }
  FLFormulaCompiler* GetCompiler() const { return compiler_.get(); }
  FLFormulaEvaluator* GetEvaluator() const { return evaluator_.get(); }
  const FLCommonFieldFormatInfo& GetFormats() const { return formats_; }

  // What formulas take for now. A null date or time is read from the clock, once: by the setter
  // at once, otherwise at the first use.
  virtual void SetPrintDateTime(CKDay day, CKSeconds seconds);
  CKDay GetPrintDate();
  CKSeconds GetPrintTime();

  // These forward to the user function manager. The runtime's library defines them.
  Status GetUsedFunctionsInUFLs(std::vector<UFUsedFunctionsInUFL>& libraries);
  Status SetUsedFunctionsInUFLs(std::span<const UFUsedFunctionsInUFL> libraries);

  // --- Asked by the compiler ---

  // Its user function manager, if there is one, explains names that are unknown here.
  virtual FLFormulaInterface* GetParentInterface() { return nullptr; }
  // Answers whether every definition was visited.
  virtual bool ForEachFormulaFieldDefinition(FormulaVisitor visitor, void* context);
  // A field or a formula by the name in its braces; a custom function by "!" and its name. An
  // unknown name may also answer kOk and null.
  virtual Status FindFormulaFieldDefinition(std::u16string_view name,
                                            FLFieldDefinitionInterface*& field);
  virtual FLReportAlertInterface* FindReportAlert(std::u16string_view name);

  // The fields that stand for summary functions, special fields and GroupName. The host owns them.
  virtual Status GetSummaryField(const FLSummarySpec& summary, FLFieldDefinitionInterface*& field);
  virtual Status GetSpecialField(FLSpecialField code, FLFieldDefinitionInterface*& field);
  virtual Status GetGroupNameField(FLGroupInterface* group, FLFieldDefinitionInterface*& field);

  // The group of a summary that names none.
  virtual FLGroupInterface* GetDefaultGroup() { return nullptr; }
  virtual FLGroupInterface* FindGroup(const FLGroupSpec& spec);
  // A group within another has the higher level.
  virtual Status GetGroupLevel(FLGroupInterface* group, int& level);
  virtual std::optional<FLGroupCondition> LookUpDateGroupCondition(std::u16string_view name);
  virtual std::optional<FLGroupCondition> LookUpTimeGroupCondition(std::u16string_view name);
  virtual std::optional<FLGroupCondition> LookUpDateTimeGroupCondition(std::u16string_view name);
  virtual std::optional<FLGroupCondition> LookUpBooleanGroupCondition(std::u16string_view name);

  // Asked for each field of a restricted formula.
  virtual bool AllowsFieldReference(FLFieldDefinitionInterface& field,
                                    FLFormulaFieldDefinitionBaseInterface& formula);
  virtual bool AllowsFieldEvaluation(FLFieldDefinitionInterface& field,
                                     FLFormulaFieldDefinitionBaseInterface& formula);

  // How constants are folded.
  virtual bool IsCaseSensitiveComparison() { return false; }
  virtual bool AreKind5FieldsConstant(std::uint16_t constantClass);
  virtual bool AreAdjacentRecordFieldsConstant(std::uint16_t constantClass);

  // By default every value of a grid is a string.
  virtual std::optional<DbValueType> GetGridValueType(std::intptr_t grid, std::u16string_view name);

  // --- Asked by the evaluator ---

  virtual FLFormulaStateInterface* GetFormulaState() { return nullptr; }

  // A null value ends the formula without a result. A host may evaluate other formulas to answer.
  virtual Status GetPreviousFieldValue(FLFieldDefinitionInterface& field,
                                       FLDataValueInterface*& value);
  virtual Status GetCurrentFieldValue(FLFieldDefinitionInterface& field,
                                      FLDataValueInterface*& value);
  virtual Status GetNextFieldValue(FLFieldDefinitionInterface& field, FLDataValueInterface*& value);

  // The same for multi-valued and range-valued fields; `ranges` gets an entry for each range.
  virtual Status GetPreviousFieldValues(FLFieldDefinitionInterface& field,
                                        FLDataValueInterfaceList& values,
                                        std::vector<FLRangeBits>& ranges);
  virtual Status GetCurrentFieldValues(FLFieldDefinitionInterface& field,
                                       FLDataValueInterfaceList& values,
                                       std::vector<FLRangeBits>& ranges);
  virtual Status GetNextFieldValues(FLFieldDefinitionInterface& field,
                                    FLDataValueInterfaceList& values,
                                    std::vector<FLRangeBits>& ranges);

  virtual bool IsInRepeatedGroupHeader() { return false; }
  virtual bool IsOnFirstRecord() { return false; }
  virtual bool IsOnLastRecord() { return false; }
  virtual Status GetDrillDownGroupLevel(int& level);

  // `gridContext` is what the host passed with the evaluation.
  virtual FLDataValueInterface* GetGridValue(void* gridContext, std::u16string_view name);

  virtual bool HasBusinessCalendar() { return false; }
  // Appends the `count` business days that follow `start`, or as many as are known.
  virtual Status GetNextBusinessDays(CKDay start, int count, std::vector<CKDay>& days);
  virtual Status IsBusinessDay(CKDay day, bool& isBusinessDay);

  // The value that DefaultAttribute has within an alert's message formula.
  virtual Status PrepareAlertMessage(FLFormulaFieldDefinitionBaseInterface& messageFormula,
                                     std::u16string_view defaultMessage,
                                     FLDataValueInterface*& defaultAttribute);

  // --- Asked for user function libraries ---

  // Goes into the record of every call.
  virtual void* GetHostContext() { return nullptr; }
  virtual Status GetUFLState(std::u16string_view moduleName,
                             std::unique_ptr<FLUFLStateInterface>& state);

  // --- Not asked by the engine ---

  virtual Status ReservedStatusQuery(std::intptr_t /*argument*/) { return CKError::kNotSupported; }
  virtual KStringW ReservedTextQuery(std::intptr_t /*argument*/) { return {}; }
  virtual std::intptr_t ReservedQueryD(std::intptr_t /*argument*/) { return 0; }
  virtual bool ReservedFlagQuery(std::intptr_t /*argument*/) { return false; }

 private:
  FLFormulaVariableManagerInterface* variableManager_ = nullptr;
  FLCommonFieldFormatInfo formats_;
  CKDay printDate_ = kNullDate;
  CKSeconds printTime_ = kNullTime;

  // Never shared: a shared_ptr can delete a class of a higher layer without knowing it.
  std::shared_ptr<FLUserFunctionManager> userFunctions_;
  std::shared_ptr<FLFormulaEvaluator> evaluator_;
  std::shared_ptr<FLFormulaCompiler> compiler_;
};

}  // namespace tsdb

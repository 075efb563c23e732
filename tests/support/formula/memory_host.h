// A host of the formula engine that keeps everything in memory and can answer every question.
//
//   MemoryHost host;
//   host.Initialize();
//   host.AddField(u"Price", kDbNumber, {MemoryValue::Number(2), MemoryValue::Null()});
//   MemoryFormula& formula = host.AddFormula(u"@Twice", u"{Price} * 2");
//   formula.Compile();
//   formula.Evaluate();  // formula.GetValueBuffer() holds 4, scaled
//
// It declines whatever a test has not set up, as a host that overrides nothing would.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/core/formula_interface.h"
#include "formula/core/formula_state.h"
#include "support/formula/memory_field.h"
#include "support/formula/memory_formula.h"

namespace tsdb {

// An alert whose answers are its public members. References are counted but never delete it, as
// the host's container owns it.
struct MemoryAlert final : FLReportAlertInterface {
  void AddRef() override { ++references; }
  void Release() override { --references; }
  KStringW GetName() const override { return name; }
  bool IsEnabled() const override { return enabled; }
  FLFormulaFieldDefinitionBaseInterface* GetConditionFormula() const override { return condition; }
  FLFormulaFieldDefinitionBaseInterface* GetMessageFormula() const override { return message; }
  KStringW GetDefaultMessage() const override { return defaultMessage; }
  std::int32_t GetMessageLength() const override { return messageLength; }

  KStringW name;
  bool enabled = true;
  // Both formulas are optional and not owned; null means that the alert has none.
  MemoryFormula* condition = nullptr;
  MemoryFormula* message = nullptr;
  KStringW defaultMessage;
  std::int32_t messageLength = 512;
  int references = 0;
};

// The host finds a group by its field and condition together, and reports its level when asked.
struct MemoryGroup final : FLGroupInterface {
  const FLFieldDefinitionInterface* field = nullptr;
  FLGroupCondition condition = 0;
  int level = 0;  // the default group, which is the whole report, has 0
};

// Tests set the public members directly, and the overrides read them at the time of each call, so
// a change takes effect with the next question. The definitions, groups and alerts belong to the
// host and live as long as it does.
class MemoryHost : public FLFormulaInterface {
 public:
  // Clears the references between definitions before the containers are destroyed.
  ~MemoryHost() override;

  Status Initialize(const FLCommonFieldFormatInfo& formats = {}) {
    // Passes the host's own variable manager to the engine, so a test can reach the same variables
    // through the member.
    return FLFormulaInterface::Initialize(variables, formats, /*threadSafe=*/false);
  }

  // Formulas name fields and other formulas exactly as given here. Nothing is compiled yet.
  MemoryField& AddField(std::u16string_view name, DbValueType type,
                        std::vector<MemoryValue> values = {});
  MemoryFormula& AddFormula(std::u16string_view name, std::u16string_view text,
                            FLSyntax syntax = FLSyntax::kTessera);
  MemoryCustomFunction& AddCustomFunction(std::u16string_view name, std::u16string_view text,
                                          FLSyntax syntax = FLSyntax::kTessera);
  // Found by its code, not by name. The value is the same in every record.
  MemoryField& AddSpecialField(FLSpecialField code, DbValueType type, MemoryValue value);
  MemoryAlert& AddAlert(std::u16string_view name);
  // Each group lies within those added before it.
  MemoryGroup& AddGroup(const FLFieldDefinitionInterface& field, FLGroupCondition condition = 0);

  FLFormulaVariableManager variables;
  // Counts from 0. A test moves it to choose the record that Evaluate() works on; the host changes
  // it only while it runs a formula for another record.
  std::ptrdiff_t record = 0;  // the current one
  // Starts at 1, so formulas can be evaluated without any field, and AddField raises it to the
  // longest list of values. Values added to a field later do not change it.
  std::ptrdiff_t recordCount = 1;
  bool inRepeatedGroupHeader = false;
  // Without a value, the question for the level is declined.
  std::optional<int> drillDownLevel;

  // The answer to every request for a summary, and to every one for a group's name.
  MemoryField* summaryField = nullptr;
  // Used whichever group is asked about; null declines the request.
  MemoryField* groupNameField = nullptr;
  // Grows by one with each request and is never cleared here, so a test can check what was asked
  // and in which order.
  std::vector<FLSummarySpec> summaryRequests;

  // The values of the grid, by the names that formulas use.
  std::map<KStringW, MemoryField*> grid;

  // In ascending order; none when there is no calendar. A status other than kOk answers every
  // question about them.
  std::optional<std::vector<CKDay>> businessDays;
  // Matters only while there is a calendar, since without one kNotSupported is returned first. The
  // answer is filled in even when this is a failure.
  Status businessCalendarStatus = kOk;

  bool caseSensitiveFolding = false;
  // Answers both questions about constant fields below, whatever class number is passed, so the
  // two always agree.
  bool fieldsAreConstant = false;
  // One switch for every pair of field and formula; the next one works in the same way.
  bool allowsFieldReference = true;
  bool allowsFieldEvaluation = true;
  FLFormulaInterface* parent = nullptr;
  // Handed back as it is; the host neither reads nor frees it.
  void* hostContext = nullptr;

  FLFormulaInterface* GetParentInterface() override { return parent; }
  // Visits the formulas and then the custom functions, each in the order they were added.
  bool ForEachFormulaFieldDefinition(FormulaVisitor visitor, void* context) override;
  Status FindFormulaFieldDefinition(std::u16string_view name,
                                    FLFieldDefinitionInterface*& field) override;
  FLReportAlertInterface* FindReportAlert(std::u16string_view name) override;
  Status GetSummaryField(const FLSummarySpec& summary, FLFieldDefinitionInterface*& field) override;
  Status GetSpecialField(FLSpecialField code, FLFieldDefinitionInterface*& field) override;
  Status GetGroupNameField(FLGroupInterface* group, FLFieldDefinitionInterface*& field) override;
  // Never null, and its level is 0.
  FLGroupInterface* GetDefaultGroup() override { return &defaultGroup_; }
  FLGroupInterface* FindGroup(const FLGroupSpec& spec) override;
  Status GetGroupLevel(FLGroupInterface* group, int& level) override;
  // The four look-ups differ only in the value type they pass on, which decides the conditions a
  // name can stand for.
  std::optional<FLGroupCondition> LookUpDateGroupCondition(std::u16string_view name) override {
    return FLLookUpGroupCondition(name, kDbDate);
  }
  std::optional<FLGroupCondition> LookUpTimeGroupCondition(std::u16string_view name) override {
    return FLLookUpGroupCondition(name, kDbTime);
  }
  std::optional<FLGroupCondition> LookUpDateTimeGroupCondition(std::u16string_view name) override {
    return FLLookUpGroupCondition(name, kDbDateTime);
  }
  std::optional<FLGroupCondition> LookUpBooleanGroupCondition(std::u16string_view name) override {
    return FLLookUpGroupCondition(name, kDbBoolean);
  }
  bool AllowsFieldReference(FLFieldDefinitionInterface&,
                            FLFormulaFieldDefinitionBaseInterface&) override {
    return allowsFieldReference;
  }
  bool AllowsFieldEvaluation(FLFieldDefinitionInterface&,
                             FLFormulaFieldDefinitionBaseInterface&) override {
    return allowsFieldEvaluation;
  }
  bool IsCaseSensitiveComparison() override { return caseSensitiveFolding; }
  bool AreKind5FieldsConstant(std::uint16_t) override { return fieldsAreConstant; }
  bool AreAdjacentRecordFieldsConstant(std::uint16_t) override { return fieldsAreConstant; }
  std::optional<DbValueType> GetGridValueType(std::intptr_t, std::u16string_view name) override;

  FLFormulaStateInterface* GetFormulaState() override { return &state_; }
  Status GetPreviousFieldValue(FLFieldDefinitionInterface& field,
                               FLDataValueInterface*& value) override {
    // On the first record this asks for -1, which gives a null value and kOk.
    return ValueIn(record - 1, field, value);
  }
  Status GetCurrentFieldValue(FLFieldDefinitionInterface& field,
                              FLDataValueInterface*& value) override {
    return ValueIn(record, field, value);
  }
  Status GetNextFieldValue(FLFieldDefinitionInterface& field,
                           FLDataValueInterface*& value) override {
    // On the last record this asks for one past the end, which likewise gives a null value and
    // kOk.
    return ValueIn(record + 1, field, value);
  }
  Status GetPreviousFieldValues(FLFieldDefinitionInterface& field, FLDataValueInterfaceList& values,
                                std::vector<FLRangeBits>& ranges) override {
    // The values are the same in every record, so the previous ones are the current ones. On the
    // first record the lists are left untouched.
    return IsOnFirstRecord() ? kOk : GetCurrentFieldValues(field, values, ranges);
  }
  Status GetCurrentFieldValues(FLFieldDefinitionInterface& field, FLDataValueInterfaceList& values,
                               std::vector<FLRangeBits>& ranges) override;
  Status GetNextFieldValues(FLFieldDefinitionInterface& field, FLDataValueInterfaceList& values,
                            std::vector<FLRangeBits>& ranges) override {
    // The mirror image: on the last record nothing is added.
    return IsOnLastRecord() ? kOk : GetCurrentFieldValues(field, values, ranges);
  }
  bool IsInRepeatedGroupHeader() override { return inRepeatedGroupHeader; }
  bool IsOnFirstRecord() override { return record == 0; }
  // With the initial count of 1, record 0 is both the first and the last.
  bool IsOnLastRecord() override { return record == recordCount - 1; }
  Status GetDrillDownGroupLevel(int& level) override;
  FLDataValueInterface* GetGridValue(void* gridContext, std::u16string_view name) override;
  // An empty list of days still counts as a calendar, one without business days.
  bool HasBusinessCalendar() override { return businessDays.has_value(); }
  Status GetNextBusinessDays(CKDay start, int count, std::vector<CKDay>& days) override;
  Status IsBusinessDay(CKDay day, bool& isBusinessDay) override;
  Status PrepareAlertMessage(FLFormulaFieldDefinitionBaseInterface& messageFormula,
                             std::u16string_view defaultMessage,
                             FLDataValueInterface*& defaultAttribute) override;
  void* GetHostContext() override { return hostContext; }

 private:
  // The single path to a field's value for the previous, current and next record. It takes the
  // record's number and checks it against recordCount.
  Status ValueIn(std::ptrdiff_t wanted, FLFieldDefinitionInterface& field,
                 FLDataValueInterface*& value);

  FLFormulaState state_;
  MemoryGroup defaultGroup_;
  // Holds the default message of the latest PrepareAlertMessage call, since the engine gets only a
  // pointer to it.
  MemoryValue alertAttribute_;
  // A deque does not move its elements when it grows at the end, so the references that the Add
  // methods return stay valid. In a vector, adding a second field could invalidate the first.
  std::deque<MemoryField> fields_;
  std::deque<MemoryGroup> groups_;
  std::deque<MemoryAlert> alerts_;
  // Declared after the fields, groups and alerts, and so destroyed before them.
  std::deque<MemoryFormula> formulas_;
  std::deque<MemoryCustomFunction> customFunctions_;
  // Points into the fields above and owns nothing.
  std::map<FLSpecialField, MemoryField*> specialFields_;
};

}  // namespace tsdb

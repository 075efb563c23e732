/*
 * Supplies the print date and time, and the default answers for everything else that the engine
 * may ask of a host. The print date and time are kept once known, so that repeated questions get
 * the same answer. The other methods ignore their inputs and decline: those with a status answer
 * kNotSupported, and the rest answer null, false or no value. The one exception is the type of a
 * grid value, which is a string.
 */
#include "formula/core/formula_interface.h"

namespace tsdb {
namespace {

// Clears the output before declining, so that a caller who looks at it despite the status finds
// null, 0 or false and not a leftover.
template <class Result>
Status Decline(Result& result) {
  result = {};
  return CKError::kNotSupported;
}

}  // namespace

FLFormulaInterface::~FLFormulaInterface() = default;

// Each part is filled from the clock on its own: a given day with a null time keeps that day and
// takes the current seconds. Values from an earlier call are always replaced.
void FLFormulaInterface::SetPrintDateTime(CKDay day, CKSeconds seconds) {
  printDate_ = day == kNullDate ? CKCurrentDay() : day;
  printTime_ = seconds == kNullTime ? CKCurrentSeconds() : seconds;
}

CKDay FLFormulaInterface::GetPrintDate() {
  // The clock is read only at the first need. Later calls repeat that day, even past midnight,
  // until SetPrintDateTime replaces it.
  if (printDate_ == kNullDate) printDate_ = CKCurrentDay();
  return printDate_;
}

CKSeconds FLFormulaInterface::GetPrintTime() {
  // Fixed at first use like the date, but separately, so the two may stem from different moments.
  if (printTime_ == kNullTime) printTime_ = CKCurrentSeconds();
  return printTime_;
}

// The visitor is never called.
bool FLFormulaInterface::ForEachFormulaFieldDefinition(FormulaVisitor, void*) { return false; }

Status FLFormulaInterface::FindFormulaFieldDefinition(std::u16string_view,
                                                      FLFieldDefinitionInterface*& field) {
  return Decline(field);
}

FLReportAlertInterface* FLFormulaInterface::FindReportAlert(std::u16string_view) { return nullptr; }

Status FLFormulaInterface::GetSummaryField(const FLSummarySpec&,
                                           FLFieldDefinitionInterface*& field) {
  return Decline(field);
}

Status FLFormulaInterface::GetSpecialField(FLSpecialField, FLFieldDefinitionInterface*& field) {
  return Decline(field);
}

Status FLFormulaInterface::GetGroupNameField(FLGroupInterface*,
                                             FLFieldDefinitionInterface*& field) {
  return Decline(field);
}

FLGroupInterface* FLFormulaInterface::FindGroup(const FLGroupSpec&) { return nullptr; }

// The level becomes 0 here, so only the status tells a declined question from a real level.
Status FLFormulaInterface::GetGroupLevel(FLGroupInterface*, int& level) { return Decline(level); }

// No name is known by default, here or in the three lookups that follow for the other types.
std::optional<FLGroupCondition> FLFormulaInterface::LookUpDateGroupCondition(std::u16string_view) {
  return std::nullopt;
}

std::optional<FLGroupCondition> FLFormulaInterface::LookUpTimeGroupCondition(std::u16string_view) {
  return std::nullopt;
}

std::optional<FLGroupCondition> FLFormulaInterface::LookUpDateTimeGroupCondition(
    std::u16string_view) {
  return std::nullopt;
}

std::optional<FLGroupCondition> FLFormulaInterface::LookUpBooleanGroupCondition(
    std::u16string_view) {
  return std::nullopt;
}

// The default refuses every field, whichever formula asks.
bool FLFormulaInterface::AllowsFieldReference(FLFieldDefinitionInterface&,
                                              FLFormulaFieldDefinitionBaseInterface&) {
  return false;
}

bool FLFormulaInterface::AllowsFieldEvaluation(FLFieldDefinitionInterface&,
                                               FLFormulaFieldDefinitionBaseInterface&) {
  return false;
}

// False for every constant class, which keeps the simplifier from treating these fields as
// constants.
bool FLFormulaInterface::AreKind5FieldsConstant(std::uint16_t) { return false; }

bool FLFormulaInterface::AreAdjacentRecordFieldsConstant(std::uint16_t) { return false; }

// Every grid and name gets a type, although GetGridValue below finds no value for any of them.
std::optional<DbValueType> FLFormulaInterface::GetGridValueType(std::intptr_t,
                                                                std::u16string_view) {
  return kDbString;
}

Status FLFormulaInterface::GetPreviousFieldValue(FLFieldDefinitionInterface&,
                                                 FLDataValueInterface*& value) {
  return Decline(value);
}

Status FLFormulaInterface::GetCurrentFieldValue(FLFieldDefinitionInterface&,
                                                FLDataValueInterface*& value) {
  return Decline(value);
}

Status FLFormulaInterface::GetNextFieldValue(FLFieldDefinitionInterface&,
                                             FLDataValueInterface*& value) {
  return Decline(value);
}

// Unlike the single-value methods, the three list methods leave their outputs untouched. Whatever
// the caller had in the lists is still there, so the status must be checked before they are read.
Status FLFormulaInterface::GetPreviousFieldValues(FLFieldDefinitionInterface&,
                                                  FLDataValueInterfaceList&,
                                                  std::vector<FLRangeBits>&) {
  return CKError::kNotSupported;
}

Status FLFormulaInterface::GetCurrentFieldValues(FLFieldDefinitionInterface&,
                                                 FLDataValueInterfaceList&,
                                                 std::vector<FLRangeBits>&) {
  return CKError::kNotSupported;
}

Status FLFormulaInterface::GetNextFieldValues(FLFieldDefinitionInterface&,
                                              FLDataValueInterfaceList&,
                                              std::vector<FLRangeBits>&) {
  return CKError::kNotSupported;
}

Status FLFormulaInterface::GetDrillDownGroupLevel(int& level) { return Decline(level); }

FLDataValueInterface* FLFormulaInterface::GetGridValue(void*, std::u16string_view) {
  return nullptr;
}

Status FLFormulaInterface::GetNextBusinessDays(CKDay, int, std::vector<CKDay>&) {
  return CKError::kNotSupported;
}

// The false that is stored here does not mean a holiday; it comes with kNotSupported.
Status FLFormulaInterface::IsBusinessDay(CKDay, bool& isBusinessDay) {
  return Decline(isBusinessDay);
}

Status FLFormulaInterface::PrepareAlertMessage(FLFormulaFieldDefinitionBaseInterface&,
                                               std::u16string_view,
                                               FLDataValueInterface*& defaultAttribute) {
  return Decline(defaultAttribute);
}

// Declining empties the pointer, which destroys any state that the caller still held in it.
Status FLFormulaInterface::GetUFLState(std::u16string_view,
                                       std::unique_ptr<FLUFLStateInterface>& state) {
  return Decline(state);
}

}  // namespace tsdb

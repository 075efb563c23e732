/*
 * Builds formula errors as links of a chain, in which each record holds the cause that came before
 * it. The setters create a record, make it the current error and hand the status code back, so a
 * caller can report and return in one statement. The lookups walk from the newest record towards
 * the oldest cause and skip records of other kinds.
 */
#include "formula/core/formula_error.h"

#include "formula/core/formula_definition.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

FLFormulaErrorInfo::FLFormulaErrorInfo(Status code,
                                       FLFormulaFieldDefinitionBaseInterface* definition,
                                       std::int32_t start, std::int32_t end,
                                       const CKErrorRef& cause, std::u16string_view text)
    : CKErrorInfo(code, cause, text), definition_(definition), start_(start), end_(end) {}

CKErrorRef FLFormulaErrorInfo::Create(Status code,
                                      FLFormulaFieldDefinitionBaseInterface* definition,
                                      std::int32_t start, std::int32_t end, const CKErrorRef& cause,
                                      std::u16string_view text) noexcept {
  if (code == kOk) return {};
  const CKErrorRef error =
      CKMakeError<FLFormulaErrorInfo>(code, definition, start, end, cause, text);
  // From answers null when the new record could not be made and another kind came back. The cause
  // is then preferred, so that the earlier chain is not lost.
  return From(error) || !cause ? error : cause;
}

const FLFormulaErrorInfo* FLFormulaErrorInfo::From(const CKErrorRef& error) noexcept {
  return dynamic_cast<const FLFormulaErrorInfo*>(error.get());
}

Status FLSetFormulaError(Status code, FLFormulaFieldDefinitionBaseInterface* definition,
                         std::int32_t start, std::int32_t end, Status cause,
                         std::u16string_view text) noexcept {
  // The cause is fetched before the call below replaces the current error.
  return FLSetFormulaErrorWithCauseRecord(code, definition, start, end, CKGetCauseError(cause),
                                          text);
}

Status FLSetFormulaErrorWithCauseRecord(Status code,
                                        FLFormulaFieldDefinitionBaseInterface* definition,
                                        std::int32_t start, std::int32_t end,
                                        const CKErrorRef& cause,
                                        std::u16string_view text) noexcept {
  // For kOk, Create answers an empty reference, and that is what gets set.
  CKSetCurrentError(FLFormulaErrorInfo::Create(code, definition, start, end, cause, text));
  return code;
}

const FLFormulaErrorInfo* FLFindFormulaError(
    const CKErrorRef& chain, const FLFormulaFieldDefinitionBaseInterface* definition) noexcept {
  const FLFormulaErrorInfo* deepest = nullptr;
  for (CKErrorRef link = chain; link; link = link->cause()) {
    const FLFormulaErrorInfo* error = FLFormulaErrorInfo::From(link);
    if (!error) continue;
    // A null definition never matches, so the walk goes on to the deepest formula error. With
    // records for X, then Y beneath it, a search for X gives the first, and one for Z gives that
    // of Y.
    if (definition && error->definition() == definition) return error;
    deepest = error;
  }
  return deepest;
}

bool FLIsCustomFunctionError(const CKErrorRef& error) {
  const FLFormulaErrorInfo* record = FLFormulaErrorInfo::From(error);
  return record && record->definition() && record->definition()->IsCustomFunction();
}

}  // namespace tsdb

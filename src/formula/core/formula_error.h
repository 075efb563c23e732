// The errors of formulas, which also say what formula failed and where in its text.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/errors/error_info.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {

class FLFormulaFieldDefinitionBaseInterface;

class FLFormulaErrorInfo final : public CKErrorInfo {
 public:
  FLFormulaErrorInfo(Status code, FLFormulaFieldDefinitionBaseInterface* definition,
                     std::int32_t start, std::int32_t end, const CKErrorRef& cause,
                     std::u16string_view text);

  // None for kOk. Without memory the cause, or else the out-of-memory record, stands in for it.
  static CKErrorRef Create(Status code, FLFormulaFieldDefinitionBaseInterface* definition,
                           std::int32_t start, std::int32_t end, const CKErrorRef& cause,
                           std::u16string_view text) noexcept;

  // Null for none, and for a record of another kind.
  static const FLFormulaErrorInfo* From(const CKErrorRef& error) noexcept;

  // Not owned: the record may outlive it.
  FLFormulaFieldDefinitionBaseInterface* definition() const { return definition_; }
  // The offending text runs from start up to end. Both are 0 where no text is to blame, and for
  // every error of a run, since byte code keeps no positions.
  std::int32_t start() const { return start_; }
  std::int32_t end() const { return end_; }

 private:
  FLFormulaFieldDefinitionBaseInterface* definition_;
  std::int32_t start_;
  std::int32_t end_;
};

// Makes a new record the thread's current error and answers `code`. The cause is that of
// CKGetCauseError: kOk starts a new chain.
Status FLSetFormulaError(Status code, FLFormulaFieldDefinitionBaseInterface* definition,
                         std::int32_t start, std::int32_t end, Status cause = kOk,
                         std::u16string_view text = {}) noexcept;
Status FLSetFormulaErrorWithCauseRecord(Status code,
                                        FLFormulaFieldDefinitionBaseInterface* definition,
                                        std::int32_t start, std::int32_t end,
                                        const CKErrorRef& cause,
                                        std::u16string_view text = {}) noexcept;

// The latest record of the chain that blames `definition`, else its deepest formula error, else
// null. The record lives as long as the chain.
const FLFormulaErrorInfo* FLFindFormulaError(
    const CKErrorRef& chain, const FLFormulaFieldDefinitionBaseInterface* definition) noexcept;

// The definition that the record blames must still exist.
bool FLIsCustomFunctionError(const CKErrorRef& error);

}  // namespace tsdb

// A renamer for each thing that formulas name other than in braces.
#pragma once

#include <string_view>

#include "formula/compiler/rename/renamer.h"

namespace tsdb {

// In the calls of the function, and in its own text where that is in Basic syntax.
class FLCustomFunctionRenamer final : public FLRenamer {
 public:
  FLCustomFunctionRenamer(FLFormulaInterface& host, FLCustomFunctionDefinitionInterface& function,
                          std::u16string_view newName);

  // Fails at once for a function without code, whose callers cannot have compiled either.
  Status RenameAll() override;

 private:
  bool Concerns(Definition& definition) const override;
  std::vector<FLSourceSpan> FindNames(const Definition& definition,
                                      const ParsedText& text) const override;

  FLFieldUse function_;
};

// In the arguments of IsAlertEnabled, IsAlertTriggered and AlertMessage.
class FLAlertRenamer final : public FLRenamer {
 public:
  FLAlertRenamer(FLFormulaInterface& host, FLReportAlertInterface& alert,
                 std::u16string_view newName);

 private:
  bool Concerns(Definition& definition) const override;
  std::vector<FLSourceSpan> FindNames(const Definition& definition,
                                      const ParsedText& text) const override;

  FLAlertRef alert_;
};

// In the arguments of GridRowColumnValue.
class FLGridGroupAliasRenamer final : public FLRenamer {
 public:
  FLGridGroupAliasRenamer(FLFormulaInterface& host, std::u16string_view oldName,
                          std::u16string_view newName);

 private:
  bool Concerns(Definition& definition) const override { return definition.IsFormulaField(); }
  std::vector<FLSourceSpan> FindNames(const Definition& definition,
                                      const ParsedText& text) const override;
};

}  // namespace tsdb

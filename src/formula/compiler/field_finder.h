// Resolves a text that names one field, outside any formula.
#pragma once

#include <string_view>

#include "formula/compiler/check/type_checker.h"

namespace tsdb {

// Serves a single request.
class FLFieldFinder final : private FLTypeChecker {
 public:
  explicit FLFieldFinder(FLFormulaInterface& host) : FLTypeChecker(host, nullptr) {}

  Status FindField(std::u16string_view text, FLFieldUse& field);

 private:
  bool CheckFunctionCall(FLNodePtr& call) override;
  bool GetFieldValueType(FLParseTreeNode& field) override;
  bool CheckReferencedFormula(FLFormulaFieldDefinitionBaseInterface& /*formula*/,
                              const FLParseTreeNode& /*at*/) override {
    return true;
  }
};

}  // namespace tsdb

// Parses a definition in whichever syntax it is written.
#pragma once

#include "formula/compiler/syntax/basic_parser.h"
#include "formula/compiler/syntax/tessera_parser.h"

namespace tsdb {

class FLFormulaParser {
 public:
  explicit FLFormulaParser(FLFormulaInterface& host) : host_(host) {}

  // The tree is null for a formula without statements, and after a failure, which is recorded as a
  // formula error. No tree is deeper than nesting.h allows.
  Status Parse(FLFormulaFieldDefinitionBaseInterface& definition, FLNodePtr& tree) const {
    if (definition.GetSyntax() == FLSyntax::kBasic) {
      return FLBasicSyntaxFormParser(host_).ParseFormula(definition, tree);
    }
    return FLTesseraSyntaxFormParser(host_).ParseFormula(definition, tree);
  }

 private:
  FLFormulaInterface& host_;
};

}  // namespace tsdb

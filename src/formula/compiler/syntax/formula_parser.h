// Parses a definition in whichever syntax it is written.
#pragma once

#include "formula/compiler/syntax/basic_parser.h"
#include "formula/compiler/syntax/tessera_parser.h"

namespace tsdb {

class FLFormulaParser {
 public:
  explicit FLFormulaParser(FLFormulaInterface& host) : host_(host) {}

  // The tree is null for a formula without statements, and after a failure, which is recorded as a
  // formula error. No tree is deeper than nesting.h allows. `tokens`, if given, gets all that were
  // read.
  Status Parse(FLFormulaFieldDefinitionBaseInterface& definition, FLNodePtr& tree,
               std::vector<FLToken>* tokens = nullptr) const {
    const auto parseWith = [&](FLFormParser&& parser) {
      parser.KeepTokensIn(tokens);
      return parser.ParseFormula(definition, tree);
    };
    return definition.GetSyntax() == FLSyntax::kBasic ? parseWith(FLBasicSyntaxFormParser(host_))
                                                      : parseWith(FLTesseraSyntaxFormParser(host_));
  }

 private:
  FLFormulaInterface& host_;
};

}  // namespace tsdb

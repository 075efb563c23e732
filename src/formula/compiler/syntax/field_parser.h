// Parses a text that names one field: a reference in braces, or a call such as Sum({a}, {b}).
#pragma once

#include <string_view>

#include "formula/compiler/syntax/parser.h"

namespace tsdb {

class FLFieldParser final : public FLParser {
 public:
  explicit FLFieldParser(FLFormulaInterface& host) : FLParser(host, FLSyntax::kTessera) {}

  // Accepts an empty text, a number, a string, a field, or a call with any of these as arguments.
  Status ParseFieldExpression(std::u16string_view text, FLNodePtr& tree);

 private:
  FLNodePtr ParseCall();
  FLNodePtr ParseOperand();
};

}  // namespace tsdb

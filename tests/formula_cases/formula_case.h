// One line of a case file: a syntax, a formula and an expectation, separated by tabs.
//
// The syntax is "tessera" or "basic". The formula writes a line break as \n and a backslash as \\.
// The expectation is one of
//
//   number:14  currency:2.5      not scaled; to 1e-9 of the value, or as in number:0.0292~1e-4
//   boolean:true                 string:the rest of the line
//   date:2004-02-29              time:17:00:00           datetime:2004-02-29 17:00:00
//   error:29314                  the first failure of compiling and then evaluating
//   none                         no value and no error
//
// where a null date or time is written "null".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formula/compiler/formula_compiler.h"

namespace tsdb {

struct FormulaCase {
  // None for a line that is not a case.
  static std::optional<FormulaCase> Parse(std::string_view line);

  // Evaluates the formula in a host of its own. The answer has the form of an expectation.
  std::string Run(FLCompileOptions options) const;
  bool IsMetBy(std::string_view actual) const;

  FLSyntax syntax;
  std::string formula;
  std::string expected;
};

}  // namespace tsdb

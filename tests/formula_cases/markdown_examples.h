// The formula examples of the documentation. There are three forms:
//
//   `2 + 3` → `5`        anywhere in a line; Tessera syntax
//   `2 / 3` ≈ `0.667`    the same for a number that is rounded to the digits shown
//   ```basic             a block, "tessera" or "basic", whose last line is a comment with the
//   result formula = 2 + 3 ' → 5
//   ```
//
// A result is 2.5, $2.5, "text", true, false, 2004-02-29, 17:00:00, a date followed by a time, or
// "error" and a message id.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "formula_cases/formula_case.h"

namespace tsdb {

class MarkdownExamples {
 public:
  // Takes a document line by line, and answers the examples that end in this one. An example
  // without a readable result is a case that nothing meets.
  std::vector<FormulaCase> Read(std::string_view line);

 private:
  std::optional<FormulaCase> block_;  // while inside one
};

}  // namespace tsdb

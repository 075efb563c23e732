// What a formula gives, as a text that a test can compare.
#pragma once

#include <string>
#include <string_view>

#include "support/formula/memory_host.h"

namespace tsdb {

// Runs the formula, after compiling it if need be. The answer is written as in a case file, with
// numbers to 15 digits: "number:14", "date:2004-02-29", "error:29314". A formula without a value
// gives "none", and a null date or time is written "null".
std::string Outcome(MemoryFormula& formula, bool caseSensitive = true,
                    const FLEvaluationContext& context = {});

// The same for a new formula with that UTF-8 text.
std::string Outcome(MemoryHost& host, std::string_view text, FLSyntax syntax = FLSyntax::kTessera);

}  // namespace tsdb

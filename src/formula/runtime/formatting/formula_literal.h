// A value of the host's, written as a formula would spell it.
#pragma once

#include <optional>

#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

enum class FLLiteralSyntax {
  kTessera = 0,             // Date (2004, 03, 15)
  kTesseraConversions = 1,  // CDate (2004, 03, 15)
  kBasic = 2,               // the same, and CCur (1.50)
};

// `bytes` are those of an FLDataValueInterface; null ones give the empty text. A string is given as
// it is, without quotes. None for a value that has no text.
std::optional<KStringW> FormatHostValueAsFormulaLiteral(DbValueType type, const void* bytes,
                                                        FLLiteralSyntax syntax);

}  // namespace tsdb

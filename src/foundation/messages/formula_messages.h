/*
 * Declares a Status constant for each formula message, leaving out its text.
 */
#pragma once

#include "foundation/messages/status.h"

#define TSDB_MESSAGE(name, id, text) inline constexpr Status name = id;
namespace tsdb::FormulaError {
#include "foundation/messages/formula_messages.inc"
}  // namespace tsdb::FormulaError
#undef TSDB_MESSAGE

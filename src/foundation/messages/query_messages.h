/*
 * Declares a Status constant for each query message, leaving out its text.
 */
#pragma once

#include "foundation/messages/status.h"

#define TSDB_MESSAGE(name, id, text) inline constexpr Status name = id;
namespace tsdb::QueryError {
#include "foundation/messages/query_messages.inc"
}  // namespace tsdb::QueryError
#undef TSDB_MESSAGE

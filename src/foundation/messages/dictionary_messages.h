/*
 * Declares a Status constant for each dictionary message, leaving out its text.
 */
#pragma once

#include "foundation/messages/status.h"

#define TSDB_MESSAGE(name, id, text) inline constexpr Status name = id;
namespace tsdb::DictionaryError {
#include "foundation/messages/dictionary_messages.inc"
}  // namespace tsdb::DictionaryError
#undef TSDB_MESSAGE

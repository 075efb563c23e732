// How a failure travels: as the id of the message that explains it.
//
// Each id is one TSDB_MESSAGE(name, id, English text) row of a *_messages.inc file. The rows give
// both the constants below and the table of texts, so that no id can be without its text.
#pragma once

#include <cstdint>

namespace tsdb {

// kOk, or a message id.
using Status = std::int32_t;

inline constexpr Status kOk = 0;

#define TSDB_MESSAGE(name, id, text) inline constexpr Status name = id;
namespace CKError {
#include "foundation/messages/foundation_messages.inc"
}  // namespace CKError
#undef TSDB_MESSAGE

}  // namespace tsdb

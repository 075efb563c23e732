// The English resource library. A library for another language exports the same two functions
// over a table of its own.
#include "foundation/messages/english_messages.h"
#include "foundation/messages/resource_manager.h"

extern "C" PLATFORM_API std::uint32_t GetResDllVersion() { return tsdb::kResourceLibraryVersion; }

TSDB_EXPORT_STRING_TABLE(tsdb::kEnglishMessages)

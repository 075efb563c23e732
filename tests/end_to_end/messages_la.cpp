// A resource library that translates two of the driver's texts.
#include "foundation/messages/resource_manager.h"
#include "platform/system/string_table.h"

namespace {

constexpr tsdb::StringTableEntry kTexts[] = {{18, u"Quaestio non facta"},
                                             {30, u"Exemplari servato utere"}};

}  // namespace

extern "C" PLATFORM_API std::uint32_t GetResDllVersion() { return tsdb::kResourceLibraryVersion; }

TSDB_EXPORT_STRING_TABLE(kTexts)

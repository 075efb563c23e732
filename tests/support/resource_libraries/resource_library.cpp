#include <cstdint>

#include "platform/system/string_table.h"

constexpr tsdb::StringTableEntry kTexts[] = {{100, LIBRARY_NAME}};

extern "C" PLATFORM_API std::uint32_t GetResDllVersion() { return LIBRARY_VERSION; }

TSDB_EXPORT_STRING_TABLE(kTexts)

// A library that uses the platform layer as the driver does, from a module of its own.

#include "platform/classlib/wait_cursor.h"
#include "platform/system/clock.h"
#include "platform/system/libraries.h"
#include "platform/system/message_box.h"
#include "platform/system/string_table.h"

namespace {

constexpr tsdb::StringTableEntry kStrings[] = {{7, u"seven"}, {17574, u"last"}};

}  // namespace

TSDB_EXPORT_STRING_TABLE(kStrings)

extern "C" {
PLATFORM_API HMODULE ProbeModule() { return tsdb::CurrentModule(); }
PLATFORM_API int ProbeAsk() { return tsdb::ShowMessageBox(nullptr, u"Go on?", u"Probe", MB_YESNO); }
PLATFORM_API int ProbeYear() { return tsdb::LocalTimeNow().wYear; }
PLATFORM_API void ProbeWait() { const tsdb::CWaitCursor wait; }
}

/*
 * Passes event reports on to syslog. A registered source is a kernel object that holds its name in
 * UTF-8. ReportEventA finds the name through the handle, and deregistering closes the handle,
 * which deletes the source.
 */
#include "platform/system/event_log.h"

#include <syslog.h>

#include <memory>
#include <string>

#include "platform/posix/system/kernel_object.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/text/utf8.h"

using namespace tsdb;
using namespace tsdb::posix;

namespace {

struct EventSource : KernelObject {
  std::string name;
};

std::string Utf8FromAnsi(const char* text) { return ToUtf8(FromAnsi(TextArgument(text))); }

int PriorityOf(WORD type) {
  // Types other than error and warning are logged as information.
  if (type == EVENTLOG_ERROR_TYPE) return LOG_ERR;
  return type == EVENTLOG_WARNING_TYPE ? LOG_WARNING : LOG_INFO;
}

}  // namespace

HANDLE RegisterEventSourceA(const char* server, const char* name) {
  // Only the local log can be opened. Null and an empty name both stand for it.
  if (server && *server) return Fail<HANDLE>(ERROR_BAD_NETPATH);
  return OrOutOfMemory<HANDLE>(nullptr, [&] {
    auto source = std::make_unique<EventSource>();
    source->name = Utf8FromAnsi(name);
    return ToHandle(source.release());
  });
}

BOOL DeregisterEventSource(HANDLE log) { return CloseHandle(log); }

BOOL ReportEventA(HANDLE log, WORD type, WORD category, DWORD eventId, void*, WORD stringCount,
                  DWORD, const char* const* strings, const void*) {
  const EventSource* source = FromHandle<EventSource>(log);
  if (!source) return Fail(ERROR_INVALID_HANDLE);
  return OrOutOfMemory(false, [&] {
    // Each string makes an entry of its own, so a report without strings logs nothing and still
    // succeeds.
    for (WORD i = 0; i < stringCount; ++i) {
      syslog(LOG_USER | PriorityOf(type), "%s: event %u, category %u: %s", source->name.c_str(),
             eventId, category, Utf8FromAnsi(strings[i]).c_str());
    }
    return true;
  });
}

/*
 * Answers for the current process: its ids, its end, the system version it reports and its
 * environment. The environment calls convert between the callers' UTF-16 and the UTF-8 that the C
 * library holds, and exchange the list separator of PATH on the way in and out. ProcessHooks gives
 * its callers one shared object.
 */
#include "platform/system/process.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/posix/system_call.h"
#include "platform/system/hooks.h"
#include "platform/text/utf8.h"

using namespace tsdb;
using namespace tsdb::posix;

namespace {

// constinit sets this up before dynamic initialisers run, so they can already use it.
constinit SystemHooks hooks;

std::u16string WithListSeparator(std::u16string_view name, std::u16string value, char16_t from,
                                 char16_t to) {
  // "/bin:/usr/bin" is read as "/bin;/usr/bin". The name must be PATH in capitals.
  if (name == u"PATH") std::replace(value.begin(), value.end(), from, to);
  return value;
}

}  // namespace

SystemHooks& tsdb::ProcessHooks() { return hooks; }

DWORD GetCurrentThreadId() { return gettid(); }
DWORD GetCurrentProcessId() { return getpid(); }
// std::exit runs the atexit handlers and static destructors. The parent sees the low 8 bits of the
// code, so 256 arrives as 0.
void ExitProcess(UINT code) { std::exit(static_cast<int>(code)); }

BOOL GetVersionExW(OSVERSIONINFOW* version) {
  // The caller must fill in the size first. A larger structure passes, and its further fields stay
  // as they were.
  if (version->dwOSVersionInfoSize < sizeof *version) return Fail(ERROR_INSUFFICIENT_BUFFER);
  version->dwMajorVersion = 6;
  version->dwMinorVersion = 2;
  version->dwBuildNumber = 9200;
  version->dwPlatformId = VER_PLATFORM_WIN32_NT;
  version->szCSDVersion[0] = 0;
  return true;
}

DWORD GetEnvironmentVariableW(const char16_t* name, char16_t* out, DWORD capacity) {
  return OrOutOfMemory<DWORD>(0, [&] {
    const char* value = std::getenv(ToUtf8(TextArgument(name)).c_str());
    if (!value) return Fail<DWORD>(ERROR_ENVVAR_NOT_FOUND);
    return CopyOrMeasure(WithListSeparator(name, FromUtf8(value), u':', u';'), out, capacity);
  });
}

BOOL SetEnvironmentVariableW(const char16_t* name, const char16_t* value) {
  return OrOutOfMemory<BOOL>(false, [&] {
    const std::string key = ToUtf8(TextArgument(name));
    if (key.empty()) return Fail(ERROR_INVALID_PARAMETER);
    // A null value removes the variable, while an empty one sets it to empty text. setenv refuses
    // a name that contains "=".
    const int result =
        value ? setenv(key.c_str(), ToUtf8(WithListSeparator(name, value, u';', u':')).c_str(), 1)
              : unsetenv(key.c_str());
    return result == 0 ? BOOL{true} : Fail(ERROR_INVALID_PARAMETER);
  });
}

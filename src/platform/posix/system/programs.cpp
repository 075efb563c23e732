// Starting a program and waiting for it.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/system/kernel_object.h"
#include "platform/posix/system/paths.h"
#include "platform/posix/system_call.h"
#include "platform/system/native_path.h"
#include "platform/system/process.h"
#include "platform/text/utf8.h"

namespace tsdb::posix {
namespace {

// The object holds the duty to collect the program's exit. Its destructor makes one attempt
// without waiting, so closing the handle does not block on a program that still runs.
struct Program : KernelObject {
  ~Program() override { HasEnded(WNOHANG); }

  bool HasEnded(int waitFlags) {
    if (id == 0) return true;
    const pid_t result = waitpid(id, nullptr, waitFlags);
    // The id is cleared because the system may give the number to another process once the exit is
    // collected. ECHILD means that there is nothing left to wait for. An interrupted wait keeps
    // the id, and the caller asks again.
    if (result == id || (result < 0 && errno == ECHILD)) id = 0;
    return id == 0;
  }

  pid_t id = 0;  // 0 once it has ended
};

// Blanks separate words, except within quotes. Backslashes are special only before a quote: each
// pair is one backslash, and an odd one makes the quote an ordinary character.
std::u16string TakeWord(std::u16string_view& line) {
  std::u16string word;
  size_t backslashes = 0;
  for (bool quoted = false; !line.empty(); line.remove_prefix(1)) {
    const char16_t unit = line.front();
    if (!quoted && (unit == u' ' || unit == u'\t')) break;
    // With n backslashes before a quote, (n + 1) / 2 are taken back: none of 0, one of 1 or 2, two
    // of 3. Thus \\" leaves one backslash and turns quoting on or off, and \" leaves a plain
    // quote.
    if (unit == u'"') word.resize(word.size() - (backslashes + 1) / 2);
    if (unit == u'"' && backslashes % 2 == 0) {
      quoted = !quoted;
    } else {
      word += unit;
    }
    backslashes = unit == u'\\' ? backslashes + 1 : 0;
  }
  return word;
}

std::vector<std::string> SplitCommandLine(std::u16string_view line) {
  std::vector<std::string> words;
  for (size_t start; (start = line.find_first_not_of(u" \t")) != line.npos;) {
    line.remove_prefix(start);
    const std::u16string word = TakeWord(line);
    // A bare program name stays as it is, so that posix_spawnp can look for it in PATH. Later
    // words may be anything and are not converted as paths.
    const bool isProgramPath = words.empty() && FilePart(word) != word;
    words.push_back(isProgramPath ? NativePath(word) : ToUtf8(word));
  }
  return words;
}

BOOL Start(std::u16string_view commandLine, PROCESS_INFORMATION& started) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<char*> arguments;
  // These pointers lead into `words`, which must not change until the program has been started.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Both objects are allocated before the start. If memory ran out afterwards, the program would
  // run with nobody holding its id.
  auto program = std::make_unique<Program>();
  auto thread = std::make_unique<KernelObject>();
  pid_t id = 0;
  if (const int error = posix_spawnp(&id, arguments[0], nullptr, nullptr, &arguments[0], environ)) {
    return Fail(ErrorFromErrno(error));
  }
  program->id = id;
  started.hProcess = ToHandle(program.release());
  // The thread's handle stands for no state of its own; it gives the caller something to close.
  started.hThread = ToHandle(thread.release());
  started.dwProcessId = started.dwThreadId = id;
  return true;
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

BOOL CreateProcessW(const char16_t*, char16_t* commandLine, void*, void*, BOOL, DWORD, void*,
                    const char16_t*, STARTUPINFOW*, PROCESS_INFORMATION* started) {
  return OrOutOfMemory<BOOL>(false, [&] { return Start(TextArgument(commandLine), *started); });
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;

  Program* program = FromHandle<Program>(handle);
  if (!program) return Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);

  const auto deadline = Clock::now() + milliseconds * 1ms;
  // An endless wait blocks in waitpid and comes round again only if that was interrupted.
  // Otherwise the program is asked before the clock, so a time of 0 still notices one that has
  // ended.
  while (!program->HasEnded(milliseconds == INFINITE ? 0 : WNOHANG)) {
    if (Clock::now() >= deadline) return WAIT_TIMEOUT;
    // waitpid has no time limit, so a limited wait has to ask repeatedly.
    std::this_thread::sleep_for(2ms);
  }
  return WAIT_OBJECT_0;
}

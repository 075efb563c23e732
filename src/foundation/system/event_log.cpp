/*
 * Sends diagnostic events either to the Windows event log or to a text file. The path, fixed at
 * construction, makes the choice: Open registers an event source when it is empty and opens the
 * file otherwise. Report then uses whichever is open, and after writing to a file lets RollOver
 * move it aside if it has grown too large.
 */
#include "foundation/system/event_log.h"

#include <string>
#include <utility>

#include "foundation/files/search_path.h"
#include "foundation/system/folders.h"
#include "foundation/system/version.h"
#include "foundation/text/ansi.h"
#include "foundation/text/number_format.h"
#include "platform/system/clock.h"
#include "platform/system/event_log.h"
#include "platform/system/files.h"
#include "platform/text/locale.h"

namespace tsdb {
namespace {

constexpr int kRollOverNames = 100;
constexpr std::size_t kRollOverDigits = 2;

// The empty path on Windows NT makes Open choose the system's log.
KStringW DefaultPath() {
  if (CKIsWindowsNTVersion(0)) return {};
  KStringW path = CKGetEnvironmentVariable(u"TEMP");
  CKAppendPathPart(path, u"event.log");
  return path;
}

KStringW TimeStamp() {
  constexpr int kCapacity = 80;
  const SYSTEMTIME now = LocalTimeNow();
  // Zeroed, so that a failed format call leaves an empty text.
  char16_t date[kCapacity] = {};
  char16_t time[kCapacity] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, kCapacity);
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, kCapacity);
  return KStringW(date) + u", " + time;
}

}  // namespace

// An absent path asks for the default, while one that is present but empty selects the system's
// log on any system.
EventLog::EventLog(std::optional<KStringW> path, std::uint32_t maxSize)
    : path_(path ? std::move(*path) : DefaultPath()), maxSize_(maxSize) {}

bool EventLog::Open(const char16_t* server, const char16_t* source) {
  Close();
  if (!path_.empty()) return OpenFile();
  // The converted names are temporaries that live until the end of this statement, long enough for
  // the call. A null server means the local computer.
  source_ = RegisterEventSourceA(server ? CKWideToAnsi(server).c_str() : nullptr,
                                 source ? CKWideToAnsi(source).c_str() : nullptr);
  return source_ != nullptr;
}

bool EventLog::Close() {
  file_.Abort();
  if (!path_.empty()) return true;
  // False when no source is open. The handle is cleared as it is passed on, so a second Close,
  // such as the destructor's, does not release it twice.
  return source_ && DeregisterEventSource(std::exchange(source_, nullptr));
}

bool EventLog::Report(WORD type, WORD category, std::span<const char* const> strings, DWORD eventId,
                      void* userId, ByteSpan data) {
  if (source_) {
    return ReportEventA(source_, type, category, eventId, userId, static_cast<WORD>(strings.size()),
                        static_cast<DWORD>(data.size()), strings.data(), data.data());
  }
  if (!file_.IsOpen()) return false;

  for (const char* text : strings) {
    const std::string line = CKWideToAnsi(FormatLine(type, category, text));
    const ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    if (file_.Write(bytes) != kOk) return false;
  }
  // Checked after the last string, so the lines of one report stay in the same file, even if that
  // passes the limit.
  RollOver();
  return true;
}

bool EventLog::ReportText(std::u16string_view text) {
  const std::string narrow = CKWideToAnsi(text);
  const char* const strings[] = {narrow.c_str()};
  return Report(EVENTLOG_INFORMATION_TYPE, 0, strings);
}

KStringW EventLog::FormatLine(WORD type, WORD category, const char* text) {
  return TimeStamp() + u", " + CKStrFormatWord(type) + u", " + CKStrFormatWord(category) + u", " +
         CKAnsiToNewWide(text) + u"\r\n";
}

bool EventLog::OpenFile() {
  // Creates a missing file but keeps the content of an existing one, and SeekToEnd then puts new
  // lines behind it.
  constexpr UINT kAppend =
      CFile::kModeWrite | CFile::kShareDenyWrite | CFile::kModeCreate | CFile::kModeNoTruncate;
  FileOffset length = 0;
  if (file_.Open(path_, kAppend) == kOk && file_.SeekToEnd(length) == kOk) return true;
  file_.Abort();
  return false;
}

void EventLog::RollOver() {
  if (file_.GetLength() <= maxSize_) return;
  // Closed first, so that our own handle does not stand in the way of the move.
  file_.Abort();

  // "event.log" gives the stem "event.l" and the names "event.l00", "event.l01" and so on.
  const KStringW stem = path_.Left(path_.size() - kRollOverDigits);
  for (int number = 0; number < kRollOverNames; ++number) {
    const KStringW name = stem + CKStrFormatLong(number, true, kRollOverDigits);
    // MoveFileW fails if the target exists, which is how the loop finds a free name. The path
    // itself may end in two digits, so it is left out. After the move, OpenFile starts a new file
    // under the old path.
    if (name != path_ && MoveFileW(path_.c_str(), name.c_str())) {
      OpenFile();
      return;
    }
  }
}

}  // namespace tsdb

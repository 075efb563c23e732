// Diagnostic events, for the system's event log or for a text file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/files/file.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class EventLog {
 public:
  // An empty path selects the system's log; so does none, except on a system without one, which
  // gets "event.log" in %TEMP%. A file that outgrows `maxSize` is moved to the first free name
  // that ends in 00 to 99 instead of its last two characters.
  EventLog(std::optional<KStringW> path, std::uint32_t maxSize);
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog() { Close(); }

  // The names count for the system's log only; either may be null.
  bool Open(const char16_t* server = nullptr, const char16_t* source = nullptr);
  bool Close();

  // A file takes one line for each string, and neither the id, the user nor the data.
  bool Report(WORD type, WORD category, std::span<const char* const> strings, DWORD eventId = 0,
              void* userId = nullptr, ByteSpan data = {});
  // As information.
  bool ReportText(std::u16string_view text);

 private:
  static KStringW FormatLine(WORD type, WORD category, const char* text);

  bool OpenFile();
  void RollOver();

  KStringW path_;
  std::uint32_t maxSize_;
  CKFile file_;
  HANDLE source_ = nullptr;
};

}  // namespace tsdb

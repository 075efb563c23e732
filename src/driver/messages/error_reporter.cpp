#include "driver/messages/error_reporter.h"

#include "driver/records/error_info.h"

namespace tsdb {

DbResultCode ErrorReporter::Report(DbResultCode code, DriverMessage message) const noexcept {
  if (slot_) *slot_ = NewErrorInfo(code, TextOf(message).c_str()).release();
  return code;
}

DbResultCode ErrorReporter::Chain(DbResultCode code, const char16_t* text) const noexcept {
  if (!slot_) return code;
  if (ErrorInfoPtr head = NewErrorInfo(code, text)) {
    head->next = *slot_;
    *slot_ = head.release();
  }
  return code;
}

DbResultCode ErrorReporter::Chain(DbResultCode code, DriverMessage message) const noexcept {
  return Chain(code, TextOf(message).c_str());
}

KStringW ErrorReporter::TextOf(DriverMessage message) const noexcept try {
  return GetDriverMessage(message, language_);
} catch (...) {
  return {};
}

}  // namespace tsdb

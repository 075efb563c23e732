/*
 * Stores, converts and compares texts that may be absent. The storing functions build the new text
 * first and assign it only when it is complete, so a failed allocation becomes a status and does
 * not damage the old text. The comparisons come down to QECompareStrings, and those that take
 * handles settle the null case before they look at a text.
 */
#include "query/database/string_handle.h"

#include <new>
#include <string>
#include <utility>

#include "foundation/text/ansi.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

constexpr std::size_t kNarrowTerminatorSize = 2;

// A text of blanks alone becomes empty, so with blanks ignored it equals the empty text. Otherwise
// the length is last - first + 1: for "  ab " that is 3 - 2 + 1 = 2.
std::u16string_view WithoutOuterBlanks(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace

Status QENewString(std::u16string_view text, QEStringHandle& handle) noexcept {
  const Status status = QESetString(handle, text);
  // QESetString keeps the old text when it fails, so it has to be dropped here.
  if (status != kOk) QEFreeString(handle);
  return status;
}

Status QESetString(QEStringHandle& handle, std::u16string_view text) noexcept {
  if (text.size() > kMaxHandleTextLength) return CKError::kOutOfMemory;
  try {
    // The copy is made before the assignment, so an exception leaves the handle as it was.
    handle = KStringW(text);
    return kOk;
  } catch (const std::bad_alloc&) {
    return CKError::kOutOfMemory;
  }
}

Status QELockString(const QEStringHandle& handle, std::u16string_view& text) {
  if (!handle) return CKError::kFailure;
  text = *handle;
  return kOk;
}

Status QEWideToNarrowString(const QEStringHandle& handle,
                            std::vector<std::uint8_t>& narrow) noexcept {
  if (!handle) return CKError::kFailure;
  // From here on the old bytes are gone, even if the conversion fails; a null handle has returned
  // before this and left them alone.
  narrow.clear();
  try {
    std::string text = CKWideToAnsi(*handle);
    text.append(kNarrowTerminatorSize, '\0');
    narrow.assign(text.begin(), text.end());
    return kOk;
  } catch (const std::bad_alloc&) {
    return CKError::kOutOfMemory;
  }
}

Status QENarrowToWideString(ByteSpan narrow, QEStringHandle& handle) noexcept {
  const Status status = QENarrowToWideStringTellingMemory(narrow, handle);
  return status == CKError::kOutOfMemory ? CKError::kFailure : status;
}

Status QENarrowToWideStringTellingMemory(ByteSpan narrow, QEStringHandle& handle) noexcept {
  try {
    KStringW text = CKAnsiToNewWide(narrow);
    // The limit applies to the converted text, not to the number of bytes given, which may run on
    // past the first zero byte.
    if (text.size() > kMaxHandleTextLength) return CKError::kFailure;
    handle = std::move(text);
    return kOk;
  } catch (const std::bad_alloc&) {
    return CKError::kOutOfMemory;
  }
}

bool QECompareStrings(std::u16string_view a, std::u16string_view b, QECase letterCase,
                      QEBlanks blanks) {
  if (blanks == QEBlanks::kIgnore) {
    a = WithoutOuterBlanks(a);
    b = WithoutOuterBlanks(b);
  }
  return CKCompare(a, b, letterCase == QECase::kMatch) == 0;
}

Status QECompareStringHandles(const QEStringHandle& a, const QEStringHandle& b, QECase letterCase,
                              QEBlanks blanks, bool& equal) {
  // Two null handles are not equal either: the result is false and the status a failure.
  equal = a && b && QECompareStrings(*a, *b, letterCase, blanks);
  return a && b ? kOk : CKError::kFailure;
}

bool QECompareTextWithString(std::u16string_view text, const QEStringHandle& handle,
                             QECase letterCase) {
  return handle && QECompareStrings(text, *handle, letterCase, QEBlanks::kKeep);
}

}  // namespace tsdb

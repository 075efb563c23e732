// The texts of the query engine's records. Nothing here records an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// A text that its record owns, or the null handle: an absent text, which is not the empty one.
using QEStringHandle = std::optional<KStringW>;

// The longest text that a handle takes.
inline constexpr std::size_t kMaxHandleTextLength = 32765;

// Both answer kOutOfMemory for too long a text too. After a failure the first leaves the null
// handle and the second the text that was there.
Status QENewString(std::u16string_view text, QEStringHandle& handle) noexcept;
Status QESetString(QEStringHandle& handle, std::u16string_view text) noexcept;

inline void QEFreeString(QEStringHandle& handle) { handle.reset(); }

// The text, for as long as the handle keeps it. Both answer kFailure for the null handle.
Status QELockString(const QEStringHandle& handle, std::u16string_view& text);
inline Status QEUnlockString(const QEStringHandle& handle) {
  return handle ? kOk : CKError::kFailure;
}

// Copies share their characters, so none of these can fail.
inline QEStringHandle QECopyStringHandle(const QEStringHandle& handle) { return handle; }
inline std::optional<KStringW> QEDupString(const QEStringHandle& handle) { return handle; }
// The null handle gives the empty text.
inline KStringW QECopyString(const QEStringHandle& handle) { return handle.value_or(KStringW()); }

// The stored form: the text in the ANSI code page and two zero bytes. kFailure for the null handle.
Status QEWideToNarrowString(const QEStringHandle& handle,
                            std::vector<std::uint8_t>& narrow) noexcept;
// The text ends at the first zero byte, or else with the bytes. Every failure, too long a text
// included, answers kFailure and leaves the handle alone.
Status QENarrowToWideString(ByteSpan narrow, QEStringHandle& handle) noexcept;
// The same, but exhausted memory answers kOutOfMemory, as the saved-definition reader tells it.
Status QENarrowToWideStringTellingMemory(ByteSpan narrow, QEStringHandle& handle) noexcept;

enum class QECase { kIgnore, kMatch };
// Of the blanks at both ends. Only U+0020 is one.
enum class QEBlanks { kIgnore, kKeep };

// Whether the texts are equal by the collation of the user's locale.
bool QECompareStrings(std::u16string_view a, std::u16string_view b, QECase letterCase,
                      QEBlanks blanks);
// The same; kFailure, and not equal, when either handle is null.
Status QECompareStringHandles(const QEStringHandle& a, const QEStringHandle& b, QECase letterCase,
                              QEBlanks blanks, bool& equal);
// Blanks are kept. No text equals the null handle.
bool QECompareTextWithString(std::u16string_view text, const QEStringHandle& handle,
                             QECase letterCase);

}  // namespace tsdb

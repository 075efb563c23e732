// The habits that the system calls share: how they fail and how they hand out text.
#pragma once

#include <algorithm>
#include <new>
#include <string_view>

#include "platform/system/errors.h"

namespace tsdb::posix {

// Records `error` for GetLastError and answers `result`.
template <typename Result = BOOL>
Result Fail(LONG error, Result result = {}) {
  SetLastError(error);
  return result;
}

// The error code for an `errno` value.
LONG ErrorFromErrno(int number);

// Runs the body of a call that allocates; a system call never throws.
template <typename Result, typename Body>
Result OrOutOfMemory(Result failure, Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, failure);
  }
}

// A text argument whose length, when negative, means "up to the terminator".
template <typename Char>
std::basic_string_view<Char> TextArgument(const Char* text, int length = -1) {
  if (!text) return {};
  if (length < 0) return text;
  return {text, static_cast<size_t>(length)};
}

// Answers the length written or, writing nothing, the capacity needed.
inline DWORD CopyOrMeasure(std::u16string_view text, char16_t* out, DWORD capacity) {
  if (!out || text.size() >= capacity) return static_cast<DWORD>(text.size() + 1);
  *std::copy(text.begin(), text.end(), out) = 0;
  return static_cast<DWORD>(text.size());
}

// Writes what fits, always terminated, and answers its length.
inline DWORD CopyCut(std::u16string_view text, char16_t* out, DWORD capacity) {
  return out && capacity > 0 ? CopyOrMeasure(text.substr(0, capacity - 1), out, capacity) : 0;
}

}  // namespace tsdb::posix

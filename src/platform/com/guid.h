#pragma once

#include "platform/com/hresult.h"
#include "platform/types.h"

using IID = GUID;
using CLSID = GUID;

constexpr bool operator==(const GUID& a, const GUID& b) {
  for (int i = 0; i < 8; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" and its terminator.
inline constexpr int kGuidTextCapacity = 39;

extern "C" {
PLATFORM_API HRESULT WINAPI CoCreateGuid(GUID* guid);

// Answers the characters written, terminator included, or 0 when they do not fit.
PLATFORM_API int WINAPI StringFromGUID2(const GUID& guid, char16_t* text, int capacity);
}

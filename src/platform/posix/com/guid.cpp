/*
 * Fills identifiers with random bytes from the kernel and prints them in braced hexadecimal form.
 */
#include "platform/com/guid.h"

#include <sys/random.h>

#include <algorithm>
#include <cstdio>

HRESULT WINAPI CoCreateGuid(GUID* guid) {
  if (!guid) return E_INVALIDARG;
  if (getrandom(guid, sizeof *guid, 0) != sizeof *guid) return E_FAIL;
  // The top four bits give way to the version and the other twelve stay random: 0x1A2B becomes
  // 0x4A2B.
  guid->Data3 = (guid->Data3 & 0x0FFF) | 0x4000;    // version 4: random
  guid->Data4[0] = (guid->Data4[0] & 0x3F) | 0x80;  // the standard variant
  return S_OK;
}

int WINAPI StringFromGUID2(const GUID& guid, char16_t* text, int capacity) {
  // A buffer that cannot take the whole text stays untouched, and 0 reports it.
  if (capacity < kGuidTextCapacity) return 0;
  char narrow[kGuidTextCapacity];
  const uint8_t* tail = guid.Data4;
  std::snprintf(narrow, sizeof narrow, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                guid.Data1, guid.Data2, guid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4],
                tail[5], tail[6], tail[7]);
  std::copy_n(narrow, kGuidTextCapacity, text);
  return kGuidTextCapacity;
}

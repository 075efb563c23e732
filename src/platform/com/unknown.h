// The root of every COM interface. An interface is its table of methods and nothing else: it has no
// virtual destructor, and it names its id in a constant `kIid`.
#pragma once

#include "platform/com/guid.h"

// The id of an interface that the system itself defines.
constexpr IID SystemIid(uint32_t number) { return {number, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }

struct IUnknown {
  static constexpr IID kIid = SystemIid(0x00000000);

  virtual HRESULT WINAPI QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG WINAPI AddRef() = 0;
  virtual ULONG WINAPI Release() = 0;
};

inline constexpr const IID& IID_IUnknown = IUnknown::kIid;

extern "C" {
// The allocator of blocks that change hands through an interface.
PLATFORM_API void* WINAPI CoTaskMemAlloc(SIZE_T size);
PLATFORM_API void WINAPI CoTaskMemFree(void* block);
}

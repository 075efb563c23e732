// Creating objects by class id. On Linux a class exists only while it is registered.
#pragma once

#include "platform/com/unknown.h"

struct IClassFactory : IUnknown {
  static constexpr IID kIid = SystemIid(0x00000001);

  virtual HRESULT WINAPI CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT WINAPI LockServer(BOOL lock) = 0;
};

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x01;
inline constexpr DWORD CLSCTX_SERVER = 0x15;
inline constexpr DWORD CLSCTX_ALL = 0x17;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;

extern "C" {
// The host brackets each thread's use of COM with these two.
PLATFORM_API HRESULT WINAPI CoInitialize(void* reserved);
PLATFORM_API HRESULT WINAPI OleInitialize(void* reserved);
PLATFORM_API void WINAPI CoUninitialize();

// Holds a reference to `factory` until the cookie is revoked.
PLATFORM_API HRESULT WINAPI CoRegisterClassObject(const CLSID& clsid, IUnknown* factory,
                                                  DWORD context, DWORD flags, DWORD* cookie);
PLATFORM_API HRESULT WINAPI CoRevokeClassObject(DWORD cookie);

PLATFORM_API HRESULT WINAPI CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context,
                                             const IID& iid, void** object);
}

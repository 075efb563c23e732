// The calling thread's error object, which tells in words why a COM call failed.
#pragma once

#include "platform/automation/types.h"
#include "platform/com/unknown.h"

struct IErrorInfo : IUnknown {
  static constexpr IID kIid = {
      0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

  virtual HRESULT WINAPI GetGUID(GUID* guid) = 0;
  virtual HRESULT WINAPI GetSource(BSTR* source) = 0;
  virtual HRESULT WINAPI GetDescription(BSTR* description) = 0;
  virtual HRESULT WINAPI GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT WINAPI GetHelpContext(DWORD* helpContext) = 0;
};

struct ICreateErrorInfo : IUnknown {
  static constexpr IID kIid = {
      0x22F03340, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

  virtual HRESULT WINAPI SetGUID(const GUID& guid) = 0;
  virtual HRESULT WINAPI SetSource(const char16_t* source) = 0;
  virtual HRESULT WINAPI SetDescription(const char16_t* description) = 0;
  virtual HRESULT WINAPI SetHelpFile(const char16_t* helpFile) = 0;
  virtual HRESULT WINAPI SetHelpContext(DWORD helpContext) = 0;
};

extern "C" {
// The new object also answers to IErrorInfo.
PLATFORM_API HRESULT WINAPI CreateErrorInfo(ICreateErrorInfo** info);

// Replaces the thread's error object; null clears it.
PLATFORM_API HRESULT WINAPI SetErrorInfo(ULONG reserved, IErrorInfo* info);

// Takes the error object away from the thread. S_FALSE and null when there is none.
PLATFORM_API HRESULT WINAPI GetErrorInfo(ULONG reserved, IErrorInfo** info);
}

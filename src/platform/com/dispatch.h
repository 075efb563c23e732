#pragma once

#include "platform/automation/types.h"
#include "platform/com/unknown.h"

using DISPID = LONG;
struct DISPPARAMS;
struct EXCEPINFO;
struct ITypeInfo;

// The base of interfaces that scripts can call by name. The driver only ever calls by slot.
struct IDispatch : IUnknown {
  static constexpr IID kIid = SystemIid(0x00020400);

  virtual HRESULT WINAPI GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT WINAPI GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT WINAPI GetIDsOfNames(const IID& reserved, char16_t** names, UINT count,
                                       LCID locale, DISPID* ids) = 0;
  virtual HRESULT WINAPI Invoke(DISPID member, const IID& reserved, LCID locale, WORD flags,
                                DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                UINT* badArgument) = 0;
};

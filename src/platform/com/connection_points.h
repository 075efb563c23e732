// How a listener connects to an object's events. Declared as far as the driver calls them.
#pragma once

#include "platform/com/unknown.h"

struct IConnectionPointContainer;
struct IEnumConnectionPoints;

// A listener gets this point from FindConnectionPoint, passes its sink to Advise and keeps the
// cookie, since Unadvise takes nothing else to name the connection.
struct IConnectionPoint : IUnknown {
  static constexpr IID kIid = {
      0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

  virtual HRESULT WINAPI GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT WINAPI GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT WINAPI Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT WINAPI Unadvise(DWORD cookie) = 0;
};

// The order of the methods is the order of the slots in the table, so EnumConnectionPoints must
// stay ahead of FindConnectionPoint even where nobody calls it.
struct IConnectionPointContainer : IUnknown {
  static constexpr IID kIid = {
      0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

  virtual HRESULT WINAPI EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
  virtual HRESULT WINAPI FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;
};

inline constexpr IID IID_IPropertyNotifySink = {
    0x9BFBBC02, 0xEFF1, 0x101A, {0x84, 0xED, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// Colours, fonts, bitmaps and the resources that hold them. Linux has the classic colours, and
// neither a screen nor resources.
#pragma once

#include "platform/types.h"

using COLORREF = DWORD;  // 0x00BBGGRR
using HDC = struct OpaqueDeviceContext*;
using HBITMAP = struct OpaqueBitmap*;
using HRSRC = struct OpaqueResource*;
using HGDIOBJ = void*;

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
inline constexpr int LOGPIXELSY = 90;

inline constexpr DWORD CBM_INIT = 4;
inline constexpr UINT DIB_RGB_COLORS = 0;

// A resource's number, where a call takes its name.
inline const char16_t* MAKEINTRESOURCEW(WORD id) {
  return reinterpret_cast<const char16_t*>(uintptr_t{id});
}
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_DIALOG MAKEINTRESOURCEW(5)

struct LOGFONTW {
  LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
  BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
  BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
  char16_t lfFaceName[32];
};

// The colour table follows, four bytes an entry (blue, green, red, 0), and then the pixels.
struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth, biHeight;
  WORD biPlanes, biBitCount;
  DWORD biCompression, biSizeImage;
  LONG biXPelsPerMeter, biYPelsPerMeter;
  DWORD biClrUsed, biClrImportant;
};

extern "C" {

PLATFORM_API HRSRC WINAPI FindResourceW(HMODULE module, const char16_t* name, const char16_t* type);
PLATFORM_API HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
PLATFORM_API void* WINAPI LockResource(HGLOBAL loaded);
PLATFORM_API DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);

PLATFORM_API COLORREF WINAPI GetSysColor(int index);

PLATFORM_API HDC WINAPI GetDC(HWND window);
PLATFORM_API int WINAPI ReleaseDC(HWND window, HDC context);
PLATFORM_API int WINAPI GetDeviceCaps(HDC context, int index);

// A bitmap in the format of `context`. `info` is a header with its colour table.
PLATFORM_API HBITMAP WINAPI CreateDIBitmap(HDC context, const BITMAPINFOHEADER* header, DWORD flags,
                                           const void* pixels, const void* info, UINT usage);
PLATFORM_API HGDIOBJ WINAPI GetStockObject(int kind);
PLATFORM_API int WINAPI GetObjectW(HGDIOBJ object, int size, void* description);
PLATFORM_API BOOL WINAPI DeleteObject(HGDIOBJ object);
}

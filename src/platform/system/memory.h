// Blocks that one module allocates and another frees.
#pragma once

#include "platform/types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

extern "C" {

// Null when memory runs out.
PLATFORM_API HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T size);

// The bytes of a block; null for a null handle and for an empty movable block.
PLATFORM_API void* WINAPI GlobalLock(HGLOBAL block);

// Answers whether the block is still locked.
PLATFORM_API BOOL WINAPI GlobalUnlock(HGLOBAL block);
PLATFORM_API SIZE_T WINAPI GlobalSize(HGLOBAL block);

// The lock count, or GMEM_INVALID_HANDLE. On Linux only null is known to be invalid.
PLATFORM_API UINT WINAPI GlobalFlags(HGLOBAL block);

// Answers null. A null handle is ignored.
PLATFORM_API HGLOBAL WINAPI GlobalFree(HGLOBAL block);

// A copy of a terminated text, freed with LocalFree; null when memory runs out.
PLATFORM_API char16_t* WINAPI StrDupW(const char16_t* text);
PLATFORM_API void* WINAPI LocalFree(void* block);
}

// The global atom table: counted names, compared without regard to case. On Linux it is the
// process's own.
#pragma once

#include "platform/types.h"

using ATOM = WORD;

extern "C" {

// Both answer 0 on failure.
PLATFORM_API ATOM WINAPI GlobalAddAtomW(const char16_t* name);
PLATFORM_API ATOM WINAPI GlobalFindAtomW(const char16_t* name);

// Undoes one GlobalAddAtomW and answers 0.
PLATFORM_API ATOM WINAPI GlobalDeleteAtom(ATOM atom);
}

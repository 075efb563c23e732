// Handles of open files and of started programs.
#pragma once

#include "platform/types.h"

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(intptr_t{-1}))

extern "C" PLATFORM_API BOOL WINAPI CloseHandle(HANDLE handle);

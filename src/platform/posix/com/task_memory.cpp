/*
 * Serves task memory from the global operators, with null for exhaustion.
 */
#include <new>

#include "platform/com/unknown.h"

void* WINAPI CoTaskMemAlloc(SIZE_T size) { return ::operator new(size, std::nothrow); }

void WINAPI CoTaskMemFree(void* block) { ::operator delete(block); }

// What the other headers need to mean the same in C and in C++, on every platform.
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(_WIN32) && !defined(_WIN64)
#define TSDB_CALL __stdcall
#else
#define TSDB_CALL
#endif

// On Windows the module-definition file names the exports.
#ifdef _WIN32
#define TSDB_EXPORT
#else
#define TSDB_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
// Makes an enumeration 32 bits wide and able to hold codes that it does not list, as it is in C.
#define TSDB_INT32 : int32_t
// An object that the host only ever points to.
#define TSDB_HANDLE(Name) \
  namespace tsdb {        \
  class Name;             \
  }                       \
  using tsdb::Name
#else
#define TSDB_INT32
#define TSDB_HANDLE(Name) typedef struct Name Name
#endif

// 0 is false and any other value true. The driver writes 1.
typedef int16_t DbFlag;

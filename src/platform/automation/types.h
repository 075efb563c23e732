// The value records of OLE Automation. This header compiles as C.
#pragma once

#include "platform/types.h"

// Points at zero-terminated text that follows its 32-bit length in bytes. Null is the empty text.
typedef char16_t* BSTR;

// Days since 30 December 1899. The fraction is the time of day, also for negative values.
typedef double DATE;

typedef int16_t VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

// Currency, in ten-thousandths.
typedef struct CY {
  int64_t int64;
} CY;

// A 96-bit magnitude divided by ten to the power of `scale`, which is at most 28.
typedef struct DECIMAL {
  USHORT wReserved;  // the type code when the record overlays a VARIANT
  BYTE scale;
  BYTE sign;  // 0 or DECIMAL_NEG
  ULONG Hi32;
  ULONGLONG Lo64;
} DECIMAL;
#define DECIMAL_NEG ((BYTE)0x80)

typedef uint16_t VARTYPE;

enum VARENUM {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_TYPEMASK = 0x0FFF,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

typedef struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
} SAFEARRAYBOUND;

typedef struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];  // one for each dimension, the last dimension first
} SAFEARRAY;

struct IUnknown;
struct IDispatch;

// A value of the type `vt`. It owns its string, array or interface unless VT_BYREF is set.
// A DECIMAL covers the whole record, so `vt` is set after `decVal`.
typedef struct VARIANT {
  __extension__ union {
    __extension__ struct {
      VARTYPE vt;
      WORD wReserved1;
      WORD wReserved2;
      WORD wReserved3;
      __extension__ union {
        void* record[2];  // the widest member, which fixes the size
        int8_t cVal;
        BYTE bVal;
        SHORT iVal;
        USHORT uiVal;
        LONG lVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        LONGLONG llVal;
        ULONGLONG ullVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        struct IUnknown* punkVal;
        struct IDispatch* pdispVal;
        SAFEARRAY* parray;

        void* byref;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        CY* pcyVal;
        DATE* pdate;
        DECIMAL* pdecVal;
        BSTR* pbstrVal;
        struct IUnknown** ppunkVal;
        struct IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        struct VARIANT* pvarVal;
      };
    };
    DECIMAL decVal;
  };
} VARIANT;

#ifdef __cplusplus
static_assert(sizeof(DECIMAL) == 16);
static_assert(sizeof(VARIANT) == 8 + 2 * sizeof(void*));
#endif

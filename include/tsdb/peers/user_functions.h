// The contract of the manager of user function libraries, "ufmanager.dll".
//
// Formulas call the functions of those libraries by name. The manager finds and describes them,
// passes the calls on, and writes numbers in words for ToWords. It exports the 23 functions below
// under these names, undecorated; the driver refuses a manager that lacks any of them, and calls it
// from one thread at a time. This header compiles as C.
//
// The records are packed, and a record's `size` is its sizeof. Texts of type char are terminated
// and in the ANSI code page. A function's index runs from 0 up to the number of functions, and
// stays valid while the manager is loaded.
#pragma once

#include "platform/types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t UFLResult;

enum {
  UFL_OK = 0,
  UFL_OUT_OF_MEMORY = 1,
  UFL_STRING_TOO_LONG = 2,
  UFL_DIVISION_BY_ZERO = 3,
  UFL_BAD_ARRAY_SUBSCRIPT = 4,
  UFL_BAD_STRING_SUBSCRIPT = 5,
  UFL_FAILED = -1,  // UFManagerErrorHandler says why
};

enum {
  UFL_MAX_PARAMETERS = 50,
  UFL_MAX_ELEMENTS = 1000,    // of an array argument; also the default capacity of a result
  UFL_STRING_CAPACITY = 255,  // the bytes of a string result, its terminator included
  UFL_NAME_CAPACITY = 256,
};

// The type of a parameter or an argument. An amount is a number or a currency; it is sent as
// currency.
typedef int32_t UFLParameterType;

enum {
  UFL_NUMBER = 1,
  UFL_CURRENCY = 2,
  UFL_AMOUNT = 3,
  UFL_BOOLEAN = 5,
  UFL_DATE = 6,
  UFL_STRING = 7,
  UFL_NUMBER_RANGE = 8,
  UFL_CURRENCY_RANGE = 9,
  UFL_AMOUNT_RANGE = 10,
  UFL_DATE_RANGE = 13,
  UFL_STRING_RANGE = 14,
  UFL_NUMBER_ARRAY = 15,
  UFL_CURRENCY_ARRAY = 16,
  UFL_AMOUNT_ARRAY = 17,
  UFL_BOOLEAN_ARRAY = 19,
  UFL_DATE_ARRAY = 20,
  UFL_STRING_ARRAY = 21,
  UFL_TIME = 23,
  UFL_DATE_TIME = 24,
  UFL_TIME_RANGE = 25,
  UFL_DATE_TIME_RANGE = 26,
  UFL_TIME_ARRAY = 27,
  UFL_DATE_TIME_ARRAY = 28,
  UFL_NUMBER_RANGE_ARRAY = 29,
  UFL_CURRENCY_RANGE_ARRAY = 30,
  UFL_AMOUNT_RANGE_ARRAY = 31,
  UFL_DATE_RANGE_ARRAY = 32,
  UFL_TIME_RANGE_ARRAY = 33,
  UFL_DATE_TIME_RANGE_ARRAY = 34,
  UFL_STRING_RANGE_ARRAY = 35,
};

// The type of a result. These codes are not those of the parameters.
typedef int32_t UFLResultType;

enum {
  UFL_RETURNS_STRING = 1,
  UFL_RETURNS_NUMBER = 2,
  UFL_RETURNS_DATE = 3,
  UFL_RETURNS_BOOLEAN = 4,
  UFL_RETURNS_CURRENCY = 5,
  UFL_RETURNS_DATE_RANGE = 6,
  UFL_RETURNS_NUMBER_RANGE = 7,
  UFL_RETURNS_CURRENCY_RANGE = 8,
  UFL_RETURNS_STRING_RANGE = 9,
  UFL_RETURNS_STRING_ARRAY = 10,
  UFL_RETURNS_NUMBER_ARRAY = 11,
  UFL_RETURNS_DATE_ARRAY = 12,
  UFL_RETURNS_BOOLEAN_ARRAY = 13,
  UFL_RETURNS_CURRENCY_ARRAY = 14,
  UFL_RETURNS_TIME = 15,
  UFL_RETURNS_DATE_TIME = 16,
  UFL_RETURNS_TIME_RANGE = 17,
  UFL_RETURNS_DATE_TIME_RANGE = 18,
  UFL_RETURNS_TIME_ARRAY = 19,
  UFL_RETURNS_DATE_TIME_ARRAY = 20,
  UFL_RETURNS_NUMBER_RANGE_ARRAY = 21,
  UFL_RETURNS_CURRENCY_RANGE_ARRAY = 22,
  UFL_RETURNS_DATE_RANGE_ARRAY = 23,
  UFL_RETURNS_TIME_RANGE_ARRAY = 24,
  UFL_RETURNS_DATE_TIME_RANGE_ARRAY = 25,
  UFL_RETURNS_STRING_RANGE_ARRAY = 26,
};

// The byte that goes with each range of a call; 0 includes both bounds.
enum {
  UFL_UPPER_EXCLUDED = 1,
  UFL_LOWER_EXCLUDED = 2,
  UFL_NO_UPPER_BOUND = 4,
  UFL_NO_LOWER_BOUND = 8,
};

// UFLSizeRequestRecord.mode
enum { UFL_AT_COMPILE_TIME = 0, UFL_AT_RUN_TIME = 1 };

// UFLConstantArgumentRecord.status
enum { UFL_VALUE_GIVEN = 0, UFL_VALUE_UNKNOWN = 3 };

// The style of a number in words.
enum {
  UFL_WORDS_CHEQUE = 0,  // "twelve and 50 / 100"
  UFL_WORDS_PLAIN = 1,   // "twelve point five zero"
  UFL_WORDS_CAPITAL = 2  // "Twelve and 50 / 100"
};

#pragma pack(push, 1)

// Either part is -1 when it is null.
typedef struct UFLDateTime {
  int32_t day;      // the Julian day number minus one
  int32_t seconds;  // since midnight
} UFLDateTime;

// A scalar is item 0 of its member; a range has its lower bound there and its upper in item 1.
// An array points to such items, one for each scalar and two for each range.
typedef union UFLValue {
  double number[2];  // numbers and currency, multiplied by 100
  int16_t boolean;
  int32_t date[2];
  int32_t time[2];
  UFLDateTime dateTime[2];
  char* text[2];
  void* elements;
} UFLValue;

typedef struct UFLArgumentRecord {
  uint16_t size;
  struct UFLArgumentRecord* next;
  uint16_t count;  // of an array's elements, else 0
  UFLParameterType type;
  UFLValue value;
  uint8_t* rangeFlags;  // a byte for each range, else null
} UFLArgumentRecord;

// The caller owns everything that the record points to. It prepares the room for the result, and
// the function stays within it.
typedef struct UFLCallRecord {
  uint16_t size;
  UFLValue result;  // zeros, or pointers to the buffers for texts and elements
  uint16_t count;   // an array result's capacity; the function sets it to the elements returned
  uint16_t functionIndex;
  uint32_t reserved;
  UFLArgumentRecord* arguments;
  void* hostContext;
  uint8_t* rangeFlags;  // a zeroed byte for each range that the result has room for, else null
} UFLCallRecord;

// An argument as the compiler knows it.
typedef struct UFLConstantArgumentRecord {
  uint16_t size;
  struct UFLConstantArgumentRecord* next;
  int16_t stringSize;  // the most bytes that a string argument can have, else 0
  int32_t status;
  UFLParameterType type;
  UFLValue value;
  // Null, or the byte of a range literal. Here, unlike in a call, bits 0 and 1 mean "included".
  uint8_t* rangeFlags;
} UFLConstantArgumentRecord;

// Asks how much room a result needs. At compile time only `stringCapacity` is read back.
typedef struct UFLSizeRequestRecord {
  uint16_t size;
  int32_t mode;
  uint16_t elementCapacity;                      // at run time; 0 at compile time
  uint16_t stringCapacity;                       // in bytes, the terminator included
  UFLConstantArgumentRecord* constantArguments;  // at compile time
  UFLArgumentRecord* arguments;                  // at run time
} UFLSizeRequestRecord;

// Owned by the manager.
typedef struct UFLFunctionDescriptor {
  uint32_t reserved1;
  UFLResultType resultType;
  uint16_t parameterCount;
  uint16_t reserved2;
  UFLParameterType parameterTypes[UFL_MAX_PARAMETERS];
  uint16_t needsPrintTime;
  uint16_t keepsState;  // between its calls
  uint32_t reserved3[2];
  uint32_t hasSizeCalculation;  // UFManagerCallUFMemCalc answers for it
} UFLFunctionDescriptor;

typedef struct UFLFunctionEntry {
  // Such as "Number Twice (Number)". A value below 0x10000 is the id of a string of the driver's.
  const char* prototype;
  void* reserved[3];
} UFLFunctionEntry;

typedef struct UFLFunctionTable {
  uint16_t reserved;
  const UFLFunctionEntry* entries;  // in the order of their indexes
} UFLFunctionTable;

typedef struct UFLLibraryInfoRecord {
  uint16_t size;  // set by the caller
  uint16_t functionCount;
  const UFLFunctionTable* functions;
  char16_t name[UFL_NAME_CAPACITY];
} UFLLibraryInfoRecord;

#pragma pack(pop)

// 0 when ready, else a message id. Each call is paired with one of UFManagerTerminate.
int32_t WINAPI UFManagerInitialize(int32_t threadSafe);
int32_t WINAPI UFManagerTerminate(void);
int32_t WINAPI UFManagerGetVersion(void);

int32_t WINAPI UFManagerGetNUserFunctions(void);
// Found when the answer is not 0. Only the low 16 bits of the answer and of the index count.
int32_t WINAPI UFManagerLookUpUF(const char16_t* name, uint32_t* index);
// Null for an index without a function.
const UFLFunctionDescriptor* WINAPI UFManagerGetFunctionInfo(int32_t index);

// The function's prototype, its library's name, and a call of it without arguments. The caller
// gives every text back to UFManagerFreeString, which also clears the pointer.
UFLResult WINAPI UFManagerLoadUFText(int32_t index, char16_t** text);
UFLResult WINAPI UFManagerLoadUFModuleName(int32_t index, char16_t** text);
UFLResult WINAPI UFManagerLoadUFTemplate(int32_t index, char16_t** text);
UFLResult WINAPI UFManagerFreeString(char16_t** text);

// Count the formulas that call a function; a library is in use while one of its functions is.
// These two answer 0 or a message id.
int32_t WINAPI UFManagerUsingFunction(int32_t index);
int32_t WINAPI UFManagerNotUsingFunction(int32_t index);
int32_t WINAPI UFManagerGetNInUseUFLs(void);
UFLResult WINAPI UFManagerGetNthInUseUFLInfo(int32_t n, uint32_t* firstFunction,
                                             UFLLibraryInfoRecord* library);

UFLResult WINAPI UFManagerCallUFEntry(int32_t index, UFLCallRecord* call);
// Anything but UFL_OK leaves the caller with the default capacities.
UFLResult WINAPI UFManagerCallUFMemCalc(int32_t index, UFLSizeRequestRecord* request);
// Explains why a call failed, in a text for UFManagerFreeString.
UFLResult WINAPI UFManagerErrorHandler(UFLCallRecord* call, UFLResult result, char16_t** text);

// A job is one run of a report. During it the host may have a library's state saved under a number
// of its choice, and restored. The first two answer 0 or a message id.
int32_t WINAPI UFManagerStartJob(uint32_t job);
int32_t WINAPI UFManagerEndJob(uint32_t job);
UFLResult WINAPI UFManagerSaveUFLState(uint32_t job, const char16_t* library, uint32_t state,
                                       uint32_t reserved);
UFLResult WINAPI UFManagerRestoreUFLState(uint32_t job, const char16_t* library, uint32_t state);

// 0 when numbers can be written in words, else a message id.
int32_t WINAPI UFManagerGetTSToWordsDLLLoadStatus(void);
// `number` is not scaled. The caller frees the terminated UTF-16 text with GlobalFree; null when
// the number has no words.
HGLOBAL WINAPI UFManagerTranslateNumberToWordsUnicode(double number, int32_t decimals,
                                                      int32_t style);

#ifdef __cplusplus
}

static_assert(sizeof(UFLValue) == 16);
static_assert(offsetof(UFLFunctionDescriptor, parameterTypes) == 12);
static_assert(offsetof(UFLFunctionDescriptor, needsPrintTime) == 212);
static_assert(offsetof(UFLFunctionDescriptor, hasSizeCalculation) == 224);

#if UINTPTR_MAX == UINT32_MAX
static_assert(sizeof(UFLCallRecord) == 38 && offsetof(UFLCallRecord, count) == 18 &&
              offsetof(UFLCallRecord, arguments) == 26);
static_assert(sizeof(UFLArgumentRecord) == 32 && offsetof(UFLArgumentRecord, value) == 12);
static_assert(sizeof(UFLConstantArgumentRecord) == 36 &&
              offsetof(UFLConstantArgumentRecord, value) == 16);
static_assert(sizeof(UFLSizeRequestRecord) == 18 &&
              offsetof(UFLSizeRequestRecord, constantArguments) == 10);
static_assert(sizeof(UFLFunctionEntry) == 16 && sizeof(UFLLibraryInfoRecord) == 520);
#endif
#endif

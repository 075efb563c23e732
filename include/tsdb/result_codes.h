// What an export answers, and the record that explains a failure.
#pragma once

#include "tsdb/abi.h"

typedef enum DbResultCode TSDB_INT32 {
  kDbOk = 0,
  kDbOutOfMemory = 10,  // also: the connection has no dictionary
  kDbFailed = 11,
  kDbInvalidArgument = 12,
  kDbNotImplemented = 13,
  kDbAborted = 20,
  kDbLogonDataRequired = 30,  // also: the dictionary cannot be opened
  kDbUnsupportedInfoType = 100,
  kDbMoreLogonInputNeeded = 202,
  kDbNoMoreRecords = 500,

  // Failures of the query engine, passed through.
  kDbEngineLogonFailed = 221,
  kDbEngineDatabaseNotFound = 224,
  kDbEngineTableNotFound = 303,
  kDbEngineColumnNotFound = 400,
  kDbUnsupportedConversion = 600,
  kDbEngineQueryFailed = 700,

  // Answers of the value and condition-tree services.
  kDbBufferTooSmall = 601,
  kDbBadConditionState = 801,
  kDbBadValueConditionState = 802,
  kDbUnexpectedLeafValue = 803,
} DbResultCode;

// Handed out through the last argument of a failing export. It owns its message and the rest of the
// chain; the host gives the head back to DbFreeErrorInfo.
typedef struct DbErrorInfo {
  struct DbErrorInfo* next;  // an earlier failure, or null
  DbResultCode code;
  char16_t* message;  // may be null
} DbErrorInfo;

// The records that describe logons, tables, fields and parameters.
//
// Size. A record begins with its own size in bytes, which its maker sets to `sizeof`. A member
//   marked "optional" is read only when that size reaches the member's end, so a host built against
//   a shorter record keeps working. Every other member must be present. A larger size is accepted.
// Ownership. A record owns all that it points to, unless the member says "not owned". What the
//   host passes in stays the host's. What the driver hands out goes back through the matching
//   DbFree... export and to no other allocator.
// Texts are zero-terminated UTF-16; null means no text.
#pragma once

#include "tsdb/abi.h"
#include "tsdb/properties.h"
#include "tsdb/value_types.h"

typedef enum DbRuntimeLocation TSDB_INT32 {
  kDbRuntimeDefault = 0,  // as does every code not listed
  // The databases are logged on to with the dictionary's own values, not the host's properties.
  kDbRuntimeStoredLogons = 1,
  // The location is tried even for a cached dictionary, and the logon data when it fails.
  kDbRuntimeLocationFirst = 2,
} DbRuntimeLocation;

// The driver reads the two named members and nothing else, not even the size.
typedef struct DbInitInfo {
  uint32_t size;
  uint32_t reserved1;
  DbRuntimeLocation runtimeLocation;
  uint32_t reserved2[2];
  DbFlag threadSafe;
} DbInitInfo;

typedef struct DbLogonInfo {
  uint32_t size;
  DbPropertyCollection* properties;  // never null in a record that the driver made
  // What a report stores to find its dictionary again. Optional, together with the next two.
  uint8_t* logonData;
  uint32_t logonDataLength;
  DbFlag ownsLogonData;  // DbFreeLogonInfo frees the bytes whatever this says
} DbLogonInfo;

typedef enum DbTableKind TSDB_INT32 {
  kDbTableKindDefault = 1,
  kDbTableKindDictionary = 2,  // a table of the dictionary's view
} DbTableKind;

typedef struct DbTableInfo {
  uint32_t size;
  char16_t* name;
  char16_t* alias;
  char16_t* qualifiedName;  // how a command names the table
  uint32_t qualifierCount;
  char16_t** qualifiers;
  DbTableKind kind;
  char16_t* remark;
  DbFlag firstFlag;
  DbFlag secondFlag;
  char16_t* firstExtraText;   // optional
  DbFlag extraFlag;           // optional
  char16_t* secondExtraText;  // optional
  uint8_t* bytes;             // optional, together with the next two
  uint32_t byteCount;
  DbFlag ownsBytes;
} DbTableInfo;

typedef enum DbFieldKind TSDB_INT32 {
  kDbFieldKindDatabase = 1,
  kDbFieldKindFormula = 2,
} DbFieldKind;

typedef struct DbFieldInfo {
  uint32_t size;
  const DbTableInfo* table;  // not owned
  DbFieldKind kind;
  char16_t* name;
  char16_t* sourceFieldName;  // of a formula field, its formula
  uint32_t reservedValue;
  char16_t* heading;
  DbValueType valueType;
  uint32_t length;        // in bytes
  uint32_t engineValue;   // of a rowset's field, the query engine's own
  void* reservedPointer;  // not owned
} DbFieldInfo;

typedef struct DbKeyColumns {
  uint32_t size;
  char16_t* firstTableName;
  char16_t* secondTableName;
  uint32_t pairCount;
  char16_t** firstColumns;   // pairCount names
  char16_t** secondColumns;  // pairCount names
} DbKeyColumns;

enum { kDbForeignKeyKindDefault = 1, kDbForeignKeyKindDictionary = 512 };
enum { kDbForeignKeyRuleDefault = 4 };

typedef struct DbForeignKeyInfo {
  uint32_t size;
  char16_t* firstTableName;
  char16_t* secondTableName;
  DbKeyColumns* keyColumns;  // never null in a record that the driver made
  uint32_t kind;
  uint32_t rule;
} DbForeignKeyInfo;

typedef enum DbParameterDirection TSDB_INT32 {
  kDbParameterUnknown = 0,
  kDbParameterIn = 1,
  kDbParameterOut = 2,
  kDbParameterInOut = 3,
} DbParameterDirection;

// The driver copies the host's values, flags and options without interpreting them.
typedef struct DbParameterInfo {
  uint32_t size;
  char16_t* name;
  char16_t* secondName;
  DbParameterDirection direction;
  DbValueType valueType;
  uint32_t value1;
  uint32_t value2;
  uint32_t value3;
  DbFlag flag1;
  DbFlag flag2;
  uint32_t value4;
  DbPropertyValue* defaultValue;  // may be null
  DbFlag option1;                 // optional, as is each of the following
  DbFlag option2;
  DbFlag option3;
  DbFlag option4;
  DbFlag option5;
  DbFlag option6;
} DbParameterInfo;

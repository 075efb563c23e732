// Named, typed properties: how logon dialogs, logon input and condition values are described.
// The rules at the top of records.h hold for these records too.
#pragma once

#include "tsdb/abi.h"
#include "tsdb/value_types.h"

// What DbPropertyValue's data points to.
typedef enum DbValueKind TSDB_INT32 {
  kDbValueEmpty = 0,      // nothing
  kDbValueScalar = 1,     // one value in the layout of its DbValueType
  kDbValueRange = 2,      // a DbValueRange
  kDbValueList = 3,       // a DbValueList
  kDbValueField = 4,      // a DbFieldInfo
  kDbValueParameter = 5,  // a DbParameterInfo
} DbValueKind;

typedef struct DbPropertyValue {
  uint32_t size;
  DbValueKind kind;
  DbValueType valueType;
  void* data;
} DbPropertyValue;

// An empty bound leaves that side open. Only the low 16 bits of the two flags count.
typedef struct DbValueRange {
  uint32_t size;
  DbPropertyValue* lower;
  int32_t lowerIncluded;
  DbPropertyValue* upper;
  int32_t upperIncluded;
} DbValueRange;

typedef struct DbValueList {
  uint32_t size;
  uint32_t count;
  DbPropertyValue** values;  // an entry may be null
} DbValueList;

typedef struct DbProperty {
  uint32_t size;
  char16_t* name;
  char16_t* displayName;
  char16_t* description;
  DbValueType valueType;
  DbPropertyValue* value;  // never null in a property that the driver made
  uint32_t flags;
  // May be null. Those named "PropInfo_..." tell the host how to present this property.
  struct DbPropertyCollection* subProperties;
} DbProperty;

// Names are matched without regard to case; a display name is matched when no name is.
typedef struct DbPropertyCollection {
  uint32_t size;
  uint32_t count;
  DbProperty** items;  // an entry may be null
} DbPropertyCollection;

// Records of the host interface that no export of this driver takes or hands out. The rules at the
// top of records.h hold for them too. The driver does not interpret their values and flags.
#pragma once

#include "tsdb/abi.h"
#include "tsdb/records.h"
#include "tsdb/value_types.h"

typedef struct DbNamedType {
  uint32_t size;
  char16_t* name;
  DbValueType valueType;
} DbNamedType;

typedef struct DbNamedTypeList {
  uint32_t size;
  uint32_t count;
  DbNamedType** items;
  uint32_t value;
} DbNamedTypeList;

typedef struct DbColumnSet {
  uint32_t size;
  char16_t* name;
  DbValueType valueType;
  uint32_t count;
  DbNamedType** columns;
  DbNamedTypeList* typeList;  // may be null
  uint32_t value;
} DbColumnSet;

typedef struct DbColumnSetList {
  uint32_t size;
  char16_t* name;
  uint32_t count;
  DbColumnSet** sets;
} DbColumnSetList;

typedef struct DbColumnSetGroup {
  uint32_t size;
  uint32_t count;
  DbColumnSetList** lists;
} DbColumnSetGroup;

typedef struct DbKeyedName {
  uint32_t size;
  char16_t* name;
  DbKeyColumns* keyColumns;  // never null in a record that the driver made
  uint32_t value;
} DbKeyedName;

typedef struct DbKeyedTable {
  uint32_t size;
  DbKeyedName* key;
  char16_t* firstText;
  char16_t* secondText;
} DbKeyedTable;

typedef struct DbTextList {
  uint32_t size;
  char16_t* text;
  uint32_t count;
  char16_t** texts;
  uint16_t firstValue;
  uint16_t secondValue;
} DbTextList;

typedef struct DbNameTree {
  uint32_t size;
  char16_t* name;
  uint32_t value;  // a copy starts with 0
  uint32_t childCount;
  struct DbNameTree** children;
} DbNameTree;

// Three entries of a value and two texts. It has no size member.
typedef struct DbDescriptionText {
  uint32_t firstValue;
  char16_t* firstName;
  char16_t* firstText;
  uint32_t secondValue;
  char16_t* secondName;
  char16_t* secondText;
  uint32_t thirdValue;
  char16_t* thirdName;
  char16_t* thirdText;
} DbDescriptionText;

typedef struct DbDescriptionInfo {
  uint32_t size;
  uint32_t firstValue;
  DbFlag firstFlag;
  DbFlag secondFlag;
  uint32_t secondValue;
  DbDescriptionText* text;  // optional, as is each of the following
  DbFlag option1;
  DbFlag option2;
  DbFlag option3;
} DbDescriptionInfo;

typedef struct DbIntValue {
  uint32_t size;
  int32_t value;
} DbIntValue;

// As DbIntValue, but it starts at 1.
typedef struct DbCountValue {
  uint32_t size;
  int32_t value;
} DbCountValue;

enum { kDbObjectKindCount = 6 };

// Selects objects by kind and by name. In a pattern "_" stands for one character and "%" for any
// run of them, and a backslash escapes; case is ignored, and an empty pattern matches every name.
typedef struct DbNameFilter {
  uint32_t size;
  DbFlag includeKind[kDbObjectKindCount];  // for the kinds 1 to 6
  uint32_t firstValue;
  char16_t* firstNamePattern;
  char16_t* secondNamePattern;
  uint32_t secondValue;
  uint32_t thirdValue;
} DbNameFilter;

// Starts with its first value set.
typedef struct DbFlagValues {
  uint32_t size;
  uint32_t values[5];
} DbFlagValues;

// Starts with its second value set.
typedef struct DbAlternateFlagValues {
  uint32_t size;
  uint32_t values[5];
} DbAlternateFlagValues;

// Starts as 0, 0 and 3.
typedef struct DbStatementValues {
  uint32_t size;
  uint32_t values[3];
} DbStatementValues;

typedef struct DbEmptyRecord {
  uint32_t size;
} DbEmptyRecord;

typedef enum DbNumberOrTextKind TSDB_INT32 {
  kDbHoldsNothing = 0,
  kDbHoldsNumber = 1,
  kDbHoldsText = 2,
} DbNumberOrTextKind;

typedef struct DbNumberOrText {
  uint32_t size;
  DbNumberOrTextKind kind;
  int32_t number;
  char16_t* text;
} DbNumberOrText;

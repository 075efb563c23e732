// How the host describes a request for data. The rules at the top of records.h hold here too.
#pragma once

#include "tsdb/abi.h"
#include "tsdb/properties.h"
#include "tsdb/records.h"

// Every code not listed counts as kDbOperatorAny.
typedef enum DbConditionOperator TSDB_INT32 {
  kDbOperatorAny = 1,
  kDbOperatorEqual = 2,
  kDbOperatorNotEqual = 3,
  kDbOperatorLess = 4,
  kDbOperatorLessOrEqual = 5,
  kDbOperatorGreater = 6,
  kDbOperatorGreaterOrEqual = 7,
  kDbOperatorIn = 8,
  kDbOperatorNotIn = 9,
  kDbOperatorStartsWith = 10,
  kDbOperatorLike = 11,
  kDbOperatorIsNull = 12,
} DbConditionOperator;

// One test of a database field. peers/query_engine.h says what each operator makes of its value.
typedef struct DbConditionLeaf {
  uint32_t size;
  DbFieldInfo* field;
  DbConditionOperator op;
  DbPropertyValue* value;
} DbConditionLeaf;

typedef enum DbNestedListKind TSDB_INT32 {
  kDbListEmpty = 0,
  kDbListAnd = 1,         // has children
  kDbListOr = 2,          // has children
  kDbListComparison = 3,  // has a leaf
} DbNestedListKind;

typedef struct DbNestedList {
  uint32_t size;
  DbNestedListKind kind;
  uint32_t childCount;
  struct DbNestedList** children;
  DbConditionLeaf* leaf;
} DbNestedList;

typedef enum DbNodeState TSDB_INT32 {
  kDbNodeOperator = 0,
  kDbNodeLeaf = 1,
  kDbNodeEmpty = 2,
} DbNodeState;

enum { kDbNodeNoOperator = 4096 };

// A node of a two-way tree whose leaves are values.
typedef struct DbValueConditionNode {
  uint32_t size;
  uint32_t op;
  struct DbValueConditionNode* left;
  struct DbValueConditionNode* right;
  DbPropertyValue* leafValue;
  char16_t* text;
  struct DbValueConditionNode* parent;  // not owned
  uint32_t userValue;
  DbFlag leftVisited;
  DbFlag rightVisited;
  int32_t visited;
  DbNodeState state;
} DbValueConditionNode;

// A node of a record selection in the form of a two-way tree.
typedef struct DbConditionNode {
  uint32_t size;
  uint32_t op;
  struct DbConditionNode* left;
  struct DbConditionNode* right;
  void* leafPayload;  // not owned
  char16_t* text;
  DbValueConditionNode* valueCondition;
  struct DbConditionNode* parent;  // not owned
  DbFlag leftVisited;
  DbFlag rightVisited;
  int32_t visited;
  DbNodeState state;
  uint32_t userValue;
  DbFlag userFlag;
} DbConditionNode;

typedef struct DbCommandFlagItem {
  uint32_t size;
  DbFieldInfo* field;
  int32_t flag;
} DbCommandFlagItem;

typedef struct DbCommandFieldItem {
  uint32_t size;
  DbFieldInfo* field;
} DbCommandFieldItem;

// The driver acts on `fields` and `selection`; the dictionary supplies the tables and their joins.
typedef struct DbCommandInfo {
  uint32_t size;
  uint32_t tableCount;
  DbTableInfo** tables;
  uint32_t fieldCount;
  DbFieldInfo** fields;            // each with its table and its name
  DbConditionNode* conditionTree;  // may be null, as may the two lists
  DbNestedList* selection;
  DbNestedList* secondCondition;
  uint32_t flaggedFieldCount;
  DbCommandFlagItem** flaggedFields;
  uint32_t listedFieldCount;
  DbCommandFieldItem** listedFields;
  uint32_t parameterCount;
  DbParameterInfo** parameters;
  DbPropertyValue** parameterValues;  // one for each parameter
  uint32_t options;
} DbCommandInfo;

typedef enum DbFieldReferenceKind TSDB_INT32 {
  kDbReferenceNone = 0,
  kDbReferenceByPosition = 1,
} DbFieldReferenceKind;

typedef struct DbFieldReference {
  uint32_t size;
  DbFieldReferenceKind kind;
  uint32_t position;  // in the command's fields, from 1
} DbFieldReference;

// The layouts that a 32-bit host was compiled against. A 32-bit build fails if one of them moves.
#include <cstddef>

#include "driver/records/sql_statement.h"
#include "tsdb/driver.h"
#include "tsdb/reserved_records.h"

// In a build with pointers of another size the first half is true and the check passes whatever
// the record's size; with 4-byte pointers the size itself has to match. The semicolon comes from
// the line that uses the macro.
#define ASSERT_SIZE(Record, bytes) static_assert(sizeof(void*) != 4 || sizeof(Record) == (bytes))
// Size and offsets complement each other: the offsets catch members that change places, and the
// size catches growth at the end. Bytes that no line names are held only by their neighbours and
// the total.
#define ASSERT_OFFSET(Record, member, offset) \
  static_assert(sizeof(void*) != 4 || offsetof(Record, member) == (offset))

// Three slots of four bytes, 3 x 4 = 12, without a leading slot before `day`.
ASSERT_SIZE(DbDateTime, 12);
ASSERT_OFFSET(DbDateTime, day, 0);
ASSERT_OFFSET(DbDateTime, seconds, 4);
ASSERT_OFFSET(DbDateTime, nanoseconds, 8);

// The chain link comes first, at 0, where many records below begin with four bytes that no line
// names. With 8-byte pointers the record is larger than 12 bytes, and the check stands aside.
ASSERT_SIZE(DbErrorInfo, 12);
ASSERT_OFFSET(DbErrorInfo, next, 0);
ASSERT_OFFSET(DbErrorInfo, code, 4);
ASSERT_OFFSET(DbErrorInfo, message, 8);

// Only two members are pinned by offset; whatever comes before, between and after them is held by
// those offsets and by the total of 24.
ASSERT_SIZE(DbInitInfo, 24);
ASSERT_OFFSET(DbInitInfo, runtimeLocation, 8);
ASSERT_OFFSET(DbInitInfo, threadSafe, 20);

// The four bytes before `kind` belong to the record too: 4 + 3 x 4 = 16. The same leading slot
// shows in the records below whose first named offset is 4.
ASSERT_SIZE(DbPropertyValue, 16);
ASSERT_OFFSET(DbPropertyValue, kind, 4);
ASSERT_OFFSET(DbPropertyValue, valueType, 8);
ASSERT_OFFSET(DbPropertyValue, data, 12);

ASSERT_SIZE(DbValueRange, 20);
ASSERT_OFFSET(DbValueRange, lower, 4);
ASSERT_OFFSET(DbValueRange, lowerIncluded, 8);
ASSERT_OFFSET(DbValueRange, upper, 12);
ASSERT_OFFSET(DbValueRange, upperIncluded, 16);

ASSERT_SIZE(DbValueList, 12);
ASSERT_OFFSET(DbValueList, count, 4);
ASSERT_OFFSET(DbValueList, values, 8);

ASSERT_SIZE(DbProperty, 32);
ASSERT_OFFSET(DbProperty, name, 4);
ASSERT_OFFSET(DbProperty, displayName, 8);
ASSERT_OFFSET(DbProperty, description, 12);
ASSERT_OFFSET(DbProperty, valueType, 16);
ASSERT_OFFSET(DbProperty, value, 20);
ASSERT_OFFSET(DbProperty, flags, 24);
ASSERT_OFFSET(DbProperty, subProperties, 28);

ASSERT_SIZE(DbPropertyCollection, 12);
ASSERT_OFFSET(DbPropertyCollection, count, 4);
ASSERT_OFFSET(DbPropertyCollection, items, 8);

ASSERT_SIZE(DbLogonInfo, 20);
ASSERT_OFFSET(DbLogonInfo, properties, 4);
ASSERT_OFFSET(DbLogonInfo, logonData, 8);
ASSERT_OFFSET(DbLogonInfo, logonDataLength, 12);
ASSERT_OFFSET(DbLogonInfo, ownsLogonData, 16);

ASSERT_SIZE(DbTableInfo, 60);
ASSERT_OFFSET(DbTableInfo, name, 4);
ASSERT_OFFSET(DbTableInfo, alias, 8);
ASSERT_OFFSET(DbTableInfo, qualifiedName, 12);
ASSERT_OFFSET(DbTableInfo, qualifierCount, 16);
ASSERT_OFFSET(DbTableInfo, qualifiers, 20);
ASSERT_OFFSET(DbTableInfo, kind, 24);
ASSERT_OFFSET(DbTableInfo, remark, 28);
// The two flags start two bytes apart and so share the slot from 32 to 35. A wider flag would push
// `firstExtraText` off 36 and fail the build.
ASSERT_OFFSET(DbTableInfo, firstFlag, 32);
ASSERT_OFFSET(DbTableInfo, secondFlag, 34);
ASSERT_OFFSET(DbTableInfo, firstExtraText, 36);
// `extraFlag` has the slot from 40 to 43 to itself, since the pointer after it must start at a
// multiple of 4.
ASSERT_OFFSET(DbTableInfo, extraFlag, 40);
ASSERT_OFFSET(DbTableInfo, secondExtraText, 44);
ASSERT_OFFSET(DbTableInfo, bytes, 48);
ASSERT_OFFSET(DbTableInfo, byteCount, 52);
ASSERT_OFFSET(DbTableInfo, ownsBytes, 56);

// Eleven slots of four bytes: the leading one and the ten named below, 11 x 4 = 44.
ASSERT_SIZE(DbFieldInfo, 44);
ASSERT_OFFSET(DbFieldInfo, table, 4);
ASSERT_OFFSET(DbFieldInfo, kind, 8);
ASSERT_OFFSET(DbFieldInfo, name, 12);
ASSERT_OFFSET(DbFieldInfo, sourceFieldName, 16);
ASSERT_OFFSET(DbFieldInfo, reservedValue, 20);
ASSERT_OFFSET(DbFieldInfo, heading, 24);
ASSERT_OFFSET(DbFieldInfo, valueType, 28);
ASSERT_OFFSET(DbFieldInfo, length, 32);
ASSERT_OFFSET(DbFieldInfo, engineValue, 36);
ASSERT_OFFSET(DbFieldInfo, reservedPointer, 40);

ASSERT_SIZE(DbKeyColumns, 24);
ASSERT_OFFSET(DbKeyColumns, firstTableName, 4);
ASSERT_OFFSET(DbKeyColumns, secondTableName, 8);
ASSERT_OFFSET(DbKeyColumns, pairCount, 12);
ASSERT_OFFSET(DbKeyColumns, firstColumns, 16);
ASSERT_OFFSET(DbKeyColumns, secondColumns, 20);

ASSERT_SIZE(DbForeignKeyInfo, 24);
ASSERT_OFFSET(DbForeignKeyInfo, firstTableName, 4);
ASSERT_OFFSET(DbForeignKeyInfo, secondTableName, 8);
ASSERT_OFFSET(DbForeignKeyInfo, keyColumns, 12);
ASSERT_OFFSET(DbForeignKeyInfo, kind, 16);
ASSERT_OFFSET(DbForeignKeyInfo, rule, 20);

ASSERT_SIZE(DbParameterInfo, 56);
ASSERT_OFFSET(DbParameterInfo, name, 4);
ASSERT_OFFSET(DbParameterInfo, secondName, 8);
ASSERT_OFFSET(DbParameterInfo, direction, 12);
ASSERT_OFFSET(DbParameterInfo, valueType, 16);
ASSERT_OFFSET(DbParameterInfo, value1, 20);
ASSERT_OFFSET(DbParameterInfo, value2, 24);
ASSERT_OFFSET(DbParameterInfo, value3, 28);
ASSERT_OFFSET(DbParameterInfo, flag1, 32);
ASSERT_OFFSET(DbParameterInfo, flag2, 34);
ASSERT_OFFSET(DbParameterInfo, value4, 36);
ASSERT_OFFSET(DbParameterInfo, defaultValue, 40);
// Six options start two bytes apart and run to the end of the record: 44 + 6 x 2 = 56, so no
// padding follows `option6`.
ASSERT_OFFSET(DbParameterInfo, option1, 44);
ASSERT_OFFSET(DbParameterInfo, option2, 46);
ASSERT_OFFSET(DbParameterInfo, option3, 48);
ASSERT_OFFSET(DbParameterInfo, option4, 50);
ASSERT_OFFSET(DbParameterInfo, option5, 52);
ASSERT_OFFSET(DbParameterInfo, option6, 54);

ASSERT_SIZE(DbConditionLeaf, 16);
ASSERT_OFFSET(DbConditionLeaf, field, 4);
ASSERT_OFFSET(DbConditionLeaf, op, 8);
ASSERT_OFFSET(DbConditionLeaf, value, 12);

ASSERT_SIZE(DbNestedList, 20);
ASSERT_OFFSET(DbNestedList, kind, 4);
ASSERT_OFFSET(DbNestedList, childCount, 8);
ASSERT_OFFSET(DbNestedList, children, 12);
ASSERT_OFFSET(DbNestedList, leaf, 16);

ASSERT_SIZE(DbValueConditionNode, 44);
ASSERT_OFFSET(DbValueConditionNode, op, 4);
ASSERT_OFFSET(DbValueConditionNode, left, 8);
ASSERT_OFFSET(DbValueConditionNode, right, 12);
ASSERT_OFFSET(DbValueConditionNode, leafValue, 16);
ASSERT_OFFSET(DbValueConditionNode, text, 20);
ASSERT_OFFSET(DbValueConditionNode, parent, 24);
ASSERT_OFFSET(DbValueConditionNode, userValue, 28);
// The three marks start at 32, 34 and 36, and `state` at the next multiple of 4, which is 40.
ASSERT_OFFSET(DbValueConditionNode, leftVisited, 32);
ASSERT_OFFSET(DbValueConditionNode, rightVisited, 34);
ASSERT_OFFSET(DbValueConditionNode, visited, 36);
ASSERT_OFFSET(DbValueConditionNode, state, 40);

// Not the same layout as DbValueConditionNode, though the two trees share their code:
// `valueCondition` takes 24, which moves `parent` to 28, and `userValue` stands behind `state`.
// The shared templates reach members by name, so they compile against either layout.
ASSERT_SIZE(DbConditionNode, 52);
ASSERT_OFFSET(DbConditionNode, op, 4);
ASSERT_OFFSET(DbConditionNode, left, 8);
ASSERT_OFFSET(DbConditionNode, right, 12);
ASSERT_OFFSET(DbConditionNode, leafPayload, 16);
ASSERT_OFFSET(DbConditionNode, text, 20);
ASSERT_OFFSET(DbConditionNode, valueCondition, 24);
ASSERT_OFFSET(DbConditionNode, parent, 28);
ASSERT_OFFSET(DbConditionNode, leftVisited, 32);
ASSERT_OFFSET(DbConditionNode, rightVisited, 34);
ASSERT_OFFSET(DbConditionNode, visited, 36);
ASSERT_OFFSET(DbConditionNode, state, 40);
ASSERT_OFFSET(DbConditionNode, userValue, 44);
ASSERT_OFFSET(DbConditionNode, userFlag, 48);

ASSERT_SIZE(DbCommandFlagItem, 12);
ASSERT_OFFSET(DbCommandFlagItem, field, 4);
ASSERT_OFFSET(DbCommandFlagItem, flag, 8);

ASSERT_SIZE(DbCommandFieldItem, 8);
ASSERT_OFFSET(DbCommandFieldItem, field, 4);

// Sixteen slots, 16 x 4 = 64. Counts stand directly before their arrays, as at 4 and 8; the one at
// 48 serves both `parameters` and `parameterValues`.
ASSERT_SIZE(DbCommandInfo, 64);
ASSERT_OFFSET(DbCommandInfo, tableCount, 4);
ASSERT_OFFSET(DbCommandInfo, tables, 8);
ASSERT_OFFSET(DbCommandInfo, fieldCount, 12);
ASSERT_OFFSET(DbCommandInfo, fields, 16);
ASSERT_OFFSET(DbCommandInfo, conditionTree, 20);
ASSERT_OFFSET(DbCommandInfo, selection, 24);
ASSERT_OFFSET(DbCommandInfo, secondCondition, 28);
ASSERT_OFFSET(DbCommandInfo, flaggedFieldCount, 32);
ASSERT_OFFSET(DbCommandInfo, flaggedFields, 36);
ASSERT_OFFSET(DbCommandInfo, listedFieldCount, 40);
ASSERT_OFFSET(DbCommandInfo, listedFields, 44);
ASSERT_OFFSET(DbCommandInfo, parameterCount, 48);
ASSERT_OFFSET(DbCommandInfo, parameters, 52);
ASSERT_OFFSET(DbCommandInfo, parameterValues, 56);
ASSERT_OFFSET(DbCommandInfo, options, 60);

ASSERT_SIZE(DbFieldReference, 12);
ASSERT_OFFSET(DbFieldReference, kind, 4);
ASSERT_OFFSET(DbFieldReference, position, 8);

// The flags at 8 and 10 share one slot, and the options begin at 20, 22 and 24, inside the last
// two slots of the 28 bytes.
ASSERT_SIZE(DbDescriptionInfo, 28);
ASSERT_OFFSET(DbDescriptionInfo, firstValue, 4);
ASSERT_OFFSET(DbDescriptionInfo, firstFlag, 8);
ASSERT_OFFSET(DbDescriptionInfo, secondFlag, 10);
ASSERT_OFFSET(DbDescriptionInfo, secondValue, 12);
ASSERT_OFFSET(DbDescriptionInfo, text, 16);
ASSERT_OFFSET(DbDescriptionInfo, option1, 20);
ASSERT_OFFSET(DbDescriptionInfo, option2, 22);
ASSERT_OFFSET(DbDescriptionInfo, option3, 24);

// Number and text have separate places, 8 and 12, and do not overlap; `kind` stands before both.
ASSERT_SIZE(DbNumberOrText, 16);
ASSERT_OFFSET(DbNumberOrText, kind, 4);
ASSERT_OFFSET(DbNumberOrText, number, 8);
ASSERT_OFFSET(DbNumberOrText, text, 12);

ASSERT_SIZE(DbNamedType, 12);
ASSERT_OFFSET(DbNamedType, name, 4);
ASSERT_OFFSET(DbNamedType, valueType, 8);

ASSERT_SIZE(DbNamedTypeList, 16);
ASSERT_OFFSET(DbNamedTypeList, count, 4);
ASSERT_OFFSET(DbNamedTypeList, items, 8);
ASSERT_OFFSET(DbNamedTypeList, value, 12);

ASSERT_SIZE(DbColumnSet, 28);
ASSERT_OFFSET(DbColumnSet, name, 4);
ASSERT_OFFSET(DbColumnSet, valueType, 8);
ASSERT_OFFSET(DbColumnSet, count, 12);
ASSERT_OFFSET(DbColumnSet, columns, 16);
ASSERT_OFFSET(DbColumnSet, typeList, 20);
ASSERT_OFFSET(DbColumnSet, value, 24);

ASSERT_SIZE(DbColumnSetList, 16);
ASSERT_OFFSET(DbColumnSetList, name, 4);
ASSERT_OFFSET(DbColumnSetList, count, 8);
ASSERT_OFFSET(DbColumnSetList, sets, 12);

ASSERT_SIZE(DbColumnSetGroup, 12);
ASSERT_OFFSET(DbColumnSetGroup, count, 4);
ASSERT_OFFSET(DbColumnSetGroup, lists, 8);

ASSERT_SIZE(DbKeyedTable, 16);
ASSERT_OFFSET(DbKeyedTable, key, 4);
ASSERT_OFFSET(DbKeyedTable, firstText, 8);
ASSERT_OFFSET(DbKeyedTable, secondText, 12);

ASSERT_SIZE(DbKeyedName, 16);
ASSERT_OFFSET(DbKeyedName, name, 4);
ASSERT_OFFSET(DbKeyedName, keyColumns, 8);
ASSERT_OFFSET(DbKeyedName, value, 12);

ASSERT_SIZE(DbTextList, 20);
ASSERT_OFFSET(DbTextList, text, 4);
ASSERT_OFFSET(DbTextList, count, 8);
ASSERT_OFFSET(DbTextList, texts, 12);
ASSERT_OFFSET(DbTextList, firstValue, 16);
ASSERT_OFFSET(DbTextList, secondValue, 18);

ASSERT_SIZE(DbNameTree, 20);
ASSERT_OFFSET(DbNameTree, name, 4);
ASSERT_OFFSET(DbNameTree, value, 8);
ASSERT_OFFSET(DbNameTree, childCount, 12);
ASSERT_OFFSET(DbNameTree, children, 16);

// Three groups of value, name and text, 12 bytes each, start at 0, 12 and 24: 3 x 12 = 36. There
// is no leading slot here.
ASSERT_SIZE(DbDescriptionText, 36);
ASSERT_OFFSET(DbDescriptionText, firstValue, 0);
ASSERT_OFFSET(DbDescriptionText, firstName, 4);
ASSERT_OFFSET(DbDescriptionText, firstText, 8);
ASSERT_OFFSET(DbDescriptionText, secondValue, 12);
ASSERT_OFFSET(DbDescriptionText, secondName, 16);
ASSERT_OFFSET(DbDescriptionText, secondText, 20);
ASSERT_OFFSET(DbDescriptionText, thirdValue, 24);
ASSERT_OFFSET(DbDescriptionText, thirdName, 28);
ASSERT_OFFSET(DbDescriptionText, thirdText, 32);

ASSERT_SIZE(DbIntValue, 8);
ASSERT_OFFSET(DbIntValue, value, 4);

ASSERT_SIZE(DbCountValue, 8);
ASSERT_OFFSET(DbCountValue, value, 4);

ASSERT_SIZE(DbNameFilter, 36);
ASSERT_OFFSET(DbNameFilter, includeKind, 4);
ASSERT_OFFSET(DbNameFilter, firstValue, 16);
ASSERT_OFFSET(DbNameFilter, firstNamePattern, 20);
ASSERT_OFFSET(DbNameFilter, secondNamePattern, 24);
ASSERT_OFFSET(DbNameFilter, secondValue, 28);
ASSERT_OFFSET(DbNameFilter, thirdValue, 32);

// Here 24 - 4 leaves 20 bytes from `values` on; in DbStatementValues 16 - 4 leaves 12.
ASSERT_SIZE(DbFlagValues, 24);
ASSERT_OFFSET(DbFlagValues, values, 4);

ASSERT_SIZE(DbAlternateFlagValues, 24);
ASSERT_OFFSET(DbAlternateFlagValues, values, 4);

ASSERT_SIZE(DbStatementValues, 16);
ASSERT_OFFSET(DbStatementValues, values, 4);

// The `size` slot is the whole record.
ASSERT_SIZE(DbEmptyRecord, 4);
ASSERT_OFFSET(DbEmptyRecord, size, 0);

// Seven clause texts, the whole-statement text, then the seven keywords.
ASSERT_SIZE(tsdb::DbSqlStatement, 64);
// Seven clauses of 4 bytes take 28, so 4 + 28 = 32 is where `wholeText` starts, and 36 + 7 x 4 =
// 64 is the total. An eighth clause or keyword would break these checks.
ASSERT_OFFSET(tsdb::DbSqlStatement, clauses, 4);
ASSERT_OFFSET(tsdb::DbSqlStatement, wholeText, 32);
ASSERT_OFFSET(tsdb::DbSqlStatement, keywords, 36);

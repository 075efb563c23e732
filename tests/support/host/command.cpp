#include "support/host/command.h"

namespace tsdb::host {
namespace {

template <class List>
std::uint32_t CountOf(const List& list) {
  return static_cast<std::uint32_t>(list.size());
}

}  // namespace

Command::Command(std::initializer_list<std::string_view> fieldNames) {
  for (const std::string_view name : fieldNames) Add(name);
}

DbFieldInfo* Command::Add(std::string_view fieldName) {
  return fields_.emplace_back(MakeField(fieldName));
}

DbNestedList* Command::Combine(DbNestedListKind kind, std::vector<DbNestedList*> children) {
  return Make(DbNestedList{
      .kind = kind, .childCount = CountOf(children), .children = Keep(children)->data()});
}

DbNestedList* Command::Test(std::string_view fieldName, DbConditionOperator op,
                            DbPropertyValue* value) {
  DbConditionLeaf* leaf =
      Make(DbConditionLeaf{.field = MakeField(fieldName), .op = op, .value = value});
  return Make(DbNestedList{.kind = kDbListComparison, .leaf = leaf});
}

DbPropertyValue* Command::Field(std::string_view fieldName) {
  return Make(DbPropertyValue{.kind = kDbValueField, .data = MakeField(fieldName)});
}

DbPropertyValue* Command::List(std::vector<DbPropertyValue*> values) {
  DbValueList* list = Make(DbValueList{.count = CountOf(values), .values = Keep(values)->data()});
  return Make(DbPropertyValue{.kind = kDbValueList, .data = list});
}

DbPropertyValue* Command::Range(DbPropertyValue* lower, DbPropertyValue* upper) {
  DbValueRange* range = Make(DbValueRange{.lower = lower, .lowerIncluded = 1, .upper = upper});
  return Make(DbPropertyValue{.kind = kDbValueRange, .data = range});
}

const DbCommandInfo* Command::get() {
  return Make(DbCommandInfo{
      .fieldCount = CountOf(fields_), .fields = Keep(fields_)->data(), .selection = selection_});
}

DbFieldInfo* Command::MakeField(std::string_view fieldName) {
  const std::size_t point = fieldName.find('.');
  char16_t* tableName = Text(fieldName.substr(0, point));
  const DbTableInfo* table = Make(
      DbTableInfo{.name = tableName, .qualifiedName = tableName, .kind = kDbTableKindDictionary});
  return Make(DbFieldInfo{.table = table, .name = Text(fieldName.substr(point + 1))});
}

}  // namespace tsdb::host

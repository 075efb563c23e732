#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/host/arena.h"

namespace tsdb::host {

// The DbCommandInfo that a host passes in. Fields are named "Table.Field".
//
//   Command command{"Orders.ID"};
//   command.Where(command.Test("Orders.Price", kDbOperatorLess, command.Number(5)));
class Command : public Arena {
 public:
  Command(std::initializer_list<std::string_view> fieldNames = {});

  // Answers the field's record, for a test to spoil.
  DbFieldInfo* Add(std::string_view fieldName);
  void Where(DbNestedList* selection) { selection_ = selection; }

  // The parts of a selection. Arena has texts and other scalars.
  DbNestedList* Combine(DbNestedListKind kind, std::vector<DbNestedList*> children);
  DbNestedList* Test(std::string_view fieldName, DbConditionOperator op,
                     DbPropertyValue* value = nullptr);
  DbPropertyValue* Number(double number) { return Scalar(kDbNumber, number); }
  DbPropertyValue* Field(std::string_view fieldName);
  DbPropertyValue* List(std::vector<DbPropertyValue*> values);
  // Includes its lower bound and not its upper one.
  DbPropertyValue* Range(DbPropertyValue* lower, DbPropertyValue* upper);

  // Valid while this object or a later copy lives.
  const DbCommandInfo* get();

 private:
  DbFieldInfo* MakeField(std::string_view fieldName);

  std::vector<DbFieldInfo*> fields_;
  DbNestedList* selection_ = nullptr;
};

}  // namespace tsdb::host

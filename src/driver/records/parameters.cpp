#include "driver/records/parameters.h"

#include <utility>

#include "driver/properties/property_value.h"
#include "driver/records/record.h"
#include "driver/values/date_time.h"
#include "platform/automation/types.h"

namespace tsdb {
namespace {

bool TakesInput(const DbParameterInfo& parameter) {
  return parameter.direction == kDbParameterIn || parameter.direction == kDbParameterInOut;
}

}  // namespace

void FreeParameters(std::uint32_t count, DbParameterInfo**& parameters,
                    DbPropertyValue**& values) noexcept {
  FreeRecordList(count, std::exchange(parameters, nullptr));
  FreeRecordList(count, std::exchange(values, nullptr));
}

void SetTypeDefault(const DbParameterInfo& parameter, DbPropertyValue& value) {
  const DbValueType type = parameter.valueType;
  if (type == kDbDate || type == kDbTime || type == kDbDateTime) {
    const DbDateTime start = MakeDateTime({1900, 1, 1}, {});
    SetScalar(value, type, &start);
  } else if (type == kDbString) {
    SetScalar(value, type, u" ");
  } else {
    const DECIMAL widestZero = {};
    SetScalar(value, type, &widestZero);
  }
}

DbResultCode MakeSingleTableCommand(DbCommandInfo* command, const DbTableInfo& table,
                                    std::span<const DbParameterInfo* const> parameters,
                                    std::span<const DbPropertyValue* const> inputs) {
  if (!command) return kDbFailed;

  const RecordPtr<DbCommandInfo> made = NewRecord<DbCommandInfo>();
  AppendEntry(made->tableCount, made->tables, CopyRecord(&table));

  std::vector<RecordPtr<DbParameterInfo>> copies;
  std::vector<RecordPtr<DbPropertyValue>> values;
  auto input = inputs.begin();
  for (const DbParameterInfo* source : parameters) {
    const DbParameterInfo& parameter = *copies.emplace_back(CopyRecord(source));
    const bool isGiven = TakesInput(parameter) && input != inputs.end();
    values.push_back(isGiven ? CopyRecord(*input++) : NewRecord<DbPropertyValue>());
    if (inputs.empty()) SetTypeDefault(parameter, *values.back());
  }
  made->parameterCount = static_cast<std::uint32_t>(parameters.size());
  made->parameters = ReleaseRecordList(std::move(copies));
  made->parameterValues = ReleaseRecordList(std::move(values));

  std::swap(command->tableCount, made->tableCount);
  std::swap(command->tables, made->tables);
  std::swap(command->parameterCount, made->parameterCount);
  std::swap(command->parameters, made->parameters);
  std::swap(command->parameterValues, made->parameterValues);
  return kDbOk;
}

}  // namespace tsdb

#include "dictionary/parameters/driver_param_records.h"

namespace tsdb {

ShortParamRecord ShortParamRecord::FromDescription(const ParamDescription& description) {
  const ParamValueList& values = description.GetValues();
  const bool hasOneValue = values.size() == 1 && !description.IsNull();
  return {description.GetType(), description.GetName(),
          hasOneValue ? values.front().first : StoreText(kNullParamText)};
}

DriverParamRecord DriverParamRecord::FromDescription(const ParamDescription& description) {
  DriverParamRecord record{ShortParamRecord::FromDescription(description)};
  record.fieldType = description.GetFieldType();
  record.nullable = description.IsNullable();
  record.isNull = description.IsNull();
  return record;
}

DriverParamInfoRecord DriverParamInfoRecord::FromDescription(const ParamDescription& description) {
  DriverParamInfoRecord record{.type = description.GetType(),
                               .name = description.GetName(),
                               .options = description.GetOptions(),
                               .nullable = description.IsNullable()};
  for (const PhysDbParamValue& value : description.GetValues()) record.values.push_back({value});
  return record;
}

}  // namespace tsdb

// The three generations of record in which parameters are handed to a database library.
#pragma once

#include <cstdint>
#include <vector>

#include "dictionary/parameters/param_description.h"

namespace tsdb {

// It has room for one value: a parameter with none or several is handed over as the null text.
struct ShortParamRecord {
  static ShortParamRecord FromDescription(const ParamDescription& description);

  ParamType type;
  KStringW name;
  ParamBytes value;
};

struct DriverParamRecord : ShortParamRecord {
  static DriverParamRecord FromDescription(const ParamDescription& description);

  std::uint16_t size = sizeof(DriverParamRecord);
  DbValueType fieldType = kDbUnset;
  bool nullable = false;
  bool isNull = false;
};

struct DriverParamValueRecord : PhysDbParamValue {
  std::uint16_t size = sizeof(DriverParamValueRecord);
};

struct DriverParamInfoRecord {
  static DriverParamInfoRecord FromDescription(const ParamDescription& description);

  std::uint16_t size = sizeof(DriverParamInfoRecord);
  ParamType type;
  KStringW name;
  ParamOptions options = kDefaultParamOptions;
  bool nullable = false;
  std::vector<DriverParamValueRecord> values;
};

template <typename Record>
struct ParamRecordArray {
  static ParamRecordArray FromList(const ParamDescriptionList& list) {
    ParamRecordArray array;
    for (const ParamDescription& each : list)
      array.records.push_back(Record::FromDescription(each));
    return array;
  }

  std::vector<Record> records;
};

using ShortParamRecordArray = ParamRecordArray<ShortParamRecord>;
using DriverParamRecordArray = ParamRecordArray<DriverParamRecord>;

}  // namespace tsdb

#pragma once

#include "foundation/messages/status.h"

namespace tsdb {

class DictField;
class DSFieldDataValue;

// The record over which a formula field is evaluated. A formula only borrows it, for one run.
class DSDataContextInterface {
 public:
  virtual ~DSDataContextInterface() = default;

  // `value` is null when the field is null or not in the record, and on failure. Whoever needs the
  // value beyond the next call takes a reference.
  virtual Status GetFieldValue(DictField& field, DSFieldDataValue*& value) = 0;

  // Where the record stands in a report, for a context that knows.
  virtual bool IsInRepeatedGroupHeader() const { return false; }
  virtual bool IsOnFirstRecord() const { return false; }
  virtual bool IsOnLastRecord() const { return false; }
};

}  // namespace tsdb

// A value that the host hands to the engine.
#pragma once

#include <vector>

#include "formula/core/host_reference.h"
#include "foundation/messages/status.h"
#include "foundation/objects/object.h"

namespace tsdb {

class FLFieldDefinitionInterface;

// The engine takes a reference around every use, so a value made for one request may start with
// none and delete itself in Release.
class FLDataValueInterface : public CKObject {
 public:
  // Null bytes stand for a null value. By the field's DbValueType they are an integer of that
  // width, a scaled double (currency too), a 16-bit boolean, a day number, seconds, a CKDateTime
  // or a terminated UTF-16 text.
  virtual Status GetValue(const void*& bytes) = 0;
  // The field whose value this is, or null.
  virtual FLFieldDefinitionInterface* GetValueFieldDefinition() const = 0;

  virtual void AddRef() = 0;
  virtual void Release() = 0;
};

class FLFieldDataValueInterface : public FLDataValueInterface {};

using FLDataValueRef = FLHostReference<FLDataValueInterface, &FLDataValueInterface::AddRef,
                                       &FLDataValueInterface::Release>;

// The values of a multi-valued or range-valued field. Each range has two, and an absent bound may
// be an empty reference.
using FLDataValueInterfaceList = std::vector<FLDataValueRef>;

}  // namespace tsdb

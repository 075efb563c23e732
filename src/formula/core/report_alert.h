// A report alert: a condition that the host watches, and the message that goes with it.
#pragma once

#include <cstdint>

#include "formula/core/host_reference.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class FLFormulaFieldDefinitionBaseInterface;

class FLReportAlertInterface : public CKObject {
 public:
  virtual void AddRef() = 0;
  virtual void Release() = 0;

  virtual KStringW GetName() const = 0;
  virtual bool IsEnabled() const = 0;

  // Either formula may be null. The host compiles them.
  virtual FLFormulaFieldDefinitionBaseInterface* GetConditionFormula() const = 0;
  virtual FLFormulaFieldDefinitionBaseInterface* GetMessageFormula() const = 0;
  // The message of an alert without a message formula.
  virtual KStringW GetDefaultMessage() const = 0;
  // The most bytes that a message can have, its terminator included.
  virtual std::int32_t GetMessageLength() const = 0;
};

using FLAlertRef = FLHostReference<FLReportAlertInterface, &FLReportAlertInterface::AddRef,
                                   &FLReportAlertInterface::Release>;

}  // namespace tsdb

// Formula variables and their values, all of which the host keeps.
#pragma once

#include <cstdint>
#include <string_view>

#include "formula/core/value_type.h"
#include "formula/core/variable_buffer.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class FLFormulaFieldDefinitionBaseInterface;

enum class FLVariableScope : std::int32_t {
  kShared = 0,
  kGlobal = 1,
  kLocal = 2,  // belongs to one formula definition, and starts anew with each run
};

class FLFormulaVariableInterface : public CKObject {
 public:
  virtual const KStringW& GetName() const = 0;
  // The compiler retires a variable whose type has changed by giving it the empty name.
  virtual void SetName(std::u16string_view name) = 0;
  virtual FLValueType GetValueType() const = 0;
  virtual FLVariableScope GetScope() const = 0;

  // A variable in use cannot change its type.
  virtual int GetUseCount() const = 0;
  virtual void AddUse() = 0;
  virtual void RemoveUse() = 0;
  // A second count, which only keeps the variable and its value alive.
  virtual void AddValueUse() = 0;
  virtual void RemoveValueUse() = 0;
};

// Names are compared without regard to case. `owner` matters only for local variables.
class FLFormulaVariableManagerInterface : public CKObject {
 public:
  virtual FLFormulaVariableInterface* FindVariable(
      std::u16string_view name, FLVariableScope scope,
      const FLFormulaFieldDefinitionBaseInterface* owner) = 0;
  // Null when the variable cannot be made.
  virtual FLFormulaVariableInterface* CreateVariable(
      std::u16string_view name, FLValueType type, FLVariableScope scope,
      const FLFormulaFieldDefinitionBaseInterface* owner) = 0;
  // Whether a variable that is not local has the name.
  virtual bool HasVariableNamed(std::u16string_view name) const = 0;
};

class FLFormulaVarValueInterface : public CKObject {
 public:
  virtual FLFormulaVariableInterface* GetVariable() const = 0;
  // Empty while the variable has its type's default value. The engine writes into the buffer of a
  // value that it got for update.
  virtual FLVariableBuffer& GetValue() = 0;
  virtual void SetValue(FLVariableBuffer value) = 0;
};

// These are called for every use of a variable, so they should neither search nor allocate.
class FLFormulaStateInterface : public CKObject {
 public:
  // Gives the variable its default value again; done for each local one before a run.
  virtual void RemoveVarValue(FLFormulaVariableInterface& variable) = 0;
  // Null only when memory has run out.
  virtual FLFormulaVarValueInterface* GetVarValue(FLFormulaVariableInterface& variable) = 0;
  virtual FLFormulaVarValueInterface* GetVarValueForUpdate(
      FLFormulaVariableInterface& variable) = 0;
};

}  // namespace tsdb

// What a host keeps from one run of its formulas to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/core/formula_variable.h"
#include "formula/core/ufl_state.h"

namespace tsdb {

class FLFormulaVarValue final : public FLFormulaVarValueInterface {
 public:
  // Null while the value belongs to no variable.
  FLFormulaVariable* GetVariable() const override { return variable_; }
  FLVariableBuffer& GetValue() override { return buffer_; }
  void SetValue(FLVariableBuffer value) override { buffer_ = std::move(value); }

  // Copies the source's strings too. A failure leaves the value as it was.
  Status CopyVarValueFrom(const FLFormulaVarValue& source);

 private:
  friend class FLFormulaState;

  FLFormulaVariable* variable_ = nullptr;
  FLVariableBuffer buffer_;
};

// What a user function library has saved.
class FLUFLState final : public FLUFLStateInterface {
 public:
  explicit FLUFLState(std::u16string_view moduleName = {}, std::vector<std::byte> data = {})
      : moduleName_(moduleName), data_(std::move(data)) {}

  KStringW GetModuleName() const override { return moduleName_; }
  const std::vector<std::byte>& GetData() const { return data_; }
  Status ClearState(std::uint32_t job) override;
  Status ReservedUFLQuery(std::uint32_t /*job*/) override { return kOk; }

 private:
  KStringW moduleName_;
  std::vector<std::byte> data_;
};

// Several states can share a library's.
using FLUFLStateList = std::vector<std::shared_ptr<FLUFLState>>;

// The values of the variables of one FLFormulaVariableManager. Deleting a variable that has a value
// here empties the whole state.
//
// A value is found by its variable's serial, and a removed one leaves its holder behind for the
// next run: nothing is searched, and nothing is allocated twice.
class FLFormulaState final : public FLFormulaStateInterface {
 public:
  // States of different tags never have the same values.
  explicit FLFormulaState(std::int32_t tag = 0) : tag_(tag) {}
  FLFormulaState(const FLFormulaState&) = delete;
  FLFormulaState& operator=(const FLFormulaState&) = delete;
  ~FLFormulaState() override { ClearValues(); }

  FLFormulaVarValue* FindValue(const FLFormulaVariable& variable) const;
  FLFormulaVarValue& GetOrCreateValue(FLFormulaVariable& variable);
  // False when the variable had none.
  bool RemoveValue(FLFormulaVariable& variable);
  void ClearValues();
  bool HasSameValues(const FLFormulaState& other) const;

  const FLUFLStateList& GetUFLStates() const { return uflStates_; }
  void ReplaceUFLStates(FLUFLStateList states) { uflStates_ = std::move(states); }

  void RemoveVarValue(FLFormulaVariableInterface& variable) override;
  FLFormulaVarValue* GetVarValue(FLFormulaVariableInterface& variable) override;
  FLFormulaVarValue* GetVarValueForUpdate(FLFormulaVariableInterface& variable) override;

  void Update(CKObjectWithDependencies& sender, UpdateHint hint, std::intptr_t data) override;

 private:
  FLFormulaVarValue& CreateValue(FLFormulaVariable& variable);
  bool IsSubsetOf(const FLFormulaState& other) const;

  std::int32_t tag_;
  std::vector<std::unique_ptr<FLFormulaVarValue>> holders_;  // by serial; any may be null
  FLUFLStateList uflStates_;
};

}  // namespace tsdb

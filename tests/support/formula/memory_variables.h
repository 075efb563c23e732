// The variables of the in-memory formula host.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formula/core/variable_interfaces.h"

namespace tsdb {

class MemoryVariable final : public FLFormulaVariableInterface {
 public:
  class Value final : public FLFormulaVarValueInterface {
   public:
    explicit Value(MemoryVariable& variable) : variable_(variable) {}

    FLFormulaVariableInterface* GetVariable() const override { return &variable_; }
    FLVariableBuffer& GetValue() override { return buffer_; }
    void SetValue(FLVariableBuffer value) override { buffer_ = std::move(value); }

   private:
    MemoryVariable& variable_;
    FLVariableBuffer buffer_;
  };

  MemoryVariable(std::u16string_view name, FLValueType type, FLVariableScope scope,
                 const FLFormulaFieldDefinitionBaseInterface* owner)
      : name_(name), type_(type), scope_(scope), owner_(owner) {}

  bool IsIn(FLVariableScope scope, const FLFormulaFieldDefinitionBaseInterface* owner) const {
    return !name_.empty() && scope == scope_ &&
           (scope != FLVariableScope::kLocal || owner == owner_);
  }

  const KStringW& GetName() const override { return name_; }
  void SetName(std::u16string_view name) override { name_ = name; }
  FLValueType GetValueType() const override { return type_; }
  FLVariableScope GetScope() const override { return scope_; }
  int GetUseCount() const override { return uses; }
  void AddUse() override { ++uses; }
  void RemoveUse() override { --uses; }
  void AddValueUse() override { ++valueUses; }
  void RemoveValueUse() override { --valueUses; }

  Value value{*this};
  int uses = 0;
  int valueUses = 0;

 private:
  KStringW name_;
  FLValueType type_;
  FLVariableScope scope_;
  const FLFormulaFieldDefinitionBaseInterface* owner_;
};

class MemoryVariables final : public FLFormulaVariableManagerInterface {
 public:
  MemoryVariable* FindVariable(std::u16string_view name, FLVariableScope scope,
                               const FLFormulaFieldDefinitionBaseInterface* owner) override {
    return Find(name, scope, owner);
  }

  MemoryVariable* CreateVariable(std::u16string_view name, FLValueType type, FLVariableScope scope,
                                 const FLFormulaFieldDefinitionBaseInterface* owner) override {
    return byName_[Key(name)]
        .emplace_back(std::make_unique<MemoryVariable>(name, type, scope, owner))
        .get();
  }

  bool HasVariableNamed(std::u16string_view name) const override {
    return Find(name, FLVariableScope::kGlobal, nullptr) ||
           Find(name, FLVariableScope::kShared, nullptr);
  }

 private:
  static std::u16string Key(KStringW name) {
    name.MakeLower();
    return std::u16string(name.view());
  }

  MemoryVariable* Find(std::u16string_view name, FLVariableScope scope,
                       const FLFormulaFieldDefinitionBaseInterface* owner) const {
    const auto namesakes = byName_.find(Key(name));
    if (namesakes == byName_.end()) return nullptr;
    for (const auto& variable : namesakes->second) {
      if (variable->IsIn(scope, owner)) return variable.get();
    }
    return nullptr;
  }

  std::unordered_map<std::u16string, std::vector<std::unique_ptr<MemoryVariable>>> byName_;
};

// Each variable holds its own value.
class MemoryState final : public FLFormulaStateInterface {
 public:
  void RemoveVarValue(FLFormulaVariableInterface& variable) override {
    GetVarValue(variable)->SetValue({});
  }
  FLFormulaVarValueInterface* GetVarValue(FLFormulaVariableInterface& variable) override {
    return &static_cast<MemoryVariable&>(variable).value;
  }
  FLFormulaVarValueInterface* GetVarValueForUpdate(FLFormulaVariableInterface& variable) override {
    return GetVarValue(variable);
  }
};

}  // namespace tsdb

// What a parameter of a custom function is bound to in the Formula Expert: a field or a constant.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "formula/compiler/expert/values.h"

namespace tsdb {

class FormulaExpertBinding;
using FormulaExpertBindingPtr = std::unique_ptr<FormulaExpertBinding>;
using FormulaExpertBindingsArray = std::vector<FormulaExpertBindingPtr>;

class FormulaExpertBinding : public CKObject {
 public:
  // A field, also one that is converted to the parameter's type, or else an entered value. Null for
  // an argument that is neither.
  static FormulaExpertBindingPtr CreateFromNode(const FLParseTreeNode& argument);

  virtual FormulaExpertBindingPtr Clone() const = 0;
  virtual KStringW GetDisplayText() const = 0;
  virtual KStringW GetFormulaText(FLSyntax syntax) const = 0;

  virtual bool IsFieldBinding() const { return false; }
  virtual bool IsValueBinding() const { return false; }
  // Where the value comes from.
  virtual bool IsEnteredValue() const { return false; }
  virtual bool IsDefaultValue() const { return false; }
  virtual bool IsOptionalValue() const { return false; }
};

// Holds a use of its field.
class FormulaExpertFieldBinding final : public FormulaExpertBinding {
 public:
  explicit FormulaExpertFieldBinding(FLFieldDefinitionInterface& field) : field_(&field) {}

  FLFieldDefinitionInterface& field() const { return *field_; }

  FormulaExpertBindingPtr Clone() const override {
    return std::make_unique<FormulaExpertFieldBinding>(*field_);
  }
  KStringW GetDisplayText() const override { return field_->GetDisplayText(); }
  KStringW GetFormulaText(FLSyntax /*syntax*/) const override {
    return field_->GetFormulaReferenceText();
  }
  bool IsFieldBinding() const override { return true; }

 private:
  FLFieldUse field_;
};

class FormulaExpertValueBinding : public FormulaExpertBinding {
 public:
  // `value` is not null.
  explicit FormulaExpertValueBinding(FormulaExpertValuePtr value) : value_(std::move(value)) {}

  const FormulaExpertValue& value() const { return *value_; }

  KStringW GetDisplayText() const override { return value_->GetDisplayText(); }
  KStringW GetFormulaText(FLSyntax syntax) const final { return value_->GetFormulaText(syntax); }
  bool IsValueBinding() const final { return true; }

 private:
  FormulaExpertValuePtr value_;
};

// A value that the user entered.
class FormulaExpertEnteredValueBinding final : public FormulaExpertValueBinding {
 public:
  using FormulaExpertValueBinding::FormulaExpertValueBinding;

  FormulaExpertBindingPtr Clone() const override;
  bool IsEnteredValue() const override { return true; }
};

// The parameter's default value.
class FormulaExpertDefaultValueBinding final : public FormulaExpertValueBinding {
 public:
  using FormulaExpertValueBinding::FormulaExpertValueBinding;

  FormulaExpertBindingPtr Clone() const override;
  bool IsDefaultValue() const override { return true; }
};

// The value of an optional parameter that the call leaves off.
class FormulaExpertOptionalValueBinding final : public FormulaExpertValueBinding {
 public:
  using FormulaExpertValueBinding::FormulaExpertValueBinding;

  FormulaExpertBindingPtr Clone() const override;
  KStringW GetDisplayText() const override;
  bool IsOptionalValue() const override { return true; }
};

}  // namespace tsdb

// The state that all steps of one compile share.
#pragma once

#include <string_view>

#include "formula/compiler/formula_facts.h"
#include "formula/core/formula_error.h"
#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

// A step answers whether it succeeded; one that did not has reported why.
class FLCompiler {
 public:
  FLCompiler(const FLCompiler&) = delete;
  FLCompiler& operator=(const FLCompiler&) = delete;

  FLFormulaInterface& host() const { return host_; }
  // Null for a text that belongs to no formula.
  FLFormulaFieldDefinitionBaseInterface* definition() const { return definition_; }
  bool InCustomFunction() const { return definition_ && definition_->IsCustomFunction(); }
  FLFormulaFacts& facts() { return facts_; }

  // The first error; later ones are ignored.
  Status error() const { return error_; }

  // These record a formula error at the node, and answer false.
  bool ReportError(Status error, const FLParseTreeNode& at) { return Report(error, at.span); }
  bool ReportErrorWithCause(Status error, const FLParseTreeNode& at, Status cause) {
    return Report(error, at.span, cause);
  }
  bool ReportErrorWithText(Status error, std::u16string_view text, const FLParseTreeNode& at) {
    return Report(error, at.span, kOk, text);
  }

  // Notes a dependency, or reports `error` if the formula is evaluated too early for it.
  bool Depend(FLDependency dependency, Status error, const FLParseTreeNode& at) {
    return facts_.Admit(dependency) || ReportError(error, at);
  }

 protected:
  FLCompiler(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface* definition)
      : host_(host),
        definition_(definition),
        facts_(definition ? definition->GetFormulaKind() : FLFormulaKind::kPlain) {}
  ~FLCompiler() = default;

  bool Report(Status error, FLSourceSpan span = {}, Status cause = kOk,
              std::u16string_view text = {}) {
    if (error_ == kOk && error != kOk) {
      error_ = FLSetFormulaError(error, definition_, span.start, span.end, cause, text);
    }
    return false;
  }

  // Keeps the status of a step that records its own errors.
  bool Succeeded(Status status) {
    if (error_ == kOk) error_ = status;
    return status == kOk;
  }

 private:
  FLFormulaInterface& host_;
  FLFormulaFieldDefinitionBaseInterface* definition_;
  FLFormulaFacts facts_;
  Status error_ = kOk;
};

}  // namespace tsdb

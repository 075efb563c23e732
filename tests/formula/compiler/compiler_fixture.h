/*
 * Gives each compiler test its own in-memory host, with helpers that add formulas from UTF-8 text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "formula/compiler/formula_compiler.h"
#include "formula/core/formula_error.h"
#include "foundation/errors/current_error.h"
#include "platform/text/utf8.h"
#include "support/formula/outcome.h"

namespace tsdb {

inline std::string Repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

class CompilerTest : public testing::Test {
 protected:
  // A derived fixture that overrides this must call it, or its host stays uninitialised.
  void SetUp() override { ASSERT_EQ(host.Initialize(), kOk); }

  MemoryFormula& Add(std::string_view name, std::string_view text,
                     FLSyntax syntax = FLSyntax::kTessera) {
    return host.AddFormula(FromUtf8(name), FromUtf8(text), syntax);
  }

  // Returns the status and drops the formula's reference; kind is set first because compiling
  // follows.
  Status Compile(std::string_view text, FLFormulaKind kind = FLFormulaKind::kPlain) {
    MemoryFormula& formula = Add("unnamed", text);
    formula.kind = kind;
    return formula.Compile();
  }

  MemoryHost host;
};

}  // namespace tsdb

/*
 * Runs each request under CKGuard in a temporary FLFormCompiler, built from the host, the
 * definition and the options of the moment. That object is gone when the call returns, so only the
 * host and the options carry over here from one request to the next. Looking up a field compiles
 * nothing and goes to FLFieldFinder instead.
 */
#include "formula/compiler/formula_compiler.h"

#include "formula/compiler/field_finder.h"
#include "formula/compiler/form_compiler.h"
#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

bool ResetFormulaCompiled(FLFormulaFieldDefinitionBaseInterface& definition, void* /*context*/) {
  definition.SetCompiled(false);
  return true;
}

}  // namespace

void FLFormulaCompiler::Initialize() {
  // A formula that names a definition marked as compiled uses it without compiling it again, so a
  // mark left set here would keep an outdated result in use.
  host_.ForEachFormulaFieldDefinition(ResetFormulaCompiled, nullptr);
}

Status FLFormulaCompiler::CompileFormula(FLFormulaFieldDefinitionBaseInterface& definition) {
  return CKGuard([&] { return FLFormCompiler(host_, definition, options_).CompileFormula(); });
}

Status FLFormulaCompiler::CompileAndCheckKind(FLFormulaFieldDefinitionBaseInterface& definition,
                                              DbValueType type) {
  return CKGuard(
      [&] { return FLFormCompiler(host_, definition, options_).CompileAndCheckKind(type); });
}

Status FLFormulaCompiler::CompileCondition(FLFormulaFieldDefinitionBaseInterface& definition) {
  return CKGuard([&] { return FLFormCompiler(host_, definition, options_).CompileCondition(); });
}

Status FLFormulaCompiler::CheckParsedTree(FLFormulaFieldDefinitionBaseInterface& definition,
                                          FLNodePtr& call) {
  return CKGuard([&] { return FLFormCompiler(host_, definition, options_).CheckParsedTree(call); });
}

Status FLFormulaCompiler::FindField(std::u16string_view text, FLFieldUse& field) {
  return CKGuard([&] { return FLFieldFinder(host_).FindField(text, field); });
}

std::unique_ptr<FLFormulaCompiler> FLMakeFormulaCompiler(FLFormulaInterface& host) {
  auto compiler = std::make_unique<FLFormulaCompiler>(host);
  compiler->Initialize();
  return compiler;
}

}  // namespace tsdb

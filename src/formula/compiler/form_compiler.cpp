/*
 * Compiles one formula, custom function or condition and stores the outcome in its definition.
 * Compile runs the steps in a fixed order: parse, check, collect references, describe for the
 * Formula Expert, simplify, encode, size the result, and register a custom function. The result's
 * type and size wait in resultType_ and resultSize_ until HandOver writes them with the code,
 * after the last step that can fail. CompileAndCheckKind and CompileCondition wrap this for hosts
 * that demand a type of result.
 */
#include "formula/compiler/form_compiler.h"

#include <utility>
#include <vector>

#include "formula/compiler/deduce/deducer.h"
#include "formula/compiler/encode/encoder.h"
#include "formula/compiler/expert/expert_info.h"
#include "formula/compiler/simplify/simplifier.h"
#include "formula/compiler/syntax/formula_parser.h"
#include "formula/core/custom_function_info.h"
#include "formula/core/nesting.h"
#include "formula/core/parse_list.h"
#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

struct ResultLayout {
  FLValueType type;
  DbValueType hostType;
  std::int32_t size;
};

// Only scalars can be the result of a formula, so arrays and ranges have no entry. The size of a
// string is an upper limit, which DeduceResultSize replaces.
constexpr ResultLayout kResultLayouts[] = {
    {FLValueType::kNumber, kDbNumber, sizeof(double)},
    {FLValueType::kCurrency, kDbCurrency, sizeof(double)},
    {FLValueType::kBoolean, kDbBoolean, sizeof(std::int16_t)},
    {FLValueType::kDate, kDbDate, sizeof(CKDay)},
    {FLValueType::kTime, kDbTime, sizeof(CKSeconds)},
    {FLValueType::kDateTime, kDbDateTime, sizeof(CKDateTime)},
    {FLValueType::kString, kDbString, kMaxStringSize},
};

// Picks the error for a type without an entry in kResultLayouts.
Status WhyNoResult(FLValueType type) {
  if (FLIsArrayValueType(type)) return FormulaError::kResultIsArray;
  if (FLIsRangeValueType(type)) return FormulaError::kResultIsRange;
  return FLIsUntypedValueType(type) ? FormulaError::kResultNotAssigned
                                    : FormulaError::kUnexpectedConstruct;
}

// What a host that demands a type of result is told of it beforehand, and when it gets another.
struct Demand {
  std::int32_t size;
  Status mismatch;
};

// Each type other than a number, currency or boolean is treated as a demand for a string.
Demand DemandOf(DbValueType type) {
  if (type == kDbNumber || type == kDbCurrency)
    return {sizeof(double), FormulaError::kResultMustBeNumber};
  if (type == kDbBoolean) return {sizeof(std::int16_t), FormulaError::kResultMustBeBoolean};
  return {kMaxStringSize, FormulaError::kResultMustBeString};
}

using ValueUse =
    FLHostReference<FLFormulaVariableInterface, &FLFormulaVariableInterface::AddValueUse,
                    &FLFormulaVariableInterface::RemoveValueUse>;

// Keeps the formula's variables, and their values, alive while it does not refer to them.
std::vector<ValueUse> HoldVariables(const FLFormulaFieldDefinitionBaseInterface& formula) {
  std::vector<ValueUse> held;
  for (std::size_t i = 0; i < formula.GetReferencedVariableCount(); ++i) {
    held.emplace_back(formula.GetReferencedVariable(i));
  }
  return held;
}

// A custom function that has never compiled has no signature, and is taken to loop.
bool StartsALoop(const FLParseTreeNode& node) {
  using enum FLTokenKind;
  switch (node.kind) {
    case kFor:
    case kWhileLoop:
    case kWhileWend:
    case kDoWhileLoop: return true;
    case kFunctionName: {
      const FLFieldUse& function = node.callee().customFunction;
      // A name without a custom function behind it is that of a built-in one, which does not count
      // as a loop.
      if (!function) return false;
      const FLCustomFunctionInfo* info = function->AsCustomFunction()->GetCustomFunctionInfo();
      return !info || info->loops();
    }
    default: return false;
  }
}

// The visitor answers false for a node that starts a loop, hence the negation.
bool MayLoop(const FLParseTreeNode& tree) {
  return !FLForEachNode(&tree, [](const FLParseTreeNode& node) { return !StartsALoop(node); });
}

}  // namespace

// The whole chain of nested compilers shares one outermost_: if A starts B and B starts C, it is A
// for all three. A compiler without a parent refers to itself.
FLFormCompiler::FLFormCompiler(FLFormulaInterface& host,
                               FLFormulaFieldDefinitionBaseInterface& definition,
                               FLCompileOptions options, FLFormCompiler* parent)
    : FLTypeChecker(host, &definition),
      formula_(definition),
      options_(options),
      parent_(parent),
      outermost_(parent ? parent->outermost_ : *this) {}

Status FLFormCompiler::CompileFormula() {
  const FLNestingLevel level;
  Succeeded(CKGuard([this] {
    // Compile empties the formula's list of variables early and fills it again only in HandOver.
    // The uses held here bridge that gap.
    const std::vector<ValueUse> held = HoldVariables(formula_);
    return Compile() ? kOk : error();
  }));
  // This also covers an error that the guard itself returns.
  if (error() != kOk) formula_.ClearByteCode();
  return error();
}

bool FLFormCompiler::Compile() {
  // An empty formula keeps the type that it had.
  resultType_ = formula_.GetValueType();
  // CheckFormula replaces these two unless the tree is null.
  resultSize_ = formula_.GetLength();
  formula_.ClearByteCode();
  formula_.SetReferencedVariables({});

  FLNodePtr tree;
  FLReferenceCollector references(*this);
  if (!Succeeded(FLFormulaParser(host()).Parse(formula_, tree))) return false;
  // References are collected before anything is simplified, so a field still counts when folding
  // removes the part that used it.
  if (!CheckFormula(tree) || !references.CollectReferences(tree.get())) return false;

  // This simplifies the arguments of a lone custom call in the tree that is encoded below, even
  // when foldConstants is off.
  if (!DescribeForExpert(tree.get())) return false;
  if (options_.foldConstants && !Simplify(tree)) return false;

  std::unique_ptr<FLByteCode> code;
  if (!Succeeded(FLEncoder(host()).Encode(formula_, tree.get(), code))) return false;
  // An empty formula can have kept a string type, hence the test of the tree. A custom function
  // never gets here, as its resultType_ is kDbUnset.
  if (tree && resultType_ == kDbString && !DeduceResultSize(*tree, references)) return false;
  // Registering can move the tree away, so it has to follow encoding. The tree may be null
  // afterwards.
  if (InCustomFunction() && !RegisterCustomFunction(tree)) return false;
  HandOver(std::move(code), references);
  return true;
}

bool FLFormCompiler::CheckFormula(FLNodePtr& tree) {
  if (!tree) return true;
  if (!CheckTree(tree)) return false;

  const FLParseTreeNode& last = *FLLastStatement(tree);
  if (InCustomFunction()) {
    // A custom function gives the host no result of its own; its type goes into the
    // FLCustomFunctionInfo instead.
    resultType_ = kDbUnset;
    resultSize_ = 0;
    if (tree->type == FLValueType::kUntyped) {
      return ReportErrorWithText(FormulaError::kFunctionResultNotAssigned, formula_.GetName(),
                                 last);
    }
    // The test is made on the scalar type that belongs to the result's type, so this is less
    // strict than the table that other formulas must match.
    return FLIsScalarValueType(FLScalarValueType(tree->type)) ||
           ReportError(FormulaError::kUnexpectedConstruct, *tree);
  }

  // A boolean formula, for instance, leaves here with kDbBoolean and a size of 2 bytes.
  for (const ResultLayout& layout : kResultLayouts) {
    if (layout.type != tree->type) continue;
    resultType_ = layout.hostType;
    resultSize_ = layout.size;
    return true;
  }
  return ReportError(WhyNoResult(tree->type), last);
}

bool FLFormCompiler::DescribeForExpert(FLParseTreeNode* tree) {
  FLFormulaFieldDefinitionInterface* field = formula_.AsFormulaField();
  if (!field) return true;
  std::unique_ptr<FLFormulaExpertInfo> info;
  if (!Succeeded(BuildFormulaExpertInfo(formula_, tree, FLSimplifier(host()), info))) return false;
  // This runs with null as well, so a formula that is no longer a lone custom call loses its
  // earlier description.
  field->SetFormulaExpertInfo(std::move(info));
  return true;
}

bool FLFormCompiler::Simplify(FLNodePtr& tree) {
  const FLFoldingRules rules = {.restrictKind5Fields = formula_.GetFoldingRestriction()};
  return Succeeded(FLSimplifier(host()).Simplify(formula_, rules, tree));
}

bool FLFormCompiler::DeduceResultSize(FLParseTreeNode& tree,
                                      const FLReferenceCollector& references) {
  if (!Succeeded(FLDeducer::Deduce(host(), formula_, references.variables(), tree))) return false;
  resultSize_ = tree.size;
  return true;
}

bool FLFormCompiler::RegisterCustomFunction(FLNodePtr& tree) {
  // In Basic syntax the function is followed by a read of its result variable.
  const FLParseTreeNode& function = tree->kind == FLTokenKind::kFunction ? *tree : *tree->first;
  FLCustomFunctionArgInfoList arguments;
  for (const FLParseTreeNode* parameter : FLListItems(function.first.get())) {
    if (parameter->kind != FLTokenKind::kOptional) {
      // A null default marks a parameter that the caller must supply.
      arguments.push_back({parameter->text, parameter->type, nullptr});
    } else if (parameter->second->IsConstant()) {
      // An optional parameter has its name and type in the first child and its default in the
      // second. The default is cloned because the tree may be destroyed when Compile ends.
      arguments.push_back(
          {parameter->first->text, parameter->first->type, parameter->second->Clone()});
    } else {
      return ReportError(FormulaError::kDefaultNotConstant, *parameter->second);
    }
  }

  const FLValueType type = tree->type;
  auto info = std::make_unique<FLCustomFunctionInfo>(type);
  info->SetArguments(std::move(arguments));
  info->SetLoops(MayLoop(*tree));
  // The type was copied and the loops were looked for above, since the tree is gone after this
  // move. For other types the body is not kept.
  if (FLIsSizedValueType(type)) info->TakeBody(std::move(tree));
  formula_.AsCustomFunction()->SetCustomFunctionInfo(std::move(info));
  return true;
}

void FLFormCompiler::HandOver(std::unique_ptr<FLByteCode> code,
                              const FLReferenceCollector& references) {
  formula_.SetCompiled(true);
  // Whether there is code must be asked before the pointer is moved into the formula below.
  HandOverDependencies(code != nullptr);
  if (FLFormulaFieldDefinitionInterface* field = formula_.AsFormulaField()) {
    field->SetDependencyFlag(FLDependency::kReportAlerts,
                             facts().DependsOn(FLDependency::kReportAlerts));
    field->SetReferencedAlerts(references.alerts());
  }

  formula_.SetByteCode(std::move(code));
  formula_.SetAssignsNonLocalVariables(facts().assignsNonLocalVariables);
  formula_.SetAssignsSharedVariables(facts().assignsSharedVariables);
  formula_.SetValueType(resultType_);
  formula_.SetLength(resultSize_);
  formula_.SetReferencedVariables(references.variables());
  formula_.SetReferencedFields(references.fields());
  formula_.SetUserFunctionUse(
      std::vector(facts().userFunctions.begin(), facts().userFunctions.end()));
}

void FLFormCompiler::HandOverDependencies(bool hasCode) {
  using enum FLDependency;
  // Codes start at 1 and include kDependencyCount. The flag for alerts is left out here because
  // HandOver sets it, and only for a formula field. Without code the loop sets nothing, but the
  // rules for kinds below still apply.
  for (std::size_t code = 1; hasCode && code <= kDependencyCount; ++code) {
    const auto dependency = static_cast<FLDependency>(code);
    if (dependency != kReportAlerts)
      formula_.SetDependencyFlag(dependency, facts().DependsOn(dependency));
  }

  // Some kinds of formula have their time of evaluation whatever they use.
  if (facts().kind() == FLFormulaKind::kPerRecord && !formula_.GetDependencyFlag(kPrintState)) {
    formula_.SetDependencyFlag(kPerRecordValues, true);
  }
  // This comes after the test for kPrintState above, so a restricted per-record formula can end up
  // with both flags.
  if (facts().IsRestricted()) formula_.SetDependencyFlag(kPrintState, true);
}

// True only if the formula compiles but gives another type. False can also mean that compiling
// failed, so callers return error() in either case. The type is set beforehand because an empty
// formula keeps it, and thus meets each demand. The comparison is exact: a currency result does
// not meet a demand for kDbNumber.
bool FLFormCompiler::CompilesToOtherType(DbValueType type) {
  formula_.SetValueType(type);
  formula_.SetLength(DemandOf(type).size);
  if (CompileFormula() != kOk || formula_.GetValueType() == type) return false;
  formula_.ClearByteCode();
  return true;
}

Status FLFormCompiler::CompileAndCheckKind(DbValueType type) {
  if (CompilesToOtherType(type)) {
    const FLFormulaKind kind = facts().kind();
    // For these kinds the definition gets the demanded type back, but the mismatch is reported all
    // the same.
    if (kind == FLFormulaKind::kFormatting || kind == FLFormulaKind::kPerRecord ||
        facts().IsRestricted()) {
      formula_.SetValueType(type);
    }
    Report(DemandOf(type).mismatch);
  }
  return error();
}

Status FLFormCompiler::CompileCondition() {
  if (CompilesToOtherType(kDbBoolean)) Report(FormulaError::kConditionNotBoolean);
  return error();
}

Status FLFormCompiler::CheckParsedTree(FLNodePtr& call) {
  // The check takes the node by reference and may put another in its place.
  return CheckExpression(call) ? kOk : error();
}

}  // namespace tsdb
